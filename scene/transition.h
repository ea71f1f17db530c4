// The table of the flip-flop with J and K tied: what each full clock cycle
// (T up, then down) does to Q, and which row the next one will use.
#pragma once

#include "translate.h"

#include <circuitlevels.h>
#include <history.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>

struct TransitionRow {
    bool jk;
    bool q;     // Qn, before the cycle
    bool qNext; // Qn+1, after it
    std::string_view meaning; // translated where it is shown
};

inline constexpr std::array<TransitionRow, 4> kTransitionRows{{
    {false, false, false, QT_TRANSLATE_NOOP("transition", "drží")},
    {false, true, true, QT_TRANSLATE_NOOP("transition", "drží")},
    {true, false, true, QT_TRANSLATE_NOOP("transition", "překlopí")},
    {true, true, false, QT_TRANSLATE_NOOP("transition", "překlopí")},
}};

// The table's head, a column a field of a row: the levels as written
// everywhere, and the meaning's heading (context "TransitionWindow").
inline constexpr std::array<const char*, 4> kTransitionHeadings{
    "J=K", "Qn", "Qn+1", QT_TRANSLATE_NOOP("TransitionWindow", "Význam")};

// The row the next full clock cycle will use: J=K as it is and Q as it
// stands once the clock is low (at once while it is low, after its fall
// while it is high). None when Q and Q̄ would then be equal, as a switch
// pulsed while the clock was high can leave them.
std::optional<std::size_t> nextTransitionRow(const CircuitLevels& levels);

// A sentence on the row the next full clock cycle will use, or why none.
std::string nextCycleSentence(const CircuitLevels& levels);

// A sentence on the master's outputs: what the slave takes from them when
// the clock falls, or that it follows them while the clock is low; and what
// put the master there, where the fall will change Q against the table (see
// moverSentence). Where real gates would fall elsewhere, it says so.
std::string masterSentence(const TimingColumn& now);

// True when the coming T↓ changes Q although J=K is 0, against the table's
// row: the clock is high, J=K is 0 and the master already differs from Q.
bool fallChangesQAgainstTable(const CircuitLevels& levels);

// What put the master where it is, by its cause (the record's mover): a
// caught one, the rising edge, a switch, the gates' order, or that the record
// does not know; and where real gates pressed alike would have it for
// another cause or elsewhere, that too. Empty unless
// fallChangesQAgainstTable.
std::string moverSentence(const TimingColumn& now);

// The record's levels and real gates' part ways: "V tomto modelu …;
// skutečná hradla by teď měla …". Empty where they agree.
std::string realGatesSentence(const TimingColumn& now);
