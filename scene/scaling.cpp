#include "scaling.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// A screen pixel's reach along one axis: the frame pixels from `first`, each
// with its share out of 256.
struct Taps {
    int first = 0;
    int count = 0;
    std::uint16_t weight[8]{};
};

// Screen pixel s covers [s·U, (s + 1)·U) in units of 1/scale frame pixels,
// frame pixel f covers [f·scale, (f + 1)·scale). Shares are cut from one
// running sum, so that they always add up to 256; past the frame's edge, or
// past eight pixels (a scale under 1/7), the last pixel takes the rest.
Taps tapsOf(int s, int scale, int frameSize)
{
    const std::int64_t start = std::int64_t(s) * kScaleUnit, end = start + kScaleUnit;
    Taps taps;
    int given = 0;
    for (int f = int(start / scale); std::int64_t(f) * scale < end; ++f) {
        const int upTo = int((std::min(end, std::int64_t(f + 1) * scale) - start) * 256 / kScaleUnit);
        if (taps.count == 0)
            taps.first = std::min(f, frameSize - 1);
        if (taps.count == 0 || (f < frameSize && taps.count < 8))
            ++taps.count;
        taps.weight[taps.count - 1] = std::uint16_t(taps.weight[taps.count - 1] + upTo - given);
        given = upTo;
    }
    return taps;
}

} // namespace

void scaledPixels(const std::uint8_t* frame, Size size, int scale, Rect screen, std::uint32_t* out)
{
    if (screen.empty() || scale <= 0)
        return;
    const auto width = std::size_t(screen.width);
    if (scale % kScaleUnit == 0) {
        // A whole scale: each frame pixel a block, each screen row a copy of
        // the first of its block.
        const int s = scale / kScaleUnit;
        for (int y = 0; y < screen.height; ++y) {
            const int sy = screen.top + y;
            std::uint32_t* row = out + std::size_t(y) * width;
            if (y > 0 && (sy / s) == (sy - 1) / s) {
                std::copy_n(row - width, width, row);
                continue;
            }
            const std::uint8_t* from =
                frame + std::size_t(std::min(sy / s, size.height - 1)) * std::size_t(size.width) * 4;
            for (int x = 0; x < screen.width;) {
                // A run to the end of this frame pixel's block, or of the box.
                const int sx = screen.left + x, run = std::min(screen.width - x, s - sx % s);
                std::uint32_t word;
                std::memcpy(&word, from + std::size_t(std::min(sx / s, size.width - 1)) * 4, 4);
                std::fill_n(row + x, run, word);
                x += run;
            }
        }
        return;
    }
    std::vector<Taps> columns(std::size_t(screen.width));
    for (int x = 0; x < screen.width; ++x)
        columns[std::size_t(x)] = tapsOf(screen.left + x, scale, size.width);
    for (int y = 0; y < screen.height; ++y) {
        const Taps rows = tapsOf(screen.top + y, scale, size.height);
        std::uint32_t* to = out + std::size_t(y) * width;
        for (const Taps& column : columns) {
            std::uint32_t sum[4]{};
            for (int r = 0; r < rows.count; ++r) {
                const std::uint8_t* line =
                    frame + (std::size_t(rows.first + r) * std::size_t(size.width) + std::size_t(column.first)) * 4;
                for (int c = 0; c < column.count; ++c) {
                    const std::uint32_t w = std::uint32_t(rows.weight[r]) * column.weight[c];
                    for (int channel = 0; channel < 4; ++channel)
                        sum[channel] += w * line[c * 4 + channel];
                }
            }
            // The four bytes in the frame's order, as a little-endian word.
            std::uint32_t word = 0;
            for (int channel = 3; channel >= 0; --channel)
                word = word << 8 | ((sum[channel] + 32768) >> 16);
            *to++ = word;
        }
    }
}
