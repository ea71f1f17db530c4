// The few colours of the drawing. A level maps to exactly one wire colour.
#pragma once

#include <QColor>

inline constexpr QRgb kBlack = 0xff000000;
inline constexpr QRgb kWhite = 0xffffffff;
inline constexpr QRgb kGreen = 0xff008000; // logic 0
inline constexpr QRgb kRed = 0xffff0000;   // logic 1
// The classic grey of an active window border, behind everything.
inline constexpr QRgb kBackground = 0xffd4d0c8;

constexpr QRgb levelColour(bool level) { return level ? kRed : kGreen; }
