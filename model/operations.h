// The four things a user can do to the circuit. Each takes the current levels
// and returns the new ones after a short, fixed sequence of evaluations; the
// sequences are not repeated until the circuit is stable.
#pragma once

#include "circuitlevels.h"

inline constexpr std::array<Signal, 8> kFullPass{
    Signal::MasterInTop, Signal::MasterInBottom, Signal::MasterTop, Signal::MasterBottom,
    Signal::SlaveInTop,  Signal::SlaveInBottom,  Signal::Q,         Signal::QBar,
};

inline constexpr std::array<Signal, 4> kTailPass{
    Signal::SlaveInTop, Signal::SlaveInBottom, Signal::Q, Signal::QBar,
};

// Each operation also comes with an observer, which hears of every step and
// changes no result.

// What follows the inversion of an input: TBar from T, then the full pass twice.
// The window inverts the input on its own record first and then calls this.
CircuitLevels SettleInputChange(CircuitLevels levels, EvaluationObserver* observer = nullptr);

CircuitLevels ToggleJK(CircuitLevels levels);
CircuitLevels ToggleJK(CircuitLevels levels, EvaluationObserver* observer);
CircuitLevels ToggleT(CircuitLevels levels);
CircuitLevels ToggleT(CircuitLevels levels, EvaluationObserver* observer);

// The "nulování" switch: MasterTop held at 0 for the first pass.
CircuitLevels ResetPulse(CircuitLevels levels);
CircuitLevels ResetPulse(CircuitLevels levels, EvaluationObserver* observer);
// The "nastavení" switch: MasterBottom held at 0 for the first pass.
CircuitLevels SetPulse(CircuitLevels levels);
CircuitLevels SetPulse(CircuitLevels levels, EvaluationObserver* observer);
