#include "wording.h"

#include "gates.h"

#include <utility>

namespace {

std::string digit(bool level) { return level ? "1" : "0"; }

std::string equals(Signal signal, bool level) { return labelOf(signal) + " = " + digit(level); }

} // namespace

std::string labelOf(Signal signal)
{
    switch (signal) {
    case Signal::JK: return "J=K";
    case Signal::TBar: return "T\u0304"; // T with a combining macron, as everywhere
    case Signal::QBar: return "Q\u0304";
    default: return SignalName(signal);
    }
}

std::string spokenText(std::string_view text)
{
    static constexpr std::pair<std::string_view, std::string_view> kSpoken[] = {
        {"Q\u0304", "Q negované"}, {"T\u0304", "T negované"}, {"T\u2191", "T nahoru"}, {"T\u2193", "T dolů"}};
    std::string spoken;
    for (std::size_t at = 0; at < text.size();) {
        bool replaced = false;
        for (const auto& [written, said] : kSpoken)
            if (text.substr(at, written.size()) == written) {
                spoken += said;
                at += written.size();
                replaced = true;
                break;
            }
        if (!replaced)
            spoken += text[at++];
    }
    return spoken;
}

std::string_view captionOf(Cause cause)
{
    switch (cause) {
    case Cause::Start: return "začátek";
    case Cause::ClockRise: return "T↑";
    case Cause::ClockFall: return "T↓";
    case Cause::InputJK: return "J=K";
    case Cause::ResetPulse: return "nulování";
    case Cause::SetPulse: return "nastavení";
    }
    return {};
}

std::string spokenGateName(std::string_view gateName, bool output)
{
    return "NAND, " + spokenText(gateName) + ", výstup " + digit(output);
}

std::string pressResult(Cause cause, const CircuitLevels& levels)
{
    std::string result;
    switch (cause) {
    case Cause::Start: break;
    case Cause::ClockRise:
    case Cause::ClockFall: result = "T = " + digit(levels.T) + ", "; break;
    case Cause::InputJK: result = "J=K = " + digit(levels.JK) + ", "; break;
    case Cause::ResetPulse:
    case Cause::SetPulse: result = std::string(captionOf(cause)) + ", "; break;
    }
    result += "Q = " + digit(levels.Q);
    if (levels.QBar == levels.Q)
        result += ", Q negované = " + digit(levels.QBar);
    return result;
}

std::string_view switchName(Signal node) { return node == Signal::MasterTop ? "nulování" : "nastavení"; }

std::string gateLabel(Signal output)
{
    const Gate* gate = gateDriving(output);
    return std::string(gate ? gate->element : "") + " (" + labelOf(output) + ")";
}

std::string traceHeading(std::optional<Cause> cause, const Trace& trace)
{
    if (!cause)
        return "Zatím nebyla provedena žádná operace; ukazují se počáteční úrovně.";
    std::string heading = "Poslední operace: " + std::string(captionOf(*cause)) + ", " +
                          std::to_string(trace.steps.size()) + " vyhodnocení hradel.";
    if (trace.held)
        heading += " Spínač drží " + labelOf(*trace.held) +
                   " v log0 během prvního průchodu, pak se rozepne.";
    return heading;
}

std::string traceStart(std::optional<Cause> cause, const Trace& trace)
{
    const std::string tBar = equals(Signal::TBar, trace.start.TBar);
    if (!cause)
        return "počáteční úrovně";
    switch (*cause) {
    case Cause::ClockRise:
    case Cause::ClockFall: return "vstup T obrácen na " + digit(trace.start.T) + ", " + tBar;
    case Cause::InputJK: return "vstup J=K obrácen na " + digit(trace.start.JK) + ", " + tBar;
    case Cause::ResetPulse:
    case Cause::SetPulse:
        if (trace.held)
            return labelOf(*trace.held) + " = 0 ze spínače " + std::string(switchName(*trace.held)) +
                   ", " + tBar;
        break;
    case Cause::Start: break;
    }
    return {};
}

std::string gateInputs(Signal output, const CircuitLevels& levels)
{
    const GateWiring* wiring = Wiring(output);
    if (!wiring)
        return {};
    const std::size_t count = output == Signal::TBar ? 1 : wiring->inputCount;
    std::string inputs;
    for (std::size_t i = 0; i < count; ++i)
        inputs += (i ? ", " : "") + equals(wiring->inputs[i], level(levels, wiring->inputs[i]));
    return inputs;
}

std::string evaluationInputs(const Evaluation& evaluation)
{
    const GateWiring* wiring = Wiring(evaluation.output);
    if (!wiring)
        return {};
    // TBar's gate has T on both inputs; once says it.
    const std::size_t count = evaluation.output == Signal::TBar ? 1 : evaluation.inputCount;
    std::string inputs;
    for (std::size_t i = 0; i < count && i < wiring->inputs.size(); ++i)
        inputs += (i ? ", " : "") + equals(wiring->inputs[i], evaluation.inputs[i]);
    return inputs;
}

std::string heldSentence(Signal node)
{
    return "Spínač " + std::string(switchName(node)) + " drží " + labelOf(node) + " v log0.";
}

std::string verdictOf(const CircuitLevels& levels)
{
    const std::vector<Signal> gates = DisagreeingGates(levels);
    if (gates.empty())
        return "Obvod je ustálený: výstup každého hradla odpovídá jeho vstupům.";

    const std::string masters =
        levels.MasterTop && levels.MasterBottom ? "oba výstupy master jsou v log1 a " : "";
    if (gates.size() == 1)
        return "Obvod není ustálený: " + masters + "výstup hradla " + gateLabel(gates.front()) +
               " neodpovídá jeho vstupům.";
    std::string names;
    for (std::size_t i = 0; i + 1 < gates.size(); ++i)
        names += (i ? ", " : "") + gateLabel(gates[i]);
    return "Obvod není ustálený: " + masters + "výstupy hradel " + names + " a " + gateLabel(gates.back()) +
           " neodpovídají jejich vstupům.";
}

std::string timingCsv(const TimingHistory& history, std::span<const Signal> rows)
{
    std::string csv = "\xEF\xBB\xBFindex,cause";
    for (Signal row : rows)
        csv += "," + labelOf(row);
    csv += "\r\n";
    for (const TimingColumn& column : history.columns()) {
        csv += std::to_string(column.index) + ",";
        csv += captionOf(column.cause);
        for (Signal row : rows)
            csv += level(column.levels, row) ? ",1" : ",0";
        csv += "\r\n";
    }
    return csv;
}
