// "Proč master–slave?", opened from the menu of the real main window: the
// plain latch beside the flip-flop, stepped by hand and by its timer, its
// pixels the core's at each zoom, and the demonstration that offers it.
#include "formfixture.h"

#include <demowindow.h>
#include <look.h>
#include <racewindow.h>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

// The latch's pixels as the window shows them against the core's, but for
// its texts and its buttons, which are the window's own: the first that
// differs, or none.
std::optional<QPoint> latchDiffers(const RaceWindow& window)
{
    LatchView& view = *window.latchView();
    const int s = view.scale();
    const LatchPicture picture = latchPicture(window.simulation().latch());
    const Frame frame = latchFrame(picture, s, kClassicLevels, PixelOrder::NativeArgb);
    const QImage shown = view.grab().toImage();
    if (shown.size() != QSize(frame.width(), frame.height()))
        return QPoint(-1, -1);
    std::vector<Rect> own;
    for (const LatchPicture::Text& text : picture.texts)
        own.push_back(text.box);
    for (const LatchPicture::Input& input : picture.inputs)
        own.push_back(input.button);
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            if (std::none_of(own.begin(), own.end(), [&](const Rect& r) { return r.contains(x / s, y / s); }) &&
                (shown.pixel(x, y) | 0xff000000) != frame.pixel(x, y))
                return QPoint(x, y);
    return std::nullopt;
}

// The flip-flop and the chart as the window shows them, each read once in
// parts and shown state by state, against the same pictures built whole
// for the simulation's state and read at once, as by an SVG file: the
// first view whose pixels differ, or none.
std::optional<QString> picturesDiffer(RaceWindow& window, const TForm1& form)
{
    const RaceSimulation& race = window.simulation();
    const LevelLook& look = form.screenLook();
    std::array<int, kLabels.size()> widths{};
    for (std::size_t slot = 0; slot < kLabels.size(); ++slot)
        widths[slot] = form.canvas()->labelBox(kLabelElements[slot]).width();
    const SvgTexts texts =
        circuitTexts(race.circuitLevels(), widths, labelFont(16).families().last().toStdString());
    const std::pair<SvgView*, std::string> views[] = {
        {window.circuitView(), circuitSvg(race.circuitShown(), look, texts)},
        {window.chartView(), raceChartSvg(race.samples(), look)},
    };
    const auto image = [](QWidget& w) { return w.grab().toImage().convertToFormat(QImage::Format_RGB32); };
    for (const auto& [view, svg] : views) {
        const QImage shown = image(*view); // lays the window out first
        SvgView whole(view->sizeHint(), view->parentWidget()); // on the same background, never shown
        whole.setParts({{}, {svg}, {}});
        whole.setShown({true});
        whole.resize(view->size());
        if (shown != image(whole))
            return view->accessibleName();
    }
    return std::nullopt;
}

} // namespace

class RaceWindowTest : public QObject {
    Q_OBJECT

private slots:
    void raceBesideTheFlipFlop();
};

void RaceWindowTest::raceBesideTheFlipFlop()
{
    FormFixture f;
    const CircuitLevels mainLevels = f.form->levels();
    f.choose("raceAction");
    RaceWindow* window = f.classroom().raceWindow();
    QVERIFY(window && window->isVisible());
    // Its steps come from the test alone, as the levers' ticks do.
    window->stepTimer().installEventFilter(&f.heldTicks);
    QCOMPARE(window->windowTitle(), QStringLiteral("Proč master–slave?"));
    window->pauseButton()->click();
    QVERIFY(window->paused());
    QCOMPARE(latchDiffers(*window), std::nullopt);

    // Its own T, a few gate delays by hand: the latch and its sentences as
    // the core has them, the main window's circuit untouched.
    window->latchView()->inputButton(Signal::T)->click();
    QVERIFY(window->simulation().latch().T);
    QCOMPARE(window->latchView()->inputButton(Signal::T)->text(), QStringLiteral("1"));
    RaceSimulation expected;
    expected.press(Signal::T);
    for (int i = 1; i <= 6; ++i) {
        window->stepButton()->click();
        expected.step();
        QCOMPARE(window->simulation().latch(), expected.latch());
        QCOMPARE(latchDiffers(*window), std::nullopt);
        QCOMPARE(picturesDiffer(*window, *f.form), std::nullopt);
    }
    QCOMPARE(window->latchSentence()->text().toStdString(), expected.latchSentence());
    QCOMPARE(window->circuitSentence()->text().toStdString(), expected.circuitSentence());
    QCOMPARE(window->latchView()->accessibleDescription().toStdString(), expected.latchSentence());
    QCOMPARE(f.form->levels(), mainLevels);

    // At zoom 2 every pixel is a block.
    f.form->setZoom(2);
    QCOMPARE(window->latchView()->scale(), 2);
    QCOMPARE(latchDiffers(*window), std::nullopt);
    QCOMPARE(picturesDiffer(*window, *f.form), std::nullopt);
    f.form->setZoom(1);

    // Running again, the steps go on by themselves, a tick each, until
    // paused; J is J=K's key.
    QVERIFY(!window->stepTimer().isActive());
    window->pauseButton()->click();
    QVERIFY(window->stepTimer().isActive());
    const std::size_t steps = window->simulation().steps();
    for (int i = 0; i < 2; ++i)
        QVERIFY(QMetaObject::invokeMethod(&window->stepTimer(), "timeout", Qt::DirectConnection));
    QCOMPARE(window->simulation().steps(), steps + 2);
    window->pauseButton()->click();
    QVERIFY(!window->stepTimer().isActive());
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window)); // the keys are the active window's
    QTest::keyClick(window, Qt::Key_J);
    QVERIFY(!window->simulation().latch().JK);
    for (int i = 0; i < 40 && window->simulation().running(); ++i)
        window->stepButton()->click();
    QVERIFY(!window->simulation().running());
    QVERIFY(PlainLatchSettled(window->simulation().latch()));
    // Past a full chart, and in another look, read again.
    while (window->simulation().steps() < RaceChartGeometry::kColumns + 4)
        window->stepButton()->click();
    QCOMPARE(picturesDiffer(*window, *f.form), std::nullopt);
    f.form->setHighContrast(true);
    QCOMPARE(picturesDiffer(*window, *f.form), std::nullopt);
    window->latchView()->inputButton(Signal::T)->click();
    for (int i = 0; i < 5; ++i)
        window->stepButton()->click();
    QCOMPARE(picturesDiffer(*window, *f.form), std::nullopt);
    f.form->setHighContrast(false);

    // The demonstration of no race-around offers it; the first does not.
    f.choose("demosAction");
    DemoWindow* demos = f.classroom().demoWindow();
    QVERIFY(!demos->raceButton()->isVisible());
    demos->list()->setCurrentRow(2);
    QVERIFY(demos->raceButton()->isVisible());
    window->close();
    demos->raceButton()->click();
    QCOMPARE(f.classroom().raceWindow(), window);
    QVERIFY(window->isVisible());
}

QTEST_MAIN(RaceWindowTest)
#include "tst_racewindow.moc"
