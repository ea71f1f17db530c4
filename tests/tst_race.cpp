// The plain latch beside the flip-flop: stepped a gate delay at a time it
// races while J=K = 1 and T = 1 and rests otherwise, it stops where T's fall
// finds it, its picture shows its levels, and the flip-flop stepped beside it
// changes its master once and rests.
#include <operations.h>
#include <race.h>

#include <QTest>

#include <set>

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

} // namespace

class RaceTest : public QObject {
    Q_OBJECT

private slots:
    void latchRacesOnlyWhileClockAndInputAreHigh_data();
    void latchRacesOnlyWhileClockAndInputAreHigh();
    void fallOfTheClockStopsTheLatchWhereItWas();
    void pictureShowsEveryLevel_data();
    void pictureShowsEveryLevel();
    void flipFlopBesideChangesItsMasterOnceAndRests();
    void sentencesFollowTheSimulation();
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

void RaceTest::flipFlopBesideChangesItsMasterOnceAndRests()
{
    RaceSimulation race;
    const CircuitLevels start = race.circuitLevels();
    race.press(Signal::T);
    int topChanges = 0, bottomChanges = 0;
    CircuitLevels before = race.circuitLevels();
    int steps = 0;
    while (race.circuitLevels() != ToggleT(start) || steps == 0) {
        QVERIFY(steps < 40);
        race.step();
        ++steps;
        const CircuitLevels now = race.circuitLevels();
        topChanges += now.MasterTop != before.MasterTop;
        bottomChanges += now.MasterBottom != before.MasterBottom;
        QCOMPARE(now.Q, start.Q); // the slave holds while T = 1
        before = now;
    }
    QCOMPARE(topChanges, 1);
    QCOMPARE(bottomChanges, 1);
    QVERIFY(DisagreeingGates(race.circuitLevels()).empty());
    // The latch beside it is still swinging, so the steps go on; the
    // flip-flop stays as it is.
    QVERIFY(race.running());
    for (int i = 0; i < 10; ++i)
        race.step();
    QCOMPARE(race.circuitLevels(), ToggleT(start));
    QCOMPARE(race.steps(), std::size_t(steps + 10));

    // T falls: the slave takes the master and both come to rest.
    race.press(Signal::T);
    for (int i = 0; i < 40 && race.running(); ++i)
        race.step();
    QVERIFY(!race.running());
    QCOMPARE(race.circuitLevels(), ToggleT(ToggleT(start)));
    QVERIFY(race.circuitLevels().Q != start.Q);
}

void RaceTest::sentencesFollowTheSimulation()
{
    RaceSimulation race;
    QVERIFY(race.latchSentence().find("Q = 0") != std::string::npos);
    race.press(Signal::T);
    QVERIFY(race.news().find("T = 1") == 0);
    QVERIFY(race.latchSentence().find("periodou 4") != std::string::npos);
    // Nothing to say while both are on their way; the flip-flop's rest is news.
    race.step();
    QVERIFY(race.news().empty());
    QVERIFY(race.circuitSentence().find("Krok 1 z") == 0);
    std::size_t restAt = 0;
    for (std::size_t i = 2; i < 40 && !restAt; ++i) {
        race.step();
        if (!race.news().empty())
            restAt = i;
    }
    QVERIFY(restAt > 0);
    QVERIFY(race.news().find("v klidu") != std::string::npos);
    QVERIFY(race.latchSentence().find("změnilo už") != std::string::npos);

    race.press(Signal::T);
    for (int i = 0; i < 40 && race.running(); ++i)
        race.step();
    const std::string held = "drží Q = " + std::string(ReadoutText(race.latch().Q));
    QVERIFY2(race.latchSentence().find(held) != std::string::npos, race.latchSentence().c_str());
    QVERIFY(race.latchSentence().find("náhody") != std::string::npos);
}

QTEST_GUILESS_MAIN(RaceTest)
#include "tst_race.moc"
