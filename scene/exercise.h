// "Procvičování": predict, then see. Each task takes the circuit in view to
// a place it may begin in, hides what its presses could give away, makes
// them, and asks for a level after them, Q or the master's upper output,
// saying every level the answer hangs on as it was before them. The student
// answers 0 or 1; then the levels show, the answer is marked and the
// presses' outcome explains it. The tasks come from a seeded sequence, the
// same for the same seed on either front end: clock edges, J=K, switches,
// and ones caught while the clock is high among presses that only look
// like it, in no fixed order, so that only the circuit's rules answer well.
#pragma once

#include "concealment.h"
#include "seeded.h"

#include <history.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

enum class Asked : unsigned char { Q, MasterTop };

// A kind of task: its presses, what it asks for, and where it may begin.
struct TaskKind {
    std::string_view presses; // by key
    Asked asked;
    std::optional<bool> t;    // the clock at the start, where the kind needs one level
    std::optional<bool> jk;   // J=K at the start, likewise
    int weight;               // how often it comes, against the others
};

std::span<const TaskKind> taskKinds();

// The places a task of `kind` may begin in: every gate at rest, both master
// outputs and Q and Q̄ apart, and the model's gates and real ones agreeing
// there and after its presses.
const std::vector<CircuitLevels>& startsOf(const TaskKind& kind);

// What a task of `kind` hides while it waits: Q and Q̄, and every gate
// output that its presses change from some place it may begin in; and all
// of them where what stays in view would still tell the answer. Never J=K,
// T and T̄: the question's presses name their levels.
const Concealment& concealmentFor(const TaskKind& kind);

// Whether the levels that `concealment` leaves in view at `after` tell the
// level asked for by the gates' own rules: every place at rest that shows
// them alike has the same.
bool drawingTells(const Concealment& concealment, const CircuitLevels& after, Asked asked);

struct Task {
    std::string setup;   // presses, by key, made in view to reach the task's start
    std::string presses; // the presses whose outcome is asked for, made concealed
    Asked asked;
    std::size_t kind;    // its row of taskKinds()
};

// The seeded sequence of tasks: task n hangs on the seed, n and where the
// record stands.
class TaskSequence {
public:
    explicit TaskSequence(std::uint32_t seed);
    std::uint32_t seed() const { return m_seed; }
    // The next task from the record's column `now`. The first begins where
    // the circuit stands when some kind may begin there.
    Task next(const TimingColumn& now);
    // Passes over `count` tasks, as drawing them would.
    void skip(std::size_t count);

private:
    std::uint32_t m_seed;
    Seeded m_random;
    std::size_t m_count = 0;
};

// The fewest presses that take the record from `now` to `target`, with
// real gates agreeing there; none when no short way does.
std::optional<std::string> pressesReachingStart(const TimingColumn& now, const CircuitLevels& target);

// The signal asked for, and its name in the question: "Q", "horní výstup masteru".
Signal askedSignal(Asked asked);
std::string askedName(Asked asked);

// The presses that lead from the start-up levels to a record standing as
// `column` does: its levels, its real gates' and what moved the master in
// either. Where none lead to all of it (a record begun again where real
// gates stood elsewhere), the presses to its levels and its real gates',
// else to its levels alone.
std::string pressesReachingColumn(const TimingColumn& column);

// Where a later attempt at a series goes on from, to meet the tasks and
// the tally this one would go on with: the tasks it leaves behind (one
// still waiting for its answer is left to come again), the tally, and the
// presses that lead from the start-up levels to the circuit its next task
// is drawn from: where the waiting task was drawn, else where the circuit
// stands now.
struct ResumePoint {
    std::uint32_t seed = 0;
    std::size_t number = 0;
    std::size_t right = 0;
    std::size_t done = 0;
    std::string presses;

    friend bool operator==(const ResumePoint&, const ResumePoint&) = default;
};

// More tasks than any class takes; a resume beyond them is refused.
inline constexpr std::size_t kMostResumedTasks = 100000;

// What the exercise needs of a front end: the presses of its circuit, as
// its buttons make them, what a waiting task hides, and its record.
class ExerciseHost {
public:
    virtual ~ExerciseHost() = default;
    // The record's latest column; while concealed, the one before the
    // presses made since.
    virtual TimingColumn column() const = 0;
    // A press of button `row` of kPushButtons, as a click on it makes it.
    virtual void press(std::size_t row) = 0;
    // Hides what `concealment` says from the drawing, its texts and the
    // classroom views, and takes the buttons from the user, until reveal(),
    // which puts the presses made meanwhile into the record.
    virtual void conceal(const Concealment& concealment) = 0;
    virtual void reveal() = 0;
};

// Leads through the tasks one at a time, making each on the front end's
// circuit: the front end only shows what it is told.
class Exercise {
public:
    explicit Exercise(std::uint32_t seed);
    std::uint32_t seed() const { return m_tasks.seed(); }

    // The next task on `host`: a task left unanswered shown again, uncounted;
    // the setup pressed in view; then what the task hides concealed and its
    // presses made.
    void next(ExerciseHost& host);
    // The student's answer, after which everything shows again: whether it
    // is right; false, and nothing counted, when no task waits for one.
    bool answer(ExerciseHost& host, bool level);

    // Before the first next(): goes on after task `number` with `right` of
    // `done` answered right, so that next() makes the task that would have
    // followed it from where the host's circuit stands. Refused, changing
    // nothing, for a tally no `number` tasks give, beyond kMostResumedTasks,
    // or once a task has been made.
    bool resumeAt(std::size_t number, std::size_t right, std::size_t done);
    // `now` is the host's record's latest column, as column() gives it.
    ResumePoint resumePoint(const TimingColumn& now) const;

    const Task& task() const { return m_task; }
    bool waiting() const { return m_waiting; }
    // The record's columns before and after the task's presses.
    const TimingColumn& before() const { return m_beforeColumn; }
    const TimingColumn& after() const { return m_afterColumn; }
    // The level asked for after the presses.
    bool truth() const;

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
    TimingColumn m_beforeColumn = StartColumn(kInitialLevels);
    TimingColumn m_afterColumn = StartColumn(kInitialLevels);
    TimingColumn m_drawnFrom = StartColumn(kInitialLevels); // the record where the task was drawn
    bool m_waiting = false;
    std::optional<bool> m_answer;
    std::size_t m_number = 0;
    std::size_t m_right = 0;
    std::size_t m_done = 0;
};
