// The few colours of the drawing, as 0xAARRGGBB. A level maps to exactly one
// wire colour.
#pragma once

#include <array>
#include <cstdint>

using Rgb = std::uint32_t;

inline constexpr Rgb kBlack = 0xff000000;
inline constexpr Rgb kWhite = 0xffffffff;
inline constexpr Rgb kGreen = 0xff008000; // logic 0
inline constexpr Rgb kRed = 0xffff0000;   // logic 1
// The classic grey of an active window border, behind everything.
inline constexpr Rgb kBackground = 0xffd4d0c8;
// The face of a push button where it is drawn rather than shown.
inline constexpr Rgb kButtonFace = 0xffe8e6e2;

// How the two levels are drawn. On screen in colour; a pair that people
// with red-green colour blindness tell apart (orange and blue of the
// Okabe-Ito palette); or in black on white for a monochrome printer, where
// level 0 is thin and dashed and level 1 thick and solid.
struct LevelLook {
    Rgb one;
    Rgb zero;
    bool dashedZero;
    Rgb background;

    // A dashed level 0: dashes and gaps in layout pixels.
    static constexpr int kDash = 5;
    static constexpr int kGap = 3;

    constexpr Rgb colour(bool level) const { return level ? one : zero; }
    // What a colour of the classic drawing becomes in this look.
    constexpr Rgb recolour(Rgb c) const
    {
        return c == kRed ? one : c == kGreen ? zero : c == kBackground ? background : c;
    }
    constexpr bool operator==(const LevelLook&) const = default;
};

inline constexpr LevelLook kClassicLevels{kRed, kGreen, false, kBackground};
inline constexpr LevelLook kColourBlindLevels{0xffe69f00, 0xff0072b2, false, kBackground};
inline constexpr LevelLook kMonochromeLevels{kBlack, kBlack, true, kWhite};
// Darker red and green, each at 3:1 or more against the background, for a
// bright room, a weak projector or weak eyes.
inline constexpr LevelLook kHighContrastLevels{0xffb00000, 0xff006000, false, kBackground};

// The looks a screen offers, in the order the page names them.
inline constexpr std::array<LevelLook, 3> kScreenLooks{kClassicLevels, kColourBlindLevels, kHighContrastLevels};

constexpr Rgb levelColour(bool level) { return kClassicLevels.colour(level); }

// A level written as text, as the trace's digits are: the same two colours,
// darker, so that they read at 4.5:1 on the panels' white and grey.
inline constexpr Rgb kTextRed = 0xffa00000;
inline constexpr Rgb kTextGreen = 0xff006400;
constexpr Rgb levelTextColour(bool level) { return level ? kTextRed : kTextGreen; }

// Behind a chosen menu item, under white text at 4.5:1.
inline constexpr Rgb kHighlight = 0xff2a6ea6;

// 0xAARRGGBB as the little-endian word whose bytes are R, G, B, A, as a
// canvas's ImageData holds them. The swap is its own inverse.
constexpr std::uint32_t rgbaWord(Rgb c) { return (c & 0xff00ff00u) | (c >> 16 & 0xffu) | (c & 0xffu) << 16; }
