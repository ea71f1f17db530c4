/*
 * Works out which elements go grey and which levels read "?" for a set of hidden signals, and
 * hands held-back presses to the history.
 */
#include "concealment.h"

#include "layout.h"

Concealment concealmentOf(std::initializer_list<Signal> hidden)
{
    std::array<bool, kSignalCount> marked{};
    for (Signal signal : hidden)
        marked[std::size_t(signal)] = true;
    return concealmentOf(marked);
}

Concealment concealmentOf(const std::array<bool, kSignalCount>& hidden)
{
    Concealment c;
    c.levels = hidden;
    // Elements without a signal keep their default of not hidden.
    for (std::size_t i = 0; i < kElementCount; ++i)
        if (const std::optional<Signal> signal = signalOfWires()[i])
            c.elements[i] = c.hides(*signal);
    return c;
}

std::string_view shownLevel(const CircuitLevels& levels, Signal signal, const Concealment* concealment)
{
    if (concealment && concealment->hides(signal))
        return "?";
    return ReadoutText(level(levels, signal));
}

// The records stay in place, so a second call would record them again.
bool Concealed::release(TimingHistory& history) const
{
    for (const auto& [cause, after] : records)
        history.record(cause, after);
    return !records.empty();
}
