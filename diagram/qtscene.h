// The drawing core in Qt's terms: boxes as QRect, points as QPoint, pictures
// as QImage, and a core frame seen as a QImage without a copy.
#pragma once

#include <hittest.h>
#include <render.h>

#include <QImage>
#include <QPoint>
#include <QRect>

#include <optional>

inline QRect toQRect(const Rect& r) { return {r.left, r.top, r.width, r.height}; }

inline QRect elementBox(const Element& element) { return toQRect(boxOf(element)); }

inline std::optional<std::size_t> elementAt(const ShownFlags& shown, QPoint point)
{
    return elementAt(shown, point.x(), point.y());
}

// A picture as an opaque image of its own size; not for Picture::Label.
QImage makePicture(Picture picture);

// The picture made once and kept for the program's life.
const QImage& picture(Picture picture);

// The frame's pixels as an image, sharing its memory: valid while the frame
// lives and keeps its size.
QImage frameImage(Frame& frame);
