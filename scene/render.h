// Draws the client area, pictures and label boxes in stacking order, into a
// plain RGBA buffer at a whole scale: each pixel of the layout becomes a
// square block of scale × scale pixels. The front ends draw the label texts
// themselves, in their own fonts, over the boxes.
#pragma once

#include "colours.h"
#include "geometry.h"
#include "overlays.h"

#include <cstdint>
#include <vector>

// How a pixel's four bytes lie in memory: R, G, B, A as a canvas's
// ImageData holds them, or one native 0xAARRGGBB word as Qt's RGB32.
enum class PixelOrder { Rgba, NativeArgb };

class Frame {
public:
    // A frame of its own, the layout's size at `scale`.
    explicit Frame(int scale = 1, PixelOrder order = PixelOrder::Rgba);
    // A frame of its own of `size` layout pixels: another picture's.
    Frame(Size size, int scale, PixelOrder order);
    // A frame over pixels it does not own, `stride` words a row: a window's
    // own buffer, say. The layout's top-left lands on device pixel
    // (originX, originY), which may lie outside; drawing is cut to the buffer.
    static Frame over(std::uint32_t* pixels, int width, int height, std::size_t stride, int originX,
                      int originY, int scale, PixelOrder order);

    Frame(Frame&&) = default;
    Frame& operator=(Frame&&) = default;
    Frame(const Frame&) = delete;
    Frame& operator=(const Frame&) = delete;
    ~Frame() = default;

    int scale() const { return m_scale; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    PixelOrder order() const { return m_order; }
    // Rows of width() pixels of four bytes each, in order().
    const std::uint8_t* bytes() const { return reinterpret_cast<const std::uint8_t*>(m_data); }
    std::uint8_t* bytes() { return reinterpret_cast<std::uint8_t*>(m_data); }
    // The pixel at device column x, row y, as 0xAARRGGBB.
    Rgb pixel(int x, int y) const;

    // How the levels are drawn from now on: classic red and green by default.
    void setLevels(const LevelLook& look) { m_levels = look; }
    // The elements drawn pale, towards the background, from now on; none by
    // default.
    void setSubdued(const ShownFlags& elements);
    // The wires and dots drawn in one grey whatever their level: a level-0
    // picture grey, a level-1 overlay not at all. None by default.
    void setConcealed(const ShownFlags& elements);
    // Whether element `element` is a concealed level-1 overlay, which is not drawn.
    bool leavesOut(std::size_t element) const;

    // Fills the device pixels of client rectangle `r`, cut to the frame,
    // with `colour` as the levels' look draws it.
    void fill(const Rect& r, Rgb colour);
    // Draws `picture` with its top-left at (left, top), only inside `clip`.
    void drawPicture(Picture picture, int left, int top, const Rect& clip);
    // Draws element `element`'s picture, pale where it is subdued.
    void drawElement(std::size_t element, const Rect& clip);

private:
    struct Borrowed {};
    explicit Frame(Borrowed) {}
    std::uint32_t word(Rgb colour) const;
    // A colour of the classic drawing as this frame draws it now.
    Rgb shade(Rgb colour) const;
    // A level-0 wire as a thin dashed line, for a monochrome page.
    void drawDashed(Picture picture, int left, int top, const Rect& drawn);
    // The device rectangle of client rectangle `r`, cut to the buffer;
    // false when nothing of it is inside.
    bool device(const Rect& r, Rect& out) const;

    int m_scale = 1;
    LevelLook m_levels = kClassicLevels;
    ShownFlags m_subdued{};
    bool m_subduing = false; // any element is subdued
    bool m_pale = false;     // the element being drawn is
    ShownFlags m_concealed{};
    bool m_concealing = false; // any element is concealed
    bool m_grey = false;       // the element being drawn is
    PixelOrder m_order = PixelOrder::Rgba;
    int m_width = 0; // of the buffer, in device pixels
    int m_height = 0;
    std::size_t m_stride = 0;
    int m_originX = 0;
    int m_originY = 0;
    std::vector<std::uint32_t> m_own;
    std::uint32_t* m_data = nullptr;
};

// Draws everything that lies inside `clip` (client pixels): the background,
// then every shown element's picture or label box, first to last.
void drawScene(Frame& frame, const ShownFlags& shown, const Rect& clip);
void drawScene(Frame& frame, const ShownFlags& shown);

// Draws again the drawn box of element `element`, and only what lies there:
// cheaper than drawScene for one box, since only the few elements that can
// overlap it are visited.
void redrawElement(Frame& frame, const ShownFlags& shown, std::size_t element);
// The same, only inside `clip`.
void redrawElement(Frame& frame, const ShownFlags& shown, std::size_t element, const Rect& clip);

// The drawn boxes of the shown elements later than label `label` that cover
// part of its box: a front end that has drawn the label's text draws these
// parts of the frame again, so the text stays beneath them.
std::vector<Rect> coverOfLabel(const ShownFlags& shown, std::size_t label);
