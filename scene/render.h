// Draws the client area, pictures and label boxes in stacking order, into a
// plain RGBA buffer at a whole scale: each pixel of the layout becomes a
// square block of scale × scale pixels. The front ends draw the label texts
// themselves, in their own fonts, over the boxes.
#pragma once

#include "geometry.h"
#include "overlays.h"

#include <cstdint>
#include <vector>

// How a pixel's four bytes lie in memory: R, G, B, A as a canvas's
// ImageData holds them, or one native 0xAARRGGBB word as Qt's RGB32.
enum class PixelOrder { Rgba, NativeArgb };

class Frame {
public:
    explicit Frame(int scale = 1, PixelOrder order = PixelOrder::Rgba);

    int scale() const { return m_scale; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    PixelOrder order() const { return m_order; }
    // Rows of width() pixels of four bytes each, in order().
    const std::uint8_t* bytes() const { return reinterpret_cast<const std::uint8_t*>(m_pixels.data()); }
    std::uint8_t* bytes() { return reinterpret_cast<std::uint8_t*>(m_pixels.data()); }
    // The pixel at device column x, row y, as 0xAARRGGBB.
    Rgb pixel(int x, int y) const;

    // Fills the device pixels of client rectangle `r`, cut to the frame.
    void fill(const Rect& r, Rgb colour);
    // Draws `picture` with its top-left at (left, top), only inside `clip`.
    void drawPicture(Picture picture, int left, int top, const Rect& clip);

private:
    std::uint32_t word(Rgb colour) const;

    int m_scale;
    PixelOrder m_order;
    int m_width;
    int m_height;
    std::vector<std::uint32_t> m_pixels;
};

// Draws everything that lies inside `clip` (client pixels): the background,
// then every shown element's picture or label box, first to last.
void drawScene(Frame& frame, const ShownFlags& shown, const Rect& clip);
void drawScene(Frame& frame, const ShownFlags& shown);

// Draws again the drawn box of element `element`, and only what lies there:
// cheaper than drawScene for one box, since only the few elements that can
// overlap it are visited.
void redrawElement(Frame& frame, const ShownFlags& shown, std::size_t element);

// The drawn boxes of the shown elements later than label `label` that cover
// part of its box: a front end that has drawn the label's text draws these
// parts of the frame again, so the text stays beneath them.
std::vector<Rect> coverOfLabel(const ShownFlags& shown, std::size_t label);

// The boxes that change on screen when the flags go from `before` to `after`.
void changedBoxes(const ShownFlags& before, const ShownFlags& after, std::vector<Rect>& out);
