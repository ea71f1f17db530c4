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

// The row the next full clock cycle will use: J=K as it is and Q as it
// stands once the clock is low (at once while it is low, after its fall
// while it is high). None when Q and Q̄ would then be equal, as a switch
// pulsed while the clock was high can leave them.
std::optional<std::size_t> nextTransitionRow(const CircuitLevels& levels);

// A sentence on the row the next full clock cycle will use, or why none.
std::string nextCycleSentence(const CircuitLevels& levels);

// A sentence on the master's outputs: what the slave takes from them when
// the clock falls, or that it follows them while the clock is low; and a
// caught one, where the master holds it (see caughtSentence).
std::string masterSentence(const CircuitLevels& levels, bool bySwitch = false);

// True when the master holds what a full clock pulse with the present J=K
// would not have put there: the clock is high, J=K is 0, and the master
// already differs from Q, so the coming T↓ changes Q. A brief 1 on J=K while
// the clock was high did it ("ones catching").
bool caughtOne(const CircuitLevels& levels);
// Whether what last changed the master, while the clock has stayed high,
// was a switch rather than J=K or the clock's rise.
bool masterSetBySwitch(const TimingHistory& history);
// The sentence that names it, a brief 1 on J=K or the switch that put the
// master there as `bySwitch` says; empty when caughtOne is false.
std::string caughtSentence(const CircuitLevels& levels, bool bySwitch = false);
