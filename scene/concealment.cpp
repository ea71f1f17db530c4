#include "concealment.h"

#include "layout.h"

Concealment concealmentOf(std::initializer_list<Signal> hidden)
{
    Concealment c;
    for (Signal signal : hidden)
        c.levels[std::size_t(signal)] = true;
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

bool Withheld::release(TimingHistory& history) const
{
    for (const auto& [cause, after] : records)
        history.record(cause, after);
    return !records.empty();
}
