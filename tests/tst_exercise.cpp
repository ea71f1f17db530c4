// The exercise: its seeded sequence of tasks, the ones-catching tasks where
// the table of the flip-flop is wrong, what stays concealed until the answer
// (pixels, readouts and every sentence), and the tally.
#include "reachable.h"

#include <concealment.h>
#include <demos.h>
#include <exercise.h>
#include <labels.h>
#include <gates.h>
#include <overlays.h>
#include <render.h>
#include <transition.h>
#include <wording.h>

#include <QTest>

#include <set>

namespace {

ShownFlags shownAt(const CircuitLevels& levels)
{
    ShownFlags shown = InitialShown();
    Refresh(shown, levels);
    shown[element("Image49")] = levels.T;
    return shown;
}

// The tasks of `seed` from the start-up levels, each made and answered:
// the levels before and after each task's presses.
struct Played {
    Task task;
    CircuitLevels before;
    CircuitLevels after;
};
std::vector<Played> play(std::uint32_t seed, int count)
{
    TaskSequence tasks(seed);
    ShownFlags shown = InitialShown();
    std::vector<Played> played;
    for (int i = 0; i < count; ++i) {
        const Task task = tasks.next(TakeLevels(shown));
        const CircuitLevels before = pressAll(shown, task.setup);
        played.push_back({task, before, pressAll(shown, task.presses)});
    }
    return played;
}

std::vector<std::uint32_t> frame(const ShownFlags& shown, const Concealment& c)
{
    Frame f(1, PixelOrder::NativeArgb);
    f.setConcealed(c.elements);
    drawScene(f, shown);
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < f.height(); ++y)
        for (int x = 0; x < f.width(); ++x)
            pixels.push_back(f.pixel(x, y));
    return pixels;
}

// The frame of `from` brought to `to` element by element, as a window
// repaints after a press.
std::vector<std::uint32_t> redrawn(const ShownFlags& from, const ShownFlags& to, const Concealment& c)
{
    Frame f(1, PixelOrder::NativeArgb);
    f.setConcealed(c.elements);
    drawScene(f, from);
    for (std::size_t i = 0; i < kElementCount; ++i)
        if (from[i] != to[i])
            redrawElement(f, to, i);
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < f.height(); ++y)
        for (int x = 0; x < f.width(); ++x)
            pixels.push_back(f.pixel(x, y));
    return pixels;
}

} // namespace

class ExerciseTest : public QObject {
    Q_OBJECT

private slots:
    void sameSeedSameTasks();
    void everyFourthTaskCatchesAOne_data();
    void everyFourthTaskCatchesAOne();
    void concealedLevelsLeaveNoTrace_data();
    void concealedLevelsLeaveNoTrace();
    void tallyCountsRightAndWrong();
};

void ExerciseTest::sameSeedSameTasks()
{
    const auto keys = [](const std::vector<Played>& played) {
        std::string all;
        for (const Played& p : played)
            all += p.task.setup + "/" + p.task.presses + (p.task.asked == Asked::Q ? "q " : "m ");
        return all;
    };
    QCOMPARE(keys(play(42, 24)), keys(play(42, 24)));
    QVERIFY(keys(play(42, 24)) != keys(play(43, 24)));
    // Every kind of task turns up in a lesson's worth.
    std::set<std::string> kinds;
    for (const Played& p : play(7, 40))
        kinds.insert(p.task.presses + (p.task.asked == Asked::Q ? "q" : "m"));
    for (const char* kind : {"Tq", "Tm", "Jq", "TJJTq"})
        QVERIFY2(kinds.count(kind), kind);
    QVERIFY(kinds.count("Nq") || kinds.count("Sq"));
}

void ExerciseTest::everyFourthTaskCatchesAOne_data()
{
    QTest::addColumn<std::uint32_t>("seed");
    for (std::uint32_t seed : {0u, 1u, 42u, 4294967295u})
        QTest::addRow("seed %u", seed) << seed;
}

void ExerciseTest::everyFourthTaskCatchesAOne()
{
    QFETCH(std::uint32_t, seed);
    const std::vector<Played> played = play(seed, 16);
    for (std::size_t i = 0; i < played.size(); ++i) {
        const Played& p = played[i];
        QCOMPARE(p.task.catchesOne, i % 4 == 3);
        if (!p.task.catchesOne)
            continue;
        // J=K is 0 at the rise and at the fall, so the table says Q holds;
        // the master caught the brief one and Q changes all the same.
        QVERIFY(!p.before.T && !p.before.JK);
        const std::optional<std::size_t> row = nextTransitionRow(p.before);
        QVERIFY(row);
        QCOMPARE(kTransitionRows[*row].qNext, p.before.Q);
        QCOMPARE(p.after.Q, !p.before.Q);
        QVERIFY(!p.after.T && !p.after.JK);
    }
}

void ExerciseTest::concealedLevelsLeaveNoTrace_data()
{
    QTest::addColumn<int>("asked");
    QTest::newRow("Q") << int(Asked::Q);
    QTest::newRow("the master") << int(Asked::MasterTop);
}

void ExerciseTest::concealedLevelsLeaveNoTrace()
{
    QFETCH(int, asked);
    const Concealment c = concealmentFor(Asked(asked));
    QVERIFY(c.hides(askedSignal(Asked(asked))) && c.hides(Signal::Q) && c.hides(Signal::QBar));
    QVERIFY(!c.hides(Signal::JK) && !c.hides(Signal::T) && !c.hides(Signal::TBar));
    // States that differ only in what is concealed look and read the same.
    const std::vector<CircuitLevels> states = reachableRecords();
    const auto visible = [&](const CircuitLevels& l) {
        std::string key;
        for (std::size_t s = 0; s < kSignalCount; ++s)
            key += c.levels[s] ? '?' : ReadoutText(level(l, Signal(s)))[0];
        return key;
    };
    const auto texts = [&](const CircuitLevels& l) {
        std::string all;
        for (std::size_t slot = 0; slot < kLabels.size(); ++slot)
            all += labelText(slot, l, &c) + "|" + readoutName(slot, l, &c) + "|";
        for (const Gate& gate : kGates)
            all += gateInputs(gate.wiring->output, l, &c) + "|" +
                   spokenGateName(gate, shownLevel(l, gate.wiring->output, &c)) + "|";
        return all;
    };
    int pairs = 0;
    for (std::size_t a = 0; a < states.size(); ++a)
        for (std::size_t b = a + 1; b < states.size(); ++b) {
            if (visible(states[a]) != visible(states[b]))
                continue;
            ++pairs;
            QCOMPARE(texts(states[a]), texts(states[b]));
            QVERIFY2(frame(shownAt(states[a]), c) == frame(shownAt(states[b]), c),
                     qPrintable(QStringLiteral("states %1 and %2").arg(a).arg(b)));
            QVERIFY2(redrawn(shownAt(states[a]), shownAt(states[b]), c) == frame(shownAt(states[b]), c),
                     qPrintable(QStringLiteral("redrawn from %1 to %2").arg(a).arg(b)));
        }
    QVERIFY(pairs > 0);
    // What is not concealed still says its level.
    for (const CircuitLevels& l : states)
        for (const Gate& gate : kGates) {
            const Signal out = gate.wiring->output;
            const std::string name = spokenGateName(gate, shownLevel(l, out, &c));
            QCOMPARE(name.substr(name.size() - 1), std::string(c.hides(out) ? "?" : ReadoutText(level(l, out))));
        }
    // Shown again, the levels differ.
    QVERIFY(frame(shownAt(states[0]), Concealment{}) != frame(shownAt(ToggleT(ToggleT(states[0]))), Concealment{}));
}

void ExerciseTest::tallyCountsRightAndWrong()
{
    Exercise exercise(5);
    ShownFlags shown = InitialShown();
    for (bool answerRight : {true, false, true}) {
        const Task task = exercise.nextTask(TakeLevels(shown));
        const CircuitLevels before = pressAll(shown, task.setup);
        const CircuitLevels after = pressAll(shown, task.presses);
        exercise.asked(before, after);
        QVERIFY(exercise.waiting());
        QVERIFY(!exercise.question().empty());
        QVERIFY(exercise.verdict().empty()); // nothing said of the answer before it is given
        const bool truth = level(after, askedSignal(task.asked));
        QCOMPARE(exercise.answered(answerRight ? truth : !truth), answerRight);
        QVERIFY(!exercise.waiting());
        exercise.answered(truth); // a second answer counts for nothing
        QVERIFY(exercise.verdict().find(answerRight ? "Správně" : "Chyba") == 0);
        QVERIFY(exercise.verdict().find(pressOutcome(before, after)) != std::string::npos);
    }
    QCOMPARE(exercise.right(), std::size_t(2));
    QCOMPARE(exercise.done(), std::size_t(3));
    QCOMPARE(QString::fromStdString(exercise.tally()), QStringLiteral("Správně 2 z 3"));
}

QTEST_GUILESS_MAIN(ExerciseTest)
#include "tst_exercise.moc"
