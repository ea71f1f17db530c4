// Which part of the canvas a press asks to be painted again: the boxes of the
// elements that changed, joined by the core's rule (repaint.h), as one
// region. A few larger rectangles repaint faster than the many bands of an
// exact union.
#pragma once

#include <geometry.h>

#include <QRect>
#include <QRegion>

#include <utility>
#include <vector>

class RepaintPlanner {
public:
    // The boxes to plan for, in layout pixels; empty after each plan.
    std::vector<QRect>& boxes() { return m_boxes; }
    // The region that covers every box.
    QRegion plan();

private:
    void coalesce();
    QRegion unite();

    // Kept from one press to the next, to spare allocations.
    std::vector<QRect> m_boxes;
    std::vector<Rect> m_rects;
    std::vector<Rect> m_joined;
    std::vector<int> m_ys;
    std::vector<std::pair<int, int>> m_spans;
    std::vector<QRect> m_bands;
};

// A region of the widget in layout pixels: every layout pixel partly inside
// it at `zoom`.
QRegion layoutRegion(const QRegion& widget, int zoom);
