/*
 * Keeps three accounts of the same presses side by side: the levels handed in, real gates, and an
 * edge-triggered output. Each new column is derived from the last one, so operations must be
 * recorded in the order they happened, each with the levels it left. The real gates continue from
 * their own previous levels, not from the ones handed in. The deque always holds at least one
 * column, which back() relies on.
 */
#include "history.h"

#include "gatedelay.h"

#include <algorithm>

namespace {

bool masterMoved(const CircuitLevels& from, const CircuitLevels& to)
{
    return from.MasterTop != to.MasterTop || from.MasterBottom != to.MasterBottom;
}

} // namespace

// The order of the tests matters: a low clock overrides everything, and a switch is named before
// the 1 and 1 case is considered.
MasterMover NextMover(MasterMover before, Cause cause, const CircuitLevels& from, const CircuitLevels& to)
{
    if (!to.T)
        return MasterMover::None;
    if (cause == Cause::Start)
        return MasterMover::Unknown;
    // A rise opens a new pulse, so the earlier mover is dropped; any other cause within the pulse
    // keeps it.
    if (!masterMoved(from, to))
        return cause == Cause::ClockRise ? MasterMover::None : before;
    if (cause == Cause::ResetPulse || cause == Cause::SetPulse)
        return MasterMover::Switch;
    // Leaving 1 and 1 counts as Order even when J=K has just risen, so this must precede the
    // CaughtOne test.
    if (from.MasterTop && from.MasterBottom)
        return MasterMover::Order;
    if (cause == Cause::ClockRise)
        return MasterMover::ClockRise;
    return to.JK ? MasterMover::CaughtOne : MasterMover::Order;
}

CircuitLevels RealAfter(Cause cause, const CircuitLevels& from)
{
    switch (cause) {
    case Cause::ClockRise:
    case Cause::ClockFall: return RealToggleT(from).levels;
    case Cause::InputJK: return RealToggleJK(from).levels;
    case Cause::ResetPulse: return RealResetPulse(from).levels;
    case Cause::SetPulse: return RealSetPulse(from).levels;
    case Cause::Start: break;
    }
    return SettleGates(from).levels;
}

TimingColumn StartColumn(const CircuitLevels& levels)
{
    const MasterMover mover = levels.T ? MasterMover::Unknown : MasterMover::None;
    return {0, Cause::Start, levels, levels.Q, mover, SettleGates(levels).levels, mover};
}

bool EdgeTriggeredQ(bool before, Cause cause, const CircuitLevels& levels)
{
    switch (cause) {
    // J=K at 1 toggles and at 0 holds: from 0 with J=K at 1 the result is 1, whatever J=K did
    // earlier in the pulse.
    case Cause::ClockFall: return levels.JK ? !before : before;
    case Cause::ResetPulse: return false;
    case Cause::SetPulse: return true;
    case Cause::Start: return levels.Q;
    case Cause::ClockRise:
    case Cause::InputJK: break;
    }
    return before;
}

TimingHistory::TimingHistory(const CircuitLevels& start, std::size_t capacity)
    : TimingHistory(StartColumn(start), capacity)
{
}

// A capacity of 0 is raised to 1. Index, cause and edgeQ are set afresh, while the mover and the
// real gates' state are taken from the given column.
TimingHistory::TimingHistory(const TimingColumn& start, std::size_t capacity)
    : m_capacity(std::max<std::size_t>(capacity, 1))
{
    TimingColumn first = start;
    first.index = 0;
    first.cause = Cause::Start;
    first.edgeQ = first.levels.Q;
    m_columns.push_back(first);
}

void TimingHistory::record(Cause cause, const CircuitLevels& levels)
{
    const TimingColumn& last = m_columns.back();
    const CircuitLevels real = RealAfter(cause, last.real);
    // Indices keep counting after old columns go: with a capacity of 1000, the thousandth record
    // leaves columns 1 to 1000.
    TimingColumn column{last.index + 1,
                        cause,
                        levels,
                        EdgeTriggeredQ(last.edgeQ, cause, levels),
                        NextMover(last.mover, cause, last.levels, levels),
                        real,
                        NextMover(last.realMover, cause, last.real, real)};
    // The new column is complete by now, because at capacity 1 this removes the very column `last`
    // refers to.
    if (m_columns.size() == m_capacity)
        m_columns.pop_front();
    m_columns.push_back(column);
}

void TimingHistory::clear()
{
    // A copy, since clearing destroys the original.
    const TimingColumn latest = m_columns.back();
    m_columns.clear();
    m_columns.push_back({0, Cause::Start, latest.levels, latest.levels.Q, latest.mover, latest.real,
                         latest.realMover});
}
