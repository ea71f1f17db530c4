#include "placement.h"

#include <QtGlobal>

#include <algorithm>
#include <cstdlib>
#include <tuple>

namespace {

qint64 area(const QRect& rect) { return rect.isEmpty() ? 0 : qint64(rect.width()) * rect.height(); }

void sortUnique(std::vector<int>& values)
{
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
}

// The largest rectangles of `screen` that meet none of `obstacles`: each of
// their edges lies on the screen's edge or against an obstacle, so trying
// those edges finds them all.
std::vector<QRect> freeRects(const QRect& screen, const std::vector<QRect>& obstacles)
{
    std::vector<int> lefts{screen.left()}, rights{screen.right()}, tops{screen.top()}, bottoms{screen.bottom()};
    for (const QRect& obstacle : obstacles) {
        lefts.push_back(obstacle.right() + 1);
        rights.push_back(obstacle.left() - 1);
        tops.push_back(obstacle.bottom() + 1);
        bottoms.push_back(obstacle.top() - 1);
    }
    for (std::vector<int>* edges : {&lefts, &rights, &tops, &bottoms})
        sortUnique(*edges);
    std::vector<QRect> empty;
    for (int left : lefts)
        for (int right : rights)
            for (int top : tops)
                for (int bottom : bottoms) {
                    const QRect rect(QPoint(left, top), QPoint(right, bottom));
                    if (rect.isEmpty() || !screen.contains(rect))
                        continue;
                    if (std::none_of(obstacles.begin(), obstacles.end(),
                                     [&](const QRect& obstacle) { return obstacle.intersects(rect); }))
                        empty.push_back(rect);
                }
    std::vector<QRect> largest;
    for (const QRect& rect : empty)
        if (std::none_of(empty.begin(), empty.end(),
                         [&](const QRect& other) { return other != rect && other.contains(rect); }))
            largest.push_back(rect);
    return largest;
}

// How far apart two rectangles are, across and down; 0 where they touch.
int gap(const QRect& a, const QRect& b)
{
    const int across = std::max({0, b.left() - a.right() - 1, a.left() - b.right() - 1});
    const int down = std::max({0, b.top() - a.bottom() - 1, a.top() - b.bottom() - 1});
    return across + down;
}

// Where it covers the main window, towards that side of the screen.
bool towards(const QRect& rect, const QRect& screen, BesideSide side)
{
    switch (side) {
    case BesideSide::Right: return rect.right() == screen.right();
    case BesideSide::Below: return rect.bottom() == screen.bottom();
    case BesideSide::Left: return rect.left() == screen.left();
    case BesideSide::Above: return rect.top() == screen.top();
    }
    return false;
}

bool lies(const QRect& rect, const QRect& main, BesideSide side)
{
    switch (side) {
    case BesideSide::Right: return rect.left() > main.right();
    case BesideSide::Below: return rect.top() > main.bottom();
    case BesideSide::Left: return rect.right() < main.left();
    case BesideSide::Above: return rect.bottom() < main.top();
    }
    return false;
}

// Better is smaller, in this order: what it covers of the open windows, of
// the main window, how much it lost of its wanted size, how far it is from
// the main window, on which side (or, over it, towards which side of the
// screen), and how far from lining up with it.
struct Score {
    qint64 coversOpen = 0;
    qint64 coversMain = 0;
    qint64 shrunk = 0;
    int away = 0;
    std::size_t side = 0;
    int offset = 0;

    bool operator<(const Score& other) const
    {
        return std::tie(coversOpen, coversMain, shrunk, away, side, offset)
             < std::tie(other.coversOpen, other.coversMain, other.shrunk, other.away, other.side, other.offset);
    }
};

Score score(const QRect& rect, const QRect& screen, const QRect& main, const std::vector<QRect>& open, QSize wanted,
            const std::vector<BesideSide>& sides)
{
    Score s;
    for (const QRect& other : open)
        s.coversOpen += area(rect & other);
    s.coversMain = area(rect & main);
    s.shrunk = area(QRect(QPoint(), wanted)) - area(QRect(QPoint(), rect.size().boundedTo(wanted)));
    s.away = gap(rect, main);
    s.side = std::size_t(std::find_if(sides.begin(), sides.end(),
                                      [&](BesideSide side) {
                                          return rect.intersects(main) ? towards(rect, screen, side)
                                                                       : lies(rect, main, side);
                                      })
                         - sides.begin());
    const bool across = s.side < sides.size() && (sides[s.side] == BesideSide::Right || sides[s.side] == BesideSide::Left);
    const bool down = s.side < sides.size() && !across;
    s.offset = (down ? 0 : std::abs(rect.top() - main.top())) + (across ? 0 : std::abs(rect.left() - main.left()));
    return s;
}

} // namespace

QRect placeWindow(const QRect& screen, const QRect& main, const std::vector<QRect>& open,
                  const WindowSizes& sizes, const std::vector<BesideSide>& sides)
{
    const QSize wanted = sizes.wanted.boundedTo(screen.size()).expandedTo(QSize(1, 1));
    // Narrower than wanted, wrapping text may need more than the wanted height.
    const QSize least = QSize(std::min(sizes.least.width(), wanted.width()), sizes.least.height())
                            .boundedTo(screen.size())
                            .expandedTo(QSize(1, 1));
    std::vector<QRect> obstacles{main};
    obstacles.insert(obstacles.end(), open.begin(), open.end());

    // Each size the window may take, in the region where it is tried: as
    // large as each free place allows, or over something, wanted or least.
    std::vector<std::pair<QSize, QRect>> tries{{wanted, screen}, {least, screen}};
    for (const std::vector<QRect>& avoided : {obstacles, open})
        for (const QRect& room : freeRects(screen, avoided)) {
            if (room.width() < least.width() || room.height() < least.height())
                continue;
            QSize size(std::min(wanted.width(), room.width()), wanted.height());
            if (size.width() < wanted.width() && sizes.heightAt)
                size.setHeight(std::max(size.height(), sizes.heightAt(size.width())));
            size.setHeight(std::min(size.height(), room.height()));
            tries.emplace_back(size, room);
        }

    QRect best;
    Score bestScore;
    for (const auto& [size, room] : tries) {
        // Against the region's edges, the main window's and the open ones'.
        std::vector<int> xs{room.left(), room.right() + 1 - size.width(), main.left(), main.right() + 1,
                            main.left() - size.width()};
        std::vector<int> ys{room.top(), room.bottom() + 1 - size.height(), main.top(), main.bottom() + 1,
                            main.top() - size.height()};
        for (const QRect& other : open) {
            xs.insert(xs.end(), {other.right() + 1, other.left() - size.width()});
            ys.insert(ys.end(), {other.bottom() + 1, other.top() - size.height()});
        }
        for (int& x : xs)
            x = std::clamp(x, room.left(), room.right() + 1 - size.width());
        for (int& y : ys)
            y = std::clamp(y, room.top(), room.bottom() + 1 - size.height());
        sortUnique(xs);
        sortUnique(ys);
        for (int x : xs)
            for (int y : ys) {
                const QRect rect(QPoint(x, y), size);
                const Score s = score(rect, screen, main, open, wanted, sides);
                if (best.isNull() || s < bestScore) {
                    best = rect;
                    bestScore = s;
                }
            }
    }
    return best;
}
