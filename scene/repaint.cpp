#include "repaint.h"

#include <algorithm>

namespace {

int area(const Rect& r) { return r.width * r.height; }

Rect joined(const Rect& a, const Rect& b)
{
    const int left = std::min(a.left, b.left), top = std::min(a.top, b.top);
    return {left, top, std::max(a.right(), b.right()) - left, std::max(a.bottom(), b.bottom()) - top};
}

bool reachesNewLabel(const Rect& joint, const Rect& a, const Rect& b)
{
    for (const std::size_t element : kLabelElements) {
        const Rect& box = kDrawnBoxes[element];
        if (joint.intersects(box) && !a.intersects(box) && !b.intersects(box))
            return true;
    }
    return false;
}

} // namespace

void joinBoxes(std::vector<Rect>& boxes, std::vector<Rect>& scratch)
{
    scratch.clear();
    for (Rect box : boxes) {
        if (box.empty())
            continue;
        // Each box takes in every joined box it may join, growing as it goes;
        // the joined boxes could not join each other before, nor can they now.
        for (std::size_t i = 0; i < scratch.size();) {
            const Rect joint = joined(scratch[i], box);
            if (area(joint) - area(scratch[i]) - area(box) <= kJoinWaste && !reachesNewLabel(joint, scratch[i], box)) {
                box = joint;
                scratch[i] = scratch.back();
                scratch.pop_back();
                i = 0;
            } else {
                ++i;
            }
        }
        scratch.push_back(box);
    }
    boxes.swap(scratch);
}
