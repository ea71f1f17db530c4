// Numbers from a seed, the same in every build, the page's too: xorshift32.
#pragma once

#include <cstdint>

// A new series (of tasks, of a worksheet) is numbered below this: five
// digits, short enough to read out to a class.
inline constexpr std::uint32_t kNewSeries = 100000;

class Seeded {
public:
    // `mix` keeps two users of one seed from drawing the same numbers.
    constexpr Seeded(std::uint32_t seed, std::uint32_t mix)
        : m_state(seed * 2654435761u ^ mix)
    {
        if (m_state == 0)
            m_state = 0x6d2b79f5u;
    }

    constexpr std::uint32_t next()
    {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return m_state;
    }

private:
    std::uint32_t m_state;
};
