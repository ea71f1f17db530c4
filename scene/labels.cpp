#include "labels.h"

#include "translate.h"

#include <algorithm>

std::string labelText(std::size_t slot) { return translated("drawing", kLabels[slot].text.data()); }

Rect labelBox(std::size_t slot, int textWidth)
{
    Rect box = kDrawnBoxes[kLabelElements[slot]];
    box.width = std::max(box.width, textWidth);
    return box;
}
