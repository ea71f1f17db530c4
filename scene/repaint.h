// Which part of the drawing a change asks to be drawn again: the boxes of
// the elements that changed, joined where that wastes little. A few larger
// rectangles draw faster than many small ones or one that holds them all,
// and text is the costliest thing to draw again, so a joint box never
// reaches into a label that neither of its parts touches.
#pragma once

#include "geometry.h"

#include <vector>

// Each joint may cost this many pixels more than its two parts.
inline constexpr int kJoinWaste = 4096;

// Joins `boxes` in place, each joint taking in its parts whole; `scratch`
// is the caller's, to spare allocations from one change to the next.
void joinBoxes(std::vector<Rect>& boxes, std::vector<Rect>& scratch);
