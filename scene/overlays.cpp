/*
 * Carries the circuit's levels between the overlays and the operations: TakeLevels reads them from
 * the flags and Refresh writes them back. An input is flipped in the flags first, so that the
 * levels taken next contain it.
 */
#include "overlays.h"

ShownFlags InitialShown()
{
    ShownFlags shown{};
    for (std::size_t i = 0; i < kElementCount; ++i)
        shown[i] = kElements[i].shownAtStart;
    return shown;
}

CircuitLevels TakeLevels(const ShownFlags& shown, std::optional<Signal> forced)
{
    CircuitLevels levels{};
    // An empty `forced` equals no signal, so all ten are read.
    for (const Overlay& representative : kRepresentatives)
        if (representative.signal != forced)
            level(levels, representative.signal) = shown[representative.element];
    levels.TBar = !levels.T;
    return levels;
}

void InvertInput(ShownFlags& shown, Signal input)
{
    // Only the two inputs have a source overlay.
    if (input != Signal::JK && input != Signal::T)
        return;
    const std::size_t source = input == Signal::T ? element("Image49") : element("Image45");
    shown[source] = !shown[source];
}

void Refresh(ShownFlags& shown, const CircuitLevels& levels)
{
    for (const Overlay& overlay : kRefreshOrder)
        shown[overlay.element] = level(levels, overlay.signal);
}
