/*
 * Gives each label its text and box: a fixed text goes through the translator, while the two
 * readouts take their level from the circuit.
 */
#include "labels.h"

#include "concealment.h"

#include "translate.h"

#include <algorithm>

std::string labelText(std::size_t slot) { return translated("drawing", kLabels[slot].text.data()); }

Rect labelBox(std::size_t slot, int textWidth)
{
    Rect box = kDrawnBoxes[kLabelElements[slot]];
    // A 70-pixel text widens a 59-pixel box to 70; a 40-pixel one leaves it at 59.
    box.width = std::max(box.width, textWidth);
    return box;
}

std::string labelText(std::size_t slot, const CircuitLevels& levels, const Concealment* concealment)
{
    const std::size_t element = kLabelElements[slot];
    // The leading :: reaches the lookup function, which the local of the same name hides.
    if (element == ::element("Label5"))
        return std::string(shownLevel(levels, Signal::Q, concealment));
    if (element == ::element("Label6"))
        return std::string(shownLevel(levels, Signal::QBar, concealment));
    return labelText(slot);
}

std::string readoutName(std::size_t slot, const CircuitLevels& levels, const Concealment* concealment)
{
    const bool qBar = kLabelElements[slot] == element("Label6");
    return (qBar ? translated("Canvas", "Q negované = ") : std::string("Q = ")) + labelText(slot, levels, concealment);
}
