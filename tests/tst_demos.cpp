// The demonstrations: every claim a step's sentence makes holds in the
// model, the player leads through them as a class would use it, and the
// sentences after a press say what the levels say.
#include <demos.h>
#include <gatedelay.h>
#include <operations.h>
#include <overlays.h>
#include <transition.h>

#include <QTest>

#include <string>

namespace {

// Replays the presses, one character for each button pressed, from the initial state and reads the
// levels off the resulting overlays.
CircuitLevels levelsAfter(std::string_view presses) { return TakeLevels(shownAfter(presses)); }

// The button's distance from the start of kPushButtons is its row, the form in which DemoPlayer
// takes presses and gives cues. The key must belong to a button, as the result of the lookup is
// not checked here.
std::size_t rowOfKey(char key) { return std::size_t(buttonOfKey(key) - kPushButtons.data()); }

// Gives the record's column after the presses, which holds the model's levels, those of real
// gates, and what moved the master in each.
TimingColumn columnOf(std::string_view presses) { return startAfter(presses).column; }

// A demonstration as a class walks it: the overlays and the record's column.
struct Walk {
    // What the page shows and what the record holds, two accounts of the same circuit that press()
    // moves on together.
    ShownFlags shown;
    TimingColumn column;

    explicit Walk(const Start& start)
        : shown(start.shown)
        , column(start.column)
    {
    }
    // Presses `key`, telling `player`: the column before.
    void press(char key, DemoPlayer& player)
    {
        // A copy, because the column is overwritten below while the player still needs the state
        // before the press.
        const TimingColumn before = column;
        ::press(shown, *buttonOfKey(key));
        column = columnAfter(before, std::string(1, key));
        // The overlays and the column reach their levels by separate calls and must agree. On a
        // mismatch QCOMPARE leaves press() at once, so the player is not told of that press.
        QCOMPARE(column.levels, TakeLevels(shown));
        player.pressed(rowOfKey(key), before, column);
    }
};

} // namespace

// Lets these types be columns of a test table and be fetched from it.
Q_DECLARE_METATYPE(std::string)
Q_DECLARE_METATYPE(MasterMover)

class DemosTest : public QObject {
    Q_OBJECT

private slots:
    // The checks go from the demonstrations' claims, through what moved the master and the
    // sentences about it, to the player that leads through the steps. Each builds its own state
    // from a string of presses or a fresh player, so none relies on another having run.
    void everyClaimHolds_data();
    void everyClaimHolds();
    void onesCatchingAgainstBothEdges_data();
    void onesCatchingAgainstBothEdges();
    void fallAgainstTheTableIsWhatTheFallingEdgeDoes();
    void whatMovedTheMasterIsTrueOfRealGates();
    void realGatesPassThroughWhatTheModelKeeps();
    void whatMovedTheMaster_data();
    void whatMovedTheMaster();
    void aRestartedRecordKeepsWhatMovedTheMaster();
    void masterSentenceTellsTheModelFromRealGates_data();
    void masterSentenceTellsTheModelFromRealGates();
    void outcomeSaysWhatChanged_data();
    void outcomeSaysWhatChanged();
    void playerLeadsStepByStep();
    void playerGoesOnToTheNextDemonstration();
    void playerResumesWhereItStood();
    void playerCatchesAnotherButton();
};

void DemosTest::everyClaimHolds_data()
{
    QTest::addColumn<int>("demo");
    QTest::addColumn<int>("step");
    // Walks the demonstrations themselves, so a new one or a new step is tested without a change
    // here. Steps count from 1 in the row's name and from 0 in its data.
    for (std::size_t d = 0; d < demos().size(); ++d)
        for (std::size_t s = 0; s < demos()[d].steps.size(); ++s)
            QTest::addRow("%s, step %d", demos()[d].title, int(s + 1)) << int(d) << int(s);
}

void DemosTest::everyClaimHolds()
{
    QFETCH(int, demo);
    QFETCH(int, step);
    const Demo& shown = demos()[std::size_t(demo)];
    const DemoStep& asked = shown.steps[std::size_t(step)];
    const PushButton* button = buttonOfKey(asked.key);
    // The button is dereferenced below, so a step with an unknown key has to end the test here.
    QVERIFY(button);
    for (char key : shown.start)
        QVERIFY(buttonOfKey(key));

    ShownFlags flags = shownBeforeStep(shown, std::size_t(step));
    // Taken before the press, which changes the flags in place.
    const CircuitLevels before = TakeLevels(flags);
    TraceRecorder recorder;
    const CircuitLevels after = press(flags, *button, &recorder).levels;
    // A claim is judged on the levels on both sides of the press and on the trace recorded between
    // them, so it can speak of the way as well as of the result.
    QVERIFY2(claimHolds(asked.claim, before, after, recorder.trace()), asked.instruction);

    // Where real gates pressed alike would stand elsewhere, the step says so.
    const TimingColumn column =
        columnAfter(columnOf(pressesBeforeStep(shown, std::size_t(step))), std::string(1, asked.key));
    // The record's path, by columnAfter(), must lead to the same levels as the press on the
    // overlays above.
    QCOMPARE(column.levels, after);
    // Holds in both directions: a step marked modelOnly must really part from real gates, and a
    // step that parts from them must be marked.
    QCOMPARE(!SameMemory(column.levels, column.real), asked.claim.modelOnly);
    const std::string_view instruction(asked.instruction);
    if (asked.claim.modelOnly)
        QVERIFY2(instruction.find("V tomto modelu") != std::string_view::npos &&
                     instruction.find("Skutečná hradla") != std::string_view::npos,
                 asked.instruction);
}

void DemosTest::onesCatchingAgainstBothEdges_data()
{
    QTest::addColumn<int>("demo");
    QTest::addColumn<bool>("q");
    const auto find = [](std::string_view title) {
        // Looks the demonstration up by its title, so reordering the list does no harm. A title
        // that is not found gives -1, which the test refuses before using it as an index.
        for (std::size_t d = 0; d < demos().size(); ++d)
            if (demos()[d].title == title)
                return int(d);
        return -1;
    };
    QTest::newRow("Q becomes 1") << find("Chytání jedniček") << true;
    QTest::newRow("Q becomes 0") << find("Chytání jedniček při Q = 1") << false;
}

void DemosTest::onesCatchingAgainstBothEdges()
{
    QFETCH(int, demo);
    QFETCH(bool, q);
    QVERIFY(demo >= 0);
    // J=K is 0 before the rising edge and at the falling one, yet Q changes.
    const Demo& shown = demos()[std::size_t(demo)];
    // levels[s] is the state before step s, and one more entry at the end is the state after the
    // last step; hence the loop runs to steps.size() inclusive.
    std::vector<CircuitLevels> levels;
    for (std::size_t s = 0; s <= shown.steps.size(); ++s)
        levels.push_back(TakeLevels(shownBeforeStep(shown, s)));
    // The steps that press T. Their numbers also index levels, giving the state just before each
    // clock edge.
    std::vector<std::size_t> edges;
    for (std::size_t s = 0; s < shown.steps.size(); ++s)
        if (shown.steps[s].key == 'T')
            edges.push_back(s);
    // Exactly one rise and one fall, so that edges[0] and edges[1] below are those two.
    QCOMPARE(edges.size(), std::size_t(2));
    QVERIFY(!levels[edges[0]].JK && !levels[edges[0]].T);
    QVERIFY(!levels[edges[1]].JK && levels[edges[1]].T);
    // The state with the clock still high, just before its fall: the point where the page has to
    // warn that Q will change although J=K is 0.
    const TimingColumn atFall = columnOf(pressesBeforeStep(shown, edges[1]));
    QVERIFY(fallChangesQAgainstTable(atFall.levels));
    QCOMPARE(atFall.mover, MasterMover::CaughtOne);
    QCOMPARE(atFall.realMover, MasterMover::CaughtOne);
    // Q has to start at the opposite level as well; otherwise a demonstration in which Q never
    // moved could pass.
    QCOMPARE(levels.back().Q, q);
    QCOMPARE(levels.front().Q, !q);
}

void DemosTest::fallAgainstTheTableIsWhatTheFallingEdgeDoes()
{
    // Over every sequence of up to six presses: the table is contradicted
    // exactly where a high clock with J=K at 0 falls and changes Q, to the
    // master's level; and only then is a cause named.
    int against = 0;
    // One string shared by the whole recursion; each call takes off what it added, so it always
    // spells the sequence being looked at.
    std::string presses;
    // A lambda cannot name itself, so it is handed in as self, and the written return type lets it
    // be called before its body is complete. Depths 0 to 6 over four keys make 5461 sequences.
    const auto visit = [&](auto& self, std::size_t depth) -> void {
        const TimingColumn column = columnOf(presses);
        const CircuitLevels& levels = column.levels;
        // The question makes sense only with the clock high, J=K at 0 and both output pairs
        // opposite. A pair at equal levels goes to the else branch, where nothing may be claimed.
        if (levels.T && !levels.JK && levels.Q != levels.QBar && levels.MasterTop != levels.MasterBottom) {
            // Lets the clock really fall on a copy of the levels, so the prediction is measured
            // against the model and not against a second formula.
            const CircuitLevels fallen = ToggleT(levels);
            QCOMPARE(fallChangesQAgainstTable(levels), fallen.Q != levels.Q);
            if (fallen.Q != levels.Q) {
                QCOMPARE(fallen.Q, levels.MasterTop);
                QVERIFY(!moverSentence(column).empty());
                ++against;
            }
        } else {
            QVERIFY2(!fallChangesQAgainstTable(levels), presses.c_str());
            QVERIFY2(moverSentence(column).empty(), presses.c_str());
        }
        // Checked after the body, so sequences of exactly six presses are examined too, but not
        // lengthened.
        if (depth == 6)
            return;
        for (char key : {'J', 'T', 'N', 'S'}) {
            presses.push_back(key);
            self(self, depth + 1);
            presses.pop_back();
        }
    };
    visit(visit, 0);
    // Without a single contradiction found, the comparisons above would have passed without
    // testing the case that matters.
    QVERIFY(against > 0);
}

void DemosTest::whatMovedTheMasterIsTrueOfRealGates()
{
    // Over every sequence of up to six presses, the cause each outcome names
    // is real gates' own, or the outcome says how real gates would differ.
    // Real gates never need the gates' order to leave a state.
    int named = 0, caught = 0, parted = 0;
    std::string presses;
    // Hands the column down from press to press instead of replaying the string, because the
    // outcome tested here needs the column on either side of the last press.
    const auto visit = [&](auto& self, const TimingColumn& before, std::size_t depth) -> void {
        for (char key : {'J', 'T', 'N', 'S'}) {
            presses.push_back(key);
            const TimingColumn after = columnAfter(before, std::string(1, key));
            // Only the model may name Order as a cause; for real gates it would be a wrong answer
            // after any sequence.
            QVERIFY2(after.realMover != MasterMover::Order, presses.c_str());
            const std::string outcome = pressOutcome(before, after);
            // The search heeds case, so the words are looked for both as the start of a sentence
            // and within one.
            const bool saysReal = outcome.find("Skutečná hradla") != std::string::npos ||
                                  outcome.find("skutečná hradla") != std::string::npos;
            // Where the memory of model and real gates differs, the outcome has to name both: what
            // holds in this model and what real gates would do.
            if (!SameMemory(after.levels, after.real)) {
                QVERIFY2(outcome.find("V tomto modelu") != std::string::npos && saysReal, presses.c_str());
                ++parted;
            }
            if (!moverSentence(after).empty()) {
                ++named;
                if (after.mover != after.realMover || after.mover == MasterMover::Order)
                    QVERIFY2(saysReal || after.mover == MasterMover::Order, presses.c_str());
            }
            // The words about a caught one are allowed only where that is the model's recorded
            // cause.
            if (outcome.find("zachytil jedničku") != std::string::npos) {
                QCOMPARE(after.mover, MasterMover::CaughtOne);
                ++caught;
            }
            if (depth < 6)
                self(self, after, depth + 1);
            // Takes the key off again so that the next one is tried on the same beginning.
            presses.pop_back();
        }
    };
    visit(visit, columnOf(""), 1);
    qInfo("%d outcomes name what moved the master, %d a caught one; %d part from real gates", named, caught,
          parted);
    // Both kinds must turn up, or the conditions above would never have been put to the test.
    QVERIFY(caught > 0 && parted > 0);
}

void DemosTest::realGatesPassThroughWhatTheModelKeeps()
{
    // The demonstration where the model parts from real gates: its switch
    // leaves the model at both master outputs 1; real gates, once the switch
    // opens, pass through that state and leave it. Its sentences count the
    // delays as the gate-delay simulation does.
    const Demo* shown = nullptr;
    // Set together with shown at the first step marked modelOnly. The inner loop's !shown ends the
    // search, so later marked steps are not looked at.
    std::size_t step = 0;
    for (const Demo& demo : demos())
        for (std::size_t s = 0; s < demo.steps.size() && !shown; ++s)
            if (demo.steps[s].claim.modelOnly) {
                shown = &demo;
                step = s;
            }
    QVERIFY(shown);
    const PushButton* button = buttonOfKey(shown->steps[step].key);
    // The step must press a button that works a switch, since pulses is dereferenced next to find
    // it in kSwitches.
    QVERIFY(button && button->pulses);
    const Switch& which = kSwitches[*button->pulses];
    const CircuitLevels before = TakeLevels(shownBeforeStep(*shown, step));
    const CircuitLevels model = which.operation(before, nullptr);
    // The model's switch operation ends with both master outputs at 1, the state real gates are
    // shown below to leave.
    QVERIFY(model.MasterTop && model.MasterBottom);

    // Starts from the levels settled with the switch's node given; the steps that follow are taken
    // without it, as after the switch has opened.
    CircuitLevels real = SettleGates(before, which.node).levels;
    std::size_t delays = 0, atBoth = 0;
    // Each StepGates() is one gate delay, and the loop ends at the first step that changes
    // nothing. Only steps that change a level count as delays, and atBoth counts those after which
    // both master outputs are 1; the starting state is in neither.
    for (CircuitLevels next = StepGates(real); next != real; next = StepGates(real)) {
        real = next;
        ++delays;
        atBoth += real.MasterTop && real.MasterBottom;
    }
    QVERIFY(!(real.MasterTop && real.MasterBottom));
    // The count made here by hand must equal the one the simulation reports for the same kind of
    // pulse.
    QCOMPARE(delays, (which.cause == Cause::ResetPulse ? RealResetPulse(before) : RealSetPulse(before)).delays);
    QVERIFY(atBoth > 0);

    // Czech numerals after "do" and after "na".
    const char* const kAfterDo[] = {"", "jednoho", "dvou", "tří", "čtyř"};
    // The index is the number itself, so 2 gives "dvou" after "do" and "dvě" after "na". Entry 0
    // is only a filler.
    const char* const kAfterNa[] = {"", "jedno", "dvě", "tři", "čtyři"};
    // The word lists reach to 4, so a larger count has to fail here before it is used as an index.
    QVERIFY(delays < std::size(kAfterDo) && atBoth < std::size(kAfterNa));
    const std::string instruction = shown->steps[step].instruction, conclusion = shown->conclusion;
    const std::string settles = std::string("do ") + kAfterDo[delays] + " zpoždění hradla";
    const std::string passes = std::string("na ") + kAfterNa[atBoth] + " zpoždění hradla";
    // The step's sentence gives the whole time to settle and the conclusion the time spent at 1
    // and 1. A change in the simulated gates that alters either number calls for new wording in
    // the demonstration.
    QVERIFY2(instruction.find(settles) != std::string::npos, instruction.c_str());
    QVERIFY2(conclusion.find(passes) != std::string::npos, conclusion.c_str());
}

void DemosTest::whatMovedTheMaster_data()
{
    QTest::addColumn<std::string>("presses");
    QTest::addColumn<MasterMover>("mover");
    QTest::addColumn<MasterMover>("realMover");
    // J=K starts at 1, so the first J makes it 0 and T raises the clock. The next J brings the 1
    // that the master takes, and the last J takes it away again, too late to undo it.
    QTest::newRow("a one caught on J=K") << std::string("JTJJ") << MasterMover::CaughtOne << MasterMover::CaughtOne;
    QTest::newRow("caught after the reset switch")
        << std::string("TJNJJ") << MasterMover::CaughtOne << MasterMover::CaughtOne;
    QTest::newRow("J=K pulsed again after the catch")
        << std::string("JTJJJJ") << MasterMover::CaughtOne << MasterMover::CaughtOne;
    QTest::newRow("the clock's rise with J=K at 1, then J=K 0")
        << std::string("TJ") << MasterMover::ClockRise << MasterMover::ClockRise;
    // The one row where the two causes differ: the model leaves 1 and 1 by the order of its gates
    // when J=K falls, while real gates had been set by the clock's rise.
    QTest::newRow("J=K 0 takes the model out of 1 and 1")
        << std::string("STSJ") << MasterMover::Order << MasterMover::ClockRise;
    QTest::newRow("set while the clock is high") << std::string("JTS") << MasterMover::Switch << MasterMover::Switch;
    QTest::newRow("reset while the clock is high")
        << std::string("TTJTN") << MasterMover::Switch << MasterMover::Switch;
    // Falling and rising again begins a new high phase, so the cause from the earlier one must not
    // be carried over.
    QTest::newRow("a new high clock forgets the switch")
        << std::string("TTJTNTT") << MasterMover::None << MasterMover::None;
    QTest::newRow("the clock low") << std::string("JTJJT") << MasterMover::None << MasterMover::None;
}

void DemosTest::whatMovedTheMaster()
{
    QFETCH(std::string, presses);
    QFETCH(MasterMover, mover);
    QFETCH(MasterMover, realMover);
    const TimingColumn column = columnOf(presses);
    QCOMPARE(column.mover, mover);
    QCOMPARE(column.realMover, realMover);
    // The same through a record that took the presses one at a time.
    ShownFlags shown = InitialShown();
    TimingHistory history(kInitialLevels);
    for (char key : presses) {
        // The record needs the cause as well as the levels: the same levels may come from a switch
        // or from a caught one.
        const Pressed done = press(shown, *buttonOfKey(key));
        history.record(done.cause, done.levels);
    }
    QCOMPARE(history.columns().back().mover, mover);
    const bool caught = moverSentence(column).find("zachytil") != std::string::npos;
    // A caught one is spoken of exactly when it is the cause and the coming fall would go against
    // the table. With J=K still at 1 the cause alone is not enough.
    QCOMPARE(caught, mover == MasterMover::CaughtOne && fallChangesQAgainstTable(column.levels));
}

void DemosTest::aRestartedRecordKeepsWhatMovedTheMaster()
{
    // A switch at a high clock, then the record begun again: by the presses
    // it knows the switch; cleared, it keeps it; from bare levels it says it
    // does not know. Never a caught one.
    const std::string presses = "TTJTN";
    const CircuitLevels levels = levelsAfter(presses);
    // Makes sure that the state is one for which a cause has to be named, so the sentences below
    // cannot be empty for another reason.
    QVERIFY(fallChangesQAgainstTable(levels));
    QCOMPARE(columnOf(presses).mover, MasterMover::Switch);

    // Begun just before the switch, so that the press on N is an entry of this record and clear()
    // has a cause to keep.
    TimingHistory history(columnOf("TTJT"));
    history.record(Cause::ResetPulse, levels);
    history.clear();
    // Clearing leaves the present state as the single column, not an empty record, so back() stays
    // valid.
    QCOMPARE(history.columns().size(), std::size_t(1));
    QCOMPARE(history.columns().back().mover, MasterMover::Switch);

    // Levels alone do not tell how they came about, so the cause has to be Unknown and not a
    // guess.
    const TimingHistory bare(levels);
    QCOMPARE(bare.columns().back().mover, MasterMover::Unknown);
    for (const TimingColumn& column : {columnOf(presses), history.columns().back(), bare.columns().back()}) {
        const std::string sentence = moverSentence(column);
        QVERIFY(!sentence.empty());
        QVERIFY2(sentence.find("zachytil") == std::string::npos, sentence.c_str());
    }
    // With an unknown cause the sentence has to admit it; the word looked for is Czech for "does
    // not know".
    QVERIFY(moverSentence(bare.columns().back()).find("neví") != std::string::npos);
}

void DemosTest::masterSentenceTellsTheModelFromRealGates_data()
{
    QTest::addColumn<std::string>("presses");
    // Parts of the sentence that must appear, each searched for on its own, so the wording between
    // them may change freely.
    QTest::addColumn<QStringList>("says");
    QTest::addColumn<QStringList>("neverSays");
    QTest::newRow("toggled at the rise") << std::string("T") << QStringList{"Po sestupné hraně hodin bude Q = 1."}
                                         << QStringList{"Skutečná", "skutečná", "zachytil"};
    QTest::newRow("a caught one") << std::string("JTJJ") << QStringList{"bude Q = 1.", "Master zachytil jedničku"}
                                  << QStringList{"Skutečná", "skutečná"};
    // The reset switch at a high clock with J=K at 1: the model is left at
    // 1 and 1, which real gates leave at once for 1 and 0.
    QTest::newRow("both master outputs at 1")
        << std::string("TN")
        << QStringList{"Oba výstupy masteru jsou v log. 1.", "do 0 horní výstup a Q bude 0.",
                       "Skutečná hradla by po T↓ měla Q = 1.", "měla na výstupech masteru 1 a 0 a Q = 0."}
        << QStringList{"zachytil"};
    QTest::newRow("the clock low") << std::string("") << QStringList{"Při T = 0 je master odpojen"}
                                   << QStringList{"Skutečná", "skutečná"};
}

void DemosTest::masterSentenceTellsTheModelFromRealGates()
{
    QFETCH(std::string, presses);
    QFETCH(QStringList, says);
    QFETCH(QStringList, neverSays);
    const QString sentence = QString::fromStdString(masterSentence(columnOf(presses)));
    // On failure the whole sentence is printed, which shows what was said in place of the missing
    // part.
    for (const QString& part : says)
        QVERIFY2(sentence.contains(part), qPrintable(sentence));
    for (const QString& part : neverSays)
        QVERIFY2(!sentence.contains(part), qPrintable(sentence));
}

void DemosTest::outcomeSaysWhatChanged_data()
{
    QTest::addColumn<std::string>("before");
    QTest::addColumn<char>("key");
    QTest::addColumn<QStringList>("says");
    QTest::addColumn<QStringList>("neverSays");
    // Names the levels as well as the lack of change, so a sentence with the two outputs swapped
    // would fail.
    const QString masterStays = QStringLiteral("Master se nezměnil: horní výstup 0, dolní 1.");
    QTest::newRow("J=K at T = 0") << std::string() << 'J' << QStringList{masterStays, "Q zůstalo 0."}
                                  << QStringList{"zachytil", "není ustálený"};
    QTest::newRow("T rises") << std::string() << 'T'
                             << QStringList{"Master se změnil: horní výstup 1, dolní 0.", "Q zůstalo 0."}
                             << QStringList{"zachytil"};
    QTest::newRow("T falls") << std::string("T") << 'T' << QStringList{"Master se nezměnil", "Q se změnilo na 1."}
                             << QStringList{"zachytil"};
    // The master took the 1 on the press before this one. This J only returns J=K to 0, so the
    // master does not change, yet only now does the coming fall go against the table and the catch
    // is told.
    QTest::newRow("a one caught") << std::string("JTJ") << 'J'
                                  << QStringList{"Master se nezměnil", "Master zachytil jedničku",
                                                 "Při T↓ se Q změní na 1"}
                                  << QStringList{"není ustálený", "Skutečná hradla"};
    QTest::newRow("the rising edge, then J=K 0")
        << std::string("T") << 'J' << QStringList{"Master se překlopil už při náběžné hraně"}
        << QStringList{"zachytil", "Skutečná hradla"};
    QTest::newRow("the model's order out of 1 and 1")
        << std::string("STS") << 'J'
        << QStringList{"V tomto modelu master opustil stav 1 a 1",
                       "Skutečná hradla by master takto nastavila už při náběžné hraně hodin."}
        << QStringList{"zachytil"};
    // The master does change here, but J=K is still 1 after the press. A fall would toggle Q as
    // the table says, so nothing counts as caught yet.
    QTest::newRow("a one caught at Q = 1") << std::string("TTJT") << 'J'
                                           << QStringList{"Master se změnil: horní výstup 0, dolní 1."}
                                           << QStringList{"zachytil"};
    // Same start as the row above and the same new master levels, but by the reset switch: the
    // sentence has to blame the switch.
    QTest::newRow("a switch at T = 1 is no caught one")
        << std::string("TTJT") << 'N'
        << QStringList{"Master se změnil: horní výstup 0, dolní 1.", "Spínač změnil master: při T↓ se Q změní na 0"}
        << QStringList{"zachytil"};
    QTest::newRow("both master outputs at 1")
        << std::string("T") << 'N'
        << QStringList{"Master se změnil: horní výstup 1, dolní 1.", "není ustálený",
                       "skutečná hradla, která se přepínají všechna zároveň, by po stejných stiscích měla na "
                       "výstupech masteru 1 a 0 a Q = 0."}
        << QStringList{"zachytil"};
}

void DemosTest::outcomeSaysWhatChanged()
{
    QFETCH(std::string, before);
    QFETCH(char, key);
    QFETCH(QStringList, says);
    QFETCH(QStringList, neverSays);
    const TimingColumn from = columnOf(before);
    const TimingColumn to = columnAfter(from, std::string(1, key));
    // Going on from a column by one key must give the same levels as replaying the whole string
    // from the beginning.
    QCOMPARE(to.levels, levelsAfter(before + key));
    const QString outcome = QString::fromStdString(pressOutcome(from, to));
    for (const QString& part : says)
        QVERIFY2(outcome.contains(part), qPrintable(outcome));
    for (const QString& part : neverSays)
        QVERIFY2(!outcome.contains(part), qPrintable(outcome));
}

void DemosTest::playerLeadsStepByStep()
{
    DemoPlayer player;
    QVERIFY(!player.running());
    const Demo& demo = demos()[0];
    // The walk takes its overlays and column from the Start that the player returns, so both begin
    // at the same state.
    Walk walk(player.start(0));
    QCOMPARE(walk.shown, shownAfter(demo.start));
    // A reference, so that each view below is asked with the levels after the latest press.
    const ShownFlags& shown = walk.shown;

    for (std::size_t s = 0; s < demo.steps.size(); ++s) {
        DemoView view = player.view(TakeLevels(shown));
        QCOMPARE(view.progress, "Krok " + std::to_string(s + 1) + " z " + std::to_string(demo.steps.size()));
        QCOMPARE(view.instruction, std::string(demo.steps[s].instruction));
        QCOMPARE(view.cue, std::optional(rowOfKey(demo.steps[s].key)));
        // Next stays shut until the awaited press is made, and on the first step there is nothing
        // to go back to.
        QVERIFY(!view.canNext);
        QCOMPARE(view.canBack, s > 0);
        QVERIFY(view.outcome.empty());
        // Next does nothing before the press.
        player.next();
        QCOMPARE(player.view(TakeLevels(shown)).progress, view.progress);

        const TimingColumn before = walk.column;
        // Presses the button the cue points at, not the step's key directly, so a wrong cue would
        // lead the walk astray. The cue is known to be set from the comparison above.
        walk.press(kPushButtons[*view.cue].key, player);
        view = player.view(TakeLevels(shown));
        QCOMPARE(view.outcome, pressOutcome(before, walk.column));
        QVERIFY(!view.cue);
        // After the right press the cue is gone and both ways are open, even on the first step,
        // where Back now undoes the press.
        QVERIFY(view.canNext && view.canBack);
        player.next();
    }
    DemoView end = player.view(TakeLevels(shown));
    QVERIFY(end.finished);
    QCOMPARE(end.instruction, std::string(demo.conclusion));
    QVERIFY(!end.cue && end.canBack);
    QVERIFY(end.canNext); // on to the next demonstration

    // Back from the end returns to the last step's start, then step by step.
    std::optional<Start> back = player.back();
    QVERIFY(back);
    // The Start that back() returns must match a replay of the demonstration up to that step; its
    // column has to agree with its overlays too.
    QCOMPARE(back->shown, shownBeforeStep(demo, demo.steps.size() - 1));
    QCOMPARE(back->column.levels, TakeLevels(back->shown));
    back = player.back();
    QCOMPARE(back->shown, shownBeforeStep(demo, demo.steps.size() - 2));
    // Goes back until the player returns nothing, which must happen at the first step; the loop
    // needs no body because the call itself does the moving.
    while (player.back()) {
    }
    QCOMPARE(player.view(kInitialLevels).progress, "Krok 1 z " + std::to_string(demo.steps.size()));
}

void DemosTest::playerGoesOnToTheNextDemonstration()
{
    // Each demonstration's Next at its end starts the one after; the last's
    // leads nowhere.
    DemoPlayer player;
    // One player and one walk go through all the demonstrations, so anything left over from one
    // would show in the next.
    Walk walk(player.start(0));
    for (std::size_t d = 0; d < demos().size(); ++d) {
        QCOMPARE(player.demoIndex(), d);
        for (const DemoStep& step : demos()[d].steps) {
            walk.press(step.key, player);
            // Between steps, and from the last step to the conclusion, next() returns no Start:
            // the circuit stays as the presses left it.
            QVERIFY(!player.next());
        }
        const DemoView end = player.view(TakeLevels(walk.shown));
        QVERIFY(end.finished);
        // Next is open at the end of each demonstration but the last. With three of them, the ends
        // at index 0 and 1 would lead on and the one at 2 would not.
        QCOMPARE(end.canNext, d + 1 < demos().size());
        const std::optional<Start> next = player.next();
        QCOMPARE(next.has_value(), d + 1 < demos().size());
        if (next) {
            QCOMPARE(next->shown, shownAfter(demos()[d + 1].start));
            // The next demonstration has its own starting state, so the walk is replaced and not
            // continued.
            walk = Walk(*next);
        }
    }
}

void DemosTest::playerResumesWhereItStood()
{
    // Presses it did not follow take it back to the step's start; none, and
    // it stays.
    DemoPlayer player;
    Walk walk(player.start(0));
    // Not const, unlike in the step-by-step test, because a press is made on it below without the
    // player being told.
    ShownFlags& shown = walk.shown;
    // An empty result means that the circuit stands where the player left it and nothing has to be
    // reset.
    QVERIFY(!player.resume(TakeLevels(shown)));
    walk.press('J', player);
    QVERIFY(!player.resume(TakeLevels(shown))); // where its own press led
    press(shown, kPushButtons[rowOfKey('T')]); // not followed
    // The levels no longer match those after the press it was told of, so the player hands back a
    // Start for the page to restore.
    const std::optional<Start> resumed = player.resume(TakeLevels(shown));
    QVERIFY(resumed);
    QCOMPARE(resumed->shown, shownBeforeStep(demos()[0], 0));
    // The press made before the interruption is dropped as well: the step waits for its button
    // again.
    QVERIFY(player.view(kInitialLevels).cue);
}

void DemosTest::playerCatchesAnotherButton()
{
    DemoPlayer player;
    Walk walk(player.start(1)); // the falling edge: T is awaited
    const std::size_t other = rowOfKey('J');
    // Makes sure that J is really the wrong button here; if it were awaited, the rest would test
    // the ordinary path.
    QVERIFY(player.view(TakeLevels(walk.shown)).cue != std::optional(other));
    walk.press('J', player);
    const DemoView view = player.view(TakeLevels(walk.shown));
    // After a wrong press only Back is open. There is no cue either, since pressing the awaited
    // button from this state would not show what the step describes.
    QVERIFY(!view.canNext && view.canBack && !view.cue);
    // The outcome has to name the Back button, the only way on from here.
    QVERIFY(view.outcome.find("Zpět") != std::string::npos);
    // Back is the step's own start again, and the press is awaited anew.
    const std::optional<Start> back = player.back();
    QVERIFY(back);
    QCOMPARE(back->shown, shownBeforeStep(demos()[1], 0));
    QCOMPARE(player.view(kInitialLevels).cue, std::optional(rowOfKey('T')));
}

// Stands after the class and its members; the generated moc file has to be included from here
// because the class is declared in this source and not in a header.
QTEST_APPLESS_MAIN(DemosTest)
#include "tst_demos.moc"
