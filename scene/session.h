// The lesson, once, for both front ends: the circuit as drawn (its
// overlays), the record and the last operation's trace, what a waiting task
// withholds, the demonstrations and whether they follow the presses, the
// exercise, the race, the views that change what is drawn or said, and the
// link to all of it. A front end holds one Session, hands it what the user
// does and shows what it reports; what a front end still decides is its
// platform's: a window's place, a timer, a file.
#pragma once

#include "concealment.h"
#include "demos.h"
#include "exercise.h"
#include "options.h"
#include "press.h"
#include "race.h"

#include <history.h>
#include <trace.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// What a change touched, as bits: a front end draws again what they name.
namespace Changed {
inline constexpr unsigned Drawing = 1 << 0;     // the overlays: levels or a lever
inline constexpr unsigned Recorded = 1 << 1;    // a column added to the record
inline constexpr unsigned Restarted = 1 << 2;   // the record begun again
inline constexpr unsigned Concealing = 1 << 3;  // a task began or stopped hiding levels
inline constexpr unsigned Demo = 1 << 4;
inline constexpr unsigned Exercise = 1 << 5;
inline constexpr unsigned Race = 1 << 6;
inline constexpr unsigned View = 1 << 7;        // the look, "Kdo poslouchá", the edge row, zoom, digits
inline constexpr unsigned Pressed = 1 << 8;     // a press in view, whose result a screen reader says
} // namespace Changed

// The lesson a link or a command line opens, of the one readOptions keeps.
enum class Lesson : unsigned char { None, Demos, Exercise, Worksheet };
Lesson lessonOf(const StartOptions& options);

class Session {
public:
    Session();

    // The overlays as drawn, and the levels they hold.
    const ShownFlags& shown() const { return m_shown; }
    CircuitLevels levels() const { return TakeLevels(m_shown); }

    // While a task waits for its answer: what it hides, else null. The
    // classroom views then see the circuit as it was before its presses.
    const Concealment* concealment() const { return m_concealed ? &m_concealed->concealment : nullptr; }
    bool concealed() const { return m_concealed.has_value(); }
    CircuitLevels panelLevels() const { return m_concealed ? m_concealed->levels : levels(); }
    const Trace& lastTrace() const { return m_concealed ? m_concealed->trace : m_recorder.trace(); }
    std::optional<Cause> lastCause() const { return m_concealed ? m_concealed->cause : m_lastCause; }
    // What a screen reader says of the last press; nothing while a task waits.
    std::string said() const;

    const TimingHistory& history() const { return m_history; }

    // A click on button `row` of kPushButtons; a switch's lever stays drawn
    // closed until openLever(), which the front end's timer calls.
    void press(std::size_t row);
    // Presses by key (J, T, N, S), each as its button makes it.
    void pressKeys(std::string_view keys);
    void drawLever(std::size_t lever, bool closed);
    void openLever(std::size_t lever) { drawLever(lever, false); }
    // The levels of `start` at once, the record begun again from them; the
    // levers stay as they are drawn.
    void startFrom(const Start& start);
    // The record begun again from the levels as they are.
    void clearHistory();

    // "Kdo poslouchá": the closed latch drawn pale and its name said.
    bool listening() const { return m_listening; }
    void setListening(bool on);
    // The timing diagram's row of what an edge-triggered flip-flop would show.
    bool edgeRow() const { return m_edgeRow; }
    void setEdgeRow(bool on);
    // What a link carries of the view: the zoom, the palette, the digits,
    // the language an option chose (empty for the reader's own).
    const StartOptions& view() const { return m_view; }
    void setZoom(int zoom);
    void setPalette(int palette);
    void setDigits(bool on);
    void setLanguage(std::string language);

    // "Ukázky": the player, and whether its panel is open to follow the
    // presses. Opened the first time, the panel starts the first
    // demonstration; opened again, it goes on where it stood.
    const DemoPlayer& demo() const { return m_demo; }
    bool demoFollows() const { return m_demoFollows; }
    DemoView demoView() const { return m_demo.view(levels()); }
    void startDemo(std::size_t index);
    void demoBack();
    void demoNext();
    void followDemo(bool open);

    // "Procvičování": a running series, or null. Starting one stops the
    // demonstrations' following, as they would say what a task hides.
    const Exercise* exercise() const { return m_exercise ? &*m_exercise : nullptr; }
    void startExercise(std::uint32_t seed);
    // An earlier attempt's series going on from `point`: the circuit set by
    // its presses from the start-up levels, the series resumed with its
    // tally, and its next task made; a point no series reaches starts the
    // series afresh.
    void resumeExercise(const ResumePoint& point);
    void nextTask();
    void answer(bool level);
    void endExercise();

    // "Proč master–slave?": its own circuits; the drawing is not touched.
    const RaceSimulation& race() const { return m_race; }
    void racePress(Signal input);
    void raceStep();
    void racePulse(int delays);

    // The options that open the program as it is now: the presses reaching
    // the levels the views show, the view, the open demonstration and a
    // running exercise.
    StartOptions link() const;
    // The state start-up options ask for: the presses, or the lesson
    // readOptions kept (a worksheet's run made press by press, an
    // exercise's first task, a demonstration's start). The lesson to show;
    // the view is the front end's to set, as its widgets take it.
    Lesson apply(const StartOptions& options);

    // The changes since the last call, as Changed bits.
    unsigned takeChanges() { return std::exchange(m_changes, 0u); }
    // Called after each change with its bits; a front end that draws at once.
    void onChange(std::function<void(unsigned)> listener) { m_listener = std::move(listener); }

private:
    class Host;
    void changed(unsigned what);
    void stopLessons();
    void conceal(const Concealment& concealment);
    void reveal();

    ShownFlags m_shown;
    TimingHistory m_history;
    TraceRecorder m_recorder;
    std::optional<Cause> m_lastCause;
    std::optional<Concealed> m_concealed;
    bool m_listening = false;
    bool m_edgeRow = false;
    StartOptions m_view;
    DemoPlayer m_demo;
    bool m_demoFollows = false;
    std::optional<::Exercise> m_exercise;
    RaceSimulation m_race;
    unsigned m_changes = 0;
    std::function<void(unsigned)> m_listener;
};
