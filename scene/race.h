// "Proč master–slave?": a plain, level-clocked J-K latch beside the
// nine-gate flip-flop, both with the same J=K and T and one clock: every step
// is one gate delay on both sides, all gates of each switching at once. While
// J=K = 1 and T = 1 the latch never comes to rest; the flip-flop changes its
// master once and rests within a few delays. A clock pulse of a chosen
// number of delays shows the condition: no longer than the latch's loop, it
// toggles the latch once. Both front ends show this one description: the
// latch's picture, the two sentences, the small timing diagram and the
// flip-flop's overlays.
#pragma once

#include "colours.h"
#include "geometry.h"
#include "overlays.h"
#include "render.h"
#include "svg.h"

#include <plainlatch.h>

#include <cstdint>
#include <deque>
#include <optional>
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
// The same in parts: for any samples, raceChartPartsShown(samples) picks
// the parts that make raceChartSvg(samples, look). Each column of each row
// has a part for either level and one for a change of level where it
// begins.
SvgParts raceChartParts(const LevelLook& look);
std::vector<bool> raceChartPartsShown(const std::deque<LatchSample>& samples);

// Steps a class can follow: a few a second.
inline constexpr int kRaceStepMilliseconds = 350;

// The clock pulses the window offers, in gate delays; a longer one is the
// T button pressed twice.
inline constexpr int kRacePulseLeast = 1;
inline constexpr int kRacePulseMost = 16;
inline constexpr int kRacePulseUsual = int(kPlainLatchLoopDelays);

// One gate delay of the nine gates: StepGates, but where both gates of the
// master or of the slave would fall together (both outputs 1, both their
// other inputs 1), only the upper one falls, MasterTop or Q, as the plain
// latch's Q gate: with equal delays such a tie would swing for ever, as a
// clock pulse too short for the master makes it. Says which latch tied.
struct RaceCircuitStep {
    CircuitLevels levels;
    bool masterTied;
    bool slaveTied;
};
RaceCircuitStep StepRaceCircuit(const CircuitLevels& levels);

class RaceSimulation {
public:
    RaceSimulation();

    // A press of the shared J=K or T: the input changes at once on both sides
    // and takes effect over the next steps. A press of T ends a pulse.
    void press(Signal input);
    // T rises for `delays` gate delays and then falls by itself; only while
    // T is 0.
    void pulse(int delays);
    bool canPulse() const { return !m_latch.T; }
    // One gate delay on both sides.
    void step();
    // Whether another step would change anything.
    bool running() const;

    std::size_t steps() const { return m_steps; }
    const PlainLatchLevels& latch() const { return m_latch; }
    const std::deque<LatchSample>& samples() const { return m_samples; }
    // The flip-flop as the step leaves it.
    const ShownFlags& circuitShown() const { return m_shown; }
    const CircuitLevels& circuitLevels() const { return m_circuit; }

    // "Zpoždění hradla: 12".
    std::string stepCount() const;
    // What each side is doing now.
    std::string latchSentence() const;
    std::string circuitSentence() const;
    // What a screen reader hears of the last press or step: the press and both
    // sentences, T's fall at a pulse's end, or a side's sentence when it came
    // to rest; empty when nothing is worth saying.
    const std::string& news() const { return m_news; }
    // Both sentences and the count, for a step asked for by hand.
    std::string stepSaid() const;

private:
    void change(Signal input);
    bool circuitAtRest() const;

    PlainLatchLevels m_latch = kPlainLatchStart;
    std::size_t m_steps = 0;
    std::deque<LatchSample> m_samples;
    int m_pulseLeft = 0; // delays until a pulse's T falls by itself

    // The latch since T last rose.
    std::size_t m_highFor = 0;  // delays with T = 1
    std::size_t m_qChanges = 0; // changes of Q
    bool m_jkHeld = false;      // J=K has been 1 all along
    bool m_latchTied = false;   // a tie was decided by the faster Q gate

    // The flip-flop, a gate delay a step, and what it did since it last rested.
    CircuitLevels m_circuit{};
    ShownFlags m_shown{};
    CircuitLevels m_rest{};            // where it rested
    CircuitLevels m_program{};         // the program's own operations from there, for the same presses
    CircuitLevels m_stepFrom{};        // before the last delay
    std::optional<Signal> m_lastInput; // the last input to change; none before the first press
    std::size_t m_delays = 0;          // delays with a change since then
    bool m_masterTied = false;
    bool m_slaveTied = false;

    std::string m_news;
};
