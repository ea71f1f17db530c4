// Boxes in client pixels, and the boxes of the elements.
#pragma once

#include "layout.h"
#include "pictures.h"

#include <algorithm>

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    constexpr int right() const { return left + width; } // one past the last column
    constexpr int bottom() const { return top + height; }
    constexpr bool empty() const { return width <= 0 || height <= 0; }
    constexpr bool contains(int x, int y) const
    {
        return x >= left && x < right() && y >= top && y < bottom();
    }
    constexpr Rect intersected(const Rect& other) const
    {
        const int l = std::max(left, other.left);
        const int t = std::max(top, other.top);
        const int r = std::min(right(), other.right());
        const int b = std::min(bottom(), other.bottom());
        return r > l && b > t ? Rect{l, t, r - l, b - t} : Rect{};
    }
    constexpr bool intersects(const Rect& other) const { return !intersected(other).empty(); }
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

// The client area the layout is made for: the readouts' right edge and the
// lower source line's bottom edge.
inline constexpr Size kDiagramSize{659, 449};

// For a projector, the drawing grows by whole factors up to this one.
inline constexpr int kMaxZoom = 4;

constexpr Rect boxOf(const Element& element)
{
    return {element.left, element.top, element.width, element.height};
}

// The part of an element's box that its picture draws: a picture is cut to
// the box, and the rest of the box shows what lies beneath. A label paints
// its whole box.
constexpr Rect drawnBoxOf(const Element& element)
{
    const Rect box = boxOf(element);
    if (element.picture == Picture::Label)
        return box;
    const Size size = pictureSize(element.picture);
    return box.intersected({element.left, element.top, size.width, size.height});
}

// The drawn box of every element, in the order of kElements.
inline constexpr std::array<Rect, kElementCount> kDrawnBoxes = [] {
    std::array<Rect, kElementCount> boxes{};
    for (std::size_t i = 0; i < kElementCount; ++i)
        boxes[i] = drawnBoxOf(kElements[i]);
    return boxes;
}();

static_assert([] {
    for (const Element& e : kElements)
        if (boxOf(e).right() > kDiagramSize.width || boxOf(e).bottom() > kDiagramSize.height)
            return false;
    return true;
}(), "every element lies inside the diagram");
