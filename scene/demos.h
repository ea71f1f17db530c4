// "Ukázky": demonstrations that walk a class through the circuit, a press at
// a time. Each starts from the levels a few presses give from the start-up
// ones, asks for one press per step with a sentence on what to watch, and
// after the press says what happened, from the levels. Both front ends show
// the same player; the claims each step makes are held to the model by the
// tests.
#pragma once

#include "buttons.h"
#include "transition.h"
#include "translate.h"

#include <trace.h>

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

enum class Change : unsigned char { Stays, Changes };

// What a step's sentence says its press will do.
struct Claim {
    Change master;                // either master output
    Change q;                     // Q
    std::optional<bool> qAfter{}; // Q's level after the press, where the sentence names it
    bool settled = true;          // every gate agrees with its inputs afterwards
    bool masterOnce = false;      // the trace changes each master output at most once
    bool modelOnly = false;       // real gates pressed alike would not be where the model is
};

struct DemoStep {
    char key; // the button to press, by its key in kPushButtons
    const char* instruction; // in context "demos"
    Claim claim;
};

struct Demo {
    const char* title;        // in context "demos"
    const char* intro;        // what the demonstration is about
    std::string_view start;   // the presses, by key, that lead from the start-up levels to its start
    std::span<const DemoStep> steps;
    const char* conclusion;   // what to take away, shown after the last step
    bool offersRace = false;  // shows the plain latch's race beside the flip-flop
};

// The demonstrations, in the order a lesson takes them.
std::span<const Demo> demos();

// The record's column after `presses` (keys) from `from`: what moved the
// master on the way and where real gates stand follow the presses.
TimingColumn columnAfter(const TimingColumn& from, std::string_view presses);

// A place named by its presses from the start-up levels: its overlays, and
// the first column of a record begun there, which knows what moved the
// master on the way.
struct Start {
    ShownFlags shown;
    TimingColumn column;
};
Start startAfter(std::string_view presses);

// The presses of `demo` before its step `step`: its start, then the steps
// before, and the place they lead to.
std::string pressesBeforeStep(const Demo& demo, std::size_t step);
ShownFlags shownBeforeStep(const Demo& demo, std::size_t step);

// "Teď: J=K = 1, T = 0, master 0 a 1, Q = 0."
std::string levelsLine(const CircuitLevels& levels);

// What presses did, from the record's column before them to the one after:
// the master's outputs, Q, and whatever else a student should notice (what
// put the master where the fall will surprise the table, a circuit left
// unsettled, real gates that would stand elsewhere).
std::string pressOutcome(const TimingColumn& before, const TimingColumn& after);

// Whether the press from `before` to `after`, recorded in `trace`, did what
// `claim` says.
bool claimHolds(const Claim& claim, const CircuitLevels& before, const CircuitLevels& after, const Trace& trace);

// What a front end shows of a running demonstration.
struct DemoView {
    std::string title;
    std::string intro;
    std::string progress;    // "Krok 2 z 5", or that the demonstration is done
    std::string instruction; // the step's sentence, or the conclusion at the end
    std::string outcome;     // after the step's press: what happened
    std::string levels;      // levelsLine of the levels now
    std::string said;        // what a screen reader says now: the outcome, else the step
    std::optional<std::size_t> cue; // the row of kPushButtons to mark and offer, while one is awaited
    bool canBack;
    bool canNext; // at the end: on to the next demonstration
    bool finished;
    bool offersRace; // the demonstration points to the plain latch's race
};

// Leads through one demonstration at a time. The front end starts it, shows
// the overlays it returns, and tells it of every press on the circuit.
class DemoPlayer {
public:
    // Begins demonstration `index` at its first step: the place to show.
    Start start(std::size_t index);
    bool running() const { return m_demo != nullptr; }
    void stop() { m_demo = nullptr; }
    std::size_t demoIndex() const;

    // A press of button `row` of kPushButtons, from the record's column
    // `before` to `after`.
    void pressed(std::size_t row, const TimingColumn& before, const TimingColumn& after);
    // On to the next step, or to the conclusion after the last, once the
    // step's press is made; from the conclusion, to the next demonstration,
    // whose place it returns.
    std::optional<Start> next();
    // Back to the start of this step once its press is made (or another
    // was), else to the start of the one before: the place to show.
    std::optional<Start> back();
    // Back where it stood after presses it did not follow (its window was
    // closed): the step awaited again from its start, the place to show;
    // none when the circuit is where it left it.
    std::optional<Start> resume(const CircuitLevels& now);

    DemoView view(const CircuitLevels& now) const;

private:
    // The presses that lead to where the demonstration stands: the start of
    // the step awaited, or the levels its press led to.
    std::string where() const;
    // The view but for what the levels now say.
    DemoView stepView() const;

    const Demo* m_demo = nullptr;
    std::size_t m_step = 0;
    bool m_done = false;    // the step's press was made
    bool m_offPath = false; // another button was pressed
    std::string m_outcome;
};
