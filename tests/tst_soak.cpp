// A long seeded run of everything a class can do to the window: presses by
// mouse and keyboard, timer ticks, gate clicks and clicks anywhere, the first
// 10,000 with the timing diagram and the trace open. After every event the
// window must still tell the truth about the circuit.
// SOAK_SEED and SOAK_EVENTS override the seed and the length.
#include "formfixture.h"
#include "levelsnotation.h"
#include "reachable.h"

#include <qtscene.h>
#include <tracewindow.h>

#include <QFile>
#include <QRandomGenerator>

#include <optional>

namespace {

// Space and Tab go to whichever widget has the focus, so what they do depends on the events before
// them.
enum class Kind { Press, Space, Tab, Tick, GateClick, Anywhere };

struct Event {
    Kind kind;
    int which = 0; // button 0..3 (Button1, 3, 2, 4), timer 0..1, or gate 0..8
    QPoint point;  // for Anywhere
};

QString describe(const Event& e)
{
    switch (e.kind) {
    case Kind::Press: return QStringLiteral("press button %1").arg(e.which);
    case Kind::Space: return QStringLiteral("Space");
    case Kind::Tab: return QStringLiteral("Tab");
    case Kind::Tick: return QStringLiteral("tick of Timer%1").arg(e.which + 1);
    case Kind::GateClick: return QStringLiteral("click gate %1").arg(e.which);
    case Kind::Anywhere: return QStringLiteral("click at %1,%2").arg(e.point.x()).arg(e.point.y());
    }
    // Reached only by a value outside the enumeration.
    return {};
}

// The elements that are gates, in element order. A GateClick's number is an index into this list,
// not an element's own index.
std::vector<std::size_t> gates()
{
    std::vector<std::size_t> found;
    for (std::size_t i = 0; i < kElementCount; ++i)
        if (gateAt(i))
            found.push_back(i);
    return found;
}

// Draws the events from a seeded generator, one after another, so a larger count with the same
// seed only adds events at the end.
std::vector<Event> randomEvents(quint32 seed, int count)
{
    QRandomGenerator random(seed);
    std::vector<Event> events;
    events.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        // The limits add up: out of 100, presses get 35, Space 15, Tab 10, ticks 12, gate clicks 8
        // and clicks anywhere the remaining 20.
        const int roll = random.bounded(100);
        if (roll < 35)
            events.push_back({Kind::Press, random.bounded(4), {}});
        else if (roll < 50)
            events.push_back({Kind::Space, 0, {}});
        else if (roll < 60)
            events.push_back({Kind::Tab, 0, {}});
        else if (roll < 72)
            events.push_back({Kind::Tick, random.bounded(2), {}});
        else if (roll < 80)
            events.push_back({Kind::GateClick, random.bounded(9), {}});
        else
            events.push_back({Kind::Anywhere, 0, QPoint(random.bounded(659), random.bounded(449))});
    }
    return events;
}

// The process's resident memory, from the second field of statm, which counts pages; they are
// taken as 4 KiB, so 5,000 pages give 20,000. It returns 0 where the file cannot be opened.
long residentKiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLong() * 4 : 0;
}

// Also sets when memory is first sampled: after a fifth of this, 2,000 events.
constexpr std::size_t kWindowsOpenUntil = 10000;

// `failure` is empty when every check passed, and failedAt means something only when it is not. A
// memory figure stays 0 if the run ends before its sample is taken.
struct Run {
    std::optional<QString> failure;
    std::size_t failedAt = 0;
    long residentWithWindows = 0; // after 2,000 events, the windows open
    long residentAt10k = 0;
    long residentAtEnd = 0;
};

// Replays `events` on a fresh window, checking after each one.
Run replay(const std::vector<Event>& events)
{
    FormFixture f;
    TForm1& form = *f.form;
    // Ticks come from the sequence, never from the clock, so a run repeats exactly.
    form.Timer1.timer().stop();
    // The replaced hook reports success but starts nothing, so a press in the run sets no real
    // clock going.
    for (SwitchTimer* timer : {&form.Timer1, &form.Timer2})
        timer->start = [](QTimer&) { return true; };
    // The two arrays go together by index: button 2 is Button2 with ResetPulse, button 3 is
    // Button4 with SetPulse. Changing the order of one without the other breaks the model below.
    QPushButton* const buttons[] = {form.Button1, form.Button3, form.Button2, form.Button4};
    const Operation operations[] = {ToggleJK, ToggleT, ResetPulse, SetPulse};
    const std::vector<CircuitLevels> reachable = reachableRecords();
    const std::vector<std::size_t> gateElements = gates();
    // For the first stretch the timing diagram and the trace are open and
    // follow every press; then they are closed and the window goes on alone.
    f.classroom().openTimingDiagram();
    f.classroom().openTrace();
    // Two more windows have just opened. The form has to be the active one again, since Space and
    // Tab are sent to the application's focus widget.
    form.activateWindow();
    bool windowsOpen = true;

    // From here on the test keeps its own model of the circuit, the timers and the gate clicks. It
    // moves with the events, not with what the form reports, so the two can disagree.
    CircuitLevels expected = kInitialLevels;
    int expectedGateClicks = 0;
    // The top switch's timer runs from the start, with the switch open.
    std::array<bool, 2> expectedArmed{true, false};
    std::array<bool, 2> expectedClosed{false, false};
    // What a press does in the model. Only buttons 2 and 3 work a switch: button 3 arms and closes
    // entry 1. Pressing again while it is armed leaves both flags as they are.
    auto pressed = [&](int button) {
        expected = operations[button](expected);
        if (button >= 2) {
            expectedArmed[std::size_t(button - 2)] = true;
            expectedClosed[std::size_t(button - 2)] = true;
        }
    };

    Run run;
    for (std::size_t i = 0; i < events.size(); ++i) {
        const Event& e = events[i];
        switch (e.kind) {
        case Kind::Press:
            QTest::mouseClick(buttons[e.which], Qt::LeftButton);
            pressed(e.which);
            break;
        case Kind::Space: {
            // Noted before the key goes out, so the press is credited to the widget that received
            // it. If that is none of the four buttons, the model stays as it was.
            QWidget* focused = QApplication::focusWidget();
            QTest::keyClick(focused, Qt::Key_Space);
            for (int b = 0; b < 4; ++b)
                if (buttons[b] == focused)
                    pressed(b);
            break;
        }
        case Kind::Tab:
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            break;
        case Kind::Tick:
            // A timer ticks only while armed.
            if (e.which == 0 && form.Timer1.armed())
                form.Button5click();
            // The form's own armed() decides whether the handler runs, while the model follows its
            // own flag. A tick opens the switch and disarms the timer but leaves the levels alone.
            if (e.which == 1 && form.Timer2.armed())
                form.Button6click();
            if (expectedArmed[std::size_t(e.which)])
                expectedClosed[std::size_t(e.which)] = false;
            expectedArmed[std::size_t(e.which)] = false;
            break;
        case Kind::GateClick: {
            const Element& gate = kElements[gateElements[std::size_t(e.which)]];
            // A point of the gate that no later element covers.
            f.click(QPoint(gate.left + 12, gate.top + 30));
            ++expectedGateClicks;
            break;
        }
        // The model gives a button precedence over a gate beneath it: such a click is a press and
        // launches nothing. A click on neither must change nothing.
        case Kind::Anywhere: {
            int onButton = -1;
            for (int b = 0; b < 4; ++b)
                if (buttons[b]->geometry().contains(e.point))
                    onButton = b;
            // Asked before the click, because a press may change which elements are shown and so
            // which one lies under the point.
            const std::optional<std::size_t> hit = elementAt(f.canvas()->shown(), e.point);
            f.click(e.point);
            if (onButton >= 0)
                pressed(onButton);
            else if (hit && gateAt(*hit))
                ++expectedGateClicks;
            break;
        }
        }

        // The checks run from the levels outwards to what is drawn from them. The first problem
        // found is kept, as each later check is skipped once `problem` has a text.
        const CircuitLevels levels = form.levels();
        QString problem;
        // Two separate questions: whether the form agrees with the model, and whether the state is
        // in the reachable set at all. The second also catches a state that form and model have
        // both got wrong.
        if (levels != expected)
            problem = QStringLiteral("levels %1, expected %2").arg(notation(levels), notation(expected));
        else if (std::find(reachable.begin(), reachable.end(), levels) == reachable.end())
            problem = QStringLiteral("unreachable levels %1").arg(notation(levels));
        // An overlay must be shown exactly when its signal is high, so one left over from an
        // earlier state fails as surely as a missing one.
        for (const Overlay& o : kRefreshOrder)
            if (problem.isEmpty() && f.canvas()->isShown(o.element) != level(levels, o.signal))
                problem = QStringLiteral("%1 does not show its signal").arg(kElements[o.element].name.data());
        if (problem.isEmpty() && (form.Button1->text() != ReadoutText(levels.JK) ||
                                  form.Button3->text() != ReadoutText(levels.T)))
            problem = QStringLiteral("captions %1 %2").arg(form.Button1->text(), form.Button3->text());
        if (problem.isEmpty() && (f.readout("Label5") != ReadoutText(levels.Q) ||
                                  f.readout("Label6") != ReadoutText(levels.QBar)))
            problem = QStringLiteral("readouts %1 %2").arg(f.readout("Label5"), f.readout("Label6"));
        const bool armed[] = {form.Timer1.armed(), form.Timer2.armed()};
        if (problem.isEmpty() && (armed[0] != expectedArmed[0] || armed[1] != expectedArmed[1]))
            problem = QStringLiteral("timers armed %1 %2").arg(armed[0]).arg(armed[1]);
        // Each switch has two pictures, one closed and one open, and exactly one may show. With
        // the first closed, Image140 is shown and Image135 is not.
        if (problem.isEmpty() &&
            (f.shown("Image140") != expectedClosed[0] || f.shown("Image135") == expectedClosed[0] ||
             f.shown("Image141") != expectedClosed[1] || f.shown("Image134") == expectedClosed[1]))
            problem = QStringLiteral("a switch is drawn against its timer");
        if (problem.isEmpty() && form.history().columns().back().levels != levels)
            problem = QStringLiteral("the timing diagram's last column is not the levels");
        // Asked only while the trace window is open and once there has been an operation to trace.
        if (problem.isEmpty() && windowsOpen && form.lastCause() &&
            f.classroom().traceWindow()->levelsShown() != form.lastTrace().start)
            problem = QStringLiteral("the trace does not show the last operation's start");
        // Unlike the check before it, this one goes on after the windows are closed.
        if (problem.isEmpty() && form.lastCause() && form.lastTrace().result() != levels)
            problem = QStringLiteral("the trace does not replay to the levels");
        if (problem.isEmpty() && f.gateClicks != expectedGateClicks)
            problem = QStringLiteral("%1 gate launches, expected %2").arg(f.gateClicks).arg(expectedGateClicks);
        if (!problem.isEmpty()) {
            run.failure = problem;
            run.failedAt = i;
            return run;
        }
        // i counts from 0, so i + 1 is the number of events done; the first sample falls after
        // event 1999.
        if (i + 1 == kWindowsOpenUntil / 5)
            run.residentWithWindows = residentKiB();
        if (i + 1 == kWindowsOpenUntil) {
            // Sampled before the windows close, so both this figure and the one after 2,000 events
            // include them.
            run.residentAt10k = residentKiB();
            f.classroom().closeWindows();
            windowsOpen = false;
        }
    }
    run.residentAtEnd = residentKiB();
    return run;
}

// The shortest prefix that fails, with every event dropped that it can do without.
std::vector<Event> shrink(std::vector<Event> events, const Run& failed)
{
    // Events after the failing one cannot matter: with failedAt 57, 58 events are kept.
    events.resize(failed.failedAt + 1);
    // Each trial replays a whole sequence on a fresh window, so the work grows with the square of
    // the length. Beyond 400 events the plain prefix is reported.
    if (events.size() > 400)
        return events;
    // The last event is never dropped, as it is the one that brings the failure out.
    for (std::size_t i = 0; i + 1 < events.size();) {
        std::vector<Event> fewer = events;
        fewer.erase(fewer.begin() + std::ptrdiff_t(i));
        // Any failure counts, even with another message, and the list is cut where it now occurs.
        // After a successful drop i stays, because the next event has moved into its place.
        if (const Run again = replay(fewer); again.failure)
            events.assign(fewer.begin(), fewer.begin() + std::ptrdiff_t(again.failedAt + 1));
        else
            ++i;
    }
    return events;
}

} // namespace

class SoakTest : public QObject {
    Q_OBJECT

private slots:
    void hundredThousandEvents();
};

// Replays the whole run once. Only a failure leads to the shrinking, whose result is printed as
// steps together with the seed that produced them.
void SoakTest::hundredThousandEvents()
{
    const quint32 seed = qEnvironmentVariableIsSet("SOAK_SEED")
                             ? quint32(qEnvironmentVariableIntValue("SOAK_SEED"))
                             : 20261215u;
    const int count = qEnvironmentVariableIsSet("SOAK_EVENTS") ? qEnvironmentVariableIntValue("SOAK_EVENTS")
                                                               : 100000;
    const std::vector<Event> events = randomEvents(seed, count);
    const Run run = replay(events);
    if (run.failure) {
        const std::vector<Event> shortest = shrink(events, run);
        QString steps;
        for (const Event& e : shortest)
            steps += QStringLiteral("\n  ") + describe(e);
        QFAIL(qPrintable(QStringLiteral("seed %1: after event %2 (%3): %4\nshortest failing sequence, %5 events:%6")
                             .arg(seed)
                             .arg(run.failedAt)
                             .arg(describe(events[run.failedAt]), *run.failure)
                             .arg(shortest.size())
                             .arg(steps)));
    }
    // A shorter run never reaches the sample at 10,000 events, so there would be nothing to
    // compare.
    if (count >= 10000) {
        // Growth over the 8,000 events between the two samples; the next line takes the rest of
        // the run, with the windows closed.
        const long withWindows = run.residentAt10k - run.residentWithWindows;
        const long growth = run.residentAtEnd - run.residentAt10k;
        qInfo("seed %u, %d events; resident memory %ld KiB after 2,000 events, %ld KiB after 10,000 "
              "(%+ld KiB with the timing diagram and the trace open), %ld KiB at the end (%+ld KiB)",
              seed, count, run.residentWithWindows, run.residentAt10k, withWindows, run.residentAtEnd, growth);
#ifndef __SANITIZE_ADDRESS__
        // AddressSanitizer keeps freed memory in quarantine: only a plain
        // build shows what the program itself holds on to.
        QVERIFY2(withWindows < 1024, "resident memory grew by a MiB or more with the windows open");
        QVERIFY2(growth < 1024, "resident memory grew by a MiB or more");
#endif
    }
}

QTEST_MAIN(SoakTest)
#include "tst_soak.moc"
