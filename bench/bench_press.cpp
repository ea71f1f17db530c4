// How long the model's operations take, and a whole press as the window does
// it: invert the input, take the levels, run the operation, refresh the
// overlays, set the readouts, and repaint what changed.
#include <classroommenu.h>
#include <racewindow.h>
#include <rs.h>

#include <qtscene.h>
#include <operations.h>
#include <trace.h>

#include <QApplication>
#include <QPaintEvent>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <malloc.h>

namespace {

template <CircuitLevels (*Operation)(CircuitLevels)>
void operation(benchmark::State& state)
{
    CircuitLevels levels = kInitialLevels;
    for (auto _ : state) {
        benchmark::DoNotOptimize(levels);
        levels = Operation(levels);
        benchmark::DoNotOptimize(levels);
    }
}
BENCHMARK(operation<ToggleJK>)->Name("ToggleJK");
BENCHMARK(operation<ToggleT>)->Name("ToggleT");
BENCHMARK(operation<ResetPulse>)->Name("ResetPulse");
BENCHMARK(operation<SetPulse>)->Name("SetPulse");

// The same with the trace recorded, as the window does on every press.
void tracedToggleT(benchmark::State& state)
{
    TraceRecorder recorder;
    CircuitLevels levels = kInitialLevels;
    for (auto _ : state) {
        benchmark::DoNotOptimize(levels);
        levels = ToggleT(levels, &recorder);
        benchmark::DoNotOptimize(levels);
    }
}
BENCHMARK(tracedToggleT)->Name("ToggleT traced");

// Adds up the area the canvas is asked to repaint.
class PaintMeter : public QObject {
public:
    double painted = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            for (const QRect& r : static_cast<QPaintEvent*>(event)->region())
                painted += double(r.width()) * r.height();
        return false;
    }
};

double area(const QRegion& region)
{
    double total = 0;
    for (const QRect& r : region)
        total += double(r.width()) * r.height();
    return total;
}

void press(benchmark::State& state, void (TForm1::*handler)())
{
    TForm1 form;
    form.show();
    QCoreApplication::processEvents();
    Canvas* canvas = form.canvas();
    PaintMeter meter;
    canvas->installEventFilter(&meter);
    double changed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const ShownFlags before = canvas->shown();
        state.ResumeTiming();

        (form.*handler)();
        // The repaint the press causes, as the event loop would run it.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();

        state.PauseTiming();
        QRegion boxes;
        for (std::size_t i = 0; i < kElementCount; ++i)
            if (before[i] != canvas->shown()[i])
                boxes += elementBox(kElements[i]);
        changed += area(boxes);
        state.ResumeTiming();
    }
    const auto presses = double(state.iterations());
    state.counters["repainted_px"] = meter.painted / presses;
    state.counters["changed_boxes_px"] = changed / presses;
}
BENCHMARK_CAPTURE(press, Button3Click, &TForm1::Button3Click);
BENCHMARK_CAPTURE(press, Button1Click, &TForm1::Button1Click);
BENCHMARK_CAPTURE(press, Button4Click, &TForm1::Button4Click);

// A clock press while classroom windows follow it, repainted as the event
// loop would.
void pressWithWindowsOpen(benchmark::State& state, bool timing, bool trace, bool transitions = false)
{
    TForm1 form;
    ClassroomMenu& classroom = *new ClassroomMenu(form); // owned by the form
    form.show();
    if (timing)
        classroom.openTimingDiagram();
    if (trace)
        classroom.openTrace();
    if (transitions)
        classroom.openTransitions();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        form.Button3Click();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}
BENCHMARK_CAPTURE(pressWithWindowsOpen, Button3Click timing diagram open, true, false);
BENCHMARK_CAPTURE(pressWithWindowsOpen, Button3Click trace open, false, true);
BENCHMARK_CAPTURE(pressWithWindowsOpen, Button3Click transition table open, false, false, true);
BENCHMARK_CAPTURE(pressWithWindowsOpen, Button3Click all three open, true, true, true);

// One gate delay of "Proč master–slave?" as its timer gives it, and the
// same repainted as the event loop would: functions of their own, so that
// callgrind can count each alone (bench/racestep.py).
[[gnu::noinline]] void raceStepAlone(RaceWindow& race) { race.step(false); }

[[gnu::noinline]] void raceStepPainted(RaceWindow& race)
{
    raceStepAlone(race);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// The latch racing at J=K = 1 and T = 1 beside the resting flip-flop, or
// both moving after each of a few presses.
void raceStep(benchmark::State& state, bool presses)
{
    TForm1 form;
    ClassroomMenu& classroom = *new ClassroomMenu(form); // owned by the form
    form.show();
    QCoreApplication::processEvents();
    const std::size_t before = mallinfo2().uordblks;
    classroom.openRace();
    QCoreApplication::processEvents();
    // The window with its pictures read, each part apart.
    state.counters["window_heap_bytes"] = double(mallinfo2().uordblks) - double(before);
    RaceWindow& race = *classroom.raceWindow();
    race.pauseButton()->click();
    race.press(Signal::T);
    // The first steps read the fonts and fill the caches, and the chart.
    for (std::size_t i = 0; i < RaceChartGeometry::kColumns + 8; ++i) {
        race.step(false);
        QCoreApplication::processEvents();
    }
    std::size_t steps = 0;
    for (auto _ : state) {
        if (presses && ++steps % 4 == 0) {
            state.PauseTiming();
            race.press(steps % 8 == 0 ? Signal::JK : Signal::T);
            QCoreApplication::processEvents();
            state.ResumeTiming();
        }
        raceStepPainted(race);
    }
}
BENCHMARK_CAPTURE(raceStep, RaceStep latch racing, false);
BENCHMARK_CAPTURE(raceStep, RaceStep after presses, true);

// Opening a classroom window and closing it again, as a class does all
// lesson long: the heap it leaves behind per opening is the counter. A bare
// Qt window shown, activated and closed leaves about as much (Qt connects
// the newly active window's focus signal on every activation).
void openAndClose(benchmark::State& state, void (ClassroomMenu::*open)())
{
    TForm1 form;
    ClassroomMenu& classroom = *new ClassroomMenu(form); // owned by the form
    form.show();
    const auto cycle = [&] {
        (classroom.*open)();
        QCoreApplication::processEvents();
        if (QWidget* window = QApplication::activeModalWidget() ? QApplication::activeModalWidget()
                                                                 : QApplication::activeWindow())
            window->close();
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window != &form && window->isVisible())
                window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    };
    // The first opening makes the window, which then stays.
    for (int i = 0; i < 3; ++i)
        cycle();
    const std::size_t before = mallinfo2().uordblks;
    for (auto _ : state)
        cycle();
    state.counters["heap_bytes_per_opening"] =
        (double(mallinfo2().uordblks) - double(before)) / double(state.iterations());
}
BENCHMARK_CAPTURE(openAndClose, timing diagram, &ClassroomMenu::openTimingDiagram);
BENCHMARK_CAPTURE(openAndClose, trace, &ClassroomMenu::openTrace);
BENCHMARK_CAPTURE(openAndClose, transition table, &ClassroomMenu::openTransitions);
BENCHMARK_CAPTURE(openAndClose, about box, &ClassroomMenu::openAbout);

} // namespace

int main(int argc, char** argv)
{
    // Offscreen unless told otherwise: QT_QPA_PLATFORM=xcb measures under X.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
