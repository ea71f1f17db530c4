#include "buttons.h"

Pressed press(ShownFlags& shown, const PushButton& button, EvaluationObserver* observer)
{
    if (button.inverts)
        return pressInput(shown, *button.inverts, observer);
    return pulseSwitch(shown, kSwitches[*button.pulses], observer);
}

std::string_view buttonCaption(const PushButton& button, const CircuitLevels& levels)
{
    return button.inverts ? ReadoutText(level(levels, *button.inverts)) : "";
}
