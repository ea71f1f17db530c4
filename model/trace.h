// The gate-by-gate record of one operation, kept for showing and stepping
// through, and the check of which gates disagree with their inputs.
#pragma once

#include "observer.h"

#include <vector>

struct TraceStep {
    Evaluation evaluation;
    bool changed; // the result differs from the level the gate held before
    bool held;    // the trace's held node was still held by its switch
};

struct Trace {
    // The working copy as the first evaluation found it: the input already
    // inverted, or the switch's node already at 0, and TBar set.
    CircuitLevels start = kInitialLevels;
    std::optional<Signal> held;
    std::vector<TraceStep> steps;

    // The levels after the first `count` steps.
    CircuitLevels levelsAfter(std::size_t count) const;
    CircuitLevels result() const { return levelsAfter(steps.size()); }
};

// Records what an operation reports. Reusing one recorder keeps the steps'
// storage from one operation to the next.
class TraceRecorder final : public EvaluationObserver {
public:
    const Trace& trace() const { return m_trace; }

    void started(const CircuitLevels& working, std::optional<Signal> held) override;
    void evaluated(const Evaluation& evaluation) override;
    void released() override;

private:
    Trace m_trace;
    CircuitLevels m_now = kInitialLevels;
    bool m_held = false;
};

// The gates whose output is not the NAND of their inputs, in field order;
// empty when the levels are settled.
std::vector<Signal> DisagreeingGates(const CircuitLevels& levels);
