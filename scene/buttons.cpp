/*
 * Turns a button of the table, or a string of keys, into presses on the overlays, each one working
 * on what the last left.
 */
#include "buttons.h"

Pressed press(ShownFlags& shown, const PushButton& button, EvaluationObserver* observer)
{
    if (button.inverts)
        return pressInput(shown, *button.inverts, observer);
    // The table's static_assert guarantees that a button without `inverts` has `pulses`.
    return pulseSwitch(shown, kSwitches[*button.pulses], observer);
}

std::string_view buttonCaption(const PushButton& button, const CircuitLevels& levels)
{
    return button.inverts ? ReadoutText(level(levels, *button.inverts)) : "";
}

const PushButton* buttonOfKey(char key)
{
    for (const PushButton& button : kPushButtons)
        if (button.key == key)
            return &button;
    return nullptr;
}

CircuitLevels pressAll(ShownFlags& shown, std::string_view presses)
{
    // Keys no button has are skipped.
    for (char key : presses)
        if (const PushButton* button = buttonOfKey(key))
            press(shown, *button);
    return TakeLevels(shown);
}

ShownFlags shownAfter(std::string_view presses)
{
    ShownFlags shown = InitialShown();
    pressAll(shown, presses);
    return shown;
}
