// The recorded trace of an operation, the check for unsettled levels, and the
// per-operation history behind the timing diagram.
#include "levelsnotation.h"

#include "reachable.h"

#include <history.h>
#include <trace.h>

#include <QTest>

#include <map>

// Runs each operation of the circuit with a recorder attached and compares the recorded steps with
// a table of expected gate orders, with the wiring table and with the same operation run
// unobserved. Two of the tests are driven by rows that their _data functions fill; these start
// from, or are compared over, the records the operations can reach. The wiring is also checked
// against gate evaluation for all combinations of levels, since the trace checks rely on it. The
// history tests feed operation results into a TimingHistory and read back its columns.
Q_DECLARE_METATYPE(Operation)
Q_DECLARE_METATYPE(std::vector<Signal>)

namespace {

using Observed = CircuitLevels (*)(CircuitLevels, EvaluationObserver*);

// The same function name initialises both plain and observed in the table; the type of each field
// selects the overload. Each entry sets either input or held, never both.
struct OperationCase {
    const char* name;
    Operation plain;
    Observed observed;
    std::optional<Signal> input; // inverted before the first evaluation
    std::optional<Signal> held;  // held at 0 by a switch during the first pass
    // Outputs in the order their gates are evaluated, whether or not the level changes.
    std::vector<Signal> order;
};

const std::vector<OperationCase>& operationCases()
{
    using S = Signal;
    // Eight gates, evaluated twice: 16 steps. TBar is no step of its own; it already follows T in
    // the trace's start levels.
    const std::vector<Signal> twoFullPasses{
        S::MasterInTop, S::MasterInBottom, S::MasterTop, S::MasterBottom,
        S::SlaveInTop,  S::SlaveInBottom,  S::Q,         S::QBar,
        S::MasterInTop, S::MasterInBottom, S::MasterTop, S::MasterBottom,
        S::SlaveInTop,  S::SlaveInBottom,  S::Q,         S::QBar,
    };
    // A pulse has 13 steps: seven without the held gate, then six after release. The gate opposite
    // the held one comes first in the second part, so for ResetPulse MasterBottom is evaluated
    // once more before MasterTop is.
    static const std::vector<OperationCase> cases{
        {"ToggleJK", ToggleJK, ToggleJK, S::JK, std::nullopt, twoFullPasses},
        {"ToggleT", ToggleT, ToggleT, S::T, std::nullopt, twoFullPasses},
        {"ResetPulse", ResetPulse, ResetPulse, std::nullopt, S::MasterTop,
         {S::MasterBottom, S::SlaveInTop, S::SlaveInBottom, S::Q, S::QBar, S::MasterInTop,
          S::MasterInBottom, // the switch lets go here
          S::MasterBottom, S::MasterTop, S::SlaveInTop, S::SlaveInBottom, S::Q, S::QBar}},
        {"SetPulse", SetPulse, SetPulse, std::nullopt, S::MasterBottom,
         {S::MasterTop, S::SlaveInTop, S::SlaveInBottom, S::Q, S::QBar, S::MasterInTop,
          S::MasterInBottom, // the switch lets go here
          S::MasterTop, S::MasterBottom, S::SlaveInTop, S::SlaveInBottom, S::Q, S::QBar}},
    };
    return cases;
}

// Must match the number of entries before "the switch lets go here" in both pulse orders: steps 0
// to 6 are held, 7 to 12 are not.
constexpr std::size_t kFirstPassOfAPulse = 7;

// Recomputes the result from the recorded inputs alone. Only the first inputCount entries of
// inputs belong to the gate.
bool nandOf(const Evaluation& e)
{
    bool all = true;
    for (std::size_t i = 0; i < e.inputCount; ++i)
        all = all && e.inputs[i];
    return !all;
}

std::vector<Signal> outputsOf(const Trace& trace)
{
    std::vector<Signal> outputs;
    for (const TraceStep& step : trace.steps)
        outputs.push_back(step.evaluation.output);
    return outputs;
}

} // namespace

class TraceTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with the one of the same name plus _data, and runs it once for each row
    // added there.
    void traceOfEveryOperation_data();
    void traceOfEveryOperation();
    void recorderIsReusable();
    void disagreeingGates_data();
    void disagreeingGates();
    void wiringIsTheNetworkEvaluated();
    void historyRecordsEachOperation();
    void historyKeepsTheLastColumns();
    void historyClearStartsFromTheLatestLevels();
};

void TraceTest::traceOfEveryOperation_data()
{
    // The operation travels as an index into operationCases(), so a row needs only an int. 12
    // records times 4 operations give 48 rows.
    QTest::addColumn<CircuitLevels>("before");
    QTest::addColumn<int>("operation");
    const std::vector<CircuitLevels> records = reachableRecords();
    QCOMPARE(records.size(), std::size_t(12));
    for (const CircuitLevels& record : records)
        for (int op = 0; op < int(operationCases().size()); ++op)
            QTest::addRow("%s, %s", notation(record).constData(), operationCases()[op].name)
                << record << op;
}

void TraceTest::traceOfEveryOperation()
{
    QFETCH(CircuitLevels, before);
    QFETCH(int, operation);
    const OperationCase& c = operationCases()[std::size_t(operation)];

    TraceRecorder recorder;
    const CircuitLevels observed = c.observed(before, &recorder);
    const Trace& trace = recorder.trace();

    // Listening changes nothing, and replaying the steps gives the result.
    QCOMPARE(observed, c.plain(before));
    QCOMPARE(trace.result(), observed);
    QCOMPARE(outputsOf(trace), c.order);

    // Rebuilds by hand what the first evaluation should see: the input inverted or the switch's
    // output forced to 0, then TBar brought into line. For ToggleT from T 0, TBar 1 this gives T
    // 1, TBar 0.
    CircuitLevels start = before;
    if (c.input)
        level(start, *c.input) = !level(start, *c.input);
    if (c.held)
        level(start, *c.held) = false;
    start.TBar = !start.T;
    QCOMPARE(trace.start, start);
    QCOMPARE(trace.held, c.held);

    for (std::size_t i = 0; i < trace.steps.size(); ++i) {
        const TraceStep& step = trace.steps[i];
        // Levels after the first i steps, so before step i itself; for i = 0 they are the start
        // levels. This is why the step's inputs and its changed flag can be compared with them.
        const CircuitLevels now = trace.levelsAfter(i);
        const GateWiring* wiring = Wiring(step.evaluation.output);
        QVERIFY(wiring);
        QCOMPARE(step.evaluation.inputCount, wiring->inputCount);
        for (std::size_t k = 0; k < wiring->inputCount; ++k)
            QCOMPARE(step.evaluation.inputs[k], level(now, wiring->inputs[k]));
        QCOMPARE(step.evaluation.result, nandOf(step.evaluation));
        QCOMPARE(step.changed, step.evaluation.result != level(now, step.evaluation.output));
        QCOMPARE(step.held, c.held.has_value() && i < kFirstPassOfAPulse);
        if (step.held)
            QCOMPARE(level(now, *c.held), false);
    }
}

// One recorder serves three operations in turn. Each must begin a new trace: 13 steps after
// SetPulse, not 16 + 13 = 29, and no held signal left over for ToggleJK.
void TraceTest::recorderIsReusable()
{
    TraceRecorder recorder;
    const CircuitLevels high = ToggleT(kInitialLevels, &recorder);
    QCOMPARE(recorder.trace().steps.size(), std::size_t(16));
    SetPulse(high, &recorder);
    QCOMPARE(recorder.trace().steps.size(), std::size_t(13));
    QCOMPARE(recorder.trace().start.MasterBottom, false);
    ToggleJK(high, &recorder);
    QCOMPARE(recorder.trace().held, std::nullopt);
    QCOMPARE(recorder.trace().steps.front().held, false);
}

void TraceTest::disagreeingGates_data()
{
    using S = Signal;
    QTest::addColumn<CircuitLevels>("levels");
    QTest::addColumn<std::vector<Signal>>("gates");
    //                                                  JK T TB MIT MIB MT MB SIT SIB Q QB
    QTest::newRow("initial levels")                << levels("1 0 1 1 1 0 1 1 0 0 1") << std::vector<Signal>{};
    // MasterBottom stands at 1 though all its inputs are 1. ResetPulse evaluates it before
    // MasterTop after the release and not again, so it can be left behind.
    QTest::newRow("clock high, Q 0, ResetPulse")   << levels("1 1 0 0 1 1 1 1 1 0 1") << std::vector{S::MasterBottom};
    QTest::newRow("clock high, Q 1, SetPulse")     << levels("1 1 0 1 0 1 1 1 1 1 0") << std::vector{S::MasterTop};
    // A NAND with any input at 0 gives 1, so all nine outputs disagree. The comparison includes
    // the order, with TBar just before Q.
    QTest::newRow("all 0: every gate, in order")   << levels("0 0 0 0 0 0 0 0 0 0 0")
        << std::vector{S::MasterInTop, S::MasterInBottom, S::MasterTop, S::MasterBottom,
                       S::SlaveInTop, S::SlaveInBottom, S::TBar, S::Q, S::QBar};
    QTest::newRow("TBar wrong only")               << levels("1 0 0 1 1 0 1 1 1 0 1") << std::vector{S::TBar};
}

void TraceTest::disagreeingGates()
{
    QFETCH(CircuitLevels, levels);
    QFETCH(std::vector<Signal>, gates);
    QCOMPARE(DisagreeingGates(levels), gates);

    // Over everything the operations reach, only the two records with both
    // master outputs at 1 are unsettled.
    for (const CircuitLevels& record : reachableRecords())
        QCOMPARE(DisagreeingGates(record).empty(), !(record.MasterTop && record.MasterBottom));
}

void TraceTest::wiringIsTheNetworkEvaluated()
{
    for (unsigned bits = 0; bits < (1u << kSignalCount); ++bits) {
        CircuitLevels l{};
        // Bit s of the counter is the level of signal s: bits = 5 sets signals 0 and 2. The loop
        // thus also covers combinations no operation reaches.
        for (std::size_t s = 0; s < kSignalCount; ++s)
            level(l, Signal(s)) = (bits >> s) & 1;
        for (Signal output : kGateOutputs) {
            const GateWiring* wiring = Wiring(output);
            QVERIFY(wiring);
            bool all = true;
            for (std::size_t k = 0; k < wiring->inputCount; ++k)
                all = all && level(l, wiring->inputs[k]);
            // A fresh copy for each gate, so that one gate's result does not become another's
            // input.
            CircuitLevels evaluated = l;
            EvaluateGate(evaluated, output);
            QCOMPARE(level(evaluated, output), !all);
        }
    }
    // JK and T are inputs that no gate drives, so they have no wiring.
    QCOMPARE(Wiring(Signal::JK), nullptr);
    QCOMPARE(Wiring(Signal::T), nullptr);
}

void TraceTest::historyRecordsEachOperation()
{
    TimingHistory history(kInitialLevels);
    const CircuitLevels high = ToggleT(kInitialLevels);
    const CircuitLevels low = ToggleT(high);
    history.record(Cause::ClockRise, high);
    history.record(Cause::ClockFall, low);

    QCOMPARE(history.columns().size(), std::size_t(3));
    const TimingColumn& first = history.columns()[0];
    QCOMPARE(first.index, std::size_t(0));
    QCOMPARE(first.cause, Cause::Start);
    QCOMPARE(first.levels, kInitialLevels);
    QCOMPARE(history.columns()[1].levels, high);
    QCOMPARE(history.columns()[2].index, std::size_t(2));
    QCOMPARE(history.columns()[2].cause, Cause::ClockFall);
    QCOMPARE(history.columns()[2].levels, low);
}

void TraceTest::historyKeepsTheLastColumns()
{
    TimingHistory history(kInitialLevels);
    QCOMPARE(history.capacity(), std::size_t(1000));
    CircuitLevels levels = kInitialLevels;
    for (int press = 1; press <= 1005; ++press) {
        levels = ToggleT(levels);
        // The cause follows T after the toggle. T starts at 0, so odd presses are rises and even
        // ones falls.
        history.record(levels.T ? Cause::ClockRise : Cause::ClockFall, levels);
    }
    QCOMPARE(history.columns().size(), std::size_t(1000));
    // Columns 0 to 5 have gone; the oldest left is the sixth press, a fall.
    QCOMPARE(history.columns().front().index, std::size_t(6));
    QCOMPARE(history.columns().front().cause, Cause::ClockFall);
    QCOMPARE(history.columns().back().index, std::size_t(1005));
    QCOMPARE(history.columns().back().levels, levels);
}

void TraceTest::historyClearStartsFromTheLatestLevels()
{
    // With room for two columns, the second record pushes out the start column. Clearing therefore
    // has to start from the last recorded levels, which differ from the initial ones in JK at
    // least.
    TimingHistory history(kInitialLevels, 2);
    const CircuitLevels set = SetPulse(kInitialLevels);
    history.record(Cause::SetPulse, set);
    history.record(Cause::InputJK, ToggleJK(set));
    QCOMPARE(history.columns().size(), std::size_t(2));

    history.clear();
    QCOMPARE(history.columns().size(), std::size_t(1));
    QCOMPARE(history.columns()[0].index, std::size_t(0));
    QCOMPARE(history.columns()[0].cause, Cause::Start);
    QCOMPARE(history.columns()[0].levels, ToggleJK(set));

    // Numbering restarts with the clear: this column is 1, not 3.
    history.record(Cause::ResetPulse, kInitialLevels);
    QCOMPARE(history.columns().back().index, std::size_t(1));
}

// These tests work on plain values, so no application object is created.
QTEST_APPLESS_MAIN(TraceTest)
#include "tst_trace.moc"
