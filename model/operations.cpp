#include "operations.h"

namespace {

// A pulse closes a switch on `forced` for the first pass and releases it for
// the second. The input gates are evaluated once only, at the end of the
// first pass.
CircuitLevels Pulse(CircuitLevels l, Signal forced, Signal other)
{
    level(l, forced) = false;
    l.TBar = !l.T;

    EvaluateGate(l, other);
    EvaluateSequence(l, kTailPass);
    EvaluateGate(l, Signal::MasterInTop);
    EvaluateGate(l, Signal::MasterInBottom);

    // `other` is evaluated while `forced` still holds 0, so it always ends at
    // 1; nothing evaluates it again after `forced` is released.
    EvaluateGate(l, other);
    EvaluateGate(l, forced);
    EvaluateSequence(l, kTailPass);
    return l;
}

} // namespace

CircuitLevels SettleInputChange(CircuitLevels l)
{
    l.TBar = !l.T;
    EvaluateSequence(l, kFullPass);
    EvaluateSequence(l, kFullPass);
    return l;
}

CircuitLevels ToggleJK(CircuitLevels l)
{
    l.JK = !l.JK;
    return SettleInputChange(l);
}

CircuitLevels ToggleT(CircuitLevels l)
{
    l.T = !l.T;
    return SettleInputChange(l);
}

CircuitLevels ResetPulse(CircuitLevels l) { return Pulse(l, Signal::MasterTop, Signal::MasterBottom); }

CircuitLevels SetPulse(CircuitLevels l) { return Pulse(l, Signal::MasterBottom, Signal::MasterTop); }
