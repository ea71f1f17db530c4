// Every record the four operations reach from the initial levels.
#pragma once

#include <operations.h>

#include <algorithm>
#include <deque>
#include <vector>

using Operation = CircuitLevels (*)(CircuitLevels);
inline constexpr std::array<Operation, 4> kOperations{ToggleJK, ToggleT, ResetPulse, SetPulse};

inline std::vector<CircuitLevels> reachableRecords()
{
    std::vector<CircuitLevels> seen{kInitialLevels};
    std::deque<CircuitLevels> todo{kInitialLevels};
    while (!todo.empty()) {
        const CircuitLevels current = todo.front();
        todo.pop_front();
        for (Operation operation : kOperations) {
            const CircuitLevels next = operation(current);
            if (std::find(seen.begin(), seen.end(), next) == seen.end()) {
                seen.push_back(next);
                todo.push_back(next);
            }
        }
    }
    return seen;
}
