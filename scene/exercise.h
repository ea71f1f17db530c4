// "Procvičování": predict, then see. Each task names presses and asks for a
// level after them: Q, or the master's upper output. The presses are made at
// once, with what would give the answer away concealed, until the student
// answers 0 or 1; then the levels show, the answer is marked and the press's
// sentence explains it. The tasks come from a seeded sequence, the same for
// the same seed on either front end, with a ones-catching task in every
// four, where the table of the flip-flop predicts the wrong answer.
#pragma once

#include "concealment.h"
#include "seeded.h"

#include <cstdint>
#include <optional>
#include <string>

enum class Asked : unsigned char { Q, MasterTop };

struct Task {
    std::string setup;   // presses, by key, made in view to reach the task's start
    std::string presses; // the presses whose outcome is asked for, made concealed
    Asked asked;
    bool catchesOne;     // J=K is 0 at both clock edges, yet Q changes
};

// The seeded sequence of tasks: task n hangs on the seed, n and the levels it
// starts from.
class TaskSequence {
public:
    explicit TaskSequence(std::uint32_t seed);
    std::uint32_t seed() const { return m_seed; }
    // The next task from `now`.
    Task next(const CircuitLevels& now);

private:
    std::uint32_t m_seed;
    Seeded m_random;
    std::size_t m_count = 0;
};

// What a task hides while it waits: Q's latch and the master's input gates,
// which carry Q back while T = 1; and the master too when the master is asked
// for (a slave open at T = 0 would give it away).
Concealment concealmentFor(Asked asked);

// The signal asked for, and its name in the question: "Q", "horní výstup master".
Signal askedSignal(Asked asked);
std::string askedName(Asked asked);

// Leads through the tasks one at a time. The front end makes the setup's
// presses in view and the task's concealed, then calls asked(); after
// answered() it shows everything again.
class Exercise {
public:
    explicit Exercise(std::uint32_t seed);
    std::uint32_t seed() const { return m_tasks.seed(); }

    // The next task from `now`, the levels before its setup.
    const Task& nextTask(const CircuitLevels& now);
    const Task& task() const { return m_task; }
    // The task's presses are made: from `before` (after the setup) to `after`.
    void asked(const CircuitLevels& before, const CircuitLevels& after);
    bool waiting() const { return m_waiting; }
    // The student's answer: whether it is right; false, and nothing counted,
    // when no task waits for one.
    bool answered(bool level);

    std::size_t number() const { return m_number; } // of the present task, from 1
    std::size_t right() const { return m_right; }
    std::size_t done() const { return m_done; }

    // "Úloha 3", the question, the verdict with its explanation, "Správně 2 z 3".
    std::string heading() const;
    std::string question() const;
    std::string verdict() const;
    std::string tally() const;

private:
    TaskSequence m_tasks;
    Task m_task{};
    CircuitLevels m_before{};
    CircuitLevels m_after{};
    bool m_waiting = false;
    std::optional<bool> m_answer;
    std::size_t m_number = 0;
    std::size_t m_right = 0;
    std::size_t m_done = 0;
};
