// The drawing's labels in the front end's language. A label keeps its place;
// where a translation is wider than the box the drawing gives it, the box
// grows to the right, into the empty space beside it.
#pragma once

#include "geometry.h"
#include "layout.h"

#include <cstddef>
#include <string>

// The text of label `slot` (kLabels order), UTF-8.
std::string labelText(std::size_t slot);

// The box of label `slot` for a text `textWidth` layout pixels wide.
Rect labelBox(std::size_t slot, int textWidth);
