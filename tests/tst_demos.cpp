// The demonstrations: every claim a step's sentence makes holds in the
// model, the player leads through them as a class would use it, and the
// sentences after a press say what the levels say.
#include <demos.h>
#include <operations.h>
#include <overlays.h>

#include <QTest>

#include <string>

namespace {

CircuitLevels levelsAfter(std::string_view presses) { return TakeLevels(shownAfter(presses)); }

std::size_t rowOfKey(char key) { return std::size_t(buttonOfKey(key) - kPushButtons.data()); }

} // namespace

Q_DECLARE_METATYPE(std::string)

class DemosTest : public QObject {
    Q_OBJECT

private slots:
    void everyClaimHolds_data();
    void everyClaimHolds();
    void onesCatchingAgainstBothEdges_data();
    void onesCatchingAgainstBothEdges();
    void caughtOneIsWhatTheFallingEdgeDoes();
    void whatSetTheMasterIsLookedUpInTheRecord_data();
    void whatSetTheMasterIsLookedUpInTheRecord();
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
    QVERIFY(button);
    for (char key : shown.start)
        QVERIFY(buttonOfKey(key));

    ShownFlags flags = shownBeforeStep(shown, std::size_t(step));
    const CircuitLevels before = TakeLevels(flags);
    TraceRecorder recorder;
    const CircuitLevels after = press(flags, *button, &recorder).levels;
    QVERIFY2(claimHolds(asked.claim, before, after, recorder.trace()), asked.instruction);
}

void DemosTest::onesCatchingAgainstBothEdges_data()
{
    QTest::addColumn<int>("demo");
    QTest::addColumn<bool>("q");
    const auto find = [](std::string_view title) {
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
    std::vector<CircuitLevels> levels;
    for (std::size_t s = 0; s <= shown.steps.size(); ++s)
        levels.push_back(TakeLevels(shownBeforeStep(shown, s)));
    std::vector<std::size_t> edges;
    for (std::size_t s = 0; s < shown.steps.size(); ++s)
        if (shown.steps[s].key == 'T')
            edges.push_back(s);
    QCOMPARE(edges.size(), std::size_t(2));
    QVERIFY(!levels[edges[0]].JK && !levels[edges[0]].T);
    QVERIFY(!levels[edges[1]].JK && levels[edges[1]].T);
    QVERIFY(caughtOne(levels[edges[1]]));
    QCOMPARE(levels.back().Q, q);
    QCOMPARE(levels.front().Q, !q);
}

void DemosTest::caughtOneIsWhatTheFallingEdgeDoes()
{
    // Over every sequence of up to six presses: a caught one is exactly a
    // high clock with J=K at 0 whose fall changes Q, to the master's level.
    int caught = 0;
    std::string presses;
    const auto visit = [&](auto& self, std::size_t depth) -> void {
        const CircuitLevels levels = levelsAfter(presses);
        if (levels.T && !levels.JK && levels.Q != levels.QBar && levels.MasterTop != levels.MasterBottom) {
            const CircuitLevels fallen = ToggleT(levels);
            QCOMPARE(caughtOne(levels), fallen.Q != levels.Q);
            if (caughtOne(levels)) {
                QCOMPARE(fallen.Q, levels.MasterTop);
                QVERIFY(!caughtSentence(levels).empty());
                ++caught;
            }
        } else {
            QVERIFY2(!caughtOne(levels), presses.c_str());
        }
        if (depth == 6)
            return;
        for (char key : {'J', 'T', 'N', 'S'}) {
            presses.push_back(key);
            self(self, depth + 1);
            presses.pop_back();
        }
    };
    visit(visit, 0);
    QVERIFY(caught > 0);
}

void DemosTest::whatSetTheMasterIsLookedUpInTheRecord_data()
{
    QTest::addColumn<std::string>("presses");
    QTest::addColumn<bool>("bySwitch");
    QTest::newRow("a one caught on J=K") << std::string("JTJJ") << false;
    QTest::newRow("the clock's rise with J=K at 1, then J=K 0") << std::string("TJ") << false;
    QTest::newRow("reset while the clock is high") << std::string("TTJTN") << true;
    QTest::newRow("J=K pressed twice since the switch") << std::string("TTJTNJJ") << true;
    QTest::newRow("a new high clock forgets the switch") << std::string("TTJTNTT") << false;
}

void DemosTest::whatSetTheMasterIsLookedUpInTheRecord()
{
    QFETCH(std::string, presses);
    QFETCH(bool, bySwitch);
    ShownFlags shown = InitialShown();
    TimingHistory history(kInitialLevels);
    for (char key : presses) {
        const Pressed done = press(shown, *buttonOfKey(key));
        history.record(done.cause, done.levels);
    }
    QCOMPARE(masterSetBySwitch(history), bySwitch);
    // The outcome of a last press that left the master as it was says so too.
    const CircuitLevels before = levelsAfter(presses.substr(0, presses.size() - 1));
    const QString outcome = QString::fromStdString(pressOutcome(before, TakeLevels(shown), bySwitch));
    if (caughtOne(TakeLevels(shown)))
        QCOMPARE(outcome.contains(QStringLiteral("Spínač změnil master")), bySwitch);
}

void DemosTest::outcomeSaysWhatChanged_data()
{
    QTest::addColumn<std::string>("before");
    QTest::addColumn<char>("key");
    QTest::addColumn<QStringList>("says");
    QTest::addColumn<QStringList>("neverSays");
    const QString masterStays = QStringLiteral("Master se nezměnil: horní výstup 0, dolní 1.");
    QTest::newRow("J=K at T = 0") << std::string() << 'J' << QStringList{masterStays, "Q zůstalo 0."}
                                  << QStringList{"zachytil", "není ustálený"};
    QTest::newRow("T rises") << std::string() << 'T'
                             << QStringList{"Master se změnil: horní výstup 1, dolní 0.", "Q zůstalo 0."}
                             << QStringList{"zachytil"};
    QTest::newRow("T falls") << std::string("T") << 'T' << QStringList{"Master se nezměnil", "Q se změnilo na 1."}
                             << QStringList{"zachytil"};
    QTest::newRow("a one caught") << std::string("JTJ") << 'J'
                                  << QStringList{"Master se nezměnil",
                                                 "Master zachytil jedničku: při T↓ se Q změní na 1"}
                                  << QStringList{"není ustálený"};
    QTest::newRow("a one caught at Q = 1") << std::string("TTJT") << 'J'
                                           << QStringList{"Master se změnil: horní výstup 0, dolní 1."}
                                           << QStringList{"zachytil"};
    QTest::newRow("a switch at T = 1 is no caught one")
        << std::string("TTJT") << 'N'
        << QStringList{"Master se změnil: horní výstup 0, dolní 1.", "Spínač změnil master: při T↓ se Q změní na 0"}
        << QStringList{"zachytil"};
    QTest::newRow("both master outputs at 1")
        << std::string("T") << 'N' << QStringList{"Master se změnil: horní výstup 1, dolní 1.", "není ustálený"}
        << QStringList{"zachytil"};
}

void DemosTest::outcomeSaysWhatChanged()
{
    QFETCH(std::string, before);
    QFETCH(char, key);
    QFETCH(QStringList, says);
    QFETCH(QStringList, neverSays);
    const CircuitLevels from = levelsAfter(before);
    const CircuitLevels to = levelsAfter(before + key);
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
    ShownFlags shown = player.start(0);
    QCOMPARE(shown, shownAfter(demo.start));

    for (std::size_t s = 0; s < demo.steps.size(); ++s) {
        DemoView view = player.view(TakeLevels(shown));
        QCOMPARE(view.progress, "Krok " + std::to_string(s + 1) + " z " + std::to_string(demo.steps.size()));
        QCOMPARE(view.instruction, std::string(demo.steps[s].instruction));
        QCOMPARE(view.cue, std::optional(rowOfKey(demo.steps[s].key)));
        QVERIFY(!view.canNext);
        QCOMPARE(view.canBack, s > 0);
        QVERIFY(view.outcome.empty());
        // Next does nothing before the press.
        player.next();
        QCOMPARE(player.view(TakeLevels(shown)).progress, view.progress);

        const CircuitLevels before = TakeLevels(shown);
        press(shown, kPushButtons[*view.cue]);
        player.pressed(*view.cue, before, TakeLevels(shown));
        view = player.view(TakeLevels(shown));
        QCOMPARE(view.outcome, pressOutcome(before, TakeLevels(shown)));
        QVERIFY(!view.cue);
        QVERIFY(view.canNext && view.canBack);
        player.next();
    }
    DemoView end = player.view(TakeLevels(shown));
    QVERIFY(end.finished);
    QCOMPARE(end.instruction, std::string(demo.conclusion));
    QVERIFY(!end.cue && end.canBack);
    QVERIFY(end.canNext); // on to the next demonstration

    // Back from the end returns to the last step's start, then step by step.
    std::optional<ShownFlags> back = player.back();
    QVERIFY(back);
    QCOMPARE(*back, shownBeforeStep(demo, demo.steps.size() - 1));
    back = player.back();
    QCOMPARE(*back, shownBeforeStep(demo, demo.steps.size() - 2));
    while (player.back()) {
    }
    QCOMPARE(player.view(kInitialLevels).progress, "Krok 1 z " + std::to_string(demo.steps.size()));
}

void DemosTest::playerGoesOnToTheNextDemonstration()
{
    // Each demonstration's Next at its end starts the one after; the last's
    // leads nowhere.
    DemoPlayer player;
    ShownFlags shown = player.start(0);
    for (std::size_t d = 0; d < demos().size(); ++d) {
        QCOMPARE(player.demoIndex(), d);
        for (const DemoStep& step : demos()[d].steps) {
            const CircuitLevels before = TakeLevels(shown);
            press(shown, *buttonOfKey(step.key));
            player.pressed(rowOfKey(step.key), before, TakeLevels(shown));
            QVERIFY(!player.next());
        }
        const DemoView end = player.view(TakeLevels(shown));
        QVERIFY(end.finished);
        QCOMPARE(end.canNext, d + 1 < demos().size());
        const std::optional<ShownFlags> next = player.next();
        QCOMPARE(next.has_value(), d + 1 < demos().size());
        if (next) {
            QCOMPARE(*next, shownAfter(demos()[d + 1].start));
            shown = *next;
        }
    }
}

void DemosTest::playerResumesWhereItStood()
{
    // Presses it did not follow take it back to the step's start; none, and
    // it stays.
    DemoPlayer player;
    ShownFlags shown = player.start(0);
    QVERIFY(!player.resume(TakeLevels(shown)));
    const CircuitLevels before = TakeLevels(shown);
    press(shown, kPushButtons[rowOfKey('J')]);
    player.pressed(rowOfKey('J'), before, TakeLevels(shown));
    QVERIFY(!player.resume(TakeLevels(shown))); // where its own press led
    press(shown, kPushButtons[rowOfKey('T')]); // not followed
    QCOMPARE(player.resume(TakeLevels(shown)), std::optional(shownBeforeStep(demos()[0], 0)));
    QVERIFY(player.view(kInitialLevels).cue);
}

void DemosTest::playerCatchesAnotherButton()
{
    DemoPlayer player;
    ShownFlags shown = player.start(1); // the falling edge: T is awaited
    const std::size_t other = rowOfKey('J');
    QVERIFY(player.view(TakeLevels(shown)).cue != std::optional(other));
    const CircuitLevels before = TakeLevels(shown);
    press(shown, kPushButtons[other]);
    player.pressed(other, before, TakeLevels(shown));
    const DemoView view = player.view(TakeLevels(shown));
    QVERIFY(!view.canNext && view.canBack && !view.cue);
    QVERIFY(view.outcome.find("Zpět") != std::string::npos);
    // Back is the step's own start again, and the press is awaited anew.
    QCOMPARE(player.back(), std::optional(shownBeforeStep(demos()[1], 0)));
    QCOMPARE(player.view(kInitialLevels).cue, std::optional(rowOfKey('T')));
}

QTEST_APPLESS_MAIN(DemosTest)
#include "tst_demos.moc"
