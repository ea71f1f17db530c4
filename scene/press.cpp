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

Pressed pulseSwitch(ShownFlags& shown, Signal node, EvaluationObserver* observer)
{
    const CircuitLevels taken = TakeLevels(shown, node);
    const bool reset = node == Signal::MasterTop;
    const CircuitLevels levels = reset ? ResetPulse(taken, observer) : SetPulse(taken, observer);
    Refresh(shown, levels);
    return {levels, reset ? Cause::ResetPulse : Cause::SetPulse};
}

void drawLever(ShownFlags& shown, const Switch& which, bool closed)
{
    shown[which.openLever] = !closed;
    shown[which.closedLever] = closed;
}
