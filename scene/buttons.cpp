#include "buttons.h"

Pressed press(ShownFlags& shown, const PushButton& button, EvaluationObserver* observer)
{
    return button.inverts ? pressInput(shown, *button.inverts, observer) : pulseSwitch(shown, *button.pulses, observer);
}

std::string_view buttonCaption(const PushButton& button, const CircuitLevels& levels)
{
    return button.inverts ? ReadoutText(level(levels, *button.inverts)) : "";
}
