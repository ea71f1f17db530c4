/*
 * Turns signals, gates, operations and traces into the words the views show or speak. Short names
 * are made first and the sentences are built from them: a signal or gate gets its label, an
 * operation its caption, and withValues sets these into translated patterns. No text is kept
 * between calls, so a sentence follows the translator set at that moment. Several functions return
 * an empty string when there is nothing to say, and traceVerdict tests for that before joining
 * sentences.
 */
#include "wording.h"

#include "buttons.h"
#include "colours.h"
#include "concealment.h"
#include "gates.h"
#include "transition.h"
#include "translate.h"

#include <utility>

namespace {

std::string digit(bool level) { return level ? "1" : "0"; }

} // namespace

std::string equals(Signal signal, bool level) { return labelOf(signal) + " = " + digit(level); }

std::string labelOf(Signal signal)
{
    switch (signal) {
    case Signal::JK: return "J=K";
    case Signal::T: return "T";
    case Signal::TBar: return "T\u0304"; // T with a combining macron, as everywhere
    case Signal::Q: return "Q";
    case Signal::QBar: return "Q\u0304";
    case Signal::MasterTop: return translated("signals", "horní výstup masteru");
    case Signal::MasterBottom: return translated("signals", "dolní výstup masteru");
    case Signal::MasterInTop:
    case Signal::MasterInBottom:
    case Signal::SlaveInTop:
    case Signal::SlaveInBottom: break;
    }
    // The four input gates' outputs end up here. gateDriving must find a gate for each of them, as
    // its result is dereferenced at once; gateLabel, which takes signals that may have no gate,
    // tests it first.
    return nameOf(*gateDriving(signal)); // an input gate's output is named by its gate
}

Symbol symbolOf(Signal signal)
{
    switch (signal) {
    // The master's outputs bypass labelOf, whose phrase for them is long and translated; these
    // symbols are the same in every language.
    case Signal::MasterTop: return {"Q", "M"};
    case Signal::MasterBottom: return {"Q\u0304", "M"};
    default: return {labelOf(signal), {}};
    }
}

// Walks the text once and tries every written form at each position. What matches none is copied
// byte by byte, which leaves other UTF-8 characters whole, and a Q or T without a bar or arrow
// stays as it is.
std::string spokenText(std::string_view text)
{
    static constexpr std::pair<std::string_view, std::string_view> kSpoken[] = {
        {"Q\u0304", QT_TRANSLATE_NOOP("wording", "Q negované")},
        {"T\u0304", QT_TRANSLATE_NOOP("wording", "T negované")},
        {"T\u2191", QT_TRANSLATE_NOOP("wording", "T nahoru")},
        {"T\u2193", QT_TRANSLATE_NOOP("wording", "T dolů")}};
    std::string spoken;
    // The loop header has no step because the body advances by different amounts: one byte for a
    // copy, the whole form for a match. Q̄ is three bytes, one for Q and two for the macron, so
    // the macron is never left behind.
    for (std::size_t at = 0; at < text.size();) {
        bool replaced = false;
        for (const auto& [written, said] : kSpoken)
            if (text.substr(at, written.size()) == written) {
                spoken += translated("wording", said.data()); // each a whole literal
                at += written.size();
                replaced = true;
                break;
            }
        if (!replaced)
            spoken += text[at++];
    }
    return spoken;
}

// The two switch pulses leave the switch statement and take their name from kSwitches, the table
// switchName and buttonName also read, so a switch has one name everywhere.
std::string captionOf(Cause cause)
{
    switch (cause) {
    case Cause::Start: return translated("wording", "začátek");
    case Cause::ClockRise: return "T↑";
    case Cause::ClockFall: return "T↓";
    case Cause::InputJK: return "J=K";
    case Cause::ResetPulse:
    case Cause::SetPulse: break;
    }
    for (const Switch& which : kSwitches)
        if (which.cause == cause)
            return translated("wording", which.name);
    return {};
}

std::string nameOf(const Gate& gate) { return translated("gates", gate.name.data()); }

// digit gives a string, which does not convert to bool, so this calls the string_view overload and
// not itself.
std::string spokenGateName(const Gate& gate, bool output) { return spokenGateName(gate, digit(output)); }

std::string spokenGateName(const Gate& gate, std::string_view output)
{
    // Only the gate's name is passed through spokenText. The views point into temporaries that
    // live until the end of this statement, long enough for withValues to copy them.
    return withValues(translated("wording", "NAND, %1, výstup %2"), {spokenText(nameOf(gate)), output});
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
    case Cause::SetPulse: result = captionOf(cause) + ", "; break;
    }
    result += "Q = " + digit(levels.Q);
    // Q̄ is added only when it equals Q, since otherwise the listener can infer it. With both at 1
    // after a rise the result is "T = 1, Q = 1, Q negované = 1".
    if (levels.QBar == levels.Q)
        result += ", " + translated("wording", "Q negované") + " = " + digit(levels.QBar);
    return result;
}

// Searches by the node held, where captionOf searches by the cause. A node that no switch holds
// gives an empty string.
std::string switchName(Signal node)
{
    for (const Switch& which : kSwitches)
        if (which.node == node)
            return translated("wording", which.name);
    return {};
}

std::string buttonName(const PushButton& button)
{
    // A button either inverts an input or pulses a switch. When inverts is empty, pulses must hold
    // a valid index into kSwitches.
    return button.inverts ? labelOf(*button.inverts) : translated("wording", kSwitches[*button.pulses].name);
}

std::string inputName(const PushButton& button, bool level)
{
    return withValues(translated("TForm1", "%1, úroveň %2"), {buttonName(button), digit(level)});
}

std::string buttonHelp(const PushButton& button)
{
    // The key is a single character with no terminator after it, so the view is given its length
    // of 1.
    return translated("TForm1", button.description) + " " +
           withValues(translated("TForm1", "Klávesa %1."), {std::string_view(&button.key, 1)});
}

std::string gateLabel(Signal output)
{
    const Gate* gate = gateDriving(output);
    return gate ? nameOf(*gate) : labelOf(output);
}

// The second value is the number of recorded steps: a trace of 12 steps reads "12 vyhodnocení
// hradel". The sentence about the switch follows only when the trace has a held node.
std::string traceHeading(std::optional<Cause> cause, const Trace& trace)
{
    if (!cause)
        return translated("wording", "Zatím nebyla provedena žádná operace; ukazují se počáteční úrovně.");
    std::string heading = withValues(translated("wording", "Poslední operace: %1, %2 vyhodnocení hradel."),
                                     {captionOf(*cause), std::to_string(trace.steps.size())});
    if (trace.held)
        heading += " " + withValues(translated("wording",
                                               "Spínač drží %1 v log. 0 během prvního průchodu, pak se rozepne."),
                                    {labelOf(*trace.held)});
    return heading;
}

// Reads the levels from trace.start, not from a later step, so the row shows where the evaluation
// set out from. Cause::Start, and a pulse whose trace has no held node, give an empty string.
std::string traceStart(std::optional<Cause> cause, const Trace& trace)
{
    const std::string tBar = equals(Signal::TBar, trace.start.TBar);
    if (!cause)
        return translated("wording", "počáteční úrovně");
    switch (*cause) {
    case Cause::ClockRise:
    case Cause::ClockFall:
        return withValues(translated("wording", "vstup T obrácen na %1, %2"), {digit(trace.start.T), tBar});
    case Cause::InputJK:
        return withValues(translated("wording", "vstup J=K obrácen na %1, %2"), {digit(trace.start.JK), tBar});
    case Cause::ResetPulse:
    case Cause::SetPulse:
        if (trace.held)
            return withValues(translated("wording", "%1 = 0 ze spínače %2, %3"),
                              {labelOf(*trace.held), switchName(*trace.held), tBar});
        break;
    case Cause::Start: break;
    }
    return {};
}

// Takes the levels from the given circuit state and lets shownLevel replace the concealed ones,
// while evaluationInputs takes those recorded in one step. A signal without wiring gives an empty
// string.
std::string gateInputs(Signal output, const CircuitLevels& levels, const Concealment* concealment)
{
    const GateWiring* wiring = Wiring(output);
    if (!wiring)
        return {};
    // Both inputs of this gate carry T, so one entry is enough; the other gates list all their
    // inputs.
    const std::size_t count = output == Signal::TBar ? 1 : wiring->inputCount;
    std::string inputs;
    for (std::size_t i = 0; i < count; ++i)
        inputs.append(i ? ", " : "").append(labelOf(wiring->inputs[i])).append(" = ")
            .append(shownLevel(levels, wiring->inputs[i], concealment));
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
    // The wiring gives the signal and the evaluation its level, paired by index, so both must keep
    // the inputs in the same order. The second bound keeps i inside the wiring's array.
    for (std::size_t i = 0; i < count && i < wiring->inputs.size(); ++i)
        inputs += (i ? ", " : "") + equals(wiring->inputs[i], evaluation.inputs[i]);
    return inputs;
}

std::string heldSentence(Signal node)
{
    return withValues(translated("wording", "Spínač %1 drží %2 v log. 0."), {switchName(node), labelOf(node)});
}

std::string heldNote(Signal node) { return "* " + heldSentence(node); }

std::string traceChange(bool changed) { return changed ? translated("TraceWindow", "ano") : "–"; }

// An empty string means that no switch was pulsed, which differs from "rozepnut", a pulsed switch
// that has opened again.
std::string traceSwitch(bool pulsed, bool holding)
{
    if (!pulsed)
        return {};
    return holding ? translated("TraceWindow", "sepnut") : translated("TraceWindow", "rozepnut");
}

std::string timingLegend(const LevelLook& look, bool edgeRow)
{
    // The text names the colours outright, and every look other than kColourBlindLevels gets red
    // and green. A look with other colours needs its own sentence here.
    std::string legend = look == kColourBlindLevels
                              ? translated("TimingWindow", "Každý sloupec je jedna operace. Čára nahoře je log. 1 "
                                                           "(oranžově), dole log. 0 (modře).")
                              : translated("TimingWindow", "Každý sloupec je jedna operace. Čára nahoře je log. 1 "
                                                           "(červeně), dole log. 0 (zeleně).");
    if (edgeRow)
        legend += " " + translated("TimingWindow", "Poslední řádek je klopný obvod J-K řízený sestupnou hranou se "
                                                   "stejnými stisky; kde se liší od Q, je podbarvený.");
    return legend;
}

// Asks DisagreeingGates which outputs do not follow from their inputs. An empty list means
// settled; otherwise one gate and several gates have separate patterns, because the sentence
// changes with the number and cannot be patched in translation.
std::string verdictOf(const CircuitLevels& levels)
{
    const std::vector<Signal> gates = DisagreeingGates(levels);
    if (gates.empty())
        return translated("wording", "Obvod je ustálený: výstup každého hradla odpovídá jeho vstupům.");

    // Both master outputs at 1 are mentioned only in the unsettled sentences, as the settled case
    // has already returned.
    const bool masters = levels.MasterTop && levels.MasterBottom;
    // The gates by their names, which stand after a colon, as a list does.
    if (gates.size() == 1)
        return withValues(masters ? translated("wording", "Obvod není ustálený: oba výstupy masteru jsou v log. 1. "
                                                          "Výstup tohoto hradla neodpovídá jeho vstupům: %1.")
                                  : translated("wording", "Obvod není ustálený. Výstup tohoto hradla neodpovídá "
                                                          "jeho vstupům: %1."),
                          {gateLabel(gates.front())});
    std::string names;
    // Stops before the last gate, which goes into %2 after the "a". Three gates X, Y and Z give
    // names "X, Y" and read "X, Y a Z".
    for (std::size_t i = 0; i + 1 < gates.size(); ++i)
        names += (i ? ", " : "") + gateLabel(gates[i]);
    return withValues(masters ? translated("wording", "Obvod není ustálený: oba výstupy masteru jsou v log. 1. "
                                                      "Výstupy těchto hradel neodpovídají jejich vstupům: %1 a %2.")
                              : translated("wording", "Obvod není ustálený. Výstupy těchto hradel neodpovídají "
                                                      "jejich vstupům: %1 a %2."),
                      {names, gateLabel(gates.back())});
}

std::string traceVerdict(const TimingColumn& now)
{
    std::string verdict = verdictOf(now.levels);
    // The order of this list is the order of the sentences. An empty one is skipped, so no stray
    // space is left at the end.
    for (const std::string& more : {moverSentence(now), realGatesSentence(now)})
        if (!more.empty())
            verdict += " " + more;
    return verdict;
}
