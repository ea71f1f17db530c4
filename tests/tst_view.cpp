// The window for a projector and a demonstration: zoom by keys and menu, the
// keys that press the buttons, the digits beside the gates, the colours for
// the colour-blind, and who listens.
#include "recordrows.h"

#include <arrows.h>
#include <colours.h>
#include <gates.h>
#include <listening.h>
#include <tracewindow.h>

#include <QAction>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QTableView>
#include <QToolTip>

namespace {

QRegion textAndButtons(const TForm1& form, int zoom)
{
    QRegion region;
    for (std::size_t label : kLabelElements)
        region += elementBox(kElements[label]);
    for (const QPushButton* b : {form.Button1, form.Button2, form.Button3, form.Button4})
        region += QRect(b->geometry().topLeft() / zoom, b->geometry().size() / zoom);
    return region;
}

QAction* menuAction(const FormFixture& f, const char* name)
{
    f.classroom().popup(f.form->mapToGlobal(QPoint(300, 430)));
    QMenu* menu = f.classroom().contextMenu();
    QAction* action = menu->findChild<QAction*>(QLatin1String(name));
    menu->hide();
    return action;
}

} // namespace

class ViewTest : public QObject {
    Q_OBJECT

private slots:
    void zoomDrawsEachPixelAsABlock_data();
    void zoomDrawsEachPixelAsABlock();
    void zoomByKeysAndMenu();
    void zoomedWindowFitsTheScreen();
    void zoomedClicksHitTheSameElement();
    void keysPressTheirButtons_data();
    void keysPressTheirButtons();
    void arrowKeysReachEveryGate();
    void drawingSaysHowToOpenTheMenu();
    void viewOptionsFollowTheModel_data() { addRecordRows(); }
    void viewOptionsFollowTheModel();
    void whoListensPalesTheClosedLatch();
    void whoListensPalesOnlyWhatTheClosedLatchHolds_data();
    void whoListensPalesOnlyWhatTheClosedLatchHolds();
    void whoListensLeavesEveryInputOfTheListenerBright();
};

void ViewTest::zoomDrawsEachPixelAsABlock_data()
{
    QTest::addColumn<int>("zoom");
    QTest::newRow("200 %") << 2;
    QTest::newRow("300 %") << 3;
}

void ViewTest::zoomDrawsEachPixelAsABlock()
{
    QFETCH(int, zoom);
    FormFixture f;
    f.form->Button3->click(); // a few levels other than the start's
    f.form->setZoom(zoom);
    QCOMPARE(f.form->zoom(), zoom);

    Frame frame(1, PixelOrder::NativeArgb);
    drawScene(frame, f.canvas()->shown());
    const QImage reference = frameImage(frame).convertToFormat(QImage::Format_RGB32);
    const QImage zoomed = f.canvas()->drawingImage(f.form->screenLook());
    QCOMPARE(zoomed.size(), TForm1::kContentSize * zoom);
    QCOMPARE(f.grab().convertToFormat(QImage::Format_RGB32).copy(zoomed.rect()), zoomed);

    const QRegion skip = textAndButtons(*f.form, zoom);
    for (int y = 0; y < TForm1::kContentSize.height(); ++y)
        for (int x = 0; x < TForm1::kContentSize.width(); ++x) {
            if (skip.contains(QPoint(x, y)))
                continue;
            for (int dy = 0; dy < zoom; ++dy)
                for (int dx = 0; dx < zoom; ++dx)
                    if (zoomed.pixel(x * zoom + dx, y * zoom + dy) != reference.pixel(x, y))
                        QFAIL(qPrintable(QStringLiteral("block %1,%2 differs").arg(x).arg(y)));
        }
    // The buttons and their captions grow with it.
    QCOMPARE(f.form->Button3->size(), QSize(17, 17) * zoom);
    QCOMPARE(f.form->Button3->font().pixelSize(), 16 * zoom);
}

void ViewTest::zoomByKeysAndMenu()
{
    FormFixture f;
    QCOMPARE(f.form->zoom(), 1);
    const QSize atOne = f.form->size();
    QTest::keyClick(f.form.get(), Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(f.form->zoom(), 2);
    QCOMPARE(f.form->size(), atOne * 2);
    QTest::keyClick(f.form.get(), Qt::Key_Equal, Qt::ControlModifier);
    QTest::keyClick(f.form.get(), Qt::Key_Plus, Qt::ControlModifier);
    QTest::keyClick(f.form.get(), Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(f.form->zoom(), 4); // no further
    QTest::keyClick(f.form.get(), Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(f.form->zoom(), 3);
    QCOMPARE(menuAction(f, "zoom300Action")->isChecked(), true);
    QTest::keyClick(f.form.get(), Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(f.form->zoom(), 1);
    QCOMPARE(f.form->size(), atOne);
    QTest::keyClick(f.form.get(), Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(f.form->zoom(), 1); // no further

    menuAction(f, "zoom200Action")->trigger();
    QCOMPARE(f.form->zoom(), 2);
    QVERIFY(menuAction(f, "zoom200Action")->isChecked());
    QVERIFY(!menuAction(f, "zoom100Action")->isChecked());

    // The classroom windows follow with their text.
    f.classroom().openTrace();
    f.form->Button3->click();
    TraceWindow* trace = f.classroom().traceWindow();
    const int text = trace->font().pixelSize();
    // The trace's rows and columns are measured again in the new font.
    const auto fitsItsText = [trace] {
        const QTableView* table = trace->table();
        const QFontMetrics metrics(table->font());
        if (table->rowHeight(0) < metrics.height())
            return false;
        for (int column = 0; column + 1 < table->model()->columnCount(); ++column)
            for (int row = 0; row < table->model()->rowCount(); ++row)
                if (table->columnWidth(column) <
                    metrics.horizontalAdvance(table->model()->index(row, column).data().toString()))
                    return false;
        return true;
    };
    QVERIFY(fitsItsText());
    f.form->setZoom(4);
    QCOMPARE(trace->font().pixelSize(), text * 2);
    QVERIFY(fitsItsText());
    f.form->setZoom(1);
    QCOMPARE(trace->font().pixelSize(), text / 2);
    QVERIFY(fitsItsText());
}

void ViewTest::zoomedWindowFitsTheScreen()
{
    FormFixture f;
    const QRect screen = f.form->screen()->availableGeometry();
    for (int zoom = 1; zoom <= Canvas::kMaxZoom; ++zoom) {
        f.form->setZoom(zoom);
        QVERIFY2(screen.contains(f.form->frameGeometry()), qPrintable(QString::number(zoom)));
        const QSize drawing = TForm1::kContentSize * zoom;
        // Scroll bars where the drawing does not fit, none where it does.
        QScrollArea* area = f.form->scrollArea();
        QCOMPARE(area->horizontalScrollBar()->maximum() > 0, drawing.width() > area->width());
        QCOMPARE(area->verticalScrollBar()->maximum() > 0, drawing.height() > area->height());
    }
}

void ViewTest::zoomedClicksHitTheSameElement()
{
    FormFixture f;
    f.form->setZoom(3);
    const QRect gate = elementBox(kElements[elementIndex("Image2")]);
    f.form->scrollArea()->ensureVisible(gate.center().x() * 3, gate.center().y() * 3);
    f.click(gate.center() * 3);
    QCOMPARE(f.gateClicks, 1);
    // The same point unzoomed lies on no gate at 300 %.
    f.click(gate.center());
    QCOMPARE(f.gateClicks, 1);
}

void ViewTest::keysPressTheirButtons_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("operation"); // in kOperations
    QTest::newRow("J inverts J=K") << int(Qt::Key_J) << 0;
    QTest::newRow("T inverts T") << int(Qt::Key_T) << 1;
    QTest::newRow("N pulses nulování") << int(Qt::Key_N) << 2;
    QTest::newRow("S pulses nastavení") << int(Qt::Key_S) << 3;
}

void ViewTest::keysPressTheirButtons()
{
    QFETCH(int, key);
    QFETCH(int, operation);
    for (int focused = 0; focused < 4; ++focused) {
        FormFixture byClick;
        byClick.form->Button3->click(); // at clock high, where every operation changes something
        operationButtons(byClick)[std::size_t(operation)]->click();
        byClick.form->hide();
        FormFixture byKey;
        QVERIFY(QTest::qWaitForWindowActive(byKey.form.get()));
        byKey.form->Button3->click();
        operationButtons(byKey)[std::size_t(focused)]->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QCOMPARE(byKey.form->levels(), byClick.form->levels());
        QCOMPARE(byKey.form->levels(), kOperations[std::size_t(operation)](ToggleT(kInitialLevels)));
        QCOMPARE(byKey.form->history().columns().back().cause, byClick.form->history().columns().back().cause);
        QCOMPARE(byKey.canvas()->shown(), byClick.canvas()->shown());
    }
    // Space still presses the focused button, and only it.
    FormFixture f;
    f.form->Button1->setFocus();
    QTest::keyClick(f.form->Button1, Qt::Key_Space);
    QCOMPARE(f.form->levels(), ToggleJK(kInitialLevels));
    // Turned off in the menu, the letter presses nothing; Space still does.
    f.rightClick(QPoint(600, 400));
    auto* letters = f.classroom().contextMenu()->findChild<QAction*>(QStringLiteral("letterKeysAction"));
    QVERIFY(letters && letters->isChecked());
    letters->trigger();
    f.classroom().contextMenu()->close();
    QVERIFY(!f.form->letterKeys());
    const std::size_t columns = f.form->history().columns().size();
    QTest::keyClick(f.form->Button1, Qt::Key(key));
    QCOMPARE(f.form->history().columns().size(), columns);
    QTest::keyClick(f.form->Button1, Qt::Key_Space);
    QCOMPARE(f.form->history().columns().size(), columns + 1);
}

void ViewTest::arrowKeysReachEveryGate()
{
    FormFixture f;
    QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
    const std::array<QPushButton*, 4> buttons = operationButtons(f);
    const auto focusedStop = [&]() -> std::optional<std::size_t> {
        if (const std::optional<std::size_t> gate = f.canvas()->focusedGate())
            return stopOfGate(*gate);
        for (std::size_t b = 0; b < buttons.size(); ++b)
            if (buttons[b]->hasFocus())
                return b;
        return std::nullopt;
    };
    const auto grab = [&] { return f.grab().convertToFormat(QImage::Format_RGB32); };
    const QImage unmarked = grab();
    // Each button and gate by the arrows from J=K's button, along a way the
    // layout gives, each wearing the focus mark.
    std::array<std::optional<std::vector<Arrow>>, kStopCount> way;
    way[0] = std::vector<Arrow>{};
    for (std::size_t round = 0; round < kStopCount; ++round)
        for (std::size_t from = 0; from < kStopCount; ++from)
            for (Arrow arrow : kArrows)
                if (way[from] && !way[arrowStop(from, arrow)]) {
                    way[arrowStop(from, arrow)] = *way[from];
                    way[arrowStop(from, arrow)]->push_back(arrow);
                }
    for (std::size_t stop = 0; stop < kStopCount; ++stop) {
        QVERIFY(way[stop]);
        buttons[0]->setFocus();
        for (Arrow arrow : *way[stop]) {
            static constexpr Qt::Key kKeys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down};
            QTest::keyClick(QApplication::focusWidget(), kKeys[std::size_t(arrow)]);
        }
        QCOMPARE(focusedStop(), std::optional(stop));
        QCOMPARE(f.canvas()->markedStop(), way[stop]->empty() ? std::nullopt : std::optional(stop));
    }
    // The mark: 2 px of black a pixel clear of the gate, drawn over the
    // drawing, and gone with the focus.
    buttons[0]->setFocus();
    QTest::keyClick(buttons[0], Qt::Key_Right);
    const std::size_t gate = *f.canvas()->focusedGate();
    const QRect box = toQRect(kStopBoxes[stopOfGate(gate)]);
    const QImage marked = grab();
    for (const QPoint& at : {QPoint(box.left() - 2, box.center().y()), QPoint(box.left() - 3, box.center().y()),
                             QPoint(box.center().x(), box.top() - 2), QPoint(box.right() + 3, box.center().y())})
        QCOMPARE(marked.pixelColor(at), QColor(Qt::black));
    QCOMPARE(marked.pixelColor(box.left() - 1, box.center().y()), unmarked.pixelColor(box.left() - 1, box.center().y()));
    QCOMPARE(f.canvas()->drawingImage(kClassicLevels), unmarked.copy(0, 0, kDiagramSize.width, kDiagramSize.height));
    // Enter and Space on a gate click it.
    QTest::keyClick(f.canvas(), Qt::Key_Return);
    QTest::keyClick(f.canvas(), Qt::Key_Space);
    QCOMPARE(f.gateClicks, 2);
    // Back to the button, which wears the mark now; the gate's is gone.
    QTest::keyClick(f.canvas(), Qt::Key_Left);
    QVERIFY(buttons[0]->hasFocus());
    QCOMPARE(f.canvas()->markedStop(), std::optional<std::size_t>(0));
    const QRect around = box.adjusted(-3, -3, 3, 3);
    QCOMPARE(grab().copy(around), unmarked.copy(around));
    // The mouse gives the focus with no mark; Tab keeps to the four buttons, marked.
    f.click(QPoint(buttons[1]->geometry().center()));
    QVERIFY(buttons[1]->hasFocus());
    QCOMPARE(f.canvas()->markedStop(), std::nullopt);
    buttons[0]->setFocus();
    for (std::size_t next : {1, 2, 3, 0}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(focusedStop(), std::optional(next));
        QCOMPARE(f.canvas()->markedStop(), std::optional(next));
    }
}

void ViewTest::drawingSaysHowToOpenTheMenu()
{
    FormFixture f;
    QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
    const auto hover = [&](QPoint at) {
        QHelpEvent help(QEvent::ToolTip, at, f.canvas()->mapToGlobal(at));
        QApplication::sendEvent(f.canvas(), &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    // Over a gate, which a click opens, nothing.
    const Rect gate = kDrawnBoxes[elementIndex("Image2")];
    QCOMPARE(hover(QPoint(gate.left + gate.width / 2, gate.top + gate.height / 2)), QString());
    // Over an empty part of the drawing: how to open the menu.
    QVERIFY2(hover(QPoint(600, 420)).contains(QStringLiteral("Pravým tlačítkem myši nebo klávesou Menu")),
             qPrintable(QToolTip::text()));
    // And it goes when the pointer moves onto a gate.
    hover(QPoint(gate.left + gate.width / 2, gate.top + gate.height / 2));
    QTRY_VERIFY(!QToolTip::isVisible());
}

void ViewTest::viewOptionsFollowTheModel()
{
    QFETCH(int, record);
    const Reached way = reachableWays()[std::size_t(record)];
    FormFixture f;
    f.form->setShowsDigits(true);
    f.form->setColourBlind(true);
    follow(f, way);
    QCOMPARE(f.form->levels(), way.levels);

    const QImage image = f.grab().convertToFormat(QImage::Format_RGB32);
    for (std::size_t g = 0; g < kGates.size(); ++g) {
        const bool expected = level(way.levels, kGates[g].wiring->output);
        QCOMPARE(f.canvas()->digitText(g), expected ? QStringLiteral("1") : QStringLiteral("0"));
        // The digit is drawn: dark pixels in its box.
        const QRect box = toQRect(outputDigitBox(kGates[g]));
        int dark = 0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                dark += qGray(image.pixel(x, y)) < 80;
        QVERIFY2(dark > 5, kGates[g].element.data());
    }
    // Every wire in the look's pair: the core's drawing of the model's levels
    // in that look, outside the texts; and no red or green left. The high
    // contrast look takes the place of the colour-blind one.
    QRegion skip = textAndButtons(*f.form, 1);
    for (const Gate& gate : kGates)
        skip += toQRect(outputDigitBox(gate));
    for (const LevelLook& look : {kColourBlindLevels, kHighContrastLevels}) {
        if (look == kHighContrastLevels)
            f.form->setHighContrast(true);
        QCOMPARE(f.form->colourBlind(), look == kColourBlindLevels);
        const QImage shown = f.grab().convertToFormat(QImage::Format_RGB32);
        Frame frame(1, PixelOrder::NativeArgb);
        frame.setLevels(look);
        drawScene(frame, f.canvas()->shown());
        for (int y = 0; y < TForm1::kContentSize.height(); ++y)
            for (int x = 0; x < TForm1::kContentSize.width(); ++x) {
                const QRgb p = shown.pixel(x, y);
                if (p == kRed || p == kGreen)
                    QFAIL(qPrintable(QStringLiteral("classic colour at %1,%2").arg(x).arg(y)));
                if (!skip.contains(QPoint(x, y)) && p != frame.pixel(x, y))
                    QFAIL(qPrintable(QStringLiteral("%1,%2 differs from the core's drawing").arg(x).arg(y)));
            }
    }
    f.form->setHighContrast(false);

    // Off again, the window is the one of today.
    f.form->setShowsDigits(false);
    FormFixture plain;
    follow(plain, way);
    QCOMPARE(f.grab(), plain.grab());
}

// "Kdo poslouchá": at T = 0 the master is closed and drawn pale, at T = 1
// the slave; the line in the corner names the latch that listens.
void ViewTest::whoListensPalesTheClosedLatch()
{
    FormFixture f;
    const QImage plain = f.grab();
    // The left edge of a gate's outline, black at full strength.
    const QPoint masterGate(288, 137), slaveGate(519, 153), inputGate(401, 145);
    const auto pale = [](QRgb p) { return p != QRgb(kBlack) && qGray(p) > 100 && qGray(p) < 180; };
    QCOMPARE(plain.pixel(masterGate), QRgb(kBlack));

    f.form->setShowsListening(true);
    QImage image = f.grab();
    QVERIFY(pale(image.pixel(masterGate)));
    QCOMPARE(image.pixel(slaveGate), QRgb(kBlack));
    QCOMPARE(image.pixel(inputGate), QRgb(kBlack));
    QVERIFY(f.form->listenerLine()->isVisible());
    QCOMPARE(f.form->listenerLine()->text(), QStringLiteral("Poslouchá slave (T = 0)"));

    f.form->Button3->click();
    image = f.grab();
    QCOMPARE(image.pixel(masterGate), QRgb(kBlack));
    QVERIFY(pale(image.pixel(slaveGate)));
    QVERIFY(pale(image.pixel(inputGate)));
    QCOMPARE(f.form->listenerLine()->text(), QStringLiteral("Poslouchá master (T = 1)"));

    // Off again, the window is the one of today, and no saved picture has it.
    f.form->setShowsListening(true);
    QCOMPARE(f.canvas()->drawingImage(kClassicLevels).pixel(slaveGate), QRgb(kBlack));
    f.form->setShowsListening(false);
    QVERIFY(!f.form->listenerLine()->isVisible());
    FormFixture again;
    again.form->Button3->click();
    QCOMPARE(f.grab(), again.grab());
}

namespace {

// At full strength a wire is red or green, a gate's outline black; pale it
// is neither, nor the background.
bool drawnPale(QRgb p) { return p != QRgb(kRed) && p != QRgb(kGreen) && p != QRgb(kBlack) && p != QRgb(kBackground); }
bool drawnFull(QRgb p) { return p == QRgb(kRed) || p == QRgb(kGreen) || p == QRgb(kBlack); }

// The drawing with "Kdo poslouchá" at the clock level `t`.
QImage listeningAt(FormFixture& f, bool t)
{
    f.form->setShowsListening(true);
    if (t)
        f.form->Button3->click();
    return f.grab();
}

} // namespace

void ViewTest::whoListensPalesOnlyWhatTheClosedLatchHolds_data()
{
    QTest::addColumn<QPoint>("point"); // on the element's line, clear of other elements
    QTest::addColumn<bool>("paleAtT0");
    QTest::addColumn<bool>("paleAtT1");
    //                                                             point             T = 0   T = 1
    QTest::newRow("master's upper input gate")                 << QPoint(171, 130) << true  << false;
    QTest::newRow("master's upper gate")                       << QPoint(288, 137) << true  << false;
    QTest::newRow("upper input gate into the master")          << QPoint(240, 129) << true  << false;
    QTest::newRow("master's top output to its lower gate")     << QPoint(310, 185) << true  << false;
    QTest::newRow("master's top output to nulování")           << QPoint(353, 100) << true  << false;
    QTest::newRow("master's bottom output to its upper gate")  << QPoint(300, 209) << true  << false;
    QTest::newRow("master's top output into the slave")        << QPoint(375, 137) << false << false;
    QTest::newRow("master's bottom output into the slave")     << QPoint(375, 265) << false << false;
    QTest::newRow("slave's upper input gate")                  << QPoint(401, 145) << false << true;
    QTest::newRow("slave's Q gate")                            << QPoint(519, 153) << false << true;
    QTest::newRow("upper slave input gate into the Q gate")    << QPoint(460, 145) << false << true;
    QTest::newRow("Q̄ to the Q gate")                           << QPoint(505, 161) << false << true;
    QTest::newRow("Q to the Q̄ gate")                           << QPoint(518, 241) << false << true;
    QTest::newRow("Q to its output")                           << QPoint(610, 154) << false << false;
    QTest::newRow("Q down towards the master")                 << QPoint(505, 300) << false << false;
    QTest::newRow("Q back along the bottom")                   << QPoint(300, 369) << false << false;
    QTest::newRow("Q into the master's lower input gate")      << QPoint(166, 281) << false << false;
    QTest::newRow("Q̄ back along the top")                      << QPoint(300, 97)  << false << false;
    QTest::newRow("Q̄ into the master's upper input gate")      << QPoint(166, 121) << false << false;
    QTest::newRow("J=K into the master")                       << QPoint(100, 129) << false << false;
    QTest::newRow("T into T̄'s gate")                           << QPoint(330, 329) << false << false;
}

// Pale is what the closed latch holds: its gates and the wires inside it;
// never a wire the listening latch reads, the other latch's outputs among
// them.
void ViewTest::whoListensPalesOnlyWhatTheClosedLatchHolds()
{
    QFETCH(QPoint, point);
    QFETCH(bool, paleAtT0);
    QFETCH(bool, paleAtT1);
    for (bool t : {false, true}) {
        FormFixture f;
        const QRgb p = listeningAt(f, t).pixel(point);
        const bool pale = t ? paleAtT1 : paleAtT0;
        QVERIFY2(pale ? drawnPale(p) : drawnFull(p),
                 qPrintable(QStringLiteral("T = %1: %2 is %3").arg(int(t)).arg(p, 8, 16).arg(pale ? "not pale" : "pale")));
    }
}

// Every input of the listening latch's gates, where its wire meets the gate,
// is drawn at full strength.
void ViewTest::whoListensLeavesEveryInputOfTheListenerBright()
{
    for (bool t : {false, true}) {
        FormFixture f;
        const QImage image = listeningAt(f, t);
        const Latch listener = t ? Latch::Master : Latch::Slave;
        int checked = 0;
        for (const Gate& gate : kGates) {
            if (latchOfElements()[elementIndex(gate.element)] != listener)
                continue;
            const Rect box = boxOf(kElements[elementIndex(gate.element)]);
            // Inputs enter 11, 19 and 27 pixels below a gate's top; two-input
            // gates use the outer two.
            for (int below : gate.wiring->inputCount == 3 ? std::vector{11, 19, 27} : std::vector{11, 27}) {
                const QPoint at(box.left - 2, box.top + below);
                QVERIFY2(drawnFull(image.pixel(at)),
                         qPrintable(QStringLiteral("T = %1: the input of %2 at %3,%4 is pale")
                                        .arg(int(t))
                                        .arg(QString::fromUtf8(gate.name))
                                        .arg(at.x())
                                        .arg(at.y())));
                ++checked;
            }
        }
        QCOMPARE(checked, t ? 10 : 8); // four gates a latch; the master's input gates have three inputs
    }
}

QTEST_MAIN(ViewTest)
#include "tst_view.moc"
