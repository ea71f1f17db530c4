/*
 * Moves all nine gates together from one snapshot, repeats that until a step changes nothing, and
 * builds the four presses on it. A toggle inverts its input and settles once; a switch settles
 * twice, held and then released. Records are passed by value or const reference, so the caller's
 * levels stay as they were.
 */
#include "gatedelay.h"

namespace {

bool nand(bool a, bool b) { return !(a && b); }
bool nand(bool a, bool b, bool c) { return !(a && b && c); }

// Only the settling after release is returned. A set pulse from kInitialLevels takes four delays
// while closed and none after release, so it reports 0.
GateSettling pulse(CircuitLevels levels, Signal node)
{
    level(levels, node) = false;
    const GateSettling closed = SettleGates(levels, node);
    return SettleGates(closed.levels);
}

} // namespace

CircuitLevels StepGates(const CircuitLevels& l, std::optional<Signal> held)
{
    // The same gates as EvaluateGate, each written out, all from `l`.
    CircuitLevels next = l;
    next.TBar = nand(l.T, l.T);
    next.MasterInTop = nand(l.JK, l.T, l.QBar);
    next.MasterInBottom = nand(l.JK, l.T, l.Q);
    next.MasterTop = nand(l.MasterInTop, l.MasterBottom);
    next.MasterBottom = nand(l.MasterInBottom, l.MasterTop);
    next.SlaveInTop = nand(l.MasterTop, l.TBar);
    next.SlaveInBottom = nand(l.MasterBottom, l.TBar);
    next.Q = nand(l.SlaveInTop, l.QBar);
    next.QBar = nand(l.SlaveInBottom, l.Q);
    // The hold comes last so that it overrides what the node's own gate has just computed.
    if (held)
        level(next, *held) = false;
    return next;
}

GateSettling SettleGates(const CircuitLevels& levels, std::optional<Signal> held, std::size_t limit)
{
    GateSettling settling{levels, 0, true};
    if (held)
        level(settling.levels, *held) = false;
    for (std::size_t step = 1; step <= limit; ++step) {
        const CircuitLevels next = StepGates(settling.levels, held);
        if (next == settling.levels)
            return settling;
        settling.levels = next;
        // The step that merely confirms rest is not counted.
        settling.delays = step;
    }
    // The last permitted step may itself have reached rest, so one more is tried without being
    // kept.
    settling.settles = StepGates(settling.levels, held) == settling.levels;
    return settling;
}

GateSettling RealToggleJK(CircuitLevels levels)
{
    levels.JK = !levels.JK;
    return SettleGates(levels);
}

GateSettling RealToggleT(CircuitLevels levels)
{
    levels.T = !levels.T;
    return SettleGates(levels);
}

GateSettling RealResetPulse(CircuitLevels levels) { return pulse(levels, Signal::MasterTop); }
GateSettling RealSetPulse(CircuitLevels levels) { return pulse(levels, Signal::MasterBottom); }

// The five signals left out follow from these six once the gates are settled.
bool SameMemory(const CircuitLevels& a, const CircuitLevels& b)
{
    return a.JK == b.JK && a.T == b.T && a.MasterTop == b.MasterTop && a.MasterBottom == b.MasterBottom &&
           a.Q == b.Q && a.QBar == b.QBar;
}
