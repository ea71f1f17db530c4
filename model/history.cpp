#include "history.h"

#include <algorithm>

TimingHistory::TimingHistory(const CircuitLevels& start, std::size_t capacity)
    : m_capacity(std::max<std::size_t>(capacity, 1))
{
    m_columns.push_back({0, Cause::Start, start});
}

void TimingHistory::record(Cause cause, const CircuitLevels& levels)
{
    const std::size_t index = m_columns.back().index + 1;
    if (m_columns.size() == m_capacity)
        m_columns.pop_front();
    m_columns.push_back({index, cause, levels});
}

void TimingHistory::clear()
{
    const CircuitLevels latest = m_columns.back().levels;
    m_columns.clear();
    m_columns.push_back({0, Cause::Start, latest});
}
