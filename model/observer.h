// What an operation can tell a listener while it runs: the working copy it
// starts from, each gate evaluation in order, and the moment a closed switch
// lets go of its node. Listening changes no result.
#pragma once

#include "circuitlevels.h"

#include <optional>

struct Evaluation {
    Signal output;
    std::array<bool, 3> inputs; // the levels on the gate's inputs, in wiring order
    std::size_t inputCount;
    bool result;
};

class EvaluationObserver {
public:
    // `held` is the node a closed switch holds at 0 until released().
    virtual void started(const CircuitLevels& working, std::optional<Signal> held) = 0;
    virtual void evaluated(const Evaluation& evaluation) = 0;
    virtual void released() = 0;

protected:
    EvaluationObserver() = default;
    EvaluationObserver(const EvaluationObserver&) = default;
    EvaluationObserver& operator=(const EvaluationObserver&) = default;
    ~EvaluationObserver() = default;
};
