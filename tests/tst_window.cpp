#include "formfixture.h"
#include "levelsnotation.h"

#include <colours.h>
#include <qtscene.h>
#include <look.h>
#include <operations.h>

#include <QPaintEvent>
#include <QScrollBar>
#include <QSet>

namespace {

// The window shows `expected`, levels the model worked out on its own: the
// record its overlays hold, every overlay, both captions and both readouts.
void checkWindowShows(const FormFixture& f, const CircuitLevels& expected)
{
    QCOMPARE(f.form->levels(), expected);
    for (const Overlay& o : kRefreshOrder)
        QVERIFY2(f.canvas()->isShown(o.element) == level(expected, o.signal), kElements[o.element].name.data());
    QCOMPARE(f.form->Button1->text(), QString(ReadoutText(expected.JK)));
    QCOMPARE(f.form->Button3->text(), QString(ReadoutText(expected.T)));
    QCOMPARE(f.readout("Label5"), QString(ReadoutText(expected.Q)));
    QCOMPARE(f.readout("Label6"), QString(ReadoutText(expected.QBar)));
}

// What a press of `button` does in the model alone.
CircuitLevels modelPress(const FormFixture& f, const QPushButton* button, const CircuitLevels& levels)
{
    if (button == f.form->Button1)
        return ToggleJK(levels);
    if (button == f.form->Button3)
        return ToggleT(levels);
    return button == f.form->Button2 ? ResetPulse(levels) : SetPulse(levels);
}

QSet<QString> shownOverlays(const FormFixture& f)
{
    QSet<QString> names;
    for (std::size_t i = 0; i < kElementCount; ++i) {
        const Picture p = kElements[i].picture;
        if ((p == Picture::WireHighH || p == Picture::WireHighV || p == Picture::DotHigh) &&
            f.canvas()->isShown(i))
            names.insert(QString::fromLatin1(kElements[i].name.data()));
    }
    return names;
}

class PaintRecorder : public QObject {
public:
    QRegion painted;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

} // namespace

class WindowTest : public QObject {
    Q_OBJECT

private slots:
    void startState();
    void pressesFollowTheModel_data();
    void pressesFollowTheModel();
    void tabOrderAndSpace();
    void firstClockPressShowsItsOverlays();
    void pulsesLeaveTheInputSources();
    void initialPicture();
    void picturesAfterTwoClockPresses();
    void clickRule_data();
    void clickRule();
    void everyGateRunsItsHandlerOnce();
    void pressAndReleaseInDifferentBoxes();
    void doubleClickRunsOnce();
    void repaintsAroundChangedBoxes();
    void scrollsWhenSmallerThanTheLayout();
    void labelsFitTheirBoxes();
};

void WindowTest::startState()
{
    FormFixture f;
    QCOMPARE(f.form->windowTitle(), QStringLiteral("J-K klopný obvod"));
    QCOMPARE(f.form->pos(), QPoint(170, 111));
    // The designed outer size where the platform draws a frame, otherwise
    // the client area under such a frame.
    if (f.form->frameGeometry().size() != f.form->size())
        QCOMPARE(f.form->frameGeometry().size(), QSize(691, 506));
    else
        QCOMPARE(f.form->size(), QSize(683, 479));
    QCOMPARE(f.form->font().pixelSize(), 11);
    QCOMPARE(f.readout("Label5"), QStringLiteral("0"));
    QCOMPARE(f.readout("Label6"), QStringLiteral("1"));
    QCOMPARE(f.form->Button1->text(), QStringLiteral("1"));
    QCOMPARE(f.form->Button3->text(), QStringLiteral("0"));
    QCOMPARE(f.form->Button2->text(), QString());
    for (QPushButton* b : {f.form->Button1, f.form->Button2, f.form->Button3, f.form->Button4})
        QCOMPARE(b->size(), QSize(17, 17));
    QCOMPARE(f.form->Button1->font().pixelSize(), 16);
    QVERIFY(f.form->Button1->font().bold());
    QCOMPARE(f.form->Button2->font().pixelSize(), 11);
    QCOMPARE(QApplication::focusWidget(), f.form->Button1);
    checkWindowShows(f, kInitialLevels);
}

void WindowTest::pressesFollowTheModel_data()
{
    QTest::addColumn<QString>("presses"); // J, T, R (nulování), S (nastavení)
    QTest::addColumn<QString>("q");       // the Q readout after each
    QTest::addColumn<QString>("last");    // the levels at the end; empty for the start's
    QTest::newRow("four clock presses: Q changes on the falling edge") << "T T T T" << "0 1 1 0" << "";
    QTest::newRow("J=K while the clock is low: only its caption") << "J J" << "0 0" << "";
    QTest::newRow("the set pulse with the clock low sets Q") << "S R" << "1 0" << "";
    QTest::newRow("a pulse at clock high: both master outputs at 1") << "T R" << "0 0"
                                                                     << "1 1 0 0 1 1 1 1 1 0 1";
}

void WindowTest::pressesFollowTheModel()
{
    QFETCH(QString, presses);
    QFETCH(QString, q);
    QFETCH(QString, last);
    FormFixture f;
    const QHash<QString, QPushButton*> buttons{{"J", f.form->Button1}, {"T", f.form->Button3},
                                               {"R", f.form->Button2}, {"S", f.form->Button4}};
    CircuitLevels model = kInitialLevels;
    QStringList readouts;
    for (const QString& press : presses.split(u' ')) {
        QPushButton* button = buttons.value(press);
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
        model = modelPress(f, button, model);
        checkWindowShows(f, model);
        if (QTest::currentTestFailed())
            return;
        readouts << f.readout("Label5");
    }
    QCOMPARE(readouts.join(u' '), q);
    QCOMPARE(model, last.isEmpty() ? kInitialLevels : levels(last.toLatin1().constData()));
}

void WindowTest::tabOrderAndSpace()
{
    FormFixture f;
    QList<QWidget*> order;
    for (int i = 0; i < 4; ++i) {
        order << QApplication::focusWidget();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(order, (QList<QWidget*>{f.form->Button1, f.form->Button3, f.form->Button2,
                                     f.form->Button4}));
    QCOMPARE(QApplication::focusWidget(), f.form->Button1); // wraps round

    QTest::keyClick(f.form->Button1, Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(f.readout("Label5"), QStringLiteral("1"));
    checkWindowShows(f, ToggleT(ToggleT(kInitialLevels)));
}

void WindowTest::firstClockPressShowsItsOverlays()
{
    FormFixture f;
    QTest::mouseClick(f.form->Button3, Qt::LeftButton);
    const QSet<QString> expected{
        "Image49",  "Image51",  "Image50",  "Image46",  "Image47",  "Image27",  "Image62",
        "Image128", "Image61",  "Image45",  "Image66",  "Image64",  "Image48",  "Image25",
        "Image110", "Image120", "Image20",  "Image23",  "Image28",  "Image24",  "Image84",
        "Image89",  "Image91",  "Image96",  "Image95",  "Image86",  "Image94",  "Image85",
        "Image126", "Image116", "Image118", "Image65",
    };
    QCOMPARE(shownOverlays(f), expected);
}

void WindowTest::pulsesLeaveTheInputSources()
{
    FormFixture f;
    CircuitLevels model = kInitialLevels;
    for (QPushButton* input : {f.form->Button3, f.form->Button1, f.form->Button3}) {
        QTest::mouseClick(input, Qt::LeftButton);
        model = modelPress(f, input, model);
        for (QPushButton* pulse : {f.form->Button2, f.form->Button4}) {
            const bool jk = f.shown("Image45"), t = f.shown("Image49");
            QTest::mouseClick(pulse, Qt::LeftButton);
            model = modelPress(f, pulse, model);
            QCOMPARE(f.shown("Image45"), jk);
            QCOMPARE(f.shown("Image49"), t);
            checkWindowShows(f, model);
        }
    }
}

void WindowTest::initialPicture()
{
    FormFixture f;
    const QImage image = f.grab();
    auto at = [&](int x, int y) { return image.pixel(x, y); };
    // A gate's frame and two greys of its ampersand (Image2 at 288, 117).
    QCOMPARE(at(288, 117), kBlack);
    QCOMPARE(at(289, 156), kBlack);
    QCOMPARE(at(290, 119), kWhite);
    QCOMPARE(at(288 + 18, 117 + 5), qRgb(233, 233, 233));
    QCOMPARE(at(288 + 17, 117 + 11), qRgb(77, 77, 77));
    // The box's last row lies below the picture and shows what is beneath.
    QCOMPARE(at(300, 157), kBackground);
    // A bubble's white pixels (Image1 at 320, 134).
    QCOMPARE(at(324, 134), kWhite);
    QCOMPARE(at(321, 136), kWhite);
    QCOMPARE(at(323, 136), kBlack);
    // A green dot's white corners (Image44 at 158, 198).
    QCOMPARE(at(158, 198), kWhite);
    QCOMPARE(at(162, 202), kWhite);
    QCOMPARE(at(159, 198), kGreen);
    // A green wire is 2 pixels thick (Image40 at 128, 200), a red one 3 (Image45 at 48, 128).
    QCOMPARE(at(140, 199), kBackground);
    QCOMPARE(at(140, 200), kGreen);
    QCOMPARE(at(140, 201), kGreen);
    QCOMPARE(at(140, 202), kBackground);
    QCOMPARE(at(100, 127), kBackground);
    QCOMPARE(at(100, 128), kRed);
    QCOMPARE(at(100, 130), kRed);
    QCOMPARE(at(100, 131), kBackground);
    // Image19, 81 × 9 with the red wire: red 81 × 3 along its top, nothing below.
    for (int x = 208; x < 289; ++x)
        QCOMPARE(at(x, 130), kRed);
    for (int x = 212; x < 288; ++x) // clear of the bubble and gate beside it
        for (int y = 131; y < 137; ++y)
            QCOMPARE(at(x, y), kBackground);
    QCOMPARE(at(288, 131), kBlack); // the frame of Image2 beneath the box's end
    // The first two columns of the green Image30 stay uncovered by its red
    // twin Image56 while TBar is 1.
    QCOMPARE(at(276, 328), kGreen);
    QCOMPARE(at(277, 328), kGreen);
    QCOMPARE(at(278, 328), kRed);
    // The bar over the second Q covers the top of its label.
    for (int x = 624; x < 640; ++x)
        for (int y = 224; y < 227; ++y)
            QCOMPARE(at(x, y), kBlack);
    QCOMPARE(at(640, 224), kBackground);
    // Outside every element only the background shows.
    QCOMPARE(at(600, 420), kBackground);
    QCOMPARE(at(10, 10), kBackground);
    // The levers: open at the top, the closed one hidden.
    QCOMPARE(at(337, 60), kBlack);
    QCOMPARE(at(349, 66), kBackground);
}

void WindowTest::picturesAfterTwoClockPresses()
{
    FormFixture f;
    QTest::mouseClick(f.form->Button3, Qt::LeftButton);
    QImage image = f.grab();
    // The clock's source is red while T is 1.
    QCOMPARE(image.pixel(150, 202), kRed);
    QCOMPARE(image.pixel(353, 184), kRed); // MasterTop 1
    QCOMPARE(image.pixel(276, 328), kGreen); // TBar 0: Image30 all green
    QCOMPARE(image.pixel(300, 328), kGreen);

    QTest::mouseClick(f.form->Button3, Qt::LeftButton);
    image = f.grab();
    QCOMPARE(image.pixel(150, 202), kBackground);
    QCOMPARE(image.pixel(150, 200), kGreen);
    // Q is 1: Image90 starts a column left of Image75, and Image92 a row
    // above Image81: the green pixels they leave out.
    QCOMPARE(image.pixel(556, 153), kRed);
    QCOMPARE(image.pixel(637, 153), kGreen);
    QCOMPARE(image.pixel(577, 200), kRed);
    QCOMPARE(image.pixel(577, 201), kGreen);
    QCOMPARE(image.pixel(577, 151), kGreen); // the top row of the green dot Image97
    // Q̄ is 0: the green wire beside the second Q.
    QCOMPARE(image.pixel(600, 249), kGreen);
}

void WindowTest::clickRule_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("runs");
    QTest::newRow("gate Image3") << QPoint(300, 260) << 1;
    QTest::newRow("gate Image3, its bottom row below the picture") << QPoint(300, 286) << 1;
    QTest::newRow("bubble Image4 over the right edge of Image3") << QPoint(320, 265) << 0;
    QTest::newRow("wire") << QPoint(230, 135) << 0;
    QTest::newRow("dot") << QPoint(160, 200) << 0;
    QTest::newRow("label J=K") << QPoint(60, 112) << 0;
    QTest::newRow("ground") << QPoint(600, 400) << 0;
}

void WindowTest::clickRule()
{
    QFETCH(QPoint, point);
    QFETCH(int, runs);
    FormFixture f;
    f.click(point);
    QCOMPARE(f.gateClicks, runs);
}

void WindowTest::everyGateRunsItsHandlerOnce()
{
    FormFixture f;
    int expected = 0;
    for (const Element& e : kElements) {
        if (e.picture != Picture::Gate)
            continue;
        f.click(QPoint(e.left + 10, e.top + 20));
        QCOMPARE(f.gateClicks, ++expected);
    }
    QCOMPARE(expected, 9);
}

void WindowTest::pressAndReleaseInDifferentBoxes()
{
    FormFixture f;
    f.press(QPoint(300, 130)); // Image2
    f.release(QPoint(300, 260)); // Image3
    QCOMPARE(f.gateClicks, 0);
    f.press(QPoint(300, 130));
    f.release(QPoint(320, 150)); // still inside Image2's box, under no later element
    QCOMPARE(f.gateClicks, 1);
}

void WindowTest::doubleClickRunsOnce()
{
    FormFixture f;
    f.doubleClick(QPoint(300, 130));
    QCOMPARE(f.gateClicks, 1);
}

void WindowTest::repaintsAroundChangedBoxes()
{
    FormFixture f;
    QCoreApplication::processEvents();
    PaintRecorder recorder;
    f.canvas()->installEventFilter(&recorder);

    const ShownFlags before = f.canvas()->shown();
    f.form->Button3Click();
    QCoreApplication::processEvents();
    const ShownFlags after = f.canvas()->shown();

    QRegion boxes, pictures;
    for (std::size_t i = 0; i < kElementCount; ++i)
        if (before[i] != after[i]) {
            const QRect box = elementBox(kElements[i]);
            boxes += box;
            // A picture covers only its own pixels of the box.
            pictures += box & QRect(box.topLeft(), makePicture(kElements[i].picture).size());
        }
    QVERIFY(!pictures.isEmpty());
    // The clock button repaints its caption; the area beneath it is its own.
    const QRegion buttons = QRegion(f.form->Button3->geometry()) + f.form->Button1->geometry();
    const QRegion extra = (recorder.painted - buttons) - boxes;
    // Neighbouring boxes are repainted together, so a little more than the
    // changed boxes is drawn again, but never a label's text that did not change.
    auto area = [](const QRegion& region) {
        qint64 total = 0;
        for (const QRect& r : region)
            total += qint64(r.width()) * r.height();
        return total;
    };
    QVERIFY2(area(extra) <= 2 * area(boxes), qPrintable(QString::number(area(extra))));
    for (std::size_t label : kLabelElements)
        QVERIFY2(!extra.intersects(elementBox(kElements[label])), kElements[label].name.data());
    QCOMPARE(pictures - recorder.painted, QRegion());
}

void WindowTest::scrollsWhenSmallerThanTheLayout()
{
    FormFixture f;
    QScrollArea* area = f.form->scrollArea();
    QVERIFY(!area->horizontalScrollBar()->isVisible());
    QVERIFY(!area->verticalScrollBar()->isVisible());
    f.form->resize(500, 300);
    QCoreApplication::processEvents();
    QVERIFY(area->horizontalScrollBar()->isVisible());
    QVERIFY(area->verticalScrollBar()->isVisible());
    area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
    // Buttons scroll with the drawing.
    QCOMPARE(f.form->Button1->mapTo(f.canvas(), QPoint()), QPoint(24, 122));
    QVERIFY(f.canvas()->x() < 0);
}

void WindowTest::labelsFitTheirBoxes()
{
    // The substitute font must not cut a label's text at its box.
    for (const LabelText& label : kLabels) {
        const Element& e = kElements[elementIndex(label.name)];
        const QFontMetrics metrics(labelFont(label.pixelSize));
        const QString text = QString::fromUtf8(label.text.data(), qsizetype(label.text.size()));
        const QRect drawn = metrics.boundingRect(QRect(0, 0, e.width, e.height),
                                                 Qt::AlignLeft | Qt::AlignTop, text);
        QVERIFY2(drawn.width() <= e.width && drawn.height() <= e.height, label.name.data());
    }
}

QTEST_MAIN(WindowTest)
#include "tst_window.moc"
