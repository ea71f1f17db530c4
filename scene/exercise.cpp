#include "exercise.h"

#include "buttons.h"
#include "demos.h"
#include "svg.h"
#include "wording.h"

#include <utility>

namespace {

// The presses named as a class names them: "T (T↑)", "J=K (na 1)". Only
// the inputs' own presses change them, so they are followed without the circuit.
std::string pressesPhrase(const CircuitLevels& from, std::string_view presses)
{
    bool t = from.T, jk = from.JK;
    std::string phrase;
    for (char key : presses) {
        const PushButton* button = buttonOfKey(key);
        if (!button)
            continue;
        std::string name;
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

} // namespace

TaskSequence::TaskSequence(std::uint32_t seed)
    : m_seed(seed)
    , m_random(seed, 0x9e3779b9u)
{
}

Task TaskSequence::next(const CircuitLevels& now)
{
    const std::size_t n = m_count++;
    const std::uint32_t r = m_random.next();
    if (n % 4 == 3) {
        // Catching a one: from T = 0 and J=K = 0, a brief 1 on J=K while the
        // clock is high, then the fall.
        std::string setup;
        if (now.T)
            setup += 'T';
        if (now.JK)
            setup += 'J';
        return {setup, "TJJT", Asked::Q, true};
    }
    switch (r % 6) {
    case 0:
    case 1:
    case 2: return {"", "T", Asked::Q, false};
    case 3: return {"", "J", now.T ? Asked::MasterTop : Asked::Q, false};
    case 4: return {"", "T", Asked::MasterTop, false};
    default: return {"", (r >> 8) % 2 ? "N" : "S", Asked::Q, false};
    }
}

Concealment concealmentFor(Asked asked)
{
    // The master's input gates too: while T = 1 they carry Q and Q̄ back.
    if (asked == Asked::Q)
        return concealmentOf({Signal::MasterInTop, Signal::MasterInBottom, Signal::SlaveInTop, Signal::SlaveInBottom,
                              Signal::Q, Signal::QBar});
    return concealmentOf({Signal::MasterInTop, Signal::MasterInBottom, Signal::MasterTop, Signal::MasterBottom,
                          Signal::SlaveInTop, Signal::SlaveInBottom, Signal::Q, Signal::QBar});
}

Signal askedSignal(Asked asked) { return asked == Asked::Q ? Signal::Q : Signal::MasterTop; }

std::string askedName(Asked asked)
{
    return asked == Asked::Q ? std::string("Q") : translated("exercise", "horní výstup master");
}

Exercise::Exercise(std::uint32_t seed)
    : m_tasks(seed)
{
}

const Task& Exercise::nextTask(const CircuitLevels& now)
{
    m_task = m_tasks.next(now);
    m_waiting = false;
    m_answer.reset();
    ++m_number;
    return m_task;
}

void Exercise::asked(const CircuitLevels& before, const CircuitLevels& after)
{
    m_before = before;
    m_after = after;
    m_waiting = true;
}

bool Exercise::answered(bool level)
{
    if (!m_waiting)
        return false;
    m_waiting = false;
    m_answer = level;
    const bool right = level == ::level(m_after, askedSignal(m_task.asked));
    ++m_done;
    m_right += right ? 1 : 0;
    return right;
}

std::string Exercise::heading() const
{
    return withValues(translated("exercise", "Úloha %1 (řada %2)"), {decimal(int(m_number)), std::to_string(seed())});
}

std::string Exercise::question() const
{
    if (m_number == 0)
        return {};
    const std::string name = askedName(m_task.asked);
    const std::string phrase = pressesPhrase(m_before, m_task.presses);
    std::string q = withValues(m_task.presses.size() == 1 ? translated("exercise", "Co bude %1 po stisku %2?")
                                                          : translated("exercise", "Co bude %1 po stiscích %2?"),
                               {name, phrase});
    q += " " + withValues(translated("exercise", "Teď je %1 = %2."),
                          {name, ReadoutText(level(m_before, askedSignal(m_task.asked)))});
    if (m_task.catchesOne)
        q += " " + translated("exercise", "J=K je při obou hranách T v 0.");
    return q;
}

std::string Exercise::verdict() const
{
    if (!m_answer)
        return {};
    const Signal signal = askedSignal(m_task.asked);
    const bool right = *m_answer == level(m_after, signal);
    std::string said = withValues(right ? translated("exercise", "Správně: %1 = %2.")
                                        : translated("exercise", "Chyba: %1 = %2, ne %3."),
                                  {askedName(m_task.asked), ReadoutText(level(m_after, signal)), ReadoutText(*m_answer)});
    said += " " + pressOutcome(m_before, m_after);
    if (m_task.catchesOne && m_after.Q != m_before.Q)
        said += " " + translated("exercise", "Tabulka přechodů by podle J=K = 0 čekala, že Q zůstane; master ale při "
                                             "T = 1 zachytil krátkou jedničku.");
    return said;
}

std::string Exercise::tally() const
{
    return withValues(translated("exercise", "Správně %1 z %2"), {decimal(int(m_right)), decimal(int(m_done))});
}
