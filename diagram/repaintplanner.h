// Which part of the canvas a press asks to be painted again: the boxes of the
// elements that changed, joined where that wastes little, as one region. A
// few larger rectangles repaint faster than the many bands of an exact union,
// and text is the costliest thing to draw again, so a joint box never
// reaches into a label that neither of its parts touches.
#pragma once

#include <QRect>
#include <QRegion>

#include <utility>
#include <vector>

class RepaintPlanner {
public:
    // Each joint may cost this many pixels more than its two parts.
    static constexpr int kWaste = 4096;

    // The boxes to plan for, in layout pixels; empty after each plan.
    std::vector<QRect>& boxes() { return m_boxes; }
    // The region that covers every box.
    QRegion plan();

private:
    void coalesce();
    QRegion unite();

    // Kept from one press to the next, to spare allocations.
    std::vector<QRect> m_boxes;
    std::vector<QRect> m_joined;
    std::vector<int> m_ys;
    std::vector<std::pair<int, int>> m_spans;
    std::vector<QRect> m_bands;
};

// A region of the widget in layout pixels: every layout pixel partly inside
// it at `zoom`.
QRegion layoutRegion(const QRegion& widget, int zoom);
