// A plain J-K latch, for comparison with the master–slave flip-flop: J and K
// tied, clocked by level, four NAND gates. It is not settled at once: every
// gate takes its new output one gate delay after its inputs change, so that
// while J=K = 1 and T = 1 each change of an output opens the other input
// gate again and the outputs never come to rest ("race-around").
#pragma once

#include <cstddef>

struct PlainLatchLevels {
    bool JK;
    bool T;
    bool InTop;    // NAND(J=K, T, QBar)
    bool InBottom; // NAND(J=K, T, Q)
    bool Q;        // NAND(InTop, QBar)
    bool QBar;     // NAND(InBottom, Q)

    friend bool operator==(const PlainLatchLevels&, const PlainLatchLevels&) = default;
};

// At rest with Q = 0, as the flip-flop's window opens: J=K = 1, T = 0.
inline constexpr PlainLatchLevels kPlainLatchStart{
    .JK = true, .T = false, .InTop = true, .InBottom = true, .Q = false, .QBar = true};

// A change of an output is back at the input gates after this many delays,
// one through a latch gate and one through an input gate. A clock pulse no
// longer than this lets the latch toggle once at most; a longer one lets the
// toggled output open the other input gate while T is still 1: it races.
inline constexpr std::size_t kPlainLatchLoopDelays = 2;

// One gate delay: every gate's output becomes the NAND of its inputs as they
// were before the step, all at once. Where both outputs would fall together
// (both were 1 while both input gates give 1), only Q falls: the Q gate is
// taken to be a little faster. Real gates settle such a tie by chance; a
// model with equal delays would swing between 11 and 00 for ever.
PlainLatchLevels StepPlainLatch(const PlainLatchLevels& levels);

// Whether the next step is such a tie, which the faster Q gate decides.
bool PlainLatchTies(const PlainLatchLevels& levels);

// Every gate agrees with its inputs: a step changes nothing.
bool PlainLatchSettled(const PlainLatchLevels& levels);

// Where the latch goes from `levels` with its inputs left as they are: to rest
// after `stepsToRest` steps, or round a cycle of `period` steps that it enters
// after `stepsToCycle`, Q changing `qChanges` times each time round.
struct LatchCourse {
    bool settles;
    std::size_t stepsToRest;
    std::size_t stepsToCycle;
    std::size_t period;
    std::size_t qChanges;
};
LatchCourse ForeseePlainLatch(const PlainLatchLevels& levels);
