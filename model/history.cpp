#include "history.h"

#include <algorithm>

bool EdgeTriggeredQ(bool before, Cause cause, const CircuitLevels& levels)
{
    switch (cause) {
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
    : m_capacity(std::max<std::size_t>(capacity, 1))
{
    m_columns.push_back({0, Cause::Start, start, start.Q});
}

void TimingHistory::record(Cause cause, const CircuitLevels& levels)
{
    const std::size_t index = m_columns.back().index + 1;
    const bool edgeQ = EdgeTriggeredQ(m_columns.back().edgeQ, cause, levels);
    if (m_columns.size() == m_capacity)
        m_columns.pop_front();
    m_columns.push_back({index, cause, levels, edgeQ});
}

void TimingHistory::clear()
{
    const CircuitLevels latest = m_columns.back().levels;
    m_columns.clear();
    m_columns.push_back({0, Cause::Start, latest, latest.Q});
}
