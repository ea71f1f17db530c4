#include "press.h"

#include <operations.h>

Pressed pressInput(ShownFlags& shown, Signal input, EvaluationObserver* observer)
{
    // The input is inverted once, on its source overlay; the operation then
    // starts from the inverted level and must not invert it again.
    InvertInput(shown, input);
    const CircuitLevels levels = SettleInputChange(TakeLevels(shown), observer);
    Refresh(shown, levels);
    const Cause clock = levels.T ? Cause::ClockRise : Cause::ClockFall;
    return {levels, input == Signal::T ? clock : Cause::InputJK};
}

Pressed pulseSwitch(ShownFlags& shown, const Switch& which, EvaluationObserver* observer)
{
    const CircuitLevels levels = which.operation(TakeLevels(shown, which.node), observer);
    Refresh(shown, levels);
    return {levels, which.cause};
}

ShownFlags withLeversOf(ShownFlags shown, const ShownFlags& now)
{
    for (const Switch& which : kSwitches)
        for (std::size_t lever : {which.openLever, which.closedLever})
            shown[lever] = now[lever];
    return shown;
}

void drawLever(ShownFlags& shown, const Switch& which, bool closed)
{
    shown[which.openLever] = !closed;
    shown[which.closedLever] = closed;
}
