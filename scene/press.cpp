#include "press.h"

#include <operations.h>

CircuitLevels pressInput(ShownFlags& shown, Signal input, EvaluationObserver* observer)
{
    // The input is inverted once, on its source overlay; the operation then
    // starts from the inverted level and must not invert it again.
    InvertInput(shown, input);
    const CircuitLevels levels = SettleInputChange(TakeLevels(shown), observer);
    Refresh(shown, levels);
    return levels;
}

CircuitLevels pulseSwitch(ShownFlags& shown, Signal node, EvaluationObserver* observer)
{
    const CircuitLevels taken = TakeLevels(shown, node);
    const CircuitLevels levels =
        node == Signal::MasterTop ? ResetPulse(taken, observer) : SetPulse(taken, observer);
    Refresh(shown, levels);
    return levels;
}

void drawLever(ShownFlags& shown, const Switch& which, bool closed)
{
    shown[which.openLever] = !closed;
    shown[which.closedLever] = closed;
}
