// Where the arrow keys move the focus in the drawing: among its four push
// buttons and nine gates, to the nearest one that lies that way. Tab keeps
// to the buttons; the arrows reach the gates too, where Enter opens the
// NAND explorer as a click does. Both front ends read this.
#pragma once

#include "buttons.h"
#include "gates.h"
#include "geometry.h"

#include <array>
#include <string_view>

enum class Arrow { Left, Right, Up, Down };

inline constexpr std::array<Arrow, 4> kArrows{Arrow::Left, Arrow::Right, Arrow::Up, Arrow::Down};

// The places the arrows stop at: the buttons in the order of their table,
// then the gates in the order of theirs.
inline constexpr std::size_t kStopCount = kPushButtons.size() + kGates.size();

constexpr bool isGateStop(std::size_t stop) { return stop >= kPushButtons.size() && stop < kStopCount; }
constexpr std::size_t gateIndexOfStop(std::size_t stop) { return stop - kPushButtons.size(); }
constexpr const Gate& gateOfStop(std::size_t stop) { return kGates[gateIndexOfStop(stop)]; }
constexpr std::size_t stopOfGate(std::size_t gate) { return kPushButtons.size() + gate; }
// The stop's name: its button's or its gate's element.
constexpr std::string_view stopElement(std::size_t stop)
{
    return isGateStop(stop) ? gateOfStop(stop).element : kPushButtons[stop].element;
}

// The stop of the button or gate named `element`; kStopCount for none.
constexpr std::size_t stopNamed(std::string_view element)
{
    for (std::size_t stop = 0; stop < kStopCount; ++stop)
        if (stopElement(stop) == element)
            return stop;
    return kStopCount;
}

// Each stop's box: a button's square, a gate's drawn picture.
inline constexpr std::array<Rect, kStopCount> kStopBoxes = [] {
    std::array<Rect, kStopCount> boxes{};
    for (std::size_t stop = 0; stop < kStopCount; ++stop)
        boxes[stop] = isGateStop(stop) ? kDrawnBoxes[elementIndex(gateOfStop(stop).element)]
                                       : Rect{kPushButtons[stop].left, kPushButtons[stop].top, kButtonSide, kButtonSide};
    return boxes;
}();

namespace arrows_detail {

// The stop `arrow` moves to from `from`: of the stops whose centre lies that
// way, no more than twice as far aside as along, the nearest, a step aside
// counted twice. `from` itself when none does.
constexpr std::size_t nearestThatWay(std::size_t from, Arrow arrow)
{
    const auto centre = [](std::size_t stop) {
        const Rect box = kStopBoxes[stop];
        return std::array<int, 2>{2 * box.left + box.width, 2 * box.top + box.height}; // doubled, to stay whole
    };
    const bool across = arrow == Arrow::Left || arrow == Arrow::Right;
    const int sign = arrow == Arrow::Left || arrow == Arrow::Up ? -1 : 1;
    std::size_t best = from;
    int bestScore = 0;
    for (std::size_t stop = 0; stop < kStopCount; ++stop) {
        const std::array<int, 2> a = centre(from), b = centre(stop);
        const int along = sign * (across ? b[0] - a[0] : b[1] - a[1]);
        const int offset = across ? b[1] - a[1] : b[0] - a[0];
        const int aside = offset < 0 ? -offset : offset; // std::abs is not constexpr before C++23
        const int score = along + 2 * aside;
        if (stop != from && along > 0 && aside <= 2 * along && (best == from || score < bestScore)) {
            best = stop;
            bestScore = score;
        }
    }
    return best;
}

} // namespace arrows_detail

// For each stop, where each arrow of kArrows moves from it.
inline constexpr std::array<std::array<std::size_t, kArrows.size()>, kStopCount> kArrowStops = [] {
    std::array<std::array<std::size_t, kArrows.size()>, kStopCount> table{};
    for (std::size_t stop = 0; stop < kStopCount; ++stop)
        for (std::size_t a = 0; a < kArrows.size(); ++a)
            table[stop][a] = arrows_detail::nearestThatWay(stop, kArrows[a]);
    return table;
}();

constexpr std::size_t arrowStop(std::size_t from, Arrow arrow) { return kArrowStops[from][std::size_t(arrow)]; }

static_assert([] {
    // Every stop is reached from every other by the arrows alone.
    for (std::size_t start = 0; start < kStopCount; ++start) {
        std::array<bool, kStopCount> reached{};
        reached[start] = true;
        for (std::size_t round = 0; round < kStopCount; ++round)
            for (std::size_t stop = 0; stop < kStopCount; ++stop)
                if (reached[stop])
                    for (std::size_t to : kArrowStops[stop])
                        reached[to] = true;
        for (bool r : reached)
            if (!r)
                return false;
    }
    return true;
}(), "the arrows reach every button and gate from each");
