// Which element a click belongs to: the last shown element whose whole box
// holds the point, whether or not its picture draws there.
#pragma once

#include "overlays.h"

#include <QPoint>
#include <QRect>

#include <optional>

inline QRect elementBox(const Element& element)
{
    return {element.left, element.top, element.width, element.height};
}

std::optional<std::size_t> elementAt(const ShownFlags& shown, QPoint point);
