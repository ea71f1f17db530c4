#include "transition.h"

#include <operations.h>

namespace {

// The levels once the clock is low: the current cycle finished.
CircuitLevels clockLow(const CircuitLevels& levels)
{
    return levels.T ? ToggleT(levels) : levels;
}

std::string digit(bool level) { return level ? "1" : "0"; }

} // namespace

std::optional<std::size_t> nextTransitionRow(const CircuitLevels& levels)
{
    const CircuitLevels low = clockLow(levels);
    if (low.Q == low.QBar)
        return std::nullopt;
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
    const TransitionRow& row = kTransitionRows[*next];
    return withValues(translated("transition",
                                 "Příští celý takt hodin použije zvýrazněný řádek: J=K = %1, Qn = %2, potom Q = %3."),
                      {digit(row.jk), digit(row.q), digit(row.qNext)});
}

std::string masterSentence(const CircuitLevels& levels, bool bySwitch)
{
    const std::string sentence = withValues(translated("transition", "Master: horní výstup %1, dolní výstup %2."),
                                            {digit(levels.MasterTop), digit(levels.MasterBottom)}) +
                                 " ";
    if (levels.MasterTop == levels.MasterBottom)
        return sentence + translated("transition",
                                     "Oba výstupy master jsou stejné: po sestupné hraně hodin nebude Q opakem Q̄.");
    if (!levels.T)
        return sentence + translated("transition", "Při T = 0 je master odpojen od vstupu J=K a slave ho sleduje.");
    std::string fall =
        withValues(translated("transition", "Po sestupné hraně hodin bude Q = %1."), {digit(levels.MasterTop)});
    if (caughtOne(levels))
        fall += " " + caughtSentence(levels, bySwitch);
    return sentence + fall;
}

bool caughtOne(const CircuitLevels& levels)
{
    return levels.T && !levels.JK && levels.MasterTop != levels.MasterBottom && levels.MasterTop != levels.Q &&
           levels.Q != levels.QBar;
}

bool masterSetBySwitch(const TimingHistory& history)
{
    const auto& columns = history.columns();
    for (std::size_t c = columns.size(); c-- > 1 && columns[c].levels.T;) {
        const CircuitLevels& now = columns[c].levels;
        const CircuitLevels& before = columns[c - 1].levels;
        if (now.MasterTop != before.MasterTop || now.MasterBottom != before.MasterBottom)
            return columns[c].cause == Cause::ResetPulse || columns[c].cause == Cause::SetPulse;
    }
    return false;
}

std::string caughtSentence(const CircuitLevels& levels, bool bySwitch)
{
    if (!caughtOne(levels))
        return {};
    return withValues(bySwitch ? translated("transition", "Spínač změnil master: při T↓ se Q změní na %1, i když J=K "
                                                          "je teď 0.")
                               : translated("transition", "Master zachytil jedničku: při T↓ se Q změní na %1, i když "
                                                          "J=K je teď 0."),
                      {digit(levels.MasterTop)});
}

