// What the drawing keeps from view while a question waits for its answer:
// the levels of one latch or both, never shown, spoken or written, and their
// wires drawn in one neutral grey, alike at 0 and at 1.
#pragma once

#include "colours.h"
#include "listening.h"

#include <array>
#include <initializer_list>
#include <string>

// Neither level's colour, and apart from the gates' black.
inline constexpr Rgb kConcealedGrey = 0xff8c8c8c;

struct Concealment {
    std::array<bool, kSignalCount> levels{}; // the signals whose levels are hidden
    ShownFlags elements{};                    // the wires and dots drawn grey

    bool hides(Signal signal) const { return levels[std::size_t(signal)]; }
};

// The levels and wires of the signals `hidden`.
Concealment concealmentOf(std::initializer_list<Signal> hidden);

// "1" or "0", or "?" for a level `concealment` hides; none hides nothing.
std::string shownLevel(const CircuitLevels& levels, Signal signal, const Concealment* concealment);
