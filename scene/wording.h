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

// What a student calls a signal, in the front end's language: as the
// diagram labels it where it does ("J=K", "T̄", "Q̄"), a master's output by
// its place ("horní výstup masteru"), an input gate's output by its gate
// ("horní vstupní hradlo masteru"). The model's names stay in the code.
std::string labelOf(Signal signal);

// A signal as a narrow column writes it, the timing diagram's names and the
// trace's levels: Q_M and Q̄_M for the master's outputs, each front end
// drawing the M lowered and smaller; labelOf elsewhere.
struct Symbol {
    std::string text;
    std::string subscript; // empty for none
};
Symbol symbolOf(Signal signal);

// A text as a screen reader should say it: Q̄ and T̄ as "Q negované" and
// "T negované", whose bar a voice would drop, and T↑ and T↓ as "T nahoru"
// and "T dolů", not as arrows.
std::string spokenText(std::string_view text);

// "J=K = 1": a signal at a level, as the sentences write it.
std::string equals(Signal signal, bool level);

// "začátek", "T↑", "T↓", "J=K", "nulování", "nastavení".
std::string captionOf(Cause cause);

// What a press did, as a screen reader should say it after the press: the
// pressed input's new level or the switch pulsed, and the new Q; Q̄ too when
// it is not Q's opposite. "T = 1, Q = 0".
std::string pressResult(Cause cause, const CircuitLevels& levels);

// The switch that holds `node`: "nulování" for MasterTop, else "nastavení".
std::string switchName(Signal node);

struct PushButton;

// A button as a screen reader and a tooltip name it: an input by its label,
// a switch by its name. An input's name carries its level: "T, úroveň 0".
std::string buttonName(const PushButton& button);
std::string inputName(const PushButton& button, bool level);

// What a press of the button does, and its key: "… Klávesa T."
std::string buttonHelp(const PushButton& button);

// A gate in a sentence: what a student calls it, "horní vstupní hradlo
// masteru", never its element.
std::string gateLabel(Signal output);

// The line above the trace: what the last operation was and how many
// evaluations it made; `cause` is empty before the first operation.
std::string traceHeading(std::optional<Cause> cause, const Trace& trace);

// The trace shows the levels in two bands: the master's side (JK to
// SlaveInBottom), then the clock and the slave's outputs from this signal on.
inline constexpr std::size_t kTraceBandBreak = std::size_t(Signal::T);

// Step 0 of the trace: how the working copy began.
std::string traceStart(std::optional<Cause> cause, const Trace& trace);

// "J=K = 1, T = 0, Q̄ = 1": the levels a gate found on its inputs.
std::string evaluationInputs(const Evaluation& evaluation);

// The trace's table, its columns in order: each by the key the page fills
// it by, and its heading (context "TraceWindow").
struct TraceColumn {
    std::string_view key;
    const char* heading;
};
inline constexpr std::array<TraceColumn, 7> kTraceColumns{{
    {"step", QT_TRANSLATE_NOOP("TraceWindow", "Krok")},
    {"gate", QT_TRANSLATE_NOOP("TraceWindow", "Hradlo")},
    {"output", QT_TRANSLATE_NOOP("TraceWindow", "Výstup")},
    {"inputs", QT_TRANSLATE_NOOP("TraceWindow", "Vstupy")},
    {"result", QT_TRANSLATE_NOOP("TraceWindow", "Výsledek")},
    {"change", QT_TRANSLATE_NOOP("TraceWindow", "Změna")},
    {"switch", QT_TRANSLATE_NOOP("TraceWindow", "Spínač")},
}};

constexpr std::size_t traceColumn(std::string_view key)
{
    std::size_t column = 0;
    while (column < kTraceColumns.size() && kTraceColumns[column].key != key)
        ++column;
    return column;
}

// A step's "Změna": "ano" where the gate's output changed, else "–".
std::string traceChange(bool changed);
// A row's "Spínač": "sepnut" while the pulsed switch holds its node,
// "rozepnut" once it has opened; nothing when the operation pulsed none.
std::string traceSwitch(bool pulsed, bool holding);

// A node its switch holds, as the trace's levels show it; the mark points
// to heldNote, under them.
inline constexpr std::string_view kHeldLevel = "0*";
std::string heldNote(Signal node);

struct Concealment;

// "J=K = 1, T = 0, Q̄ = 1": the levels on a gate's inputs in `levels`, "?"
// for those `concealment` hides.
std::string gateInputs(Signal output, const CircuitLevels& levels, const Concealment* concealment = nullptr);

struct Gate;

// What a student calls a gate, in the front end's language: "výstup Q̄".
std::string nameOf(const Gate& gate);

// A gate as a screen reader names it, with its output level now:
// "NAND, výstup Q negované, výstup 1".
std::string spokenGateName(const Gate& gate, bool output);
// The same with the output's level as text: "1", "0" or "?".
std::string spokenGateName(const Gate& gate, std::string_view output);

// "Spínač nulování drží horní výstup masteru v log. 0."
std::string heldSentence(Signal node);

// One sentence on whether every gate agrees with its inputs, naming those
// that do not.
std::string verdictOf(const CircuitLevels& levels);

// The trace's verdict on the column an operation left: verdictOf, what put
// the master where the fall will surprise the table, and where real gates
// would stand elsewhere.
std::string traceVerdict(const TimingColumn& now);

struct LevelLook;

// The timing diagram's legend: a column an operation, and the colours of
// the two levels in `look`; with `edgeRow`, what its last row is.
std::string timingLegend(const LevelLook& look, bool edgeRow);
