// What a student reads goes by the names a textbook gives: no sentence,
// trace, description, row or page the core writes carries the program's own
// names of its signals and elements, and a worksheet's task page does not
// say how to see its answers. A count takes the form its language gives
// that number, on the desktop and on the page alike.
#include "levelsnotation.h"
#include "reachable.h"

#include <jk.h>
#include <language.h>

#include <demos.h>
#include <gates.h>
#include <listening.h>
#include <race.h>
#include <timing.h>
#include <transition.h>
#include <wording.h>
#include <worksheet.h>

#include <operations.h>
#include <trace.h>

#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <cstring>
#include <set>

Q_DECLARE_METATYPE(TimingColumn)

namespace {

// The record's fields and the elements that draw them, as the code has them.
const QRegularExpression kCodeName(QStringLiteral(
    "\\b(?:MasterTop|MasterBottom|MasterInTop|MasterInBottom|SlaveInTop|SlaveInBottom|TBar|QBar|Image\\d+)\\b"));

struct Press {
    char key;
    CircuitLevels (*operation)(CircuitLevels, EvaluationObserver*);
};
constexpr Press kPresses[] = {{'J', ToggleJK}, {'T', ToggleT}, {'N', ResetPulse}, {'S', SetPulse}};

Cause causeOf(char key, const CircuitLevels& before)
{
    switch (key) {
    case 'J': return Cause::InputJK;
    case 'T': return before.T ? Cause::ClockFall : Cause::ClockRise;
    case 'N': return Cause::ResetPulse;
    default: return Cause::SetPulse;
    }
}

QString text(const std::string& written) { return QString::fromStdString(written); }

// Everything the core says of the circuit at `now`: the sentences, each
// gate's name and inputs as the drawing's tooltips and a screen reader give
// them, each signal's name.
QStringList textsAt(const TimingColumn& now)
{
    const CircuitLevels& levels = now.levels;
    QStringList texts{text(verdictOf(levels)),         text(traceVerdict(now)),
                      text(masterSentence(now)),       text(moverSentence(now)),
                      text(realGatesSentence(now)),    text(nextCycleSentence(levels)),
                      text(levelsLine(levels)),        text(listenerSentence(levels))};
    for (const Gate& gate : kGates) {
        const std::string inputs = gateInputs(gate.wiring->output, levels);
        texts << text(nameOf(gate)) << text(inputs) << text(spokenText(inputs))
              << text(spokenGateName(gate, level(levels, gate.wiring->output)));
    }
    for (std::size_t s = 0; s < kSignalCount; ++s) {
        const Symbol symbol = symbolOf(Signal(s));
        texts << text(labelOf(Signal(s))) << text(symbol.text + symbol.subscript);
    }
    return texts;
}

// What the core says of a press from `before`: its outcome, its trace step
// by step, the timing diagram's column, names and file.
QStringList textsOfPress(const TimingColumn& before, const Press& press)
{
    const Cause cause = causeOf(press.key, before.levels);
    TraceRecorder recorder;
    press.operation(before.levels, &recorder);
    const Trace& trace = recorder.trace();
    const TimingColumn after = columnAfter(before, std::string_view(&press.key, 1));

    QStringList texts{text(pressOutcome(before, after)), text(pressResult(cause, after.levels)),
                      text(traceHeading(cause, trace)), text(traceStart(cause, trace))};
    if (trace.held)
        texts << text(heldSentence(*trace.held));
    for (const TraceStep& step : trace.steps)
        texts << text(evaluationInputs(step.evaluation));

    TimingHistory history(before);
    history.record(cause, after.levels);
    for (bool edge : {false, true})
        texts << text(columnDescription(after, edge)) << text(timingChartDescription(history, edge))
              << text(timingChartSvg(history, kClassicLevels, edge)) << text(timingNamesSvg(edge))
              << text(timingDiagramSvg(history, kClassicLevels, TimingGeometry::kPageNamesWidth, edge))
              << text(timingCsv(history, kTimingRows, edge));
    return texts;
}

// The language as the page's script sets it.
bool pageSpeaks(const QString& language)
{
    const QByteArray line = "languages\n" + language.toUtf8();
    char* input = jk_input(int(line.size()) + 1);
    std::memcpy(input, line.constData(), std::size_t(line.size()) + 1);
    return !QByteArray(jk_act()).contains("\"error\"");
}

// The word a count of gate delays takes: Slovak has one for 1, one for 2 to
// 4 and one for more; English one for 1 and one for more.
QString delaysWord(const QString& language, int n)
{
    if (language == QLatin1String("en"))
        return n == 1 ? QStringLiteral("delay") : QStringLiteral("delays");
    static const char* const kSlovak[] = {"oneskorenie", "oneskorenia", "oneskorenia", "oneskorenia", "oneskorení"};
    return QString::fromUtf8(kSlovak[std::min(n, 5) - 1]);
}

// The first text with a code name in it, or an empty one.
QString firstWithACodeName(const QStringList& texts)
{
    for (const QString& t : texts)
        if (kCodeName.match(t).hasMatch())
            return t;
    return {};
}

} // namespace

class WordingTest : public QObject {
    Q_OBJECT

private slots:
    void noCodeNameReachesAStudent_data();
    void noCodeNameReachesAStudent();
    void demonstrationsUseNoCodeName();
    void masterOutputsHaveTheirTextbookSymbols();
    void worksheetCheckIsOnTheKeyOnly_data();
    void worksheetCheckIsOnTheKeyOnly();
    void countsTakeTheirForm_data();
    void countsTakeTheirForm();
    void cleanup() { installLanguage(QStringLiteral("cs")); }
};

void WordingTest::noCodeNameReachesAStudent_data()
{
    QTest::addColumn<TimingColumn>("now");
    // Each reachable record as the presses of its shortest way leave it, so
    // that the record knows what moved the master.
    static constexpr char kKeys[] = {'J', 'T', 'N', 'S'};
    for (const Reached& reached : reachableWays()) {
        std::string presses;
        for (std::size_t op : reached.path)
            presses += kKeys[op];
        QTest::newRow(notation(reached.levels).constData()) << startAfter(presses).column;
    }
    // A record begun with the clock high, which does not know, and levels
    // where every gate disagrees with its inputs.
    QTest::newRow("begun at a caught one") << StartColumn(startAfter("TTJTJJ").column.levels);
    QTest::newRow("every gate wrong") << StartColumn(levels("0 0 0 0 0 0 0 0 0 0 0"));
}

void WordingTest::noCodeNameReachesAStudent()
{
    QFETCH(TimingColumn, now);
    QStringList texts = textsAt(now);
    for (const Press& press : kPresses)
        texts << textsOfPress(now, press);
    const QString named = firstWithACodeName(texts);
    QVERIFY2(named.isEmpty(), qPrintable(named));
}

void WordingTest::demonstrationsUseNoCodeName()
{
    QStringList texts;
    for (const Demo& demo : demos()) {
        texts << QString::fromUtf8(demo.title) << QString::fromUtf8(demo.intro)
              << QString::fromUtf8(demo.conclusion);
        for (const DemoStep& step : demo.steps)
            texts << QString::fromUtf8(step.instruction);
    }
    const QString named = firstWithACodeName(texts);
    QVERIFY2(named.isEmpty(), qPrintable(named));
}

// The timing diagram writes the master's outputs as Q_M and Q̄_M, its file
// and its descriptions in words.
void WordingTest::masterOutputsHaveTheirTextbookSymbols()
{
    QCOMPARE(text(symbolOf(Signal::MasterTop).text), QStringLiteral("Q"));
    QCOMPARE(text(symbolOf(Signal::MasterBottom).text), QStringLiteral("Q̄"));
    for (Signal master : {Signal::MasterTop, Signal::MasterBottom})
        QCOMPARE(text(symbolOf(master).subscript), QStringLiteral("M"));
    QCOMPARE(text(labelOf(Signal::MasterBottom)), QStringLiteral("dolní výstup masteru"));
    QCOMPARE(text(labelOf(Signal::MasterInTop)), QStringLiteral("horní vstupní hradlo masteru"));
    const TimingHistory history(kInitialLevels);
    QCOMPARE(text(timingCsv(history)).section(QStringLiteral("\r\n"), 0, 0),
             QStringLiteral("index,cause,J=K,T,horní výstup masteru,dolní výstup masteru,Q,Q̄"));
    // The subscript stands after its letter, lowered and smaller.
    const std::string names = timingNamesSvg();
    QVERIFY2(names.find(">Q\u0304</text><text x=\"18\" y=\"") != std::string::npos, names.c_str());
    QVERIFY2(names.find("font-size=\"8\" dominant-baseline=\"middle\">M</text>") != std::string::npos, names.c_str());
}

void WordingTest::worksheetCheckIsOnTheKeyOnly_data()
{
    QTest::addColumn<std::uint32_t>("seed");
    QTest::newRow("seed 1") << 1u;
    QTest::newRow("seed 12") << 12u;
    QTest::newRow("seed 777") << 777u;
}

void WordingTest::worksheetCheckIsOnTheKeyOnly()
{
    QFETCH(std::uint32_t, seed);
    const Worksheet sheet = makeWorksheet(seed);
    const std::string check = "jk-klopny-obvod --worksheet " + std::to_string(seed);
    const QString task = text(worksheetSvg(sheet, false, check, "JK Sans"));
    const QString key = text(worksheetSvg(sheet, true, check, "JK Sans"));
    QVERIFY(!task.contains(QString::fromStdString(check)));
    QVERIFY(!task.contains(QStringLiteral("Kontrola")));
    QVERIFY(key.contains(QStringLiteral("Kontrola v programu: ") + QString::fromStdString(check)));
    QVERIFY(task.contains(QStringLiteral("Strana 1 ze 2")));
    QVERIFY(key.contains(QStringLiteral("Strana 2 ze 2")));
    for (const QString& page : {task, key}) {
        const QRegularExpressionMatch named = kCodeName.match(page);
        QVERIFY2(!named.hasMatch(), qPrintable(named.captured()));
    }
}

void WordingTest::countsTakeTheirForm_data()
{
    QTest::addColumn<bool>("page");
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("pulse");
    QTest::addColumn<QString>("said"); // the pulse's first sentence
    static const struct {
        const char* language;
        int pulse;
        const char* said;
    } kRows[] = {
        {"sk", 1, "Impulz hodín na 1 oneskorenie hradla: T = 1."},
        {"sk", 2, "Impulz hodín na 2 oneskorenia hradla: T = 1."},
        {"sk", 4, "Impulz hodín na 4 oneskorenia hradla: T = 1."},
        {"sk", 5, "Impulz hodín na 5 oneskorení hradla: T = 1."},
        {"sk", 16, "Impulz hodín na 16 oneskorení hradla: T = 1."},
        {"en", 1, "A clock pulse of 1 gate delay: T = 1."},
        {"en", 2, "A clock pulse of 2 gate delays: T = 1."},
        {"en", 4, "A clock pulse of 4 gate delays: T = 1."},
        {"en", 5, "A clock pulse of 5 gate delays: T = 1."},
        {"en", 16, "A clock pulse of 16 gate delays: T = 1."},
    };
    for (const bool page : {false, true})
        for (const auto& row : kRows)
            QTest::addRow("%s, %s, %d", page ? "page" : "desktop", row.language, row.pulse)
                << page << QString::fromLatin1(row.language) << row.pulse << QString::fromUtf8(row.said);
}

// A clock pulse with J=K = 1 and then T held, step by step until both
// sides rest: every count the race says, of the pulse, the loop, the
// period, the delays to rest and to the flip-flop's rest, has its form.
void WordingTest::countsTakeTheirForm()
{
    QFETCH(bool, page);
    QFETCH(QString, language);
    QFETCH(int, pulse);
    QFETCH(QString, said);
    QVERIFY(page ? pageSpeaks(language) : installLanguage(language));

    RaceSimulation race;
    QVERIFY(race.latch().JK);
    race.pulse(pulse);
    QStringList texts{text(race.news())};
    QVERIFY2(texts.front().startsWith(said + QLatin1Char(' ')), qPrintable(texts.front()));
    const auto stepToRest = [&] {
        for (int i = 0; i < 64 && race.running(); ++i) {
            race.step();
            texts << text(race.news()) << text(race.stepSaid());
        }
    };
    stepToRest();
    QVERIFY(!race.running());
    race.press(Signal::T);
    texts << text(race.news());
    for (int i = 0; i < 8; ++i) {
        race.step();
        texts << text(race.stepSaid());
    }
    race.press(Signal::T);
    texts << text(race.news());
    stepToRest();

    const QRegularExpression count(language == QLatin1String("en")
                                       ? QStringLiteral("(\\d+) gate (delays?)\\b")
                                       : QStringLiteral("(\\d+) (oneskoreni[ea]|oneskorení) hradla"));
    std::set<int> counts;
    for (const QString& t : std::as_const(texts))
        for (const QRegularExpressionMatch& m : count.globalMatch(t)) {
            const int n = m.captured(1).toInt();
            QVERIFY2(m.captured(2) == delaysWord(language, n), qPrintable(t));
            counts.insert(n);
        }
    // The pulse, the latch's loop of 2 and the flip-flop's rest at least.
    QVERIFY2(counts.size() >= 3, qPrintable(texts.join(QLatin1Char('\n'))));
}

QTEST_MAIN(WordingTest)
#include "tst_wording.moc"
