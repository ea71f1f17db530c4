/*
 * Logs one operation's evaluations and replays them onto its starting levels. started() must come
 * first: it discards the previous steps and sets the levels that later changes are judged against.
 */
#include "trace.h"

CircuitLevels Trace::levelsAfter(std::size_t count) const
{
    CircuitLevels levels = start;
    // A count beyond the recorded steps gives the final levels.
    for (std::size_t i = 0; i < count && i < steps.size(); ++i)
        level(levels, steps[i].evaluation.output) = steps[i].evaluation.result;
    return levels;
}

void TraceRecorder::started(const CircuitLevels& working, std::optional<Signal> held)
{
    m_trace.start = working;
    m_trace.held = held;
    m_trace.steps.clear();
    m_now = working;
    m_held = held.has_value();
}

void TraceRecorder::evaluated(const Evaluation& evaluation)
{
    bool& now = level(m_now, evaluation.output);
    m_trace.steps.push_back({evaluation, now != evaluation.result, m_held});
    now = evaluation.result;
}

void TraceRecorder::released() { m_held = false; }

std::vector<Signal> DisagreeingGates(const CircuitLevels& levels)
{
    std::vector<Signal> gates;
    for (Signal output : kGateOutputs) {
        // A fresh copy per gate keeps one gate's new output from reaching the next check.
        CircuitLevels again = levels;
        EvaluateGate(again, output);
        if (again != levels)
            gates.push_back(output);
    }
    return gates;
}
