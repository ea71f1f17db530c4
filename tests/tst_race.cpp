// The plain latch beside the flip-flop, one gate delay a step on both sides:
// the latch races while J=K = 1 and T = 1 and rests otherwise, it stops where
// T's fall finds it, a clock pulse no longer than its loop toggles it once,
// its picture shows its levels; the nine-gate flip-flop beside it rests
// within a few delays of every press, and the sentences say what decided a
// tie.
#include <gatedelay.h>
#include <operations.h>
#include <race.h>
#include <svg.h>
#include <wording.h>

#include <QTest>

#include <algorithm>
#include <queue>
#include <set>

Q_DECLARE_METATYPE(LevelLook)

namespace {

PlainLatchLevels atRest(bool q, bool jk, bool t)
{
    PlainLatchLevels l{.JK = jk, .T = t, .InTop = true, .InBottom = true, .Q = q, .QBar = !q};
    for (int i = 0; i < 8; ++i)
        l = StepPlainLatch(l);
    return l;
}

// Steps until the whole state comes back, counted without the model's own
// cycle search; 0 when it comes to rest first.
std::size_t periodByHand(PlainLatchLevels l)
{
    for (int i = 0; i < 32; ++i) // past any way in
        l = StepPlainLatch(l);
    const PlainLatchLevels mark = l;
    for (std::size_t n = 1; n <= 16; ++n) {
        l = StepPlainLatch(l);
        if (l == mark)
            return PlainLatchSettled(l) ? 0 : n;
    }
    return 0;
}

// Steps until the flip-flop's gates all agree with their inputs; how many.
std::size_t stepsToRest(RaceSimulation& race)
{
    std::size_t steps = 0;
    for (; steps < 40 && !DisagreeingGates(race.circuitLevels()).empty(); ++steps)
        race.step();
    return steps;
}

bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

} // namespace

class RaceTest : public QObject {
    Q_OBJECT

private slots:
    void latchRacesOnlyWhileClockAndInputAreHigh_data();
    void latchRacesOnlyWhileClockAndInputAreHigh();
    void fallOfTheClockStopsTheLatchWhereItWas();
    void pictureShowsEveryLevel_data();
    void pictureShowsEveryLevel();
    void flipFlopBesideRestsWithinFourDelaysOfEveryPress();
    void flipFlopRestsWhenEverTheInputsChange();
    void latchSwingsBesideTheRestingFlipFlop();
    void clockPulseOfChosenLength_data();
    void clockPulseOfChosenLength();
    void sentencesFollowTheSimulation();
    void picturesInPartsAreThePicturesBuiltWhole_data();
    void picturesInPartsAreThePicturesBuiltWhole();
};

void RaceTest::latchRacesOnlyWhileClockAndInputAreHigh_data()
{
    QTest::addColumn<bool>("q");
    QTest::addColumn<bool>("jk");
    QTest::addColumn<bool>("t");
    for (bool q : {false, true})
        for (bool jk : {false, true})
            for (bool t : {false, true})
                QTest::addRow("Q=%d J=K=%d T=%d", q, jk, t) << q << jk << t;
}

void RaceTest::latchRacesOnlyWhileClockAndInputAreHigh()
{
    QFETCH(bool, q);
    QFETCH(bool, jk);
    QFETCH(bool, t);
    // At rest with the clock low, then the inputs as the row says.
    PlainLatchLevels l = atRest(q, jk, false);
    QVERIFY(PlainLatchSettled(l));
    QCOMPARE(l.Q, q);
    l.T = t;
    const LatchCourse course = ForeseePlainLatch(l);
    if (jk && t) {
        // Each loop passes an input gate and a latch gate twice: four delays.
        QVERIFY(!course.settles);
        QCOMPARE(course.period, std::size_t(4));
        QCOMPARE(periodByHand(l), std::size_t(4));
        QCOMPARE(course.qChanges, std::size_t(2));
        for (int i = 0; i < 100; ++i) {
            QVERIFY2(!PlainLatchSettled(l), qPrintable(QString("at rest after %1 steps").arg(i)));
            l = StepPlainLatch(l);
        }
    } else {
        QVERIFY(course.settles);
        QCOMPARE(periodByHand(l), std::size_t(0));
        for (std::size_t i = 0; i < course.stepsToRest; ++i)
            l = StepPlainLatch(l);
        QVERIFY(PlainLatchSettled(l));
        QCOMPARE(l.Q, q);
        QCOMPARE(l.QBar, !q);
    }
}

void RaceTest::fallOfTheClockStopsTheLatchWhereItWas()
{
    std::set<bool> ends;
    for (int held = 1; held <= 12; ++held) {
        PlainLatchLevels l = atRest(false, true, false);
        l.T = true;
        for (int i = 0; i < held; ++i)
            l = StepPlainLatch(l);
        l.T = false;
        const LatchCourse course = ForeseePlainLatch(l);
        QVERIFY2(course.settles, qPrintable(QString("T held for %1 steps").arg(held)));
        QVERIFY(course.stepsToRest <= 3);
        for (std::size_t i = 0; i < course.stepsToRest; ++i)
            l = StepPlainLatch(l);
        QVERIFY(l.Q != l.QBar);
        ends.insert(l.Q);
    }
    // Where it ends hangs on the moment T fell.
    QCOMPARE(ends.size(), std::size_t(2));
}

void RaceTest::pictureShowsEveryLevel_data()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::newRow("J=K at its source") << int(Signal::JK) << 50 << 49;
    QTest::newRow("J=K at the lower gate") << int(Signal::JK) << 110 << 149;
    QTest::newRow("T at its source") << int(Signal::T) << 50 << 141;
    QTest::newRow("T at the upper gate") << int(Signal::T) << 110 << 57;
    QTest::newRow("upper input gate") << int(Signal::MasterInTop) << 190 << 49;
    QTest::newRow("lower input gate") << int(Signal::MasterInBottom) << 190 << 149;
    QTest::newRow("Q at its end") << int(Signal::Q) << 335 << 57;
    QTest::newRow("Q round the bottom") << int(Signal::Q) << 200 << 184;
    QTest::newRow("Q into the lower latch gate") << int(Signal::Q) << 214 << 133;
    QTest::newRow("Q bar at its end") << int(Signal::QBar) << 335 << 141;
    QTest::newRow("Q bar round the top") << int(Signal::QBar) << 200 << 16;
    QTest::newRow("Q bar into the upper latch gate") << int(Signal::QBar) << 216 << 65;
}

void RaceTest::pictureShowsEveryLevel()
{
    QFETCH(int, signal);
    QFETCH(int, x);
    QFETCH(int, y);
    // Each level on its own, the others opposite, at two scales.
    for (bool level : {false, true})
        for (int scale : {1, 2}) {
            PlainLatchLevels l{!level, !level, !level, !level, !level, !level};
            switch (Signal(signal)) {
            case Signal::JK: l.JK = level; break;
            case Signal::T: l.T = level; break;
            case Signal::MasterInTop: l.InTop = level; break;
            case Signal::MasterInBottom: l.InBottom = level; break;
            case Signal::Q: l.Q = level; break;
            default: l.QBar = level; break;
            }
            const Frame frame = latchFrame(latchPicture(l), scale, kClassicLevels, PixelOrder::NativeArgb);
            QCOMPARE(frame.width(), LatchPicture::kSize.width * scale);
            QCOMPARE(frame.pixel(x * scale, y * scale), levelColour(level));
        }
}

void RaceTest::flipFlopBesideRestsWithinFourDelaysOfEveryPress()
{
    // Every run of five presses of J=K and T, each left to rest: real gates
    // settle in 3 delays after T↑ and 4 after T↓ with J=K = 1, and where the
    // program's fixed order would have put it after that one press.
    std::size_t longest = 0;
    for (unsigned run = 0; run < 32; ++run) {
        RaceSimulation race;
        for (int press = 0; press < 5; ++press) {
            const Signal input = run >> press & 1 ? Signal::T : Signal::JK;
            const CircuitLevels before = race.circuitLevels();
            race.press(input);
            const std::size_t steps = stepsToRest(race);
            QVERIFY2(steps <= 4, qPrintable(QString("run %1, press %2: %3 delays").arg(run).arg(press).arg(steps)));
            longest = std::max(longest, steps);
            const CircuitLevels now = race.circuitLevels();
            if (input == Signal::T && now.T)
                QCOMPARE(now.Q, before.Q); // the slave holds while T = 1
            if (input == Signal::T && before.JK)
                QCOMPARE(steps, std::size_t(now.T ? 3 : 4));
            QVERIFY(SameMemory(now, input == Signal::T ? ToggleT(before) : ToggleJK(before)));
            const std::string said = race.circuitSentence();
            QVERIFY2(contains(said, "v klidu") && !contains(said, "pevném pořadí"), said.c_str());
            if (steps > 0)
                QVERIFY2(contains(said, ("v klidu " + std::to_string(steps) + " zpoždění hradla po").c_str()),
                         said.c_str());
        }
    }
    QCOMPARE(longest, std::size_t(4));
}

void RaceTest::flipFlopRestsWhenEverTheInputsChange()
{
    // Every state reached by changing an input at any delay, however soon
    // after the last: a pulse too short for a latch makes its two gates tie,
    // which one gate's lead decides; nothing swings for ever.
    const auto key = [](const CircuitLevels& l) {
        unsigned k = 0;
        for (std::size_t s = 0; s < kSignalCount; ++s)
            k = k << 1 | unsigned(level(l, Signal(s)));
        return k;
    };
    std::set<unsigned> seen{key(kInitialLevels)};
    std::queue<CircuitLevels> waiting;
    waiting.push(kInitialLevels);
    bool masterTied = false, slaveTied = false;
    while (!waiting.empty()) {
        const CircuitLevels l = waiting.front();
        waiting.pop();
        CircuitLevels rest = l;
        int delays = 0;
        for (; delays < 16; ++delays) {
            const RaceCircuitStep next = StepRaceCircuit(rest);
            masterTied = masterTied || next.masterTied;
            slaveTied = slaveTied || next.slaveTied;
            if (next.levels == rest)
                break;
            rest = next.levels;
        }
        QVERIFY2(delays < 16, "the gates still swing");
        QVERIFY(DisagreeingGates(rest).empty());
        CircuitLevels jk = l, t = l;
        jk.JK = !jk.JK;
        t.T = !t.T;
        for (const CircuitLevels& next : {StepRaceCircuit(l).levels, jk, t})
            if (seen.insert(key(next)).second)
                waiting.push(next);
    }
    QVERIFY(masterTied);
    QVERIFY(slaveTied);
    // Without the lead, equal delays swing for ever: a pulse of one delay.
    CircuitLevels runt = kInitialLevels;
    runt.T = true;
    runt = StepGates(runt);
    runt.T = false;
    QVERIFY(!SettleGates(runt).settles);
}

void RaceTest::latchSwingsBesideTheRestingFlipFlop()
{
    RaceSimulation race;
    race.press(Signal::T);
    QCOMPARE(stepsToRest(race), std::size_t(3));
    const CircuitLevels rested = race.circuitLevels();
    for (int i = 0; i < 30; ++i)
        race.step();
    QVERIFY(race.running());
    QCOMPARE(race.circuitLevels(), rested);
    QCOMPARE(race.steps(), std::size_t(33));
    // The latch's samples, one a delay, repeat every four and never stand.
    const std::deque<LatchSample>& samples = race.samples();
    QCOMPARE(samples.size(), std::size_t(34));
    std::set<bool> qs;
    for (std::size_t i = 2; i + 4 < samples.size(); ++i) {
        QVERIFY(samples[i].T);
        QCOMPARE(samples[i + 4].Q, samples[i].Q);
        QCOMPARE(samples[i + 4].QBar, samples[i].QBar);
        qs.insert(samples[i].Q);
    }
    QCOMPARE(qs.size(), std::size_t(2));
}

void RaceTest::clockPulseOfChosenLength_data()
{
    QTest::addColumn<int>("delays");
    QTest::addColumn<int>("latchQChanges");
    QTest::addColumn<bool>("latchQ");
    QTest::addColumn<bool>("circuitQ");
    QTest::addColumn<QString>("latchSays");
    QTest::addColumn<QString>("circuitSays");
    // From Q = 0 and J=K = 1. A pulse of one delay is too short for either
    // latch: both outputs rise together and the faster gate decides.
    //                                       delays  Q changes  latch Q  flip-flop Q
    QTest::newRow("1 delay: a tie")          << 1    << 2       << false << false
        << "v tomto modelu je hradlo Q o kousek rychlejší" << "horní hradlo masteru o kousek rychlejší";
    QTest::newRow("2 delays: one toggle")    << 2    << 1       << true  << true
        << "Q se změnilo jen jednou" << "Q se změnilo na 1.";
    QTest::newRow("3 delays: race, a tie")   << 3    << 2       << false << true
        << "v tomto modelu je hradlo Q o kousek rychlejší" << "Q se změnilo na 1.";
    QTest::newRow("4 delays: race")          << 4    << 2       << false << true
        << "rozhodl okamžik, kdy T kleslo" << "Q se změnilo na 1.";
    QTest::newRow("6 delays: race")          << 6    << 3       << true  << true
        << "rozhodl okamžik, kdy T kleslo" << "Q se změnilo na 1.";
}

void RaceTest::clockPulseOfChosenLength()
{
    QFETCH(int, delays);
    QFETCH(int, latchQChanges);
    QFETCH(bool, latchQ);
    QFETCH(bool, circuitQ);
    QFETCH(QString, latchSays);
    QFETCH(QString, circuitSays);
    RaceSimulation race;
    QVERIFY(race.canPulse());
    race.pulse(delays);
    QVERIFY(!race.canPulse());
    QVERIFY(contains(race.news(), "T = 1"));
    const bool longer = std::size_t(delays) > kPlainLatchLoopDelays;
    QVERIFY2(contains(race.latchSentence(), longer ? "déle než smyčka" : "ne déle než smyčka"),
             race.latchSentence().c_str());
    for (int i = 0; i < 40 && race.running(); ++i)
        race.step();
    QVERIFY(!race.running());
    QVERIFY(race.canPulse());

    // T was 1 for exactly the pulse's steps.
    int high = 0, qChanges = 0;
    const std::deque<LatchSample>& samples = race.samples();
    for (std::size_t i = 0; i < samples.size(); ++i) {
        high += samples[i].T;
        if (i > 0)
            qChanges += samples[i].Q != samples[i - 1].Q;
    }
    QCOMPARE(high, delays);
    QCOMPARE(qChanges, latchQChanges);
    QVERIFY(PlainLatchSettled(race.latch()));
    QCOMPARE(race.latch().Q, latchQ);
    QCOMPARE(race.circuitLevels().Q, circuitQ);
    QVERIFY(DisagreeingGates(race.circuitLevels()).empty());

    const std::string latch = race.latchSentence(), circuit = race.circuitSentence();
    QVERIFY2(contains(latch, latchSays.toUtf8().constData()), latch.c_str());
    QVERIFY2(contains(circuit, circuitSays.toUtf8().constData()), circuit.c_str());
    QVERIFY2(contains(latch, ("trval " + std::to_string(delays) + " zpoždění").c_str()), latch.c_str());
    // A tie is said only where there was one; the program's own order only
    // where its result differs, as it does after a pulse too short for the
    // master.
    const bool latchTie = latchSays.contains("rychlejší"), circuitTie = circuitSays.contains("rychlejší");
    QCOMPARE(contains(latch, "rychlejší"), latchTie);
    QCOMPARE(contains(circuit, "rychlejší"), circuitTie);
    const bool programQ = ToggleT(ToggleT(kInitialLevels)).Q;
    QCOMPARE(contains(circuit, "pevném pořadí"), circuitQ != programQ);
}

void RaceTest::sentencesFollowTheSimulation()
{
    RaceSimulation race;
    QVERIFY(contains(race.latchSentence(), "Q = 0"));
    race.press(Signal::T);
    QVERIFY(race.news().find("T = 1") == 0);
    QVERIFY(contains(race.latchSentence(), "periodou 4"));
    // The condition of the race, with the loop's delay.
    QVERIFY(contains(race.latchSentence(), "déle než její smyčka, 2 zpoždění hradla"));
    QVERIFY(contains(race.circuitSentence(), "T↑: všechna hradla"));
    // Nothing to say while both are on their way; the flip-flop's rest is news.
    race.step();
    QVERIFY(race.news().empty());
    QVERIFY2(race.circuitSentence().find("1. zpoždění hradla po T↑: mění se") == 0, race.circuitSentence().c_str());
    QVERIFY(contains(race.circuitSentence(), "negace hodin T na 0"));
    race.step();
    QVERIFY(race.news().empty());
    race.step();
    QVERIFY2(race.news().find("Master–slave je v klidu 3 zpoždění hradla po T↑. Master se změnil na 1 a 0. "
                              "Q zůstalo 0.") == 0,
             race.news().c_str());
    for (int i = 0; i < 6; ++i)
        race.step();
    QVERIFY(contains(race.latchSentence(), "změnilo už"));

    // A long pulse of 9 delays ends in a tie.
    race.press(Signal::T);
    for (int i = 0; i < 40 && race.running(); ++i)
        race.step();
    const std::string held = "drží Q = " + std::string(ReadoutText(race.latch().Q));
    QVERIFY2(contains(race.latchSentence(), held.c_str()), race.latchSentence().c_str());
    QVERIFY(contains(race.latchSentence(), "trval 9 zpoždění hradla, déle než smyčka"));
    QVERIFY(contains(race.latchSentence(), "hradlo Q o kousek rychlejší"));
    QVERIFY(!contains(race.latchSentence(), "okamžik"));
    QVERIFY(contains(race.circuitSentence(), "v klidu 4 zpoždění hradla po T↓"));
    QVERIFY(contains(race.circuitSentence(), "Q se změnilo na 1."));

    // J=K changed while T = 0 moves no gate; the pulse's account goes.
    race.press(Signal::JK);
    QVERIFY(!race.running());
    QVERIFY(contains(race.circuitSentence(), "žádné hradlo"));
    QVERIFY(!contains(race.latchSentence(), "Impuls"));
}

void RaceTest::picturesInPartsAreThePicturesBuiltWhole_data()
{
    QTest::addColumn<LevelLook>("look");
    QTest::newRow("classic") << kClassicLevels;
    QTest::newRow("for the colour-blind") << kColourBlindLevels;
    QTest::newRow("high contrast") << kHighContrastLevels;
    QTest::newRow("monochrome, 0 dashed") << kMonochromeLevels;
}

// The flip-flop and the latch's chart in parts, as the front ends read them
// once, make at every press, step and pulse the pictures built whole.
void RaceTest::picturesInPartsAreThePicturesBuiltWhole()
{
    QFETCH(LevelLook, look);
    std::array<int, kLabels.size()> widths{};
    for (std::size_t slot = 0; slot < widths.size(); ++slot)
        widths[slot] = int(slot % 3) * 40; // some wider than their boxes
    const std::string font = "JK Label, \"Sans\" & Co";
    const SvgParts circuit = circuitParts(look, widths, font);
    const SvgParts chart = raceChartParts(look);

    RaceSimulation race;
    std::size_t states = 0;
    std::vector<bool> circuitEver(circuit.parts.size()), chartEver(chart.parts.size());
    const auto check = [&](const char* after) {
        if (QTest::currentTestFailed())
            return;
        const std::vector<bool> circuitShown = circuitPartsShown(race.circuitShown());
        const std::vector<bool> chartShown = raceChartPartsShown(race.samples());
        QCOMPARE(circuitShown.size(), circuit.parts.size());
        QCOMPARE(chartShown.size(), chart.parts.size());
        for (std::size_t i = 0; i < circuitShown.size(); ++i)
            circuitEver[i] = circuitEver[i] || circuitShown[i];
        for (std::size_t i = 0; i < chartShown.size(); ++i)
            chartEver[i] = chartEver[i] || chartShown[i];
        const std::string whole =
            circuitSvg(race.circuitShown(), look, circuitTexts(race.circuitLevels(), widths, font));
        QVERIFY2(circuit.joined(circuitShown) == whole, after);
        QVERIFY2(chart.joined(chartShown) == raceChartSvg(race.samples(), look), after);
        ++states;
    };
    // Both inputs pressed, the latch racing past a full chart, pulses of
    // one, two and six delays, each followed to rest.
    const auto steps = [&](int count) {
        for (int i = 0; i < count; ++i) {
            race.step();
            check("a step");
        }
    };
    check("the start");
    for (const char* presses : {"T", "J", "T", "J", "JT", "TJ"}) {
        for (const char* p = presses; *p; ++p) {
            race.press(*p == 'J' ? Signal::JK : Signal::T);
            check("a press");
        }
        steps(*presses == 'T' && presses[1] == 0 ? 45 : 6);
    }
    for (const int delays : {1, 2, 6}) {
        race.pulse(delays);
        check("a pulse");
        steps(12);
    }
    QVERIFY(states > 100);
    // Each part has been shown, and so held to the whole picture.
    QCOMPARE(std::count(circuitEver.begin(), circuitEver.end(), false), 0);
    QCOMPARE(std::count(chartEver.begin(), chartEver.end(), false), 0);
}

QTEST_GUILESS_MAIN(RaceTest)
#include "tst_race.moc"
