// The circuit model: the eleven levels of a master–slave J-K flip-flop built
// from nine NAND gates, and the fixed gate sequences that change them.
// Plain C++; the drawing knows the model, never the other way round.
#pragma once

#include <array>
#include <cstddef>

class EvaluationObserver;

// Field order is the order the signals are listed in everywhere else.
struct CircuitLevels {
    bool JK;
    bool MasterInTop;
    bool MasterInBottom;
    bool MasterTop;
    bool MasterBottom;
    bool SlaveInTop;
    bool SlaveInBottom;
    bool T;
    bool TBar;
    bool Q;
    bool QBar;

    friend bool operator==(const CircuitLevels&, const CircuitLevels&) = default;
};

enum class Signal {
    JK,
    MasterInTop,
    MasterInBottom,
    MasterTop,
    MasterBottom,
    SlaveInTop,
    SlaveInBottom,
    T,
    TBar,
    Q,
    QBar,
};

inline constexpr std::size_t kSignalCount = 11;

// What the window shows when it opens; every gate agrees with its inputs.
inline constexpr CircuitLevels kInitialLevels{
    .JK = true,
    .MasterInTop = true,
    .MasterInBottom = true,
    .MasterTop = false,
    .MasterBottom = true,
    .SlaveInTop = true,
    .SlaveInBottom = false,
    .T = false,
    .TBar = true,
    .Q = false,
    .QBar = true,
};

bool level(const CircuitLevels& levels, Signal signal);
bool& level(CircuitLevels& levels, Signal signal);

// The field's name, "MasterTop" and so on.
const char* SignalName(Signal signal);

inline constexpr std::array<Signal, 9> kGateOutputs{
    Signal::MasterInTop,   Signal::MasterInBottom, Signal::MasterTop,
    Signal::MasterBottom,  Signal::SlaveInTop,     Signal::SlaveInBottom,
    Signal::TBar,          Signal::Q,              Signal::QBar,
};
static_assert([] {
    for (std::size_t i = 1; i < kGateOutputs.size(); ++i)
        if (kGateOutputs[i - 1] >= kGateOutputs[i])
            return false;
    return true;
}(), "the gate outputs in field order, each once, as what lists gates by them promises");

// The gate that drives a signal and the signals on its inputs: the same
// network as EvaluateGate, as data for whoever shows it.
struct GateWiring {
    Signal output;
    std::array<Signal, 3> inputs;
    std::size_t inputCount;
};

inline constexpr std::array<GateWiring, 9> kNetwork{{
    {Signal::MasterInTop,    {Signal::JK, Signal::T, Signal::QBar}, 3},
    {Signal::MasterInBottom, {Signal::JK, Signal::T, Signal::Q}, 3},
    {Signal::MasterTop,      {Signal::MasterInTop, Signal::MasterBottom}, 2},
    {Signal::MasterBottom,   {Signal::MasterInBottom, Signal::MasterTop}, 2},
    {Signal::SlaveInTop,     {Signal::MasterTop, Signal::TBar}, 2},
    {Signal::SlaveInBottom,  {Signal::MasterBottom, Signal::TBar}, 2},
    {Signal::TBar,           {Signal::T, Signal::T}, 2},
    {Signal::Q,              {Signal::SlaveInTop, Signal::QBar}, 2},
    {Signal::QBar,           {Signal::SlaveInBottom, Signal::Q}, 2},
}};

// The wiring of the gate that drives `output`; null for the inputs JK and T.
constexpr const GateWiring* Wiring(Signal output)
{
    for (const GateWiring& gate : kNetwork)
        if (gate.output == output)
            return &gate;
    return nullptr;
}

static_assert([] {
    for (std::size_t i = 0; i < kNetwork.size(); ++i)
        if (kNetwork[i].output != kGateOutputs[i])
            return false;
    return true;
}(), "the network lists the gates in the order of kGateOutputs");

// Computes the NAND driving `output` from the record as it stands and stores
// it at once, so that a later evaluation sees this result. An observer, when
// given, hears of the evaluation; it changes nothing.
void EvaluateGate(CircuitLevels& levels, Signal output, EvaluationObserver* observer = nullptr);

template <std::size_t N>
void EvaluateSequence(CircuitLevels& levels, const std::array<Signal, N>& outputs,
                      EvaluationObserver* observer = nullptr)
{
    for (Signal output : outputs)
        EvaluateGate(levels, output, observer);
}

// "1" or "0", as the readouts and the input buttons show a level.
const char* ReadoutText(bool level);
