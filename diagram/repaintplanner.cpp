#include "repaintplanner.h"

#include "qtscene.h"

#include <repaint.h>

#include <algorithm>
#include <array>

QRegion RepaintPlanner::plan()
{
    coalesce();
    QRegion region = unite();
    m_boxes.clear();
    return region;
}

// The core's rule, on its own boxes.
void RepaintPlanner::coalesce()
{
    m_rects.clear();
    for (const QRect& box : m_boxes)
        m_rects.push_back({box.x(), box.y(), box.width(), box.height()});
    joinBoxes(m_rects, m_joined);
    m_boxes.clear();
    for (const Rect& box : m_rects)
        m_boxes.push_back(toQRect(box));
}

// The union of the boxes as a region, built band by band: QRegion's own
// union, one box at a time, costs far more than the few boxes of a press.
QRegion RepaintPlanner::unite()
{
    m_ys.clear();
    for (const QRect& box : m_boxes) {
        m_ys.push_back(box.top());
        m_ys.push_back(box.top() + box.height());
    }
    std::sort(m_ys.begin(), m_ys.end());
    m_ys.erase(std::unique(m_ys.begin(), m_ys.end()), m_ys.end());
    m_bands.clear();
    for (std::size_t b = 0; b + 1 < m_ys.size(); ++b) {
        const int top = m_ys[b], bottom = m_ys[b + 1];
        m_spans.clear();
        for (const QRect& box : m_boxes)
            if (box.top() <= top && box.top() + box.height() >= bottom)
                m_spans.emplace_back(box.left(), box.left() + box.width());
        std::sort(m_spans.begin(), m_spans.end());
        // Overlapping and touching spans become one: a band holds disjoint,
        // sorted rectangles that do not abut.
        for (std::size_t i = 0; i < m_spans.size();) {
            int left = m_spans[i].first, right = m_spans[i].second;
            for (++i; i < m_spans.size() && m_spans[i].first <= right; ++i)
                right = std::max(right, m_spans[i].second);
            m_bands.emplace_back(left, top, right - left, bottom - top);
        }
    }
    QRegion region;
    region.setRects(m_bands.data(), int(m_bands.size()));
    return region;
}

QRegion layoutRegion(const QRegion& widget, int zoom)
{
    if (zoom == 1)
        return widget;
    QRegion layout;
    for (const QRect& r : widget) {
        const int left = r.left() / zoom, top = r.top() / zoom;
        const int right = (r.left() + r.width() + zoom - 1) / zoom, bottom = (r.top() + r.height() + zoom - 1) / zoom;
        layout += QRect(left, top, right - left, bottom - top);
    }
    return layout;
}
