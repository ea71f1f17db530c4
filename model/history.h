// The levels after every operation since the start, one column each, for the
// timing diagram. Columns are counted by operation, not by time.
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

struct TimingColumn {
    std::size_t index; // operations since the record began
    Cause cause;
    CircuitLevels levels;
    // What an edge-triggered J-K flip-flop with J and K tied would show for
    // the same presses: clocked on T's fall, taking J=K as it stands then,
    // its direct inputs acting at once for the two switches; from Q where
    // the record begins.
    bool edgeQ;
};

// The edge-triggered flip-flop's output after `cause`, from `before`, with
// the circuit's levels `levels` after it.
bool EdgeTriggeredQ(bool before, Cause cause, const CircuitLevels& levels);

class TimingHistory {
public:
    static constexpr std::size_t kDefaultCapacity = 1000;

    explicit TimingHistory(const CircuitLevels& start, std::size_t capacity = kDefaultCapacity);

    // Adds a column; the oldest goes once there are `capacity` of them.
    void record(Cause cause, const CircuitLevels& levels);
    // Begins again from the latest levels, as column 0.
    void clear();

    const std::deque<TimingColumn>& columns() const { return m_columns; }
    std::size_t capacity() const { return m_capacity; }

private:
    std::deque<TimingColumn> m_columns;
    std::size_t m_capacity;
};
