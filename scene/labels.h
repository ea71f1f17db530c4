// The drawing's labels in the front end's language. A label keeps its place;
// where a translation is wider than the box the drawing gives it, the box
// grows to the right, into the empty space beside it.
#pragma once

#include "geometry.h"
#include "layout.h"

#include <circuitlevels.h>

#include <cstddef>
#include <string>
#include <string_view>

// The slot in kLabels of the label named `name`.
constexpr std::size_t labelSlot(std::string_view name)
{
    std::size_t slot = 0;
    while (slot < kLabels.size() && kLabels[slot].name != name)
        ++slot;
    return slot;
}

// The text of label `slot` (kLabels order), UTF-8.
std::string labelText(std::size_t slot);

struct Concealment;

// The same, the readouts showing Q and Q̄ at `levels`, or "?" where
// `concealment` hides them.
std::string labelText(std::size_t slot, const CircuitLevels& levels, const Concealment* concealment = nullptr);

// The box of label `slot` for a text `textWidth` layout pixels wide.
Rect labelBox(std::size_t slot, int textWidth);

// How far below its top a text of the label font stands on its baseline:
// the font's ascent (Liberation Sans Bold's, 0.905 of its size), rounded up.
constexpr int baselineBelowTop(int pixelSize) { return (pixelSize * 905 + 999) / 1000; }

// A label's text has its top at its box's top.
constexpr int labelBaseline(std::size_t slot) { return baselineBelowTop(kLabels[slot].pixelSize); }

// A readout as a screen reader names it: "Q = 0", "Q negované = 1".
std::string readoutName(std::size_t slot, const CircuitLevels& levels, const Concealment* concealment = nullptr);
