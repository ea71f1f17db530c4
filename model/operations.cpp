#include "operations.h"

#include "observer.h"

namespace {

// A pulse closes a switch on `forced` for the first pass and releases it for
// the second. The input gates are evaluated once only, at the end of the
// first pass.
CircuitLevels Pulse(CircuitLevels l, Signal forced, Signal other, EvaluationObserver* observer)
{
    level(l, forced) = false;
    l.TBar = !l.T;
    if (observer)
        observer->started(l, forced);

    EvaluateGate(l, other, observer);
    EvaluateSequence(l, kTailPass, observer);
    EvaluateGate(l, Signal::MasterInTop, observer);
    EvaluateGate(l, Signal::MasterInBottom, observer);

    if (observer)
        observer->released();
    // `other` is evaluated while `forced` still holds 0, so it always ends at
    // 1; nothing evaluates it again after `forced` is released.
    EvaluateGate(l, other, observer);
    EvaluateGate(l, forced, observer);
    EvaluateSequence(l, kTailPass, observer);
    return l;
}

} // namespace

CircuitLevels SettleInputChange(CircuitLevels l, EvaluationObserver* observer)
{
    l.TBar = !l.T;
    if (observer)
        observer->started(l, std::nullopt);
    EvaluateSequence(l, kFullPass, observer);
    EvaluateSequence(l, kFullPass, observer);
    return l;
}

CircuitLevels ToggleJK(CircuitLevels l, EvaluationObserver* observer)
{
    l.JK = !l.JK;
    return SettleInputChange(l, observer);
}

CircuitLevels ToggleT(CircuitLevels l, EvaluationObserver* observer)
{
    l.T = !l.T;
    return SettleInputChange(l, observer);
}

CircuitLevels ResetPulse(CircuitLevels l, EvaluationObserver* observer)
{
    return Pulse(l, Signal::MasterTop, Signal::MasterBottom, observer);
}

CircuitLevels SetPulse(CircuitLevels l, EvaluationObserver* observer)
{
    return Pulse(l, Signal::MasterBottom, Signal::MasterTop, observer);
}

CircuitLevels ToggleJK(CircuitLevels l) { return ToggleJK(l, nullptr); }
CircuitLevels ToggleT(CircuitLevels l) { return ToggleT(l, nullptr); }
CircuitLevels ResetPulse(CircuitLevels l) { return ResetPulse(l, nullptr); }
CircuitLevels SetPulse(CircuitLevels l) { return SetPulse(l, nullptr); }
