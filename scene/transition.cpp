/*
 * Turns the circuit's present levels into sentences beside the transition table, and finds the
 * table row that the next full cycle will use. Where the clock is high, the functions work out the
 * fall on a copy with ToggleT() and describe the result, so the levels passed in stay as they are.
 * masterSentence() joins the parts: the master's outputs, what the fall will do, and then what
 * moverSentence() and realGatesSentence() add, both of which return an empty text when they have
 * nothing to say.
 */
#include "transition.h"

#include <gatedelay.h>
#include <operations.h>

namespace {

// The levels once the clock is low: the current cycle finished.
CircuitLevels clockLow(const CircuitLevels& levels)
{
    // With the clock already low, toggling would raise it, so the levels are returned as they are.
    return levels.T ? ToggleT(levels) : levels;
}

std::string digit(bool level) { return level ? "1" : "0"; }

} // namespace

std::optional<std::size_t> nextTransitionRow(const CircuitLevels& levels)
{
    const CircuitLevels low = clockLow(levels);
    // The table's rows assume that Q and Q̄ are opposite. This has to be tested after the fall,
    // which may change both.
    if (low.Q == low.QBar)
        return std::nullopt;
    // The four rows hold each pair of J=K and Q once, so one always matches here. J=K = 1 and Q =
    // 0 gives index 2.
    for (std::size_t row = 0; row < kTransitionRows.size(); ++row)
        if (kTransitionRows[row].jk == low.JK && kTransitionRows[row].q == low.Q)
            return row;
    return std::nullopt;
}

std::string nextCycleSentence(const CircuitLevels& levels)
{
    const std::optional<std::size_t> next = nextTransitionRow(levels);
    if (!next)
        return translated("transition", "Žádný řádek neplatí: po sestupné hraně hodin budou Q a Q̄ stejné.");
    // The values come from the row, not from the levels: while the clock is high, the row's Qn is
    // Q after the coming fall, which can differ from Q now.
    const TransitionRow& row = kTransitionRows[*next];
    return withValues(translated("transition",
                                 "Příští celý takt hodin použije zvýrazněný řádek: J=K = %1, Qn = %2, potom Q = %3."),
                      {digit(row.jk), digit(row.q), digit(row.qNext)});
}

std::string masterSentence(const TimingColumn& now)
{
    const CircuitLevels& levels = now.levels;
    const std::string sentence = withValues(translated("transition", "Master: horní výstup %1, dolní výstup %2."),
                                            {digit(levels.MasterTop), digit(levels.MasterBottom)}) +
                                 " ";
    // While the clock is low there is no fall to foretell, so the sentence ends here, without the
    // parts on the mover and the real gates.
    if (!levels.T)
        return sentence + translated("transition", "Při T = 0 je master odpojen od vstupu J=K a slave ho sleduje.");
    const CircuitLevels fallen = ToggleT(levels);
    std::string fall = withValues(translated("transition", "Po sestupné hraně hodin bude Q = %1."), {digit(fallen.Q)});
    // With both outputs at 1, the fall's result depends on which gate is evaluated first, so this
    // replaces the plain sentence. The output named is the one that went to 0: if the upper one is
    // still 1 after the fall, it is the lower.
    if (levels.MasterTop && levels.MasterBottom)
        fall = withValues(translated("transition", "Oba výstupy masteru jsou v log. 1. V tomto modelu vrátí pořadí "
                                                   "hradel při T↓ do 0 %1 výstup a Q bude %2."),
                          {fallen.MasterTop ? translated("transition", "dolní") : translated("transition", "horní"),
                           digit(fallen.Q)});
    // The real gates fall from their own recorded levels, which may already differ from the
    // model's, and are mentioned when Q ends up different.
    const CircuitLevels realFallen = RealToggleT(now.real).levels;
    if (realFallen.Q != fallen.Q)
        fall += " " + withValues(translated("transition", "Skutečná hradla by po T↓ měla Q = %1."),
                                 {digit(realFallen.Q)});
    if (const std::string mover = moverSentence(now); !mover.empty())
        fall += " " + mover;
    // This part tells the levels before the fall, while the sentence on the real gates above tells
    // Q after it.
    if (const std::string real = realGatesSentence(now); !real.empty())
        fall += " " + real;
    return sentence + fall;
}

bool fallChangesQAgainstTable(const CircuitLevels& levels)
{
    // The master's outputs must differ for the fall to have a clear result, which is then
    // MasterTop. With T = 1, J=K = 0, master 1 and 0, Q = 0 and Q̄ = 1, the fall makes Q 1 where
    // the table says it holds, so this is true.
    return levels.T && !levels.JK && levels.MasterTop != levels.MasterBottom && levels.MasterTop != levels.Q &&
           levels.Q != levels.QBar;
}

namespace {

// How a mover put the master there, as the end of "Skutečná hradla by
// master takto nastavila …".
std::string moverPhrase(MasterMover mover)
{
    // The empty result for the last three makes moverSentence() leave out its remark on the real
    // gates.
    switch (mover) {
    case MasterMover::ClockRise: return translated("transition", "už při náběžné hraně hodin");
    case MasterMover::CaughtOne: return translated("transition", "zachycenou jedničkou na J=K");
    case MasterMover::Switch: return translated("transition", "spínačem");
    case MasterMover::Order:
    case MasterMover::None:
    case MasterMover::Unknown: break;
    }
    return {};
}

} // namespace

std::string moverSentence(const TimingColumn& now)
{
    const CircuitLevels& levels = now.levels;
    if (!fallChangesQAgainstTable(levels))
        return {};
    // The switch must set this for each mover, as it is passed on below without a test. A new
    // mover needs a case with a sentence that has one %1, for the coming Q.
    const char* sentence = nullptr;
    switch (now.mover) {
    case MasterMover::CaughtOne:
        // QT_TRANSLATE_NOOP marks the text for the translation tools and leaves it untranslated;
        // translated() looks it up after the switch.
        sentence = QT_TRANSLATE_NOOP("transition", "Master zachytil jedničku: J=K se změnilo na 1, když už byly "
                                                   "hodiny v 1. Při T↓ se Q změní na %1, i když J=K je teď 0.");
        break;
    case MasterMover::ClockRise:
        sentence = QT_TRANSLATE_NOOP("transition", "Master se překlopil už při náběžné hraně hodin, kdy bylo "
                                                   "J=K = 1. Při T↓ se Q změní na %1, i když J=K je teď 0.");
        break;
    case MasterMover::Switch:
        sentence = QT_TRANSLATE_NOOP("transition", "Spínač změnil master: při T↓ se Q změní na %1, i když J=K je "
                                                   "teď 0.");
        break;
    case MasterMover::Order:
        sentence = QT_TRANSLATE_NOOP("transition", "V tomto modelu master opustil stav 1 a 1 podle pořadí, v jakém "
                                                   "program hradla vyhodnocuje: při T↓ se Q změní na %1, i když "
                                                   "J=K je teď 0.");
        break;
    case MasterMover::None:
    case MasterMover::Unknown:
        sentence = QT_TRANSLATE_NOOP("transition", "Záznam začal při T = 1, a proto neví, co master změnilo. Při "
                                                   "T↓ se Q změní na %1, i když J=K je teď 0.");
        break;
    }
    // MasterTop stands for the Q to come: the test at the start has made sure that the master's
    // outputs differ, and the slave takes them over at the fall.
    std::string said = withValues(translated("transition", sentence), {digit(levels.MasterTop)});
    // Said where the real gates hold the same levels for another reason. Where the levels
    // themselves differ, realGatesSentence() speaks instead, so the two never appear together.
    if (now.realMover != now.mover && SameMemory(levels, now.real))
        if (const std::string how = moverPhrase(now.realMover); !how.empty())
            said += " " + withValues(translated("transition", "Skutečná hradla by master takto nastavila %1."), {how});
    return said;
}

std::string realGatesSentence(const TimingColumn& now)
{
    if (SameMemory(now.levels, now.real))
        return {};
    // The values are in the order of the text: upper output, lower output, Q, all from the real
    // gates' levels as they are now.
    return withValues(translated("transition", "V tomto modelu program vyhodnocuje hradla v pevném pořadí; skutečná "
                                               "hradla, která se přepínají všechna zároveň, by po stejných stiscích "
                                               "měla na výstupech masteru %1 a %2 a Q = %3."),
                      {digit(now.real.MasterTop), digit(now.real.MasterBottom), digit(now.real.Q)});
}
