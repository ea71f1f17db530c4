// The levels after every operation since the start, one column each, for the
// timing diagram. Columns are counted by operation, not by time. Each column
// also says what last moved the master while the clock has been high, and
// where real gates would stand after the same presses.
#pragma once

#include "circuitlevels.h"

#include <deque>

enum class Cause {
    Start,      // the levels the record begins with
    ClockRise,  // T inverted to 1
    ClockFall,  // T inverted to 0
    InputJK,    // J=K inverted
    ResetPulse, // the "nulování" switch
    SetPulse,   // the "nastavení" switch
};

// What last moved the master during the present clock pulse.
enum class MasterMover : unsigned char {
    None,      // the clock is low, or the master has held since it rose
    ClockRise, // the rising edge itself, with J=K at 1
    CaughtOne, // J=K rose while the clock was already high: a caught one
    Switch,    // the "nulování" or "nastavení" switch
    Order,     // the gates' fixed order took the master out of 1 and 1
    Unknown,   // the record began with the clock high and does not know
};

// The mover after `cause` took the circuit from `from` to `to`, `before`
// being the mover until then.
MasterMover NextMover(MasterMover before, Cause cause, const CircuitLevels& from, const CircuitLevels& to);

// Real gates' levels after `cause` from `from`: where the same press would
// take a circuit whose gates all switch one delay after their inputs.
CircuitLevels RealAfter(Cause cause, const CircuitLevels& from);

struct TimingColumn {
    std::size_t index; // operations since the record began
    Cause cause;
    CircuitLevels levels;
    // What an edge-triggered J-K flip-flop with J and K tied would show for
    // the same presses: clocked on T's fall, taking J=K as it stands then,
    // its direct inputs acting at once for the two switches; from Q where
    // the record begins.
    bool edgeQ;
    MasterMover mover = MasterMover::None;
    // The same presses with real gates, from where the record begins (real
    // gates settled there).
    CircuitLevels real = kInitialLevels;
    MasterMover realMover = MasterMover::None;
};

// A record's first column at `levels`, knowing nothing of how they came.
TimingColumn StartColumn(const CircuitLevels& levels);

// The edge-triggered flip-flop's output after `cause`, from `before`, with
// the circuit's levels `levels` after it.
bool EdgeTriggeredQ(bool before, Cause cause, const CircuitLevels& levels);

class TimingHistory {
public:
    static constexpr std::size_t kDefaultCapacity = 1000;

    explicit TimingHistory(const CircuitLevels& start, std::size_t capacity = kDefaultCapacity);
    // Begins at `start`, which may know what moved the master before it.
    explicit TimingHistory(const TimingColumn& start, std::size_t capacity = kDefaultCapacity);

    // Adds a column; the oldest goes once there are `capacity` of them.
    void record(Cause cause, const CircuitLevels& levels);
    // Begins again from the latest levels, as column 0, keeping what moved
    // the master and where real gates stand.
    void clear();

    const std::deque<TimingColumn>& columns() const { return m_columns; }
    std::size_t capacity() const { return m_capacity; }

private:
    std::deque<TimingColumn> m_columns;
    std::size_t m_capacity;
};
