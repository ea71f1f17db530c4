#include "repaintplanner.h"

#include "qtscene.h"

#include <algorithm>
#include <array>

namespace {

int area(const QRect& r) { return r.width() * r.height(); }

// QRect's own union and overlap, inline: the planner weighs many joints on
// every press, and Qt's are calls into its library.
QRect joined(const QRect& a, const QRect& b)
{
    if (a.isNull())
        return b;
    if (b.isNull())
        return a;
    return QRect(QPoint(std::min(a.left(), b.left()), std::min(a.top(), b.top())),
                 QPoint(std::max(a.right(), b.right()), std::max(a.bottom(), b.bottom())));
}

bool overlap(const QRect& a, const QRect& b)
{
    return !a.isEmpty() && !b.isEmpty() && a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom() &&
           b.top() <= a.bottom();
}

const std::array<QRect, kLabelElements.size()> kLabelBoxes = [] {
    std::array<QRect, kLabelElements.size()> boxes;
    for (std::size_t slot = 0; slot < boxes.size(); ++slot)
        boxes[slot] = elementBox(kElements[kLabelElements[slot]]);
    return boxes;
}();

bool reachesNewLabel(const QRect& joint, const QRect& a, const QRect& b)
{
    for (const QRect& box : kLabelBoxes) {
        if (overlap(joint, box) && !overlap(a, box) && !overlap(b, box))
            return true;
    }
    return false;
}

} // namespace

QRegion RepaintPlanner::plan()
{
    coalesce();
    QRegion region = unite();
    m_boxes.clear();
    return region;
}

// Joins boxes whose joint bounding box wastes at most kWaste pixels.
void RepaintPlanner::coalesce()
{
    m_joined.clear();
    for (QRect box : m_boxes) {
        // Each box takes in every joined box it may join, growing as it goes;
        // the joined boxes could not join each other before, nor can they now.
        for (std::size_t i = 0; i < m_joined.size();) {
            const QRect joint = joined(m_joined[i], box);
            if (area(joint) - area(m_joined[i]) - area(box) <= kWaste && !reachesNewLabel(joint, m_joined[i], box)) {
                box = joint;
                m_joined[i] = m_joined.back();
                m_joined.pop_back();
                i = 0;
            } else {
                ++i;
            }
        }
        m_joined.push_back(box);
    }
    m_boxes.swap(m_joined);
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
