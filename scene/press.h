// What a press does to the overlays, the same in both front ends: invert an
// input's source overlay or close a switch on its node, take the levels, run
// the operation and refresh every overlay from its result.
#pragma once

#include "overlays.h"

#include <history.h>
#include <observer.h>

// The new levels, and the cause the timing diagram records for them.
struct Pressed {
    CircuitLevels levels;
    Cause cause;
};

// A toggle of J=K or T.
Pressed pressInput(ShownFlags& shown, Signal input, EvaluationObserver* observer = nullptr);

// A pulse of the switch on `node` (MasterTop or MasterBottom).
Pressed pulseSwitch(ShownFlags& shown, Signal node, EvaluationObserver* observer = nullptr);

// The two switches' levers: the open one is shown at rest, the closed one
// for a second after a press.
struct Switch {
    Signal node;
    std::size_t openLever;
    std::size_t closedLever;
};

inline constexpr std::array<Switch, 2> kSwitches{{
    {Signal::MasterTop, element("Image135"), element("Image140")},    // "nulování"
    {Signal::MasterBottom, element("Image134"), element("Image141")}, // "nastavení"
}};

void drawLever(ShownFlags& shown, const Switch& which, bool closed);
