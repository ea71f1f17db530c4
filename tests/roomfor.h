// The placement tests' own check of free room, apart from the rule under
// test, so that a fault of the rule is not also the check's.
#pragma once

#include <QRect>

#include <algorithm>
#include <vector>

// Whether a window of `size` fits on `screen` meeting none of `obstacles`.
// One that fits may slide left until the screen's edge or an obstacle's
// right edge stops it, then up until the top or an obstacle's bottom does:
// those places are enough to try.
inline bool roomFor(const QRect& screen, const std::vector<QRect>& obstacles, QSize size)
{
    std::vector<int> xs{screen.left()}, ys{screen.top()};
    for (const QRect& obstacle : obstacles) {
        xs.push_back(obstacle.right() + 1);
        ys.push_back(obstacle.bottom() + 1);
    }
    for (int x : xs)
        for (int y : ys) {
            const QRect rect(QPoint(x, y), size);
            if (screen.contains(rect)
                && std::none_of(obstacles.begin(), obstacles.end(), [&](const QRect& o) { return o.intersects(rect); }))
                return true;
        }
    return false;
}
