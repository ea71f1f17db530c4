// What a press does to the overlays, the same in both front ends: invert an
// input's source overlay or close a switch on its node, take the levels, run
// the operation and refresh every overlay from its result.
#pragma once

#include "overlays.h"
#include "translate.h"

#include <history.h>
#include <observer.h>
#include <operations.h>

// The new levels, and the cause the timing diagram records for them.
struct Pressed {
    CircuitLevels levels;
    Cause cause;
};

// A toggle of J=K or T.
Pressed pressInput(ShownFlags& shown, Signal input, EvaluationObserver* observer = nullptr);

// What tells the two switches apart: the node a press forces to log0, the
// levers (the open one shown at rest, the closed one for a second after a
// press), the operation, the cause it is recorded as, and its name.
struct Switch {
    Signal node;
    std::size_t openLever;
    std::size_t closedLever;
    CircuitLevels (*operation)(CircuitLevels, EvaluationObserver*);
    Cause cause;
    const char* name; // in context "wording"
};

// clang-format off
inline constexpr std::array<Switch, 2> kSwitches{{
//   node                  open lever          closed lever        operation   cause              name
    {Signal::MasterTop,    element("Image135"), element("Image140"), ResetPulse, Cause::ResetPulse,
     QT_TRANSLATE_NOOP("wording", "nulování")},
    {Signal::MasterBottom, element("Image134"), element("Image141"), SetPulse,   Cause::SetPulse,
     QT_TRANSLATE_NOOP("wording", "nastavení")},
}};
// clang-format on

// A switch is drawn closed for this long after its press.
inline constexpr int kLeverMilliseconds = 1000;

// A pulse of the switch `which`.
Pressed pulseSwitch(ShownFlags& shown, const Switch& which, EvaluationObserver* observer = nullptr);

void drawLever(ShownFlags& shown, const Switch& which, bool closed);

// `shown` with both switches' levers as `now` draws them: levels set at
// once, as a demonstration's start, leave a closed switch to its timer.
ShownFlags withLeversOf(ShownFlags shown, const ShownFlags& now);
