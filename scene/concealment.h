// What the drawing keeps from view while a question waits for its answer:
// the levels of one latch or both, never shown, spoken or written, and their
// wires drawn in one neutral grey, alike at 0 and at 1.
#pragma once

#include "colours.h"
#include "listening.h"

#include <history.h>
#include <trace.h>

#include <array>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

// Neither level's colour, and apart from the gates' black.
inline constexpr Rgb kConcealedGrey = 0xff8c8c8c;

struct Concealment {
    std::array<bool, kSignalCount> levels{}; // the signals whose levels are hidden
    ShownFlags elements{};                    // the wires and dots drawn grey

    bool hides(Signal signal) const { return levels[std::size_t(signal)]; }
};

// The levels and wires of the signals `hidden`, or of those it marks.
Concealment concealmentOf(std::initializer_list<Signal> hidden);
Concealment concealmentOf(const std::array<bool, kSignalCount>& hidden);

// "1" or "0", or "?" for a level `concealment` hides; none hides nothing.
std::string_view shownLevel(const CircuitLevels& levels, Signal signal, const Concealment* concealment);

// While a question waits: what it hides, the circuit as the classroom views
// may show it (from before the question's presses), and the presses made
// meanwhile, which reach the record only once the answer is given.
struct Concealed {
    Concealment concealment;
    CircuitLevels levels; // before the presses
    Trace trace;          // the last operation before them
    std::optional<Cause> cause;
    std::vector<std::pair<Cause, CircuitLevels>> records;

    // Puts the presses made meanwhile into `history`; whether there were any.
    bool release(TimingHistory& history) const;
};
