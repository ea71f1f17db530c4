/*
 * Each action here alters the lesson's state and then reports what it touched through changed(),
 * which gathers the bits for takeChanges() and calls the listener. A press runs on the drawn
 * overlays; its result goes into the record at once or, while a task hides levels, waits in
 * m_concealed until reveal(). The exercise makes its tasks on the same circuit through Host.
 * link() turns the state into options, and apply() opens the lesson that options ask for.
 */
#include "session.h"

#include "buttons.h"
#include "wording.h"
#include "worksheet.h"

#include <algorithm>
#include <utility>

// The session's own circuit, as the exercise makes its tasks on it.
class Session::Host final : public ExerciseHost {
public:
    // A Host lasts for one call in nextTask() or answer(), so the exercise must not keep it.
    explicit Host(Session& session)
        : m_session(session)
    {
    }
    // While a task hides its presses this is still the column before them, as press() holds them
    // back from the record.
    TimingColumn column() const override { return m_session.m_history.columns().back(); }
    void press(std::size_t row) override { m_session.press(row); }
    void conceal(const Concealment& concealment) override { m_session.conceal(concealment); }
    void reveal() override { m_session.reveal(); }

private:
    Session& m_session;
};

Session::Session()
    : m_shown(InitialShown())
    , m_history(kInitialLevels)
{
}

void Session::changed(unsigned what)
{
    // The bits are added before the listener runs, so a listener that calls takeChanges() gets
    // this change too. Callers alter the state first, as the listener may read it.
    m_changes |= what;
    if (m_listener)
        m_listener(what);
}

std::string Session::said() const
{
    return m_lastCause && !m_concealed ? pressResult(*m_lastCause, levels()) : std::string();
}

void Session::press(std::size_t row)
{
    if (row >= kPushButtons.size())
        return;
    const PushButton& button = kPushButtons[row];
    // The lever is drawn closed and left so: the press does not wait for openLever().
    if (button.pulses)
        ::drawLever(m_shown, kSwitches[*button.pulses], true);
    const Pressed pressed = ::press(m_shown, button, &m_recorder);
    // Kept for a hidden press too; lastCause() goes on giving the earlier one until the answer.
    m_lastCause = pressed.cause;
    // Nothing of a concealed press reaches the record until the answer.
    if (m_concealed) {
        m_concealed->records.emplace_back(pressed.cause, pressed.levels);
        // Without Recorded or Pressed, nothing tells a front end that there is a result to show or
        // say.
        changed(Changed::Drawing);
        return;
    }
    // A copy, taken before record() adds the new column, as the demonstration compares the two.
    const TimingColumn previous = m_history.columns().back();
    m_history.record(pressed.cause, pressed.levels);
    unsigned what = Changed::Drawing | Changed::Recorded | Changed::Pressed;
    if (m_demoFollows) {
        m_demo.pressed(row, previous, m_history.columns().back());
        what |= Changed::Demo;
    }
    changed(what);
}

void Session::pressKeys(std::string_view keys)
{
    // The button found lies inside kPushButtons, so its distance from the start is its row. A key
    // without a button is skipped.
    for (char key : keys)
        if (const PushButton* button = buttonOfKey(key))
            press(std::size_t(button - kPushButtons.data()));
}

void Session::drawLever(std::size_t lever, bool closed)
{
    if (lever >= kSwitches.size())
        return;
    ::drawLever(m_shown, kSwitches[lever], closed);
    changed(Changed::Drawing);
}

void Session::startFrom(const Start& start)
{
    m_shown = withLeversOf(start.shown, m_shown);
    // Only the capacity outlives the old record; its columns are dropped.
    m_history = TimingHistory(start.column, m_history.capacity());
    changed(Changed::Drawing | Changed::Restarted);
}

void Session::clearHistory()
{
    m_history.clear();
    changed(Changed::Restarted);
}

void Session::setListening(bool on)
{
    // The exchange gives the old value, so setting what is already set reports nothing. The
    // setters below work the same way, except the language's, which reports each time.
    if (std::exchange(m_listening, on) != on)
        changed(Changed::View | Changed::Drawing);
}

void Session::setEdgeRow(bool on)
{
    if (std::exchange(m_edgeRow, on) != on)
        changed(Changed::View);
}

void Session::setZoom(int zoom)
{
    if (std::exchange(m_view.zoom, zoom) != zoom)
        changed(Changed::View);
}

void Session::setPalette(int palette)
{
    if (std::exchange(m_view.palette, palette) != palette)
        changed(Changed::View | Changed::Race);
}

void Session::setDigits(bool on)
{
    if (std::exchange(m_view.digits, on) != on)
        changed(Changed::View);
}

void Session::setLanguage(std::string language)
{
    m_view.language = std::move(language);
    changed(Changed::View);
}

void Session::startDemo(std::size_t index)
{
    // First, so that a waiting task's presses go into the old record and not into the one the
    // demonstration begins.
    endExercise();
    m_demoFollows = true;
    // An index past the end gives the last demonstration: with 4 of them, 9 becomes 3. The list
    // must not be empty, or the subtraction wraps round.
    startFrom(m_demo.start(std::min(index, demos().size() - 1)));
    changed(Changed::Demo);
}

void Session::demoBack()
{
    if (const std::optional<Start> start = m_demo.back())
        startFrom(*start);
    // Reported even when the player gives no new start and the circuit stays as it is.
    changed(Changed::Demo);
}

void Session::demoNext()
{
    if (const std::optional<Start> start = m_demo.next())
        startFrom(*start);
    changed(Changed::Demo);
}

void Session::followDemo(bool open)
{
    if (open)
        endExercise();
    m_demoFollows = open;
    // Opened the first time, the first demonstration begins; again, it goes
    // on where it stood: presses made while the panel was closed were not
    // the demonstration's.
    if (open && !m_demo.running())
        startFrom(m_demo.start(0));
    else if (open)
        if (const std::optional<Start> where = m_demo.resume(levels()))
            startFrom(*where);
    changed(Changed::Demo);
}

void Session::conceal(const Concealment& concealment)
{
    // A second call keeps the first snapshot, which holds the circuit from before the hidden
    // presses.
    if (m_concealed)
        return;
    m_concealed = Concealed{concealment, levels(), m_recorder.trace(), m_lastCause, {}};
    changed(Changed::Concealing | Changed::Drawing);
}

void Session::reveal()
{
    if (!m_concealed)
        return;
    // m_concealed is emptied before the held presses are released, so by the time of the report
    // the views read the true levels again.
    const bool recorded = std::exchange(m_concealed, std::nullopt)->release(m_history);
    changed(Changed::Concealing | Changed::Drawing | (recorded ? Changed::Recorded : 0u));
}

// Before a series: a waiting task's levels shown, and the demonstrations
// closed, as they would say what its tasks hide.
void Session::stopLessons()
{
    reveal();
    if (m_demoFollows) {
        m_demoFollows = false;
        changed(Changed::Demo);
    }
}

void Session::startExercise(std::uint32_t seed)
{
    stopLessons();
    m_exercise.emplace(seed);
    nextTask();
}

void Session::resumeExercise(const ResumePoint& point)
{
    stopLessons();
    // An empty text passes and gives the start-up levels; a text with another character, such as
    // "JX", leaves the circuit as it stands.
    if (point.presses.find_first_not_of("JTNS") == std::string::npos)
        startFrom(startAfter(point.presses));
    m_exercise.emplace(point.seed);
    // Before nextTask(), so that the task made is the one at this point and not the series' first.
    m_exercise->resumeAt(point.number, point.right, point.done);
    nextTask();
}

void Session::nextTask()
{
    if (!m_exercise)
        return;
    Host host(*this);
    m_exercise->next(host);
    changed(Changed::Exercise);
}

void Session::answer(bool level)
{
    // An answer with no task waiting changes nothing and is not reported.
    if (!m_exercise || !m_exercise->waiting())
        return;
    Host host(*this);
    m_exercise->answer(host, level);
    changed(Changed::Exercise);
}

void Session::endExercise()
{
    // Either one alone is enough to go on, so hidden levels are shown even without a series.
    if (!m_exercise && !m_concealed)
        return;
    reveal();
    m_exercise.reset();
    changed(Changed::Exercise);
}

void Session::racePress(Signal input)
{
    m_race.press(input);
    changed(Changed::Race);
}

void Session::raceStep()
{
    m_race.step();
    changed(Changed::Race);
}

void Session::racePulse(int delays)
{
    m_race.pulse(delays);
    changed(Changed::Race);
}

StartOptions Session::link() const
{
    StartOptions options = m_view;
    // The levels from before a waiting task's presses, so that the link does not give its answer
    // away. Levels no presses reach leave the text empty.
    options.presses = pressesReaching(panelLevels()).value_or(std::string());
    // Counted from 1 in the options, 0 being none: index 2 is written as 3.
    if (m_demoFollows && m_demo.running())
        options.demo = int(m_demo.demoIndex()) + 1;
    if (m_exercise)
        options.exercise = m_exercise->seed();
    return options;
}

Lesson lessonOf(const StartOptions& options)
{
    // Where options name several lessons, the worksheet comes before the exercise and the exercise
    // before the demonstration.
    return options.worksheet ? Lesson::Worksheet
           : options.exercise ? Lesson::Exercise
           : options.demo > 0 ? Lesson::Demos
                              : Lesson::None;
}

Lesson Session::apply(const StartOptions& options)
{
    const Lesson lesson = lessonOf(options);
    switch (lesson) {
    case Lesson::None:
        if (!options.presses.empty())
            startFrom(startAfter(options.presses));
        break;
    case Lesson::Worksheet:
        // The sheet's run from the start-up levels, press by press, as the
        // timing diagram then shows it beside the key.
        startFrom(startAfter({}));
        pressKeys(makeWorksheet(*options.worksheet).presses);
        break;
    case Lesson::Exercise:
        startExercise(*options.exercise);
        break;
    case Lesson::Demos:
        // lessonOf() has made sure of at least 1, so this cannot wrap below 0; startDemo() limits
        // the upper end.
        startDemo(std::size_t(options.demo - 1));
        break;
    }
    return lesson;
}
