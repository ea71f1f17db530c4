// The few colours of the drawing, as 0xAARRGGBB. A level maps to exactly one
// wire colour.
#pragma once

#include <cstdint>

using Rgb = std::uint32_t;

inline constexpr Rgb kBlack = 0xff000000;
inline constexpr Rgb kWhite = 0xffffffff;
inline constexpr Rgb kGreen = 0xff008000; // logic 0
inline constexpr Rgb kRed = 0xffff0000;   // logic 1
// The classic grey of an active window border, behind everything.
inline constexpr Rgb kBackground = 0xffd4d0c8;

constexpr Rgb levelColour(bool level) { return level ? kRed : kGreen; }

// 0xAARRGGBB as the little-endian word whose bytes are R, G, B, A, as a
// canvas's ImageData holds them. The swap is its own inverse.
constexpr std::uint32_t rgbaWord(Rgb c) { return (c & 0xff00ff00u) | (c >> 16 & 0xffu) | (c & 0xffu) << 16; }
