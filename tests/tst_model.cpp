/*
 * Checks a gate-level model of a J=K flip-flop: single gate evaluations, the four operations on
 * the whole circuit, and the history behind the timing diagram. An operation takes a complete
 * CircuitLevels and returns the next one, so most tests compare a record before with a record
 * after and share no state. Two local helpers do the longer work: settled asks whether another
 * pass over the gates would change a record, and recorded plays a string of key presses into a
 * TimingHistory. Expected values are written out by hand, not computed by the model.
 */
#include "levelsnotation.h"

#include "reachable.h"

#include <history.h>

#include <QTest>

Q_DECLARE_METATYPE(Operation)
Q_DECLARE_METATYPE(Signal)

namespace {

bool settled(const CircuitLevels& l)
{
    // EvaluateGate writes into its argument, so the pass runs on a copy and the original is kept
    // for the comparison.
    CircuitLevels again = l;
    for (Signal s : kFullPass)
        EvaluateGate(again, s);
    // TBar is evaluated by itself, so a record whose TBar contradicts its T counts as unsettled
    // too.
    EvaluateGate(again, Signal::TBar);
    return again == l;
}

} // namespace

class ModelTest : public QObject {
    Q_OBJECT

private slots:
    void operations_data();
    void operations();
    void threeInputGate_data();
    void threeInputGate();
    void laterEvaluationSeesEarlierResult();
    void initialLevelsAreAFixedPoint_data();
    void initialLevelsAreAFixedPoint();
    void twelveRecordsAreReachable();
    void readoutText();
    void edgeTriggeredRow_data();
    void edgeTriggeredRow();
    void edgeTriggeredRowBeginsAgainWithTheRecord();
};

void ModelTest::operations_data()
{
    QTest::addColumn<CircuitLevels>("before");
    // The streamed value must have exactly the column's type, which is why the rows wrap each
    // function name in Operation(...).
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<CircuitLevels>("after");

    // With J=K at 1 these four records form a cycle: ToggleT leads from initial through
    // clockHighQ0, clockLowQ1 and clockHighQ1 back to initial.
    const char* initial = "1 0 1 1 1 0 1 1 0 0 1";
    const char* clockHighQ0 = "1 1 0 0 1 1 0 1 1 0 1";
    const char* clockLowQ1 = "1 0 1 1 1 1 0 0 1 1 0";
    const char* clockHighQ1 = "1 1 0 1 0 0 1 1 1 1 0";
    //                                               JK T TB MIT MIB MT MB SIT SIB Q QB
    QTest::newRow("initial, clock rises: master takes J=K, Q stays 0")
        << levels(initial) << Operation(ToggleT) << levels(clockHighQ0);
    QTest::newRow("clock falls: Q becomes 1")
        << levels(clockHighQ0) << Operation(ToggleT) << levels(clockLowQ1);
    QTest::newRow("clock rises again")
        << levels(clockLowQ1) << Operation(ToggleT) << levels(clockHighQ1);
    QTest::newRow("clock falls again: Q back to 0")
        << levels(clockHighQ1) << Operation(ToggleT) << levels(initial);
    QTest::newRow("initial, J=K inverted: only J=K changes")
        << levels(initial) << Operation(ToggleJK) << levels("0 0 1 1 1 0 1 1 0 0 1");
    // With J=K at 0 both master input gates stay at 1 though T rises, so the master holds 0 1.
    // Only T, TBar and the lower slave input change.
    QTest::newRow("J=K 0, clock rises: Q stays 0")
        << levels("0 0 1 1 1 0 1 1 0 0 1") << Operation(ToggleT) << levels("0 1 0 1 1 0 1 1 1 0 1");
    QTest::newRow("initial, ResetPulse: nothing changes")
        << levels(initial) << Operation(ResetPulse) << levels(initial);
    QTest::newRow("initial, SetPulse: Q 1 at once, the slave follows")
        << levels(initial) << Operation(SetPulse) << levels(clockLowQ1);
    QTest::newRow("Q 1 with clock low, ResetPulse: back to initial")
        << levels(clockLowQ1) << Operation(ResetPulse) << levels(initial);
    // The top input gate is at 0 and holds MasterTop at 1 while the pulse puts MasterBottom at 1
    // as well. Evaluating MasterBottom again would give 0, so this record is not settled.
    QTest::newRow("clock high, Q 0, ResetPulse: both master outputs 1")
        << levels(clockHighQ0) << Operation(ResetPulse) << levels("1 1 0 0 1 1 1 1 1 0 1");
    // Without the reset this fall would give Q 1, as in the second row. Here the order decides:
    // MasterTop is worked out first, falls to 0, and so keeps MasterBottom at 1.
    QTest::newRow("after the unsettled reset, clock falls: Q stays 0")
        << levels("1 1 0 0 1 1 1 1 1 0 1") << Operation(ToggleT) << levels(initial);
    QTest::newRow("clock high, Q 0, SetPulse: unchanged")
        << levels(clockHighQ0) << Operation(SetPulse) << levels(clockHighQ0);
    QTest::newRow("clock high, Q 1, SetPulse: both master outputs 1")
        << levels(clockHighQ1) << Operation(SetPulse) << levels("1 1 0 1 0 1 1 1 1 1 0");
}

void ModelTest::operations()
{
    QFETCH(CircuitLevels, before);
    QFETCH(Operation, operation);
    QFETCH(CircuitLevels, after);
    QCOMPARE(operation(before), after);
}

void ModelTest::threeInputGate_data()
{
    QTest::addColumn<bool>("jk");
    QTest::addColumn<bool>("t");
    QTest::addColumn<bool>("qBar");
    QTest::addColumn<bool>("masterInTop");
    for (int bits = 0; bits < 8; ++bits) {
        // The three bits of the counter are the inputs, and a NAND gives 0 only when all are 1, so
        // only bits 7 expects false.
        const bool jk = bits & 4, t = bits & 2, qBar = bits & 1;
        QTest::addRow("JK %d T %d QBar %d", jk, t, qBar) << jk << t << qBar << (bits != 7);
    }
}

void ModelTest::threeInputGate()
{
    QFETCH(bool, jk);
    QFETCH(bool, t);
    QFETCH(bool, qBar);
    QFETCH(bool, masterInTop);
    CircuitLevels l = kInitialLevels;
    l.JK = jk;
    l.T = t;
    l.QBar = qBar;
    // Q is kept opposite to QBar so that the two gates differ: for JK 1, T 1, QBar 0 the top gate
    // gives 1 and the bottom one 0.
    l.Q = !qBar;
    EvaluateGate(l, Signal::MasterInTop);
    QCOMPARE(l.MasterInTop, masterInTop);
    // The bottom input gate reads Q in place of QBar.
    EvaluateGate(l, Signal::MasterInBottom);
    QCOMPARE(l.MasterInBottom, !(jk && t && !qBar));
}

void ModelTest::laterEvaluationSeesEarlierResult()
{
    CircuitLevels l = kInitialLevels;
    // MasterInTop 0 turns MasterTop to 1, and only then are both inputs of MasterBottom 1, giving
    // 0. Had it read the old MasterTop, 0, it would have stayed at 1.
    l.MasterInTop = false;
    l.MasterInBottom = true;
    l.MasterBottom = true;
    EvaluateSequence(l, std::array{Signal::MasterTop, Signal::MasterBottom});
    QCOMPARE(l.MasterTop, true);
    QCOMPARE(l.MasterBottom, false);
}

void ModelTest::initialLevelsAreAFixedPoint_data()
{
    QTest::addColumn<Signal>("gate");
    QTest::newRow("TBar") << Signal::TBar;
    for (Signal s : kFullPass)
        QTest::addRow("gate %d", int(s)) << s;
}

void ModelTest::initialLevelsAreAFixedPoint()
{
    QFETCH(Signal, gate);
    CircuitLevels l = kInitialLevels;
    EvaluateGate(l, gate);
    QCOMPARE(l, kInitialLevels);
}

void ModelTest::twelveRecordsAreReachable()
{
    const std::vector<CircuitLevels> seen = reachableRecords();
    int unsettled = 0;
    for (const CircuitLevels& record : seen)
        if (!settled(record)) {
            ++unsettled;
            // A record may be unsettled only where a pulse has left both master outputs at 1; the
            // notation names the record that breaks this.
            QVERIFY2(record.MasterTop && record.MasterBottom, notation(record));
        }
    QCOMPARE(seen.size(), std::size_t(12));
    QCOMPARE(unsettled, 2);
}

void ModelTest::readoutText()
{
    QCOMPARE(ReadoutText(true), "1");
    QCOMPARE(ReadoutText(false), "0");
}

namespace {

// Presses by key, as the timing diagram records them.
TimingHistory recorded(const char* presses)
{
    // The history begins with a column for the initial levels, so n presses give n + 1 columns:
    // "TTTT" expects five digits.
    TimingHistory history(kInitialLevels);
    CircuitLevels levels = kInitialLevels;
    for (const char* key = presses; *key; ++key) {
        switch (*key) {
        case 'J': history.record(Cause::InputJK, levels = ToggleJK(levels)); break;
        case 'T':
            levels = ToggleT(levels);
            // The press is applied first, because the new T tells whether it was a rise or a fall.
            history.record(levels.T ? Cause::ClockRise : Cause::ClockFall, levels);
            break;
        case 'N': history.record(Cause::ResetPulse, levels = ResetPulse(levels)); break;
        case 'S': history.record(Cause::SetPulse, levels = SetPulse(levels)); break;
        }
    }
    return history;
}

} // namespace

void ModelTest::edgeTriggeredRow_data()
{
    QTest::addColumn<QByteArray>("presses");
    QTest::addColumn<QByteArray>("edge"); // what the edge-triggered flip-flop shows, a column each
    QTest::addColumn<QByteArray>("q");    // and Q, worked out by hand
    QTest::newRow("J=K at 1: both toggle at each fall") << QByteArray("TTTT") << QByteArray("00110")
                                                        << QByteArray("00110");
    QTest::newRow("a change of J=K is no edge") << QByteArray("JJ") << QByteArray("000") << QByteArray("000");
    // J=K goes to 0, the clock rises, and J=K is 1 only for a moment while T is 1. The master
    // takes that 1 and keeps it, so the fall turns Q to 1.
    QTest::newRow("ones catching: J=K is 0 at both edges, Q still changes")
        << QByteArray("JTJJT") << QByteArray("000000") << QByteArray("000001");
    QTest::newRow("ones catching at Q = 1") << QByteArray("TTJTJJT") << QByteArray("00111111")
                                            << QByteArray("00111110");
    QTest::newRow("the switches at T = 0: both at once") << QByteArray("TTNS") << QByteArray("00101")
                                                         << QByteArray("00101");
    QTest::newRow("reset at T = 1: Q waits for the fall, which then toggles the edge-triggered one")
        << QByteArray("TNT") << QByteArray("0001") << QByteArray("0000");
}

void ModelTest::edgeTriggeredRow()
{
    QFETCH(QByteArray, presses);
    QFETCH(QByteArray, edge);
    QFETCH(QByteArray, q);
    QByteArray shownEdge, shownQ;
    const TimingHistory history = recorded(presses.constData());
    for (const TimingColumn& column : history.columns()) {
        shownEdge += column.edgeQ ? '1' : '0';
        shownQ += column.levels.Q ? '1' : '0';
    }
    QCOMPARE(shownQ, q);
    QCOMPARE(shownEdge, edge);
}

void ModelTest::edgeTriggeredRowBeginsAgainWithTheRecord()
{
    // Cleared, it starts from Q as it stands; past the capacity it goes on.
    TimingHistory history = recorded("JTJJT");
    QVERIFY(!history.columns().back().edgeQ && history.columns().back().levels.Q);
    history.clear();
    QVERIFY(history.columns().front().edgeQ);
    // Room for two columns: of the five Q values 0 0 1 1 0 only the last two stay, and the
    // edge-triggered value must go on from columns already dropped.
    TimingHistory small(kInitialLevels, 2);
    CircuitLevels levels = kInitialLevels;
    for (int i = 0; i < 4; ++i) {
        levels = ToggleT(levels);
        small.record(levels.T ? Cause::ClockRise : Cause::ClockFall, levels);
    }
    QCOMPARE(small.columns().size(), std::size_t(2));
    for (const TimingColumn& column : small.columns())
        QCOMPARE(column.edgeQ, column.levels.Q);
}

QTEST_APPLESS_MAIN(ModelTest)
#include "tst_model.moc"
