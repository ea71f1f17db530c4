// The exercise: its seeded sequence of tasks, made on a front end by the
// core; where they begin (model and real gates agreeing); what stays
// concealed until the answer (pixels, readouts and every sentence) and that
// nothing left in view tells it; that the question states what the answer
// hangs on; that caught ones come unannounced among look-alikes; that no
// answer made without the circuit scores well; the verdict and the tally.
#include "modelhost.h"
#include "reachable.h"

#include <concealment.h>
#include <demos.h>
#include <exercise.h>
#include <gatedelay.h>
#include <labels.h>
#include <gates.h>
#include <overlays.h>
#include <render.h>
#include <transition.h>
#include <wording.h>

#include <QTest>

#include <map>
#include <set>

namespace {

ShownFlags shownAt(const CircuitLevels& levels)
{
    ShownFlags shown = InitialShown();
    Refresh(shown, levels);
    shown[element("Image49")] = levels.T;
    return shown;
}

// A task as it was made and answered.
struct Played {
    Task task;
    TimingColumn before;
    TimingColumn after;
    std::string question;
    bool truth;
};

std::vector<Played> play(std::uint32_t seed, int count)
{
    Exercise exercise(seed);
    ModelHost host;
    std::vector<Played> played;
    for (int i = 0; i < count; ++i) {
        exercise.next(host);
        played.push_back({exercise.task(), exercise.before(), exercise.after(), exercise.question(), exercise.truth()});
        exercise.answer(host, exercise.truth());
    }
    return played;
}

// A long run of several series, made once.
const std::vector<Played>& longRun()
{
    static const std::vector<Played> run = [] {
        std::vector<Played> all;
        for (std::uint32_t seed : {1u, 2u, 42u, 77777u, 4294967295u}) {
            const std::vector<Played> series = play(seed, 3000);
            all.insert(all.end(), series.begin(), series.end());
        }
        return all;
    }();
    return run;
}

// The clock fell, and the table of the flip-flop, read at the falls, is
// wrong about Q.
bool catchesOne(const Played& p)
{
    const auto clocks = std::count(p.task.presses.begin(), p.task.presses.end(), 'T');
    return (clocks >= 2 || (clocks == 1 && p.before.levels.T)) && p.after.edgeQ != p.after.levels.Q;
}

const Concealment& hiddenBy(const Task& task) { return concealmentFor(taskKinds()[task.kind]); }

// What a student who knows no circuit might answer from what a task shows:
// the levels the question states, the presses and the drawing while it waits.
struct Shortcut {
    const char* name;
    bool (*answer)(const Played& p);
};
bool stated(const Played& p) { return level(p.before.levels, askedSignal(p.task.asked)); }
bool contains(const std::string& presses, const char* what) { return presses.find(what) != std::string::npos; }
const Shortcut kShortcuts[] = {
    {"the level as stated", [](const Played& p) { return stated(p); }},
    {"the level flipped", [](const Played& p) { return !stated(p); }},
    {"flipped where J=K pulses", [](const Played& p) { return stated(p) != contains(p.task.presses, "JJ"); }},
    {"flipped where J=K and T mix",
     [](const Played& p) {
         const std::string& k = p.task.presses;
         return stated(p) != (k.size() > 2 && contains(k, "J") && contains(k, "T"));
     }},
    {"the master's upper output, shown or stated",
     [](const Played& p) {
         return hiddenBy(p.task).hides(Signal::MasterTop) ? p.before.levels.MasterTop : p.after.levels.MasterTop;
     }},
    {"always 0", [](const Played&) { return false; }},
    {"always 1", [](const Played&) { return true; }},
};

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

std::size_t rowOf(char key) { return std::size_t(buttonOfKey(key) - kPushButtons.data()); }

// Presses from the start-up levels after which real gates stand elsewhere
// than the model's.
constexpr const char* kRealApart = "TN";

} // namespace

class ExerciseTest : public QObject {
    Q_OBJECT

private slots:
    void sameSeedSameTasks();
    void theCoreMakesEachTaskOnItsHost();
    void tasksBeginWhereRealGatesAgree();
    void nothingInViewTellsTheAnswer();
    void theQuestionStatesWhatTheAnswerHangsOn();
    void caughtOnesComeUnannouncedAmongLookAlikes();
    void shortcutsStayNearHalf_data();
    void shortcutsStayNearHalf();
    void concealedLevelsLeaveNoTrace_data();
    void concealedLevelsLeaveNoTrace();
    void verdictExplainsAndTallyCounts();
    void aResumedAttemptGoesOnAlike_data();
    void aResumedAttemptGoesOnAlike();
    void resumingRefusesATallyNoSeriesGives_data();
    void resumingRefusesATallyNoSeriesGives();
    void pressesReachEveryRecord();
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
    // Every kind turns up.
    std::set<std::size_t> kinds;
    for (const Played& p : longRun())
        kinds.insert(p.task.kind);
    QCOMPARE(kinds.size(), taskKinds().size());
}

void ExerciseTest::theCoreMakesEachTaskOnItsHost()
{
    Exercise exercise(9);
    ModelHost host;
    host.press(1); // T: the circuit not where it started
    for (int i = 0; i < 12; ++i) {
        host.log.clear();
        const std::size_t columns = host.history.columns().size();
        exercise.next(host);
        const Task& task = exercise.task();
        std::string concealed;
        for (char key : task.presses)
            concealed += char(std::tolower(key));
        // The setup in view, then the concealment, then the task's presses.
        QCOMPARE(host.log, task.setup + "|" + concealed);
        QVERIFY(host.concealed);
        QCOMPARE(host.concealed->levels, hiddenBy(task).levels);
        // The record has the setup and waits for the rest.
        QCOMPARE(host.history.columns().size(), columns + task.setup.size());
        QCOMPARE(host.column().levels, exercise.before().levels);
        QCOMPARE(host.levels(), exercise.after().levels);
        exercise.answer(host, i % 2);
        QVERIFY(!host.concealed);
        QCOMPARE(host.log.back(), '/');
        QCOMPARE(host.history.columns().size(), columns + task.setup.size() + task.presses.size());
        QCOMPARE(host.column().levels, exercise.after().levels);
        QCOMPARE(host.column().real, exercise.after().real);
    }
    // The first task begins where the circuit stands.
    Exercise fresh(9);
    ModelHost at;
    at.press(1);
    fresh.next(at);
    QCOMPARE(fresh.task().setup, std::string());
}

void ExerciseTest::tasksBeginWhereRealGatesAgree()
{
    for (const Played& p : longRun()) {
        const std::string where = p.task.setup + "/" + p.task.presses;
        QVERIFY2(SameMemory(p.before.levels, p.before.real), where.c_str());
        QVERIFY2(SameMemory(p.after.levels, p.after.real), where.c_str());
        QVERIFY2(DisagreeingGates(p.before.levels).empty() && DisagreeingGates(p.after.levels).empty(), where.c_str());
        const std::vector<CircuitLevels>& starts = startsOf(taskKinds()[p.task.kind]);
        QVERIFY2(std::find(starts.begin(), starts.end(), p.before.levels) != starts.end(), where.c_str());
    }
    // From every record the buttons lead to, real gates agreeing or not,
    // each start is a few presses away.
    std::vector<TimingColumn> columns{StartColumn(kInitialLevels)};
    const auto same = [](const TimingColumn& a, const TimingColumn& b) {
        return a.levels == b.levels && a.real == b.real;
    };
    for (std::size_t i = 0; i < columns.size(); ++i)
        for (const PushButton& button : kPushButtons) {
            const TimingColumn next = columnAfter(columns[i], std::string_view(&button.key, 1));
            if (std::none_of(columns.begin(), columns.end(), [&](const TimingColumn& c) { return same(c, next); }))
                columns.push_back(next);
        }
    QVERIFY(std::any_of(columns.begin(), columns.end(),
                        [](const TimingColumn& c) { return !SameMemory(c.levels, c.real); }));
    for (const TimingColumn& from : columns)
        for (const TaskKind& kind : taskKinds()) {
            QVERIFY(!startsOf(kind).empty());
            for (const CircuitLevels& start : startsOf(kind)) {
                const std::optional<std::string> setup = pressesReachingStart(from, start);
                QVERIFY(setup);
                const TimingColumn reached = columnAfter(from, *setup);
                QCOMPARE(reached.levels, start);
                QVERIFY(SameMemory(reached.levels, reached.real));
            }
        }
}

void ExerciseTest::nothingInViewTellsTheAnswer()
{
    for (const TaskKind& kind : taskKinds()) {
        const Concealment& c = concealmentFor(kind);
        QVERIFY(c.hides(askedSignal(kind.asked)) && c.hides(Signal::Q) && c.hides(Signal::QBar));
        QVERIFY(!c.hides(Signal::JK) && !c.hides(Signal::T) && !c.hides(Signal::TBar));
        for (const CircuitLevels& start : startsOf(kind)) {
            const CircuitLevels after = columnAfter(StartColumn(start), kind.presses).levels;
            // What the presses change is hidden, the inputs apart, which the question names.
            for (Signal output : kGateOutputs)
                if (output != Signal::TBar && level(start, output) != level(after, output))
                    QVERIFY2(c.hides(output), SignalName(output));
        }
    }
    int told = 0;
    for (const Played& p : longRun())
        told += drawingTells(hiddenBy(p.task), p.after.levels, p.task.asked);
    qInfo("%d of %zu tasks can be read off the drawing", told, longRun().size());
    QCOMPARE(told, 0);
    // The check itself: with nothing hidden, the drawing tells every answer.
    for (const Played& p : std::vector<Played>(longRun().begin(), longRun().begin() + 50))
        QVERIFY(drawingTells(Concealment{}, p.after.levels, p.task.asked));
}

void ExerciseTest::theQuestionStatesWhatTheAnswerHangsOn()
{
    // The same question, the same answer: nothing it leaves unsaid decides.
    std::map<std::string, bool> answers;
    for (const Played& p : longRun()) {
        const auto [it, added] = answers.emplace(p.question, p.truth);
        QVERIFY2(added || it->second == p.truth, p.question.c_str());
        // Said as they were before the presses.
        const std::string q = "Q = " + std::string(ReadoutText(p.before.levels.Q)) + ".";
        QVERIFY2(p.question.rfind("Před stisk", 0) == 0 && p.question.find(q) != std::string::npos,
                 p.question.c_str());
    }
    QVERIFY(answers.size() > 100);
}

void ExerciseTest::caughtOnesComeUnannouncedAmongLookAlikes()
{
    const std::vector<Played> series = play(42, 400);
    std::set<std::size_t> gaps;
    std::size_t last = 0, caught = 0, pulseAtRest = 0, oneAtFall = 0, afterToggle = 0;
    for (std::size_t i = 0; i < series.size(); ++i) {
        const Played& p = series[i];
        QVERIFY2(p.question.find("J=K je") == std::string::npos, p.question.c_str());
        if (catchesOne(p)) {
            ++caught;
            gaps.insert(i - last);
            last = i;
        }
        // J=K pulsed while T = 0, then a clock pulse: nothing caught.
        pulseAtRest += p.task.presses.rfind("JJT", 0) == 0 && !p.before.levels.T && p.truth == stated(p);
        // J=K = 1 at the fall: the table is right.
        oneAtFall += p.task.presses == "TJT" && !catchesOne(p) && p.truth != stated(p);
        // Pulses after the master toggled: it toggles once a clock pulse.
        afterToggle += p.task.presses == "TJJJJT" && p.truth != stated(p);
    }
    QVERIFY(caught > series.size() / 10);
    QVERIFY2(gaps.size() > 4, "caught ones at no fixed interval");
    QVERIFY(pulseAtRest > 0 && oneAtFall > 0 && afterToggle > 0);
}

void ExerciseTest::shortcutsStayNearHalf_data()
{
    QTest::addColumn<int>("shortcut");
    for (std::size_t i = 0; i < std::size(kShortcuts); ++i)
        QTest::newRow(kShortcuts[i].name) << int(i);
}

void ExerciseTest::shortcutsStayNearHalf()
{
    QFETCH(int, shortcut);
    const Shortcut& s = kShortcuts[shortcut];
    int right = 0;
    for (const Played& p : longRun())
        right += s.answer(p) == p.truth;
    const double score = double(right) / double(longRun().size());
    qInfo("%s: %.1f %% right over %zu tasks", s.name, 100 * score, longRun().size());
    QVERIFY2(score <= 0.60, s.name);
}

void ExerciseTest::concealedLevelsLeaveNoTrace_data()
{
    QTest::addColumn<int>("kind");
    std::vector<std::array<bool, kSignalCount>> seen;
    for (std::size_t k = 0; k < taskKinds().size(); ++k) {
        const Concealment& c = concealmentFor(taskKinds()[k]);
        if (std::find(seen.begin(), seen.end(), c.levels) != seen.end())
            continue;
        seen.push_back(c.levels);
        QTest::addRow("as for %s, %s", std::string(taskKinds()[k].presses).c_str(),
                      taskKinds()[k].asked == Asked::Q ? "Q" : "the master") << int(k);
    }
}

void ExerciseTest::concealedLevelsLeaveNoTrace()
{
    QFETCH(int, kind);
    const Concealment& c = concealmentFor(taskKinds()[std::size_t(kind)]);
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

void ExerciseTest::verdictExplainsAndTallyCounts()
{
    Exercise exercise(5);
    ModelHost host;
    QVERIFY(!exercise.answer(host, true)); // no task yet
    for (bool answerRight : {true, false, true}) {
        exercise.next(host);
        QVERIFY(exercise.waiting());
        QVERIFY(!exercise.question().empty());
        QVERIFY(exercise.verdict().empty()); // nothing said of the answer before it is given
        const bool truth = exercise.truth();
        QCOMPARE(exercise.truth(), level(host.levels(), askedSignal(exercise.task().asked)));
        QCOMPARE(exercise.answer(host, answerRight ? truth : !truth), answerRight);
        QVERIFY(!exercise.waiting());
        QVERIFY(!exercise.answer(host, truth)); // a second answer counts for nothing
        QVERIFY(exercise.verdict().find(answerRight ? "Správně" : "Chyba") == 0);
        QVERIFY(exercise.verdict().find(pressOutcome(exercise.before(), exercise.after())) != std::string::npos);
    }
    QCOMPARE(exercise.right(), std::size_t(2));
    QCOMPARE(exercise.done(), std::size_t(3));
    QCOMPARE(QString::fromStdString(exercise.tally()), QStringLiteral("Správně 2 z 3"));

    // A caught one's verdict says where the table goes wrong, and what
    // moved the master; a look-alike's does not.
    Exercise series(42);
    ModelHost at;
    int caught = 0, alike = 0;
    for (int i = 0; i < 200; ++i) {
        series.next(at);
        series.answer(at, false);
        const bool table = series.verdict().find("Tabulka přechodů") != std::string::npos;
        const Played p{series.task(), series.before(), series.after(), {}, series.truth()};
        QVERIFY2(table == catchesOne(p), (p.task.presses + " " + series.verdict()).c_str());
        caught += table;
        alike += !table && contains(p.task.presses, "JJ");
        if (table && series.after().mover == MasterMover::None && contains(p.task.presses, "TJJ"))
            QVERIFY(series.verdict().find("zachytil jedničku") != std::string::npos);
    }
    QVERIFY(caught > 0 && alike > 0);
}

void ExerciseTest::aResumedAttemptGoesOnAlike_data()
{
    QTest::addColumn<uint>("seed");
    QTest::addColumn<QString>("answers"); // one a task: 1 right, 0 wrong
    QTest::addColumn<QString>("presses"); // then made in view, by key
    QTest::addColumn<bool>("waiting");    // then the next task taken and left
    QTest::addColumn<bool>("cleared");    // the record begun again before the presses
    QTest::addColumn<bool>("apart");      // real gates standing elsewhere after the presses
    QTest::newRow("the first task waiting") << 7u << "" << "" << true << false << false;
    QTest::newRow("after three answers") << 42u << "101" << "" << false << false << false;
    QTest::newRow("a task waiting after two") << 42u << "11" << "" << true << false << false;
    QTest::newRow("presses after an answer") << 9u << "10" << "TJ" << false << false << false;
    QTest::newRow("presses, then a task waiting") << 9u << "10" << "NJT" << true << false << false;
    QTest::newRow("real gates apart before the first task") << 1u << "" << "TNJ" << false << false << true;
    QTest::newRow("real gates apart") << 5u << "0" << "JTN" << false << false << true;
    QTest::newRow("real gates apart, a task waiting") << 5u << "0" << "TJN" << true << false << true;
    QTest::newRow("the record cleared") << 3u << "1" << "TJ" << true << true << false;
    QTest::newRow("a long series") << 4294967295u << "1101101110110111011011101" << "" << false << false << false;
}

// The first attempt leaves where its resume point says; a second, started
// from the point on a fresh circuit, meets the same tasks with the same
// tally, and the same verdicts, for three tasks on.
void ExerciseTest::aResumedAttemptGoesOnAlike()
{
    QFETCH(uint, seed);
    QFETCH(QString, answers);
    QFETCH(QString, presses);
    QFETCH(bool, waiting);
    QFETCH(bool, cleared);
    QFETCH(bool, apart);
    Exercise first(seed);
    ModelHost host;
    for (QChar right : answers) {
        first.next(host);
        first.answer(host, right == u'1' ? first.truth() : !first.truth());
    }
    if (cleared)
        host.history.clear();
    for (QChar key : presses)
        host.press(rowOf(char(key.unicode())));
    QCOMPARE(!SameMemory(host.column().levels, host.column().real), apart);
    if (waiting)
        first.next(host);
    const ResumePoint point = first.resumePoint(host.column());
    QCOMPARE(point.seed, std::uint32_t(seed));
    QCOMPARE(point.number, std::size_t(answers.size()));
    QCOMPARE(point.done, std::size_t(answers.size()));
    QCOMPARE(point.right, std::size_t(answers.count(u'1')));

    ModelHost again;
    for (char key : point.presses)
        again.press(rowOf(key));
    Exercise second(point.seed);
    QVERIFY(second.resumeAt(point.number, point.right, point.done));
    QCOMPARE(second.tally(), first.tally());
    for (int i = 0; i < 3; ++i) {
        if (i > 0 || !waiting)
            first.next(host);
        second.next(again);
        const std::string where = std::to_string(i) + ": " + first.task().setup + "/" + first.task().presses;
        QVERIFY2(second.task().setup == first.task().setup && second.task().presses == first.task().presses &&
                     second.task().asked == first.task().asked && second.task().kind == first.task().kind,
                 (where + " against " + second.task().setup + "/" + second.task().presses).c_str());
        QCOMPARE(second.heading(), first.heading());
        QCOMPARE(second.question(), first.question());
        QCOMPARE(second.before().real, first.before().real);
        const bool level = i % 2 ? first.truth() : !first.truth();
        QCOMPARE(second.answer(again, level), first.answer(host, level));
        QCOMPARE(second.verdict(), first.verdict());
        QCOMPARE(second.tally(), first.tally());
        QCOMPARE(second.resumePoint(again.column()), first.resumePoint(host.column()));
    }
}

void ExerciseTest::resumingRefusesATallyNoSeriesGives_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("done");
    QTest::newRow("more right than answered") << 5 << 4 << 3;
    QTest::newRow("more answered than taken") << 2 << 1 << 3;
    QTest::newRow("beyond any class") << int(kMostResumedTasks) + 1 << 0 << 0;
}

void ExerciseTest::resumingRefusesATallyNoSeriesGives()
{
    QFETCH(int, number);
    QFETCH(int, right);
    QFETCH(int, done);
    Exercise refused(11), fresh(11);
    QVERIFY(!refused.resumeAt(std::size_t(number), std::size_t(right), std::size_t(done)));
    ModelHost a, b;
    refused.next(a);
    fresh.next(b);
    QCOMPARE(refused.heading(), fresh.heading());
    QCOMPARE(refused.question(), fresh.question());
    QCOMPARE(refused.tally(), fresh.tally());
    // Once a task is made, the series goes on as it is.
    QVERIFY(!refused.resumeAt(5, 1, 2));
    QCOMPARE(refused.number(), std::size_t(1));
}

void ExerciseTest::pressesReachEveryRecord()
{
    // Every record the buttons lead to from the start-up levels, with its
    // real gates and what moved the master, is reached again by its presses.
    std::vector<TimingColumn> columns{StartColumn(kInitialLevels)};
    const auto same = [](const TimingColumn& a, const TimingColumn& b) {
        return a.levels == b.levels && a.real == b.real && a.mover == b.mover && a.realMover == b.realMover;
    };
    for (std::size_t i = 0; i < columns.size(); ++i)
        for (const PushButton& button : kPushButtons) {
            const TimingColumn next = columnAfter(columns[i], std::string_view(&button.key, 1));
            if (std::none_of(columns.begin(), columns.end(), [&](const TimingColumn& c) { return same(c, next); }))
                columns.push_back(next);
        }
    qInfo("%zu records", columns.size());
    for (const TimingColumn& column : columns)
        QVERIFY(same(columnAfter(StartColumn(kInitialLevels), pressesReachingColumn(column)), column));
    // A record begun again where real gates stand elsewhere: its levels and
    // real gates' still.
    ModelHost host;
    for (char key : std::string_view(kRealApart))
        host.press(rowOf(key));
    QVERIFY(!SameMemory(host.column().levels, host.column().real));
    host.history.clear();
    const TimingColumn reached = columnAfter(StartColumn(kInitialLevels), pressesReachingColumn(host.column()));
    QCOMPARE(reached.levels, host.column().levels);
    QCOMPARE(reached.real, host.column().real);
}

QTEST_GUILESS_MAIN(ExerciseTest)
#include "tst_exercise.moc"
