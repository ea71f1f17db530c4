/*
 * Sets tasks on the circuit: buttons are pressed while telling outputs are hidden, the student
 * predicts a level, and the answer is marked. A table of task kinds drives this. For each kind,
 * the places it may start from and the outputs to hide are worked out once, by running its presses
 * from resting places. A seeded sequence draws a kind and a start, and a breadth-first search over
 * the buttons finds the presses leading there. The exercise keeps the record's columns before and
 * after the presses, and question, truth and verdict are told from those, not from the host's
 * later state.
 */
#include "exercise.h"

#include "buttons.h"
#include "demos.h"
#include "svg.h"
#include "wording.h"

#include <gatedelay.h>

#include <algorithm>
#include <array>
#include <set>
#include <utility>

namespace {

// In the T and J=K columns of the table an empty value sets no condition, so the kind may start
// from either level.
constexpr std::optional<bool> kAny = std::nullopt;

// The weights keep every answer that knows no circuit (the level as it was,
// its opposite, the opposite where a one seems caught, the master's upper
// output, always 0, always 1) near half right; tst_exercise measures them.
// clang-format off
constexpr std::array<TaskKind, 33> kKinds{{
//   presses      asked              T      J=K    weight
    // The edges: at the rise the master takes J=K and Q holds; at the fall
    // Q takes the master.
    {"T",         Asked::MasterTop,  false, kAny,  3},
    {"T",         Asked::Q,          false, kAny,  1},
    {"T",         Asked::Q,          true,  kAny,  1},
    {"TT",        Asked::Q,          false, kAny,  3},
    // J=K reaches the master only while T = 1, and Q only at the fall.
    {"J",         Asked::MasterTop,  true,  kAny,  1},
    {"J",         Asked::Q,          false, kAny,  1},
    {"J",         Asked::Q,          true,  kAny,  1},
    {"JT",        Asked::Q,          true,  kAny,  3},
    {"JT",        Asked::MasterTop,  false, kAny,  3},
    {"TJ",        Asked::MasterTop,  false, kAny,  3},
    {"TJ",        Asked::Q,          false, kAny,  1},
    // The switches set the master at once, and Q at once only while T = 0.
    {"N",         Asked::Q,          false, kAny,  1},
    {"S",         Asked::Q,          false, kAny,  1},
    {"N",         Asked::Q,          true,  kAny,  1},
    {"S",         Asked::Q,          true,  kAny,  1},
    {"N",         Asked::MasterTop,  true,  kAny,  1},
    {"S",         Asked::MasterTop,  true,  kAny,  1},
    {"NT",        Asked::Q,          true,  kAny,  1},
    {"ST",        Asked::Q,          true,  kAny,  1},
    // A one on J=K while T = 1 toggles the master once, whatever J=K is at
    // the edges; and presses that look alike: a pulse while T = 0, the
    // slave closed while T = 1, a one caught in each of two pulses.
    {"TJJT",      Asked::Q,          false, kAny,  3},
    {"JJT",       Asked::Q,          true,  kAny,  1},
    {"TJJ",       Asked::MasterTop,  false, false, 3},
    {"TJT",       Asked::Q,          false, false, 3},
    {"JTJT",      Asked::Q,          false, false, 3},
    {"TJJJJT",    Asked::Q,          false, false, 3},
    {"TJJ",       Asked::Q,          false, false, 3},
    {"TJJTTJJT",  Asked::Q,          false, kAny,  3},
    {"JJTT",      Asked::Q,          false, false, 3},
    {"JTTJ",      Asked::Q,          false, true,  3},
    {"JTJ",       Asked::Q,          false, kAny,  3},
    {"JJ",        Asked::Q,          false, kAny,  1},
    {"JJ",        Asked::Q,          true,  kAny,  1},
    {"JJ",        Asked::MasterTop,  true,  kAny,  1},
}};
// clang-format on

// Setups longer than this are not looked for; any start is a few presses away.
constexpr std::size_t kLongestSetup = 8;

bool nand(bool a, bool b) { return !(a && b); }
bool nand(bool a, bool b, bool c) { return !(a && b && c); }

// The ten places at rest with each latch's outputs apart: while T = 0 Q
// follows the master; while T = 1 with J=K = 1 the master stands opposite Q.
const std::vector<CircuitLevels>& restingPlaces()
{
    // Worked out on first use and then kept, so references into the list stay valid. The order
    // matters: the starts of each kind keep it, and a random draw picks a start by its index, so
    // another order would give other tasks for the same seed.
    static const std::vector<CircuitLevels> places = [] {
        std::vector<CircuitLevels> found;
        // The four bits of i are J=K, T, the master's upper output and Q; every other level
        // follows from these.
        for (int i = 0; i < 16; ++i) {
            CircuitLevels l{};
            l.JK = i & 1;
            l.T = i & 2;
            l.TBar = !l.T;
            l.MasterTop = i & 4;
            l.MasterBottom = !l.MasterTop;
            l.Q = i & 8;
            l.QBar = !l.Q;
            // The feedback is crossed: the upper gate takes Q's opposite and the lower takes Q,
            // which makes a one on J=K toggle the master rather than set it.
            l.MasterInTop = nand(l.JK, l.T, l.QBar);
            l.MasterInBottom = nand(l.JK, l.T, l.Q);
            l.SlaveInTop = nand(l.MasterTop, l.TBar);
            l.SlaveInBottom = nand(l.MasterBottom, l.TBar);
            // Only a place that one step of the gates leaves alone is kept. With J=K = 1, T = 1, Q
            // = 1 and the master's upper output 1, the lower input gate gives 0, which forces the
            // lower output to 1 against the assumed 0, so that place is dropped.
            if (StepGates(l) == l)
                found.push_back(l);
        }
        return found;
    }();
    return places;
}

// Whether a column can begin or end a task: the real gates hold what the model holds, neither
// latch has equal outputs, and nothing is left to settle. The check on the master is needed
// because a NAND latch shows 1 on both outputs while both its inputs are 0.
bool agreesAtRest(const TimingColumn& column)
{
    const CircuitLevels& l = column.levels;
    return SameMemory(l, column.real) && !(l.MasterTop && l.MasterBottom) && l.Q != l.QBar &&
           StepGates(l) == l;
}

std::size_t rowOf(const TaskKind& kind)
{
    // The row comes from the address, so `kind` must be an element of kKinds itself; a copy with
    // equal fields would not do.
    return std::size_t(&kind - kKinds.data());
}

struct KindFacts {
    std::vector<CircuitLevels> starts;
    Concealment concealment;
};

// Runs the presses from each resting place that meets the kind's conditions and keeps the starts
// whose end is at rest too, so that the question has one definite answer. `afters` runs parallel
// to `facts.starts`: the same index is the same run.
KindFacts factsOf(const TaskKind& kind)
{
    KindFacts facts;
    std::vector<CircuitLevels> afters;
    for (const CircuitLevels& start : restingPlaces()) {
        if ((kind.t && start.T != *kind.t) || (kind.jk && start.JK != *kind.jk))
            continue;
        const TimingColumn after = columnAfter(StartColumn(start), kind.presses);
        if (!agreesAtRest(after))
            continue;
        facts.starts.push_back(start);
        afters.push_back(after.levels);
    }
    // Q's readouts say "?" in every task, whichever level it asks for.
    std::array<bool, kSignalCount> hidden{};
    hidden[std::size_t(Signal::Q)] = hidden[std::size_t(Signal::QBar)] = true;
    // One concealment serves all starts of a kind, so an output that changes from any of them is
    // hidden for every one. Hiding it only where it changes would itself tell the student that it
    // changed.
    for (std::size_t i = 0; i < facts.starts.size(); ++i)
        for (Signal output : kGateOutputs)
            if (output != Signal::TBar && level(facts.starts[i], output) != level(afters[i], output))
                hidden[std::size_t(output)] = true;
    // What stays in view may still tell the answer, as the master's inputs
    // carry Q while T = 1: then every gate output goes.
    const Concealment changed = concealmentOf(hidden);
    // A single start whose end gives the answer away is enough to hide the rest for the whole
    // kind. TBar stays in view, since it is only the opposite of T and adds nothing to it.
    if (std::any_of(afters.begin(), afters.end(),
                    [&](const CircuitLevels& after) { return drawingTells(changed, after, kind.asked); }))
        for (Signal output : kGateOutputs)
            hidden[std::size_t(output)] = output != Signal::TBar;
    facts.concealment = concealmentOf(hidden);
    return facts;
}

const KindFacts& factsFor(const TaskKind& kind)
{
    // Built for all kinds at the first call. factsOf must not come back here, through startsOf or
    // concealmentFor, because that would enter the initialisation of this static again while it is
    // still running.
    static const std::vector<KindFacts> facts = [] {
        std::vector<KindFacts> all;
        all.reserve(kKinds.size());
        for (const TaskKind& k : kKinds)
            all.push_back(factsOf(k));
        return all;
    }();
    return facts.at(rowOf(kind));
}

// The presses named as a class names them: "T (T↑)", "J=K (na 1)". Only
// the inputs' own presses change them, so they are followed without the circuit.
std::string pressesPhrase(const CircuitLevels& from, std::string_view presses)
{
    // Local copies of the two inputs, turned over as the keys are read. From T = 0 and J=K = 0,
    // the presses TJJT read as T (T↑), J=K (na 1), J=K (na 0), T (T↓).
    bool t = from.T, jk = from.JK;
    std::string phrase;
    for (char key : presses) {
        const PushButton* button = buttonOfKey(key);
        if (!button)
            continue;
        std::string name;
        // The exchange gives the level before the press, so a T that was 1 is named as falling.
        // For J=K the old level is negated, to name the one it goes to.
        if (button->inverts == Signal::T)
            name = std::exchange(t, !t) ? "T (T↓)" : "T (T↑)";
        else if (button->inverts == Signal::JK)
            name = withValues(translated("exercise", "J=K (na %1)"), {ReadoutText(!std::exchange(jk, !jk))});
        else
            name = withValues(translated("exercise", "spínače %1"), {buttonName(*button)});
        phrase += (phrase.empty() ? "" : ", ") + name;
    }
    return phrase;
}

// Where the table of the flip-flop, read with J=K = 0 at the last fall,
// says Q holds and Q changed all the same: what moved the master while the
// clock was high.
std::string tableSentence(const TimingColumn& before, std::string_view presses, const TimingColumn& after)
{
    std::optional<TimingColumn> atFall;
    TimingColumn column = before;
    for (std::size_t i = 0; i < presses.size(); ++i) {
        const TimingColumn next = columnAfter(before, presses.substr(0, i + 1));
        // `column` still holds the place before this press, as it moves on only at the end of the
        // loop. For TJJT from T = 0 the fall is the fourth press, so `atFall` is the column after
        // TJJ. A later fall replaces an earlier one.
        if (next.cause == Cause::ClockFall)
            atFall = column;
        column = next;
    }
    // With J=K = 1 at the fall the table does not promise that Q holds, so there is nothing to
    // explain. For TJJT that is the case when J=K starts at 1, since two presses bring it back to
    // 1.
    if (!atFall || atFall->levels.JK || after.edgeQ == after.levels.Q)
        return {};
    switch (atFall->mover) {
    case MasterMover::CaughtOne:
        return translated("exercise", "Tabulka přechodů by podle J=K = 0 při T↓ čekala, že Q zůstane; master ale při "
                                      "T = 1 zachytil jedničku na J=K.");
    case MasterMover::ClockRise:
        return translated("exercise", "Tabulka přechodů by podle J=K = 0 při T↓ čekala, že Q zůstane; master se ale "
                                      "překlopil už při náběžné hraně, kdy bylo J=K = 1.");
    case MasterMover::Switch:
        return translated("exercise", "Tabulka přechodů by podle J=K = 0 při T↓ čekala, že Q zůstane; master ale při "
                                      "T = 1 přestavil spínač.");
    case MasterMover::None:
    case MasterMover::Order:
    case MasterMover::Unknown: break;
    }
    return translated("exercise", "Tabulka přechodů by podle J=K = 0 při T↓ čekala, že Q zůstane; master se ale "
                                  "změnil už při T = 1.");
}

// A key that belongs to no button gives the count of buttons, one past the last row.
std::size_t rowOfKey(char key)
{
    const PushButton* button = buttonOfKey(key);
    return button ? std::size_t(button - kPushButtons.data()) : kPushButtons.size();
}

// Picks a row with a chance in proportion to its weight. `rows` must not be empty, or the
// remainder would be taken by zero.
std::size_t weighed(std::uint32_t r, const std::vector<std::size_t>& rows)
{
    int total = 0;
    for (std::size_t row : rows)
        total += kKinds[row].weight;
    // With weights 3, 1, 1, 3 the total is 8. A draw of 12 leaves 4, which goes to 1, then 0, then
    // -1, so the third row is taken. As x starts below the total, the loop finds a row while the
    // weights are positive.
    int x = int(r % std::uint32_t(total));
    for (std::size_t row : rows)
        if ((x -= kKinds[row].weight) < 0)
            return row;
    return rows.back();
}

} // namespace

std::span<const TaskKind> taskKinds() { return kKinds; }

const std::vector<CircuitLevels>& startsOf(const TaskKind& kind) { return factsFor(kind).starts; }

const Concealment& concealmentFor(const TaskKind& kind) { return factsFor(kind).concealment; }

// Compares the end with every resting place that looks the same in the levels left in view. If
// they all agree on the asked level, the drawing gives it away; two that differ keep it open. With
// only Q hidden and T = 0, the master's outputs leave one value for Q, so the answer is told.
bool drawingTells(const Concealment& concealment, const CircuitLevels& after, Asked asked)
{
    std::optional<bool> told;
    for (const CircuitLevels& place : restingPlaces()) {
        bool alike = true;
        for (std::size_t s = 0; s < kSignalCount; ++s)
            alike = alike && (concealment.levels[s] || level(place, Signal(s)) == level(after, Signal(s)));
        if (!alike)
            continue;
        if (told && *told != level(place, askedSignal(asked)))
            return false;
        told = level(place, askedSignal(asked));
    }
    return told.has_value();
}

// Breadth-first search, so the setup found has the fewest presses possible. It is an empty string
// when the circuit already stands at the target, and no value when the target is not met within
// the limit.
std::optional<std::string> pressesReachingStart(const TimingColumn& now, const CircuitLevels& target)
{
    // The real gates must hold the same as the model too, or the task would begin where the two
    // disagree.
    const auto reached = [&](const TimingColumn& c) { return c.levels == target && SameMemory(c.levels, c.real); };
    const auto key = [](const TimingColumn& c) {
        // Two bits a signal, the model's level and the real one, so 32 bits have room for sixteen
        // signals. What moved the master is left out, because the target does not ask for it.
        std::uint32_t k = 0;
        for (std::size_t s = 0; s < kSignalCount; ++s)
            k = k << 2 | std::uint32_t(level(c.levels, Signal(s))) << 1 | std::uint32_t(level(c.real, Signal(s)));
        return k;
    };
    if (reached(now))
        return std::string();
    struct Node {
        TimingColumn column;
        std::string presses;
    };
    std::vector<Node> nodes{{now, {}}};
    std::vector<std::uint32_t> seen{key(now)};
    // Goes by index because the vector grows inside the loop, which may move its elements. Nodes
    // stand in order of length, so the first one at the limit means that all after it are as long,
    // and the search can end.
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (nodes[i].presses.size() >= kLongestSetup)
            break;
        for (const PushButton& button : kPushButtons) {
            const std::string presses = nodes[i].presses + button.key;
            const TimingColumn next = columnAfter(nodes[i].column, std::string_view(&button.key, 1));
            if (reached(next))
                return presses;
            if (std::find(seen.begin(), seen.end(), key(next)) != seen.end())
                continue;
            seen.push_back(key(next));
            nodes.push_back({next, presses});
        }
    }
    return std::nullopt;
}

TaskSequence::TaskSequence(std::uint32_t seed)
    : m_seed(seed)
    , m_random(seed, 0x9e3779b9u)
{
}

// Draws the next task for a circuit standing at `now`. The first task of a series starts where the
// circuit stands if some kind allows it, with no setup; later ones draw freely and bring the
// circuit to their start.
Task TaskSequence::next(const TimingColumn& now)
{
    const bool first = m_count++ == 0;
    // Both numbers are drawn before any branch, even where the start's draw goes unused. skip()
    // counts on exactly two draws a task; another number here would put a resumed series out of
    // step.
    const std::uint32_t kindDraw = m_random.next();
    const std::uint32_t startDraw = m_random.next();
    std::vector<std::size_t> rows;
    if (first && agreesAtRest(now))
        for (std::size_t row = 0; row < kKinds.size(); ++row) {
            const std::vector<CircuitLevels>& starts = startsOf(kKinds[row]);
            if (std::find(starts.begin(), starts.end(), now.levels) != starts.end())
                rows.push_back(row);
        }
    if (!rows.empty()) {
        const TaskKind& kind = kKinds[weighed(kindDraw, rows)];
        return {{}, std::string(kind.presses), kind.asked, rowOf(kind)};
    }
    for (std::size_t row = 0; row < kKinds.size(); ++row)
        rows.push_back(row);
    // A start out of reach (none is, from any place the buttons lead to)
    // gives way to the next.
    for (std::size_t tried = 0; tried < rows.size(); ++tried) {
        // The drawn row comes first, then the rows after it, wrapping round the table; the starts
        // of a row are tried in the same way from the drawn one. A kind with no starts is passed
        // over before its size is used as a divisor.
        const TaskKind& kind = kKinds[(weighed(kindDraw, rows) + tried) % kKinds.size()];
        const std::vector<CircuitLevels>& starts = startsOf(kind);
        for (std::size_t s = 0; s < starts.size(); ++s)
            if (const std::optional<std::string> setup =
                    pressesReachingStart(now, starts[(startDraw + s) % starts.size()]))
                return {*setup, std::string(kind.presses), kind.asked, rowOf(kind)};
    }
    return {{}, std::string(kKinds[0].presses), kKinds[0].asked, 0};
}

// Moves past `count` tasks without making them. Raising the count also means that the next task is
// no longer treated as the first, unless `count` is 0.
void TaskSequence::skip(std::size_t count)
{
    // Each task draws its kind and its start, whichever way it goes.
    for (std::size_t i = 0; i < count; ++i) {
        ++m_count;
        m_random.next();
        m_random.next();
    }
}

Signal askedSignal(Asked asked) { return asked == Asked::Q ? Signal::Q : Signal::MasterTop; }

std::string askedName(Asked asked) { return labelOf(askedSignal(asked)); }

// Finds presses from the start-up levels that rebuild a column, including what moved the master,
// which the levels alone do not show. Without an exact match it gives the closest found, and no
// presses at all if even the levels are never met.
std::string pressesReachingColumn(const TimingColumn& column)
{
    const auto bits = [](const CircuitLevels& l) {
        std::uint32_t k = 0;
        for (std::size_t s = 0; s < kSignalCount; ++s)
            k = k << 1 | std::uint32_t(level(l, Signal(s)));
        return k;
    };
    const auto key = [&](const TimingColumn& c) {
        // The fields must not overlap: the real levels have the 24 bits below the model's, and
        // each mover has four.
        return std::uint64_t(bits(c.levels)) << 32 | std::uint64_t(bits(c.real)) << 8 | std::uint64_t(c.mover) << 4 |
               std::uint64_t(c.realMover);
    };
    // Ranks likeness in order of importance: the model's levels, then the real gates, then the
    // movers. 3 is a full match and ends the search.
    const auto rank = [&](const TimingColumn& c) {
        if (c.levels != column.levels)
            return 0;
        if (c.real != column.real)
            return 1;
        return c.mover == column.mover && c.realMover == column.realMover ? 3 : 2;
    };
    struct Node {
        TimingColumn column;
        std::string presses;
    };
    // Breadth first over every record the buttons lead to, a few hundred:
    // the first of the best rank has the fewest presses.
    std::vector<Node> nodes{{StartColumn(kInitialLevels), {}}};
    std::set<std::uint64_t> seen{key(nodes.front().column)};
    std::size_t best = 0;
    for (std::size_t i = 0; i < nodes.size() && rank(nodes[best].column) < 3; ++i)
        for (const PushButton& button : kPushButtons) {
            Node next{columnAfter(nodes[i].column, std::string_view(&button.key, 1)), nodes[i].presses + button.key};
            if (!seen.insert(key(next.column)).second)
                continue;
            // Only a strictly better rank replaces the best, which keeps the shortest presses. The
            // index is taken before the node is added, so it is the place the node is about to
            // get.
            if (rank(next.column) > rank(nodes[best].column))
                best = nodes.size();
            nodes.push_back(std::move(next));
        }
    return nodes[best].presses;
}

Exercise::Exercise(std::uint32_t seed)
    : m_tasks(seed)
{
}

// Takes up a saved series, only before the first task and only with counts that fit together: no
// more right than answered, no more answered than set. A refusal changes nothing. After 4 tasks
// the next one drawn is number 5.
bool Exercise::resumeAt(std::size_t number, std::size_t right, std::size_t done)
{
    if (m_number != 0 || right > done || done > number || number > kMostResumedTasks)
        return false;
    m_tasks.skip(number);
    m_number = number;
    m_right = right;
    m_done = done;
    return true;
}

ResumePoint Exercise::resumePoint(const TimingColumn& now) const
{
    // An unanswered task is saved as not yet set, with the column it was drawn from. If task 5 is
    // waiting, 4 is stored, and the next draw after resuming makes task 5 again from the same
    // place.
    if (m_waiting)
        return {seed(), m_number - 1, m_right, m_done, pressesReachingColumn(m_drawnFrom)};
    return {seed(), m_number, m_right, m_done, pressesReachingColumn(now)};
}

// Sets a new task. One still waiting for an answer is dropped and does not count as done.
void Exercise::next(ExerciseHost& host)
{
    host.reveal();
    m_drawnFrom = host.column();
    m_task = m_tasks.next(m_drawnFrom);
    m_answer.reset();
    ++m_number;
    // The setup is pressed in full view; only then is the column before the task read, so the
    // host's column must already include these presses.
    for (char key : m_task.setup)
        host.press(rowOfKey(key));
    m_beforeColumn = host.column();
    m_afterColumn = columnAfter(m_beforeColumn, m_task.presses);
    // Must come before the task's own presses, or the drawing would show the levels the student is
    // asked to predict.
    host.conceal(concealmentFor(kKinds[m_task.kind]));
    for (char key : m_task.presses)
        host.press(rowOfKey(key));
    m_waiting = true;
}

bool Exercise::truth() const { return level(m_afterColumn.levels, askedSignal(m_task.asked)); }

// Marks the answer and shows the levels again. A task is marked once: further calls return false
// and leave the counts alone, so false does not by itself mean a wrong answer.
bool Exercise::answer(ExerciseHost& host, bool level)
{
    if (!m_waiting)
        return false;
    m_waiting = false;
    m_answer = level;
    const bool right = level == truth();
    ++m_done;
    m_right += right ? 1 : 0;
    host.reveal();
    return right;
}

std::string Exercise::heading() const
{
    return withValues(translated("exercise", "Úloha %1 (řada %2)"), {decimal(int(m_number)), std::to_string(seed())});
}

// Describes the levels after the setup and before the task's presses. It reads the stored column,
// so the text stays the same after the answer; before the first task it is empty.
std::string Exercise::question() const
{
    if (m_number == 0)
        return {};
    const CircuitLevels& before = m_beforeColumn.levels;
    const bool one = m_task.presses.size() == 1;
    std::string q = withValues(one ? translated("exercise", "Před stiskem bylo J=K = %1, T = %2, horní výstup masteru "
                                                            "%3, dolní %4 a Q = %5.")
                                   : translated("exercise", "Před stisky bylo J=K = %1, T = %2, horní výstup masteru "
                                                            "%3, dolní %4 a Q = %5."),
                               {ReadoutText(before.JK), ReadoutText(before.T), ReadoutText(before.MasterTop),
                                ReadoutText(before.MasterBottom), ReadoutText(before.Q)});
    q += " " + withValues(one ? translated("exercise", "Co bude %1 po stisku %2?")
                              : translated("exercise", "Co bude %1 po stiscích %2?"),
                          {askedName(m_task.asked), pressesPhrase(before, m_task.presses)});
    return q;
}

// Empty until the task is answered, and again once the next is set. It joins the mark, what the
// presses did and, where the transition table would mislead, the reason.
std::string Exercise::verdict() const
{
    if (!m_answer)
        return {};
    const bool right = *m_answer == truth();
    std::string said = withValues(right ? translated("exercise", "Správně: %1 = %2.")
                                        : translated("exercise", "Chyba: %1 = %2, ne %3."),
                                  {askedName(m_task.asked), ReadoutText(truth()), ReadoutText(*m_answer)});
    said += " " + pressOutcome(m_beforeColumn, m_afterColumn);
    if (const std::string table = tableSentence(m_beforeColumn, m_task.presses, m_afterColumn); !table.empty())
        said += " " + table;
    return said;
}

// Counts against the answered tasks, not the ones set, so a task passed over does not lower the
// score.
std::string Exercise::tally() const
{
    return withValues(translated("exercise", "Správně %1 z %2"), {decimal(int(m_right)), decimal(int(m_done))});
}
