// What the classroom views say, in Czech and UTF-8, for both front ends: the
// names of signals and operations, the gate-by-gate sentences of the trace,
// and the verdict on whether the circuit is left settled.
#pragma once

#include "translate.h"

#include <history.h>
#include <trace.h>

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// As the diagram labels a signal where it does ("J=K", "T̄", "Q̄"), by the
// model's name elsewhere.
std::string labelOf(Signal signal);

// A text as a screen reader should say it: Q̄ and T̄ as "Q negované" and
// "T negované", whose bar a voice would drop, and T↑ and T↓ as "T nahoru"
// and "T dolů", not as arrows.
std::string spokenText(std::string_view text);

// "začátek", "T↑", "T↓", "J=K", "nulování", "nastavení".
std::string captionOf(Cause cause);

// What a press did, as a screen reader should say it after the press: the
// pressed input's new level or the switch pulsed, and the new Q; Q̄ too when
// it is not Q's opposite. "T = 1, Q = 0".
std::string pressResult(Cause cause, const CircuitLevels& levels);

// The switch that holds `node`: "nulování" for MasterTop, else "nastavení".
std::string switchName(Signal node);

// The four push buttons in the order of their presses (J=K, T, "nulování",
// "nastavení"), as a screen reader and a tooltip name them, with the key that
// presses each.
struct ButtonWords {
    const char* name;        // in context "wording"
    const char* description; // what a press does, in context "TForm1"
    char key;
};
// clang-format off
inline constexpr std::array<ButtonWords, 4> kButtonWords{{
    {"J=K", QT_TRANSLATE_NOOP("TForm1", "Obrátí úroveň vstupu J=K; tlačítko ukazuje její hodnotu."), 'J'},
    {"T", QT_TRANSLATE_NOOP("TForm1", "Obrátí úroveň hodin T; tlačítko ukazuje její hodnotu."), 'T'},
    {QT_TRANSLATE_NOOP("wording", "nulování"),
     QT_TRANSLATE_NOOP("TForm1", "Na okamžik sepne spínač nulování: horní výstup master dostane log0."), 'N'},
    {QT_TRANSLATE_NOOP("wording", "nastavení"),
     QT_TRANSLATE_NOOP("TForm1", "Na okamžik sepne spínač nastavení: dolní výstup master dostane log0."), 'S'},
}};
// clang-format on

// A button's name; an input's carries its level: "T, úroveň 0".
std::string buttonName(std::size_t button);
std::string inputName(std::size_t button, bool level);

// What a press of the button does, and its key: "… Klávesa T."
std::string buttonHelp(std::size_t button);

// "Image35 (MasterInTop)": a gate by its element and the signal it drives.
std::string gateLabel(Signal output);

// The line above the trace: what the last operation was and how many
// evaluations it made; `cause` is empty before the first operation.
std::string traceHeading(std::optional<Cause> cause, const Trace& trace);

// Step 0 of the trace: how the working copy began.
std::string traceStart(std::optional<Cause> cause, const Trace& trace);

// "JK = 1, T = 0, QBar = 1": the levels a gate found on its inputs.
std::string evaluationInputs(const Evaluation& evaluation);

// "J=K = 1, T = 0, Q̄ = 1": the levels on a gate's inputs in `levels`.
std::string gateInputs(Signal output, const CircuitLevels& levels);

struct Gate;

// What a student calls a gate, in the front end's language: "výstup Q̄".
std::string nameOf(const Gate& gate);

// A gate as a screen reader names it, with its output level now:
// "NAND, výstup Q negované, výstup 1".
std::string spokenGateName(const Gate& gate, bool output);

// "Spínač nulování drží MasterTop v log0."
std::string heldSentence(Signal node);

// The rows of the timing diagram, top to bottom, in both front ends.
inline constexpr std::array<Signal, 6> kTimingRows{Signal::JK,           Signal::T, Signal::MasterTop,
                                                   Signal::MasterBottom, Signal::Q, Signal::QBar};

// The timing diagram as comma-separated values: a byte-order mark, so that
// spreadsheets read it as UTF-8, a header row and a row per column; lines end
// in CR LF. The columns after the cause are `rows`, as the diagram shows them.
std::string timingCsv(const TimingHistory& history, std::span<const Signal> rows);

// One sentence on whether every gate agrees with its inputs, naming those
// that do not.
std::string verdictOf(const CircuitLevels& levels);
