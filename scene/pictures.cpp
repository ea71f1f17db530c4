/*
 * Computes the colour of one pixel of a picture on request. picturePixel picks the rule: small
 * tables for the gate's ampersand, the bubble and the low dot, the background for a label and a
 * single colour for the rest.
 */
#include "pictures.h"

#include <cstdint>

namespace {

// The ampersand of the gate, as grey levels (0 black, 255 white), for
// columns 17 to 24 and rows 5 to 14 of the gate picture.
constexpr std::uint8_t kAmpersand[kAmpersandSize.height][kAmpersandSize.width] = {
    // 17   18   19   20   21   22   23   24
    {255, 233, 104,   0, 104, 233, 255, 255}, //  5
    {255, 104,   0, 240,   0, 104, 255, 255}, //  6
    {255,  77,   0, 225,   0,  77, 255, 255}, //  7
    {255, 208,   0,  77,   0, 199, 255, 255}, //  8
    {255, 217,  77,   0, 189, 255, 255, 255}, //  9
    {208,   0,  77,   0, 104, 255, 178, 240}, // 10
    { 77,   0, 225, 167,   0, 104,   0, 225}, // 11
    {  0,   0, 255, 233,   0,   0,  77, 255}, // 12
    {167,   0, 225, 233,   0,   0,  77, 225}, // 13
    {255, 167,   0,   0, 124, 199, 124, 167}, // 14
};

// Small patterns, one string per row: K black, W white, G green.
constexpr const char* kBubble[5] = {"KKKKW", "KWKKK", "KWWKK", "KWKKK", "KKKKW"};
constexpr const char* kDotLow[5] = {"WGGGW", "GGGGG", "GGGGG", "GGGGG", "WGGGW"};

Rgb pattern(const char* const (&rows)[5], int x, int y)
{
    const char c = rows[y][x];
    return c == 'K' ? kBlack : c == 'G' ? kGreen : kWhite;
}

Rgb gate(int x, int y)
{
    const Size size = kPictureSizes[std::size_t(Picture::Gate)];
    // The gate is 33 by 40, so columns 0, 1, 31 and 32 and rows 0, 1, 38 and 39 are black.
    if (x < kGateBorder || x >= size.width - kGateBorder || y < kGateBorder || y >= size.height - kGateBorder)
        return kBlack;
    const int column = x - kAmpersandLeft;
    const int row = y - kAmpersandTop;
    if (column < 0 || column >= kAmpersandSize.width || row < 0 || row >= kAmpersandSize.height)
        return kWhite;
    const Rgb grey = kAmpersand[row][column];
    // One grey fills all three colour bytes under a full top byte: 104 gives 0xff686868.
    return 0xff000000 | grey << 16 | grey << 8 | grey;
}

} // namespace

Rgb picturePixel(Picture picture, int x, int y)
{
    switch (picture) {
    case Picture::Gate: return gate(x, y);
    case Picture::Bubble: return pattern(kBubble, x, y);
    case Picture::DotLow: return pattern(kDotLow, x, y);
    case Picture::Label: return kBackground;
    // The four pictures without a solid colour have cases above, so the optional holds a value
    // here; a new mixed picture needs its own case.
    default: return *solidColour(picture);
    }
}
