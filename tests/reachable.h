// Every record the four operations reach from the initial levels.
#pragma once

#include <operations.h>

#include <algorithm>
#include <deque>
#include <vector>

using Operation = CircuitLevels (*)(CircuitLevels);
// The positions here are shared: the paths in Reached index this array, and operationButtons() and
// recordName() list their buttons and letters in the same order, so reorder them together.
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
            // Only a record not met before is queued, so the loop ends once the operations lead to
            // nothing new.
            if (std::find(seen.begin(), seen.end(), next) == seen.end()) {
                seen.push_back(next);
                todo.push_back(next);
            }
        }
    }
    return seen;
}

// Each reachable record with a shortest way to it: indices into kOperations.
struct Reached {
    CircuitLevels levels;
    std::vector<std::size_t> path;
};

inline std::vector<Reached> reachableWays()
{
    std::vector<Reached> seen{{kInitialLevels, {}}};
    // The growing list is also the queue. It is walked by index because push_back may move its
    // elements.
    for (std::size_t next = 0; next < seen.size(); ++next)
        for (std::size_t op = 0; op < kOperations.size(); ++op) {
            const CircuitLevels reached = kOperations[op](seen[next].levels);
            // Records are expanded in order of path length, so the first way found is a shortest
            // one, and later ways are dropped.
            if (std::none_of(seen.begin(), seen.end(), [&](const Reached& r) { return r.levels == reached; })) {
                std::vector<std::size_t> path = seen[next].path;
                path.push_back(op);
                seen.push_back({reached, path});
            }
        }
    return seen;
}
