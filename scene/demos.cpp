/*
 * Leads the user through scripted demonstrations of the circuit and puts into words what each
 * press did. A script is a table of keys, instructions and claims about what changes. The player
 * keeps only its position, two flags and the last outcome; the circuit's state at any position is
 * found by replaying keys from the start-up levels. start picks a demonstration, pressed judges a
 * press, next and back move, resume brings a strayed circuit back, and view turns the position
 * into text. claimHolds tests a step's claim against the levels and the trace of a press.
 */
#include "demos.h"

#include "transition.h"
#include "wording.h"

#include <operations.h>

namespace {

// In a claim's braces the first of these speaks of the master's outputs, the second of Q.
constexpr Change S = Change::Stays;
constexpr Change C = Change::Changes;

// clang-format off
constexpr DemoStep kWhoListens[] = {
    {'J', QT_TRANSLATE_NOOP("demos", "Hodiny T jsou v 0. Stiskněte J=K a sledujte výstupy masteru: nezmění se, protože "
                                     "při T = 0 vstupní hradla masteru J=K nepropustí."), {S, S}},
    {'J', QT_TRANSLATE_NOOP("demos", "Stiskněte J=K ještě jednou. Master ani Q se opět nezmění."), {S, S}},
    {'T', QT_TRANSLATE_NOOP("demos", "Stiskněte T. Při T = 1 master poslouchá: s J=K = 1 se překlopí. Sledujte Q: slave "
                                     "je teď zavřený, Q se nezmění."), {C, S}},
    {'T', QT_TRANSLATE_NOOP("demos", "Stiskněte T znovu. Při sestupné hraně T↓ se master zavře a slave převezme jeho "
                                     "stav: Q se změní."), {S, C}},
};

// Four edges make two periods of T but one of Q, which goes to 1 at the first falling edge and
// back to 0 at the second.
constexpr DemoStep kFallingEdge[] = {
    {'T', QT_TRANSLATE_NOOP("demos", "Stiskněte T (T↑). Překlopí se jen master, Q se nezmění."), {C, S}},
    {'T', QT_TRANSLATE_NOOP("demos", "Stiskněte T (T↓). Teď se Q změní: při sestupné hraně."), {S, C, true}},
    {'T', QT_TRANSLATE_NOOP("demos", "Stiskněte T (T↑). Master se překlopí zpět, Q opět drží."), {C, S}},
    {'T', QT_TRANSLATE_NOOP("demos", "Stiskněte T (T↓). Q se změní podruhé."), {S, C, false}},
};

// The first step also claims that each master output changes at most once, which claimHolds can
// only count from the trace.
constexpr DemoStep kNoRaceAround[] = {
    {'T', QT_TRANSLATE_NOOP("demos", "Stiskněte T a prohlédněte si krokování: každý výstup masteru se změní jen "
                                     "jednou a obvod je ustálený, i když T zůstává v 1."),
     {C, S, {}, true, true}},
    {'J', QT_TRANSLATE_NOOP("demos", "Stiskněte J=K (J=K = 0). T je stále 1, master ale zůstane, jak je."), {S, S}},
    {'J', QT_TRANSLATE_NOOP("demos", "Stiskněte J=K znovu (J=K = 1). Master se nepřeklopí zpět: jeho vstupní hradla "
                                     "vidí stále stejné Q a Q̄ ze zavřeného slave."), {S, S}},
    {'T', QT_TRANSLATE_NOOP("demos", "Stiskněte T (T↓). Teprve teď se Q změní, a to jen jednou."), {S, C}},
};

// Ones catching and its mirror differ only in what the master does with
// the caught 1 and in Q's new level.
constexpr DemoStep kJKToZero{'J', QT_TRANSLATE_NOOP("demos", "Nastavte J=K = 0: stiskněte J=K."), {S, S}};
// True only while J=K is 0, so in both scripts it follows kJKToZero.
constexpr DemoStep kRiseHolding{'T', QT_TRANSLATE_NOOP("demos", "Stiskněte T (T↑). J=K je 0, master drží."), {S, S}};
// Shared by scripts that run from opposite levels of Q, so neither its words nor its claim may
// name a level.
constexpr DemoStep kJKBackToZero{
    'J', QT_TRANSLATE_NOOP("demos", "Stiskněte J=K: J=K je zase 0. Master se zpět nevrátí."), {S, S}};

// J=K starts at 1, so the three J presses take it to 0, 1 and 0, the last two while T is 1. It is
// 0 at both clock edges, yet Q ends at 1.
constexpr DemoStep kOnesCatching[] = {
    kJKToZero,
    kRiseHolding,
    {'J', QT_TRANSLATE_NOOP("demos", "Stiskněte J=K: krátká jednička. Master ji zachytí a překlopí se."), {C, S}},
    kJKBackToZero,
    {'T', QT_TRANSLATE_NOOP("demos", "Stiskněte T (T↓). Q se změní na 1, přestože J=K bylo 0 při obou hranách "
                                     "hodin."), {S, C, true}},
};

// Needs Q = 1 at its first step. The start "TT" in kDemos brings that about with one clock period
// at J=K = 1.
constexpr DemoStep kZerosCatching[] = {
    kJKToZero,
    kRiseHolding,
    {'J', QT_TRANSLATE_NOOP("demos", "Stiskněte J=K: krátká jednička. Master ji zachytí a vynuluje se."), {C, S}},
    kJKBackToZero,
    {'T', QT_TRANSLATE_NOOP("demos", "Stiskněte T (T↓). Q se změní na 0, přestože J=K bylo 0 při obou hranách "
                                     "hodin."), {S, C, false}},
};

// The start "J" makes J=K 0 before T rises. While T stays 1, J=K goes 1, 0, 1, 0, and only the
// first 1 flips the master.
constexpr DemoStep kOneCatchPerPulse[] = {
    {'T', QT_TRANSLATE_NOOP("demos", "J=K je 0. Stiskněte T (T↑): master drží."), {S, S}},
    {'J', QT_TRANSLATE_NOOP("demos", "Stiskněte J=K (J=K = 1). Master se překlopí."), {C, S}},
    {'J', QT_TRANSLATE_NOOP("demos", "Stiskněte J=K (J=K = 0). Master zůstane překlopený."), {S, S}},
    {'J', QT_TRANSLATE_NOOP("demos", "Stiskněte J=K (J=K = 1). Master se znovu nepřeklopí: jeho vstupní hradla čekají "
                                     "na nové Q, které přijde až při T↓."), {S, S}},
    {'J', QT_TRANSLATE_NOOP("demos", "Stiskněte J=K (J=K = 0). Master stále drží."), {S, S}},
    {'T', QT_TRANSLATE_NOOP("demos", "Stiskněte T (T↓). Q převezme to jediné překlopení masteru."), {S, C, true}},
};

// Starts at Q = 1, so the first reset has something to clear. The reset is pressed once at each
// level of T: at 0 Q follows within the same press, at 1 it waits for the falling edge. J=K goes
// to 0 in between, or the rising clock would flip the master as well.
constexpr DemoStep kSwitchesAndClock[] = {
    {'N', QT_TRANSLATE_NOOP("demos", "Při T = 0 stiskněte nulování. Slave je otevřený: Q se vynuluje hned."),
     {C, C, false}},
    {'S', QT_TRANSLATE_NOOP("demos", "Stiskněte nastavení. Q je hned zase 1."), {C, C, true}},
    {'J', QT_TRANSLATE_NOOP("demos", "Stiskněte J=K, aby hodiny nic nepřeklopily (J=K = 0)."), {S, S}},
    {'T', QT_TRANSLATE_NOOP("demos", "Stiskněte T (T = 1). Slave se zavře."), {S, S}},
    {'N', QT_TRANSLATE_NOOP("demos", "Stiskněte nulování. Vynuluje se jen master; Q zůstane 1 a čeká."),
     {C, S, true}},
    {'T', QT_TRANSLATE_NOOP("demos", "Stiskněte T (T↓). Teprve teď slave převezme nulu: Q = 0."), {S, C, false}},
};

// Q stays 0 through all three presses. After the reset the circuit is claimed to be unsettled, so
// claimHolds fails if DisagreeingGates finds nothing.
constexpr DemoStep kBothMastersHigh[] = {
    {'T', QT_TRANSLATE_NOOP("demos", "Stiskněte T (T↑). S J=K = 1 se master překlopí: horní výstup 1, dolní 0."),
     {C, S}},
    {'N', QT_TRANSLATE_NOOP("demos", "Stiskněte nulování. Dokud spínač drží horní výstup masteru v 0, dolní se přepne "
                                     "na 1; po uvolnění vrátí vstupní hradlo horní výstup do 1, protože J=K, T i Q̄ "
                                     "jsou stále 1. V tomto modelu zůstanou oba výstupy masteru v log. 1 a obvod není "
                                     "ustálený: program dolní výstup už znovu nevyhodnotí (podívejte se do "
                                     "krokování). Skutečná hradla by se ustálila sama: dolní výstup by do dvou "
                                     "zpoždění hradla klesl zpět na 0."),
     {C, S, false, false, false, true}},
    {'T', QT_TRANSLATE_NOOP("demos", "Stiskněte T (T↓). V tomto modelu vrátí do 0 horní výstup masteru, protože ho "
                                     "program vyhodnocuje dřív, a Q zůstane 0. Skutečná hradla by měla na výstupech "
                                     "masteru 1 a 0 a Q by se změnilo na 1."),
     {C, S, false, true, false, true}},
};

// The order counts: the player knows a demonstration by its row, and next goes from the end of one
// to the row after it. The third field holds the keys pressed before the first step: "TT" runs one
// clock period and leaves Q at 1, "J" sets J=K to 0. A script's claims are made for that state, so
// a changed start calls for checking every step again.
constexpr Demo kDemos[] = {
    {QT_TRANSLATE_NOOP("demos", "Kdo poslouchá"),
     QT_TRANSLATE_NOOP("demos", "Master a slave jsou dvě závory za sebou. Master poslouchá vstup J=K, když jsou hodiny "
                                "T v 1; slave převezme stav masteru, když T klesne do 0."),
     "", kWhoListens,
     QT_TRANSLATE_NOOP("demos", "Master poslouchá, když T = 1, slave, když T = 0. Nikdy nejsou otevřené oba najednou, "
                                "proto se Q od hodin mění jen při sestupné hraně.")},
    {QT_TRANSLATE_NOOP("demos", "Sestupná hrana"),
     QT_TRANSLATE_NOOP("demos", "S J=K = 1 se klopný obvod při každém taktu hodin překlopí. Otevřete si časový průběh "
                                "a sledujte, kdy se Q mění."),
     "", kFallingEdge,
     QT_TRANSLATE_NOOP("demos", "Q se od hodin mění jen při T↓, jednou za celý takt: má poloviční kmitočet než T. "
                                "V časovém průběhu připadají dvě periody T na jednu periodu Q.")},
    {QT_TRANSLATE_NOOP("demos", "Žádné vícenásobné kmitání"),
     QT_TRANSLATE_NOOP("demos", "V obyčejné závoře J-K by se výstup s J=K = 1 překlápěl stále dokola, dokud jsou "
                                "hodiny v 1. Tady vede zpětná vazba z výstupu slave, který je při T = 1 zavřený. "
                                "Otevřete si krokování."),
     "", kNoRaceAround,
     QT_TRANSLATE_NOOP("demos", "Zpětná vazba ze zavřeného slave se při T = 1 nemění, proto se master za jeden takt "
                                "překlopí nejvýš jednou a vícenásobné kmitání nenastane."),
     true},
    {QT_TRANSLATE_NOOP("demos", "Chytání jedniček"),
     QT_TRANSLATE_NOOP("demos", "Slabina obvodu master–slave: krátká jednička na J=K, když jsou hodiny v 1, se "
                                "v masteru zachytí. Při T↓ se pak objeví na Q, i když J=K už je zase 0."),
     "", kOnesCatching,
     QT_TRANSLATE_NOOP("demos", "Při Q = 0 a T = 1 se master může jen nastavit, vynulovat se nemůže: jednička se "
                                "zachytí. Proto se dnes používají klopné obvody řízené hranou.")},
    {QT_TRANSLATE_NOOP("demos", "Chytání jedniček při Q = 1"),
     QT_TRANSLATE_NOOP("demos", "Totéž zrcadlově: Q je 1 a krátká jednička na J=K, když jsou hodiny v 1, master "
                                "vynuluje."),
     "TT", kZerosCatching,
     QT_TRANSLATE_NOOP("demos", "Při Q = 1 a T = 1 se master může jen vynulovat, nastavit se nemůže: i tehdy stačí "
                                "krátký impulz na J=K a Q ho při T↓ následuje.")},
    {QT_TRANSLATE_NOOP("demos", "Jedno zachycení za takt"),
     QT_TRANSLATE_NOOP("demos", "Kolikrát se master překlopí, když se J=K během jednoho hodinového impulsu mění "
                                "vícekrát?"),
     "J", kOneCatchPerPulse,
     QT_TRANSLATE_NOOP("demos", "Během jednoho hodinového impulsu se master překlopí nejvýš jednou a zpět až po "
                                "T↓: zpětná vazba z Q a Q̄ se mezitím nemění.")},
    {QT_TRANSLATE_NOOP("demos", "Spínače působí na master"),
     QT_TRANSLATE_NOOP("demos", "Spínače nulování a nastavení mění master. Na Q se to projeví hned jen při T = 0, kdy "
                                "je slave otevřený."),
     "TT", kSwitchesAndClock,
     QT_TRANSLATE_NOOP("demos", "Spínače mění master. Při T = 0 je Q sleduje hned, při T = 1 až po sestupné hraně.")},
    {QT_TRANSLATE_NOOP("demos", "Kde se model liší od skutečných hradel"),
     QT_TRANSLATE_NOOP("demos", "Program vyhodnocuje hradla jedno po druhém v pevném pořadí; skutečná hradla se "
                                "přepínají všechna zároveň, každé jedno zpoždění po změně svých vstupů. Spínač "
                                "sepnutý, když master poslouchá J=K = 1, ukáže, kde se ty dva obvody rozejdou."),
     "", kBothMastersHigh,
     QT_TRANSLATE_NOOP("demos", "Oba výstupy masteru zůstaly v log. 1 jen kvůli pořadí, v jakém program hradla "
                                "vyhodnocuje. Skutečná hradla by tímto stavem prošla jen na jedno zpoždění hradla: "
                                "vstupní hradlo drží horní výstup v 1, takže dolní by klesl na 0 a při T↓ by bylo "
                                "Q = 1. Program to říká všude, kde se jeho model od skutečných hradel liší.")},
};
// clang-format on

const char* digit(bool level) { return ReadoutText(level); }

// Both outputs are compared, as one can change alone: in kBothMastersHigh the reset leaves the top
// at 1 and only raises the bottom from 0 to 1.
bool masterChanged(const CircuitLevels& before, const CircuitLevels& after)
{
    return before.MasterTop != after.MasterTop || before.MasterBottom != after.MasterBottom;
}

// The levels after a press of `button` and the cause it is recorded as.
Pressed pressLevels(const CircuitLevels& levels, const PushButton& button)
{
    // An empty optional equals no signal, so a switch's button fails both tests and falls through
    // to its pulse.
    if (button.inverts == Signal::JK)
        return {ToggleJK(levels), Cause::InputJK};
    // `levels` is from before the press, so T = 1 here means that this press is the falling edge.
    if (button.inverts == Signal::T)
        return {ToggleT(levels), levels.T ? Cause::ClockFall : Cause::ClockRise};
    const Switch& which = kSwitches[*button.pulses];
    return {which.operation(levels, nullptr), which.cause};
}

} // namespace

std::span<const Demo> demos() { return kDemos; }

// Replays the keys on a history of its own, leaving the caller's alone. Each press works on the
// newest column, so `from` must already be in the history before the first one. Keys without a
// button are skipped.
TimingColumn columnAfter(const TimingColumn& from, std::string_view presses)
{
    TimingHistory record(from, 1);
    for (char key : presses)
        if (const PushButton* button = buttonOfKey(key)) {
            const Pressed pressed = pressLevels(record.columns().back().levels, *button);
            record.record(pressed.cause, pressed.levels);
        }
    return record.columns().back();
}

// The keys are replayed twice, through press on the overlays and through pressLevels on bare
// levels. A new kind of button therefore has to be handled in both.
Start startAfter(std::string_view presses)
{
    return {shownAfter(presses), columnAfter(StartColumn(kInitialLevels), presses)};
}

// For kSwitchesAndClock and step 2 this is "TTNS": the start, then the keys of steps 0 and 1. A
// step beyond the end gives the keys of the whole script.
std::string pressesBeforeStep(const Demo& demo, std::size_t step)
{
    std::string presses(demo.start);
    for (std::size_t i = 0; i < step && i < demo.steps.size(); ++i)
        presses += demo.steps[i].key;
    return presses;
}

ShownFlags shownBeforeStep(const Demo& demo, std::size_t step) { return shownAfter(pressesBeforeStep(demo, step)); }

std::string levelsLine(const CircuitLevels& levels)
{
    // The values stand in the order of the markers, from J=K for %1 to Q for %5.
    return withValues(translated("demos", "Teď: J=K = %1, T = %2, výstupy masteru %3 a %4, Q = %5."),
                      {digit(levels.JK), digit(levels.T), digit(levels.MasterTop), digit(levels.MasterBottom),
                       digit(levels.Q)});
}

// The sentences on the master and on Q are always there, even when nothing changed. The others are
// added only where they apply, each bringing its own leading space so that none is left dangling.
std::string pressOutcome(const TimingColumn& before, const TimingColumn& after)
{
    const CircuitLevels& from = before.levels;
    const CircuitLevels& to = after.levels;
    std::string outcome =
        withValues(masterChanged(from, to) ? translated("demos", "Master se změnil: horní výstup %1, dolní %2.")
                                           : translated("demos", "Master se nezměnil: horní výstup %1, dolní %2."),
                   {digit(to.MasterTop), digit(to.MasterBottom)});
    outcome += " ";
    outcome += withValues(from.Q != to.Q ? translated("demos", "Q se změnilo na %1.")
                                         : translated("demos", "Q zůstalo %1."),
                          {digit(to.Q)});
    // Normally Q̄ follows from Q, so it is mentioned only when the two are equal.
    if (to.Q == to.QBar)
        outcome += " " + withValues(translated("demos", "Q̄ je také %1."), {digit(to.QBar)});
    if (const std::string mover = moverSentence(after); !mover.empty())
        outcome += " " + mover;
    if (!DisagreeingGates(to).empty())
        outcome += " " + verdictOf(to);
    if (const std::string real = realGatesSentence(after); !real.empty())
        outcome += " " + real;
    return outcome;
}

// Every part of the claim has to hold, and the first miss rejects it. The trace must belong to the
// same press as the two sets of levels.
bool claimHolds(const Claim& claim, const CircuitLevels& before, const CircuitLevels& after, const Trace& trace)
{
    // Stays is as strict as Changes: a change where none was claimed fails too.
    const auto matches = [](Change change, bool changed) { return changed == (change == Change::Changes); };
    if (!matches(claim.master, masterChanged(before, after)) || !matches(claim.q, before.Q != after.Q))
        return false;
    // Presence and value are tested apart, because an absent qAfter claims nothing while false
    // claims Q = 0.
    if (claim.qAfter && *claim.qAfter != after.Q)
        return false;
    // Works both ways: a claim of an unsettled circuit fails on a settled one.
    if (claim.settled != DisagreeingGates(after).empty())
        return false;
    // The levels before and after can't show an output that went 0, 1, 0, so the changes in the
    // trace are counted for each output. One change of each passes, two of the same one fail.
    if (claim.masterOnce) {
        int top = 0, bottom = 0;
        for (const TraceStep& step : trace.steps)
            if (step.changed) {
                top += step.evaluation.output == Signal::MasterTop;
                bottom += step.evaluation.output == Signal::MasterBottom;
            }
        if (top > 1 || bottom > 1)
            return false;
    }
    return true;
}

Start DemoPlayer::start(std::size_t index)
{
    // An index past the end falls back to the first demonstration.
    m_demo = &kDemos[index < std::size(kDemos) ? index : 0];
    m_step = 0;
    // Cleared before where() is called, which would count the first step's key as pressed if
    // m_done were still set.
    m_done = m_offPath = false;
    m_outcome.clear();
    return startAfter(where());
}

// m_demo always points into kDemos, so the difference is its row. Without a demonstration the
// answer is 0 as well, the same as for the first one.
std::size_t DemoPlayer::demoIndex() const { return m_demo ? std::size_t(m_demo - kDemos) : 0; }

void DemoPlayer::pressed(std::size_t row, const TimingColumn& before, const TimingColumn& after)
{
    // After the last step presses are no longer judged.
    if (!m_demo || m_step >= m_demo->steps.size())
        return;
    m_outcome = pressOutcome(before, after);
    // Once the step is done, a further press of its own key is off the path too, since the next
    // step counts on exactly one.
    if (m_done || m_offPath || kPushButtons[row].key != m_demo->steps[m_step].key) {
        m_offPath = true;
        m_outcome += " " + translated("demos", "Ukázka čekala na jiné tlačítko: tlačítkem Zpět se vrátíte na "
                                               "začátek kroku.");
        return;
    }
    m_done = true;
}

// Gives a start only when it moves on to another demonstration. Within one, the circuit already
// stands where the next step begins, because the awaited press has been made.
std::optional<Start> DemoPlayer::next()
{
    if (!m_demo)
        return std::nullopt;
    if (m_step >= m_demo->steps.size()) {
        if (demoIndex() + 1 < std::size(kDemos))
            return start(demoIndex() + 1);
        return std::nullopt;
    }
    // Without the awaited press, or after a stray one, the step stays. Past the last step m_step
    // equals the number of steps, which stands for the conclusion.
    if (m_done && !m_offPath) {
        ++m_step;
        m_done = false;
        m_outcome.clear();
    }
    return std::nullopt;
}

// Goes back in two stages. With step 2's key pressed, the first call returns to step 2 before that
// press and the second to step 1 before its own. From the conclusion it goes to the last step.
std::optional<Start> DemoPlayer::back()
{
    if (!m_demo)
        return std::nullopt;
    if (!m_done && !m_offPath) {
        // The first step is still untouched, so there is nothing to undo.
        if (m_step == 0)
            return std::nullopt;
        --m_step;
    }
    m_done = m_offPath = false;
    m_outcome.clear();
    return startAfter(where());
}

// The keys that lead from the start-up levels to the player's position, with the current step's
// own key once m_done is set. Stray presses are not among them, so a replay leads back onto the
// path.
std::string DemoPlayer::where() const
{
    if (!m_demo)
        return {};
    return pressesBeforeStep(*m_demo, m_done ? m_step + 1 : m_step);
}

std::optional<Start> DemoPlayer::resume(const CircuitLevels& now)
{
    // Only the levels are compared, and when they match the position nothing is touched, the
    // outcome included.
    if (!m_demo || TakeLevels(shownAfter(where())) == now)
        return std::nullopt;
    // Clearing the flags between the two calls of where() matters: the comparison counts a press
    // already made, while the restart goes back to before it.
    m_done = m_offPath = false;
    m_outcome.clear();
    return startAfter(where());
}

DemoView DemoPlayer::view(const CircuitLevels& now) const
{
    DemoView view = stepView();
    view.levels = levelsLine(now);
    // Right after a press its outcome is spoken; otherwise the progress and the instruction are.
    view.said = spokenText(view.outcome.empty() ? view.progress + ". " + view.instruction : view.outcome);
    return view;
}

DemoView DemoPlayer::stepView() const
{
    DemoView view{};
    if (!m_demo)
        return view;
    view.title = translated("demos", m_demo->title);
    view.intro = translated("demos", m_demo->intro);
    view.offersRace = m_demo->offersRace;
    const std::size_t steps = m_demo->steps.size();
    view.finished = m_step >= steps;
    // Handled apart, since m_step is no longer a valid index into the steps.
    if (view.finished) {
        view.progress = translated("demos", "Ukázka je u konce.");
        view.instruction = translated("demos", m_demo->conclusion);
        view.canBack = true;
        // The same condition as in next, so the button is offered only when it leads somewhere.
        view.canNext = demoIndex() + 1 < std::size(kDemos); // on to the next demonstration
        return view;
    }
    // Steps count from 0 inside and from 1 in the text.
    view.progress =
        withValues(translated("demos", "Krok %1 z %2"), {std::to_string(m_step + 1), std::to_string(steps)});
    view.instruction = translated("demos", m_demo->steps[m_step].instruction);
    view.outcome = m_outcome;
    // The pointer's distance from the table's start is the button's row, 1 for 'T'. buttonOfKey
    // gives null for an unknown key, so every key in a script has to be in kPushButtons.
    if (!m_done && !m_offPath)
        view.cue = std::size_t(buttonOfKey(m_demo->steps[m_step].key) - kPushButtons.data());
    // These two mirror the conditions in back and next and have to change together with them.
    view.canBack = m_step > 0 || m_done || m_offPath;
    view.canNext = m_done && !m_offPath;
    return view;
}
