/*
 * Reads, names and recomputes single signals of the level record. A Signal is mapped to its field
 * by one switch, and gate evaluation writes its NAND straight into the caller's record, so the
 * next evaluation already works from it. Where gates feed each other, the order of calls therefore
 * decides the outcome. An observer is told of an evaluation only after the record holds the
 * result.
 */
#include "circuitlevels.h"

#include "observer.h"

namespace {

bool nand(bool a, bool b) { return !(a && b); }
bool nand(bool a, bool b, bool c) { return !(a && b && c); }

// Levels is deduced with or without const, so one switch serves both overloads of level() and a
// const record yields a reference that cannot be written through.
template <typename Levels>
auto& field(Levels& levels, Signal signal)
{
    switch (signal) {
    case Signal::JK: return levels.JK;
    case Signal::MasterInTop: return levels.MasterInTop;
    case Signal::MasterInBottom: return levels.MasterInBottom;
    case Signal::MasterTop: return levels.MasterTop;
    case Signal::MasterBottom: return levels.MasterBottom;
    case Signal::SlaveInTop: return levels.SlaveInTop;
    case Signal::SlaveInBottom: return levels.SlaveInBottom;
    case Signal::T: return levels.T;
    case Signal::TBar: return levels.TBar;
    case Signal::Q: return levels.Q;
    case Signal::QBar: return levels.QBar;
    }
    return levels.JK; // unreachable: every signal is listed above
}

} // namespace

bool level(const CircuitLevels& levels, Signal signal) { return field(levels, signal); }
bool& level(CircuitLevels& levels, Signal signal) { return field(levels, signal); }

const char* SignalName(Signal signal)
{
    switch (signal) {
    case Signal::JK: return "JK";
    case Signal::MasterInTop: return "MasterInTop";
    case Signal::MasterInBottom: return "MasterInBottom";
    case Signal::MasterTop: return "MasterTop";
    case Signal::MasterBottom: return "MasterBottom";
    case Signal::SlaveInTop: return "SlaveInTop";
    case Signal::SlaveInBottom: return "SlaveInBottom";
    case Signal::T: return "T";
    case Signal::TBar: return "TBar";
    case Signal::Q: return "Q";
    case Signal::QBar: return "QBar";
    }
    return "";
}

void EvaluateGate(CircuitLevels& l, Signal output, EvaluationObserver* observer)
{
    Evaluation evaluation{.output = output, .inputs = {}, .inputCount = 0, .result = false};
    if (observer) {
        const GateWiring* wiring = Wiring(output);
        // JK and T have no wiring and leave here when an observer listens, or by the switch below
        // when none does; either way nothing is written or reported.
        if (!wiring)
            return;
        evaluation.inputCount = wiring->inputCount;
        // A two-input gate leaves inputs[2] false, which is padding and not a level.
        for (std::size_t i = 0; i < wiring->inputCount; ++i)
            evaluation.inputs[i] = level(l, wiring->inputs[i]);
    }

    switch (output) {
    case Signal::TBar: l.TBar = nand(l.T, l.T); break;
    case Signal::MasterInTop: l.MasterInTop = nand(l.JK, l.T, l.QBar); break;
    case Signal::MasterInBottom: l.MasterInBottom = nand(l.JK, l.T, l.Q); break;
    // The two master gates feed each other. With both outputs and both of their outer inputs at 1,
    // evaluating MasterTop first gives 0 and 1; MasterBottom first would give 1 and 0.
    case Signal::MasterTop: l.MasterTop = nand(l.MasterInTop, l.MasterBottom); break;
    case Signal::MasterBottom: l.MasterBottom = nand(l.MasterInBottom, l.MasterTop); break;
    case Signal::SlaveInTop: l.SlaveInTop = nand(l.MasterTop, l.TBar); break;
    case Signal::SlaveInBottom: l.SlaveInBottom = nand(l.MasterBottom, l.TBar); break;
    case Signal::Q: l.Q = nand(l.SlaveInTop, l.QBar); break;
    case Signal::QBar: l.QBar = nand(l.SlaveInBottom, l.Q); break;
    case Signal::JK:
    case Signal::T:
        return; // inputs: driven by the user, not by a gate
    }

    if (observer) {
        evaluation.result = level(l, output);
        observer->evaluated(evaluation);
    }
}

const char* ReadoutText(bool level) { return level ? "1" : "0"; }
