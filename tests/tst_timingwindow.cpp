// "Časový průběh", opened from the menu of the real main window: a column a
// press, each waveform at its level, the last thousand kept, cleared on
// demand, and what it shows after each press what a fresh paint shows.
#include "formfixture.h"
#include "reachable.h"

#include <colours.h>
#include <timingchart.h>
#include <timingwindow.h>

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>

Q_DECLARE_METATYPE(Cause)

namespace {

// The colour drawn where a row's waveform would stand at `level`.
QRgb waveAt(const QImage& chart, std::size_t column, std::size_t row, bool level)
{
    const int x = int(column) * TimingChart::kColumnWidth + TimingChart::kColumnWidth / 2;
    return chart.pixel(x, TimingChart::levelY(row, level));
}

} // namespace

class TimingWindowTest : public QObject {
    Q_OBJECT

private slots:
    void timingDiagramFollowsThePresses();
    void timingDiagramClearsAndKeepsTheLastThousand();
    void timingDiagramShowsWhatAFreshPaintShows();
};

void TimingWindowTest::timingDiagramFollowsThePresses()
{
    FormFixture f;
    f.choose("timingAction");
    TimingWindow* window = f.classroom().timingWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window));

    struct Press {
        QPushButton* button;
        Cause cause;
        Operation operation;
    };
    const Press script[] = {
        {f.form->Button3, Cause::ClockRise, ToggleT}, {f.form->Button3, Cause::ClockFall, ToggleT},
        {f.form->Button3, Cause::ClockRise, ToggleT}, {f.form->Button3, Cause::ClockFall, ToggleT},
        {f.form->Button4, Cause::SetPulse, SetPulse}, {f.form->Button1, Cause::InputJK, ToggleJK},
        {f.form->Button3, Cause::ClockRise, ToggleT}, {f.form->Button2, Cause::ResetPulse, ResetPulse},
    };
    std::vector<CircuitLevels> expected{kInitialLevels};
    for (const Press& press : script) {
        QTest::mouseClick(press.button, Qt::LeftButton);
        expected.push_back(press.operation(expected.back()));
    }
    // The switches' ticks draw them open and add no column.
    tick(f.form->Timer1);
    tick(f.form->Timer2);

    const std::deque<TimingColumn>& columns = f.form->history().columns();
    QCOMPARE(columns.size(), std::size(script) + 1);
    QCOMPARE(columns[0].cause, Cause::Start);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        QCOMPARE(columns[i].index, i);
        QCOMPARE(columns[i].levels, expected[i]);
        if (i > 0)
            QCOMPARE(columns[i].cause, script[i - 1].cause);
    }
    QCOMPARE(expected[4].Q, false); // two whole clock cycles: Q back at 0
    QCOMPARE(expected[5].Q, true);  // "nastavení"

    // The drawing: each waveform at its level's height and in its colour.
    TimingChart* chart = window->chart();
    QCOMPARE(chart->width(), int(columns.size()) * TimingChart::kColumnWidth);
    const QImage image = chart->grab().toImage();
    for (std::size_t c = 0; c < columns.size(); ++c)
        for (std::size_t row = 0; row < TimingChart::kRows.size(); ++row) {
            const bool value = level(columns[c].levels, TimingChart::kRows[row]);
            QCOMPARE(waveAt(image, c, row, value), levelColour(value));
            QCOMPARE(waveAt(image, c, row, !value), kBackground);
        }
}

void TimingWindowTest::timingDiagramClearsAndKeepsTheLastThousand()
{
    FormFixture f;
    f.choose("timingAction");
    TimingWindow* window = f.classroom().timingWindow();
    for (int press = 0; press < 1003; ++press)
        f.form->Button1Click();
    QCOMPARE(f.form->history().columns().size(), std::size_t(1000));
    QCOMPARE(f.form->history().columns().front().index, std::size_t(4));
    QCOMPARE(f.form->history().columns().back().index, std::size_t(1003));
    QCOMPARE(window->findChild<QLabel*>(QStringLiteral("count"))->text(),
             QStringLiteral("Sloupců: 1000 (starší se zahazují)"));
    QCOMPARE(window->chart()->width(), 1000 * TimingChart::kColumnWidth);

    // The newest column stays in view while the view is at the end, and a
    // look back at older columns is not interrupted.
    QScrollBar* bar = window->scrollArea()->horizontalScrollBar();
    QVERIFY(bar->maximum() > 0);
    QCOMPARE(bar->value(), bar->maximum());
    bar->setValue(0);
    f.form->Button1Click();
    QCOMPARE(bar->value(), 0);
    bar->setValue(bar->maximum());
    f.form->Button1Click();
    QCOMPARE(bar->value(), bar->maximum());
    QCOMPARE(f.form->history().columns().back().index, std::size_t(1005));

    const CircuitLevels now = f.form->levels();
    QTest::mouseClick(window->clearButton(), Qt::LeftButton);
    QCOMPARE(f.form->history().columns().size(), std::size_t(1));
    QCOMPARE(f.form->history().columns().front().levels, now);
    QCOMPARE(window->chart()->width(), TimingChart::kColumnWidth);
    QCOMPARE(f.form->levels(), now); // clearing the record changes no level

    QTest::mouseClick(f.form->Button3, Qt::LeftButton);
    QCOMPARE(f.form->history().columns().back().index, std::size_t(1));
    QCOMPARE(window->chart()->width(), 2 * TimingChart::kColumnWidth);
}

// A press repaints only the diagram's newest column and moves the rest: the
// window's own pixels must still be what painting the whole chart gives.
void TimingWindowTest::timingDiagramShowsWhatAFreshPaintShows()
{
    FormFixture f;
    f.choose("timingAction");
    TimingWindow* window = f.classroom().timingWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    TimingChart* chart = window->chart();
    const auto shownIsFresh = [&] {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        const QRect visible = chart->visibleRegion().boundingRect();
        const QPoint at = chart->mapTo(window, visible.topLeft());
        const QImage shown = window->screen()
                                 ->grabWindow(window->winId(), at.x(), at.y(), visible.width(), visible.height())
                                 .toImage()
                                 .convertToFormat(QImage::Format_RGB32);
        const QImage fresh = chart->grab(visible).toImage().convertToFormat(QImage::Format_RGB32);
        return !visible.isEmpty() && shown == fresh;
    };
    // Growing, a column at a time, with presses of every kind.
    for (auto press : {&TForm1::Button3Click, &TForm1::Button1Click, &TForm1::Button3Click, &TForm1::Button2Click,
                       &TForm1::Button3Click, &TForm1::Button4Click, &TForm1::Button3Click}) {
        (f.form.get()->*press)();
        QVERIFY(shownIsFresh());
    }
    // Past the last thousand, where the oldest column goes with each press.
    while (f.form->history().columns().size() < f.form->history().capacity())
        f.form->Button3Click();
    QVERIFY(shownIsFresh());
    for (int press = 0; press < 3; ++press) {
        f.form->Button1Click();
        QVERIFY(shownIsFresh());
    }
    // Zoomed, and cleared.
    f.form->setZoom(2);
    QVERIFY(shownIsFresh());
    f.form->Button3Click();
    QVERIFY(shownIsFresh());
    QTest::mouseClick(window->clearButton(), Qt::LeftButton);
    QVERIFY(shownIsFresh());
}

QTEST_MAIN(TimingWindowTest)
#include "tst_timingwindow.moc"
