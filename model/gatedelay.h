// Real gates, as the yardstick the model is held to: every one of the nine
// gates takes its new output one gate delay after its inputs change, all at
// once, each from its inputs as they were before the step. The program's own
// operations keep their fixed order; this says where real gates would settle
// after the same press, and after how many delays, so that what the program
// tells a student can say where the two part.
#pragma once

#include "circuitlevels.h"

#include <cstddef>
#include <optional>

// One gate delay. `held`, when given, is the node a closed switch holds at 0.
CircuitLevels StepGates(const CircuitLevels& levels, std::optional<Signal> held = std::nullopt);

struct GateSettling {
    CircuitLevels levels; // at rest, or where the limit left them
    std::size_t delays;   // steps until the last change
    bool settles;         // false: the gates still swing after the limit
};

// Steps until no gate changes, `limit` delays at most.
GateSettling SettleGates(const CircuitLevels& levels, std::optional<Signal> held = std::nullopt,
                         std::size_t limit = 64);

// The four presses with real gates. A switch is held closed long enough for
// the gates to settle, as a hand holds it for far longer than a gate delay;
// the delays counted are those after the input's change or the release.
GateSettling RealToggleJK(CircuitLevels levels);
GateSettling RealToggleT(CircuitLevels levels);
GateSettling RealResetPulse(CircuitLevels levels);
GateSettling RealSetPulse(CircuitLevels levels);

// The inputs, both master outputs, Q and Q̄, which carry the circuit's
// memory from one press to the next, are the same in both.
bool SameMemory(const CircuitLevels& a, const CircuitLevels& b);
