// The four push buttons, once, in the order of their presses: where each
// lies, what a press does (the input it inverts or the switch it pulses),
// what a press means in words, and the key that presses it. The window, the
// page and the tests all read this table.
#pragma once

#include "press.h"
#include "translate.h"

#include <array>
#include <optional>
#include <string_view>

struct PushButton {
    std::string_view element;
    int left;
    int top;
    std::optional<Signal> inverts;     // the input a press inverts, for J=K and T
    std::optional<std::size_t> pulses; // the row of kSwitches a press pulses, for the other two
    const char* description;       // what a press does, in context "TForm1"
    char key;
};

// Every button is a square of this side, in layout pixels.
inline constexpr int kButtonSide = 17;
// An input's caption, its level, in the label font at this size, centred,
// on a baseline this far below the button's top.
inline constexpr int kCaptionPixels = 16;
inline constexpr int kCaptionBaseline = kButtonSide - 2;

// clang-format off
inline constexpr std::array<PushButton, 4> kPushButtons{{
//   element    left top  inverts     pulses
    {"Button1",  24, 122, Signal::JK, {},
     QT_TRANSLATE_NOOP("TForm1", "Obrátí úroveň vstupu J=K; tlačítko ukazuje její hodnotu."), 'J'},
    {"Button3", 104, 192, Signal::T,  {},
     QT_TRANSLATE_NOOP("TForm1", "Obrátí úroveň hodin T; tlačítko ukazuje její hodnotu."), 'T'},
    {"Button2", 376,  56, {},         0,
     QT_TRANSLATE_NOOP("TForm1", "Na okamžik sepne spínač nulování: horní výstup masteru dostane log. 0."), 'N'},
    {"Button4", 376, 400, {},         1,
     QT_TRANSLATE_NOOP("TForm1", "Na okamžik sepne spínač nastavení: dolní výstup masteru dostane log. 0."), 'S'},
}};
// clang-format on

static_assert([] {
    for (const PushButton& button : kPushButtons)
        if (button.inverts.has_value() == button.pulses.has_value() ||
            (button.pulses && *button.pulses >= kSwitches.size()) || elementIndex(button.element) != kElementCount)
            return false;
    return true;
}(), "each button either inverts an input or pulses a switch, and is no drawing element");

// The row of the button that inverts `input`, and of the one that pulses
// row `pulses` of kSwitches.
constexpr std::size_t buttonInverting(Signal input)
{
    std::size_t row = 0;
    while (row < kPushButtons.size() && kPushButtons[row].inverts != input)
        ++row;
    return row;
}
constexpr std::size_t buttonPulsing(std::size_t pulses)
{
    std::size_t row = 0;
    while (row < kPushButtons.size() && kPushButtons[row].pulses != pulses)
        ++row;
    return row;
}

// What a press of `button` does: the input inverted or the switch pulsed,
// its operation run and every overlay refreshed. A switch's lever is drawn
// by drawLever, apart from its pulse.
Pressed press(ShownFlags& shown, const PushButton& button, EvaluationObserver* observer = nullptr);

// The button's caption: an input's level, nothing on a switch's.
std::string_view buttonCaption(const PushButton& button, const CircuitLevels& levels);

// Pressing by key, J, T, N and S, as the buttons' table names them: the
// button that `key` presses, null for a key no button has.
const PushButton* buttonOfKey(char key);

// Makes `presses` (keys) on `shown`: the levels after them.
CircuitLevels pressAll(ShownFlags& shown, std::string_view presses);

// The overlays after `presses` (keys) from the start-up levels.
ShownFlags shownAfter(std::string_view presses);
