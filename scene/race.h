// "Proč master–slave?": a plain, level-clocked J-K latch stepped one gate
// delay at a time beside the nine-gate flip-flop stepped through its own
// evaluation order, both with the same J=K and T. While J=K = 1 and T = 1 the
// latch never comes to rest; the flip-flop changes its master once and rests.
// Both front ends show this one description: the latch's picture, the two
// sentences, the small timing diagram and the flip-flop's overlays.
#pragma once

#include "colours.h"
#include "geometry.h"
#include "overlays.h"
#include "render.h"

#include <plainlatch.h>
#include <trace.h>

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

// The latch's picture, in its own layout pixels, drawn from the flip-flop's
// pictures at its scale: gates, bubbles, wires green at 0 and red at 1.
struct LatchPicture {
    static constexpr Size kSize{364, 196};

    struct Placed {
        Picture picture;
        Rect box; // drawn from its top-left, cut to the box
    };
    // A text whose top is its box's top, in the label font at kLabels' sizes.
    struct Text {
        std::string text;
        Rect box;
        int pixelSize;
        bool black; // the readouts
    };
    struct Input {
        Rect button;
        Signal input; // JK or T
        bool level;
    };

    std::vector<Placed> placed; // in stacking order
    std::vector<Text> texts;
    std::array<Input, 2> inputs{};
};

LatchPicture latchPicture(const PlainLatchLevels& levels);

// The picture's pixels at `scale` in `look`, but for its texts, which the
// front ends draw in their fonts over it.
Frame latchFrame(const LatchPicture& picture, int scale, const LevelLook& look, PixelOrder order);

// One step of the latch as its timing diagram shows it.
struct LatchSample {
    bool T;
    bool Q;
    bool QBar;
};

// The small timing diagram: T, Q and Q̄ of the last samples, a column a step,
// in `look`'s colours, with its names at the left; `title` describes it.
struct RaceChartGeometry {
    static constexpr int kNamesWidth = 36;
    static constexpr int kColumnWidth = 8;
    static constexpr int kRowHeight = 28;
    static constexpr int kSwing = 16;
    static constexpr std::size_t kColumns = 40;
    static constexpr int kWidth = kNamesWidth + int(kColumns) * kColumnWidth;
    static constexpr int kHeight = 3 * kRowHeight + 4;
};
std::string raceChartSvg(const std::deque<LatchSample>& samples, const LevelLook& look);

// Steps a class can follow: a few a second.
inline constexpr int kRaceStepMilliseconds = 350;

class RaceSimulation {
public:
    RaceSimulation();

    // A press of the shared J=K or T: the latch's input changes at once and
    // takes effect over the next steps; the flip-flop's operation is recorded
    // and played a gate evaluation a step (one still playing ends first).
    void press(Signal input);
    // One gate delay on both sides.
    void step();
    // Whether another step would change anything.
    bool running() const;

    std::size_t steps() const { return m_steps; }
    const PlainLatchLevels& latch() const { return m_latch; }
    const std::deque<LatchSample>& samples() const { return m_samples; }
    // The flip-flop as the step shows it.
    const ShownFlags& circuitShown() const { return m_shown; }
    CircuitLevels circuitLevels() const;

    // "Zpoždění hradla: 12".
    std::string stepCount() const;
    // What each side is doing now.
    std::string latchSentence() const;
    std::string circuitSentence() const;
    // What a screen reader hears of the last press or step: the press and both
    // sentences, or a side's sentence when it came to rest; empty when
    // nothing is worth saying.
    const std::string& news() const { return m_news; }
    // Both sentences and the count, for a step asked for by hand.
    std::string stepSaid() const;

private:
    void showCircuitStep();

    PlainLatchLevels m_latch = kPlainLatchStart;
    std::size_t m_steps = 0;
    std::deque<LatchSample> m_samples;
    std::size_t m_qChanges = 0; // of the latch since T last rose
    bool m_raced = false;       // the latch swung while T was last high

    ShownFlags m_shown;       // the flip-flop's overlays at the step shown
    ShownFlags m_pressed;     // after the whole operation
    CircuitLevels m_before{}; // before it
    Trace m_trace;            // of the last press; none before the first
    std::size_t m_played = 0; // of m_trace's steps

    std::string m_news;
};
