// A frame as a screen shows it at any scale: each screen pixel the mean of
// the frame's pixels under it, weighted by how much of it each covers. At a
// whole scale that is each frame pixel as a block, exactly.
#pragma once

#include "geometry.h"

#include <cstdint>

// Scales are fixed-point: this many units a frame pixel's width.
inline constexpr int kScaleUnit = 65536;

// The screen pixels in `screen` of `frame` (at 1:1, `size`) shown at
// `scale` / kScaleUnit screen pixels a frame pixel, row by row into `out`,
// each a word of four bytes in the frame's order. Screen pixels past the
// frame's edge repeat its last row or column.
void scaledPixels(const std::uint8_t* frame, Size size, int scale, Rect screen, std::uint32_t* out);
