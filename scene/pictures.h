// The twelve pictures the diagram is drawn from, described pixel by pixel. A
// wire is a long straight line that its element cuts to length.
#pragma once

#include "colours.h"
#include "layout.h"

#include <optional>

struct Size {
    int width;
    int height;
};

// Width and height of each picture, in the order of Picture.
inline constexpr std::array<Size, kPictureCount> kPictureSizes{{
    {33, 40},   // Gate
    {5, 5},     // Bubble
    {572, 2},   // WireLowH
    {2, 414},   // WireLowV
    {1000, 3},  // WireHighH
    {3, 1000},  // WireHighV
    {5, 5},     // DotLow
    {4, 4},     // DotLowSquare
    {5, 5},     // DotHigh
    {2, 1000},  // SourceLine
    {4, 1000},  // SwitchBar
    {800, 3},   // OverBar
}};
static_assert(std::size_t(Picture::Label) == kPictureSizes.size(), "a size for every picture");

// The size of a picture; a label has none of its own.
constexpr Size pictureSize(Picture picture)
{
    return picture == Picture::Label ? Size{0, 0} : kPictureSizes[std::size_t(picture)];
}

// The one colour of a picture that has no other, so that it can be drawn as
// a fill.
constexpr std::optional<Rgb> solidColour(Picture picture)
{
    switch (picture) {
    case Picture::WireLowH:
    case Picture::WireLowV:
    case Picture::DotLowSquare:
    case Picture::SourceLine: return kGreen;
    case Picture::WireHighH:
    case Picture::WireHighV:
    case Picture::DotHigh: return kRed;
    case Picture::SwitchBar:
    case Picture::OverBar: return kBlack;
    case Picture::Gate:
    case Picture::Bubble:
    case Picture::DotLow:
    case Picture::Label: break;
    }
    return std::nullopt;
}

// A gate is black two pixels wide around a white inside; only its ampersand,
// in this box of the gate's pixels, has other colours.
inline constexpr int kGateBorder = 2;
inline constexpr int kAmpersandLeft = 17;
inline constexpr int kAmpersandTop = 5;
inline constexpr Size kAmpersandSize{8, 10};

// The pixel at column x, row y of the picture, inside its size.
Rgb picturePixel(Picture picture, int x, int y);
