#include "plainlatch.h"

#include <array>

namespace {

bool nand(bool a, bool b) { return !(a && b); }
bool nand(bool a, bool b, bool c) { return !(a && b && c); }

// The four gate outputs as a number, for finding a cycle: the inputs stay.
std::size_t stateOf(const PlainLatchLevels& l)
{
    return std::size_t(l.InTop) | std::size_t(l.InBottom) << 1 | std::size_t(l.Q) << 2 | std::size_t(l.QBar) << 3;
}

} // namespace

PlainLatchLevels StepPlainLatch(const PlainLatchLevels& levels)
{
    PlainLatchLevels next = levels;
    next.InTop = nand(levels.JK, levels.T, levels.QBar);
    next.InBottom = nand(levels.JK, levels.T, levels.Q);
    next.Q = nand(levels.InTop, levels.QBar);
    next.QBar = nand(levels.InBottom, levels.Q);
    if (PlainLatchTies(levels))
        next.QBar = true;
    return next;
}

bool PlainLatchTies(const PlainLatchLevels& levels)
{
    return levels.Q && levels.QBar && levels.InTop && levels.InBottom;
}

bool PlainLatchSettled(const PlainLatchLevels& levels) { return StepPlainLatch(levels) == levels; }

LatchCourse ForeseePlainLatch(const PlainLatchLevels& levels)
{
    // Sixteen states at most: within sixteen steps the latch is at rest or
    // has come back to a state it was in.
    std::array<std::size_t, 16> seenAt{};
    seenAt.fill(0);
    PlainLatchLevels now = levels;
    for (std::size_t step = 1;; ++step) {
        if (PlainLatchSettled(now))
            return {true, step - 1, 0, 0, 0};
        std::size_t& seen = seenAt[stateOf(now)];
        if (seen != 0) {
            LatchCourse course{false, 0, seen - 1, step - seen, 0};
            for (std::size_t i = 0; i < course.period; ++i) {
                const PlainLatchLevels next = StepPlainLatch(now);
                course.qChanges += next.Q != now.Q ? 1 : 0;
                now = next;
            }
            return course;
        }
        seen = step;
        now = StepPlainLatch(now);
    }
}
