// The main window "J-K klopný obvod": the drawn flip-flop, the four push
// buttons that drive it, the two switch timers and the gate launcher. It
// holds the lesson's one Session and shows it: the canvas's overlays are the
// session's, drawn again after each change it reports.
#pragma once

#include "gatelauncher.h"
#include "switchtimer.h"

#include <canvas.h>
#include <session.h>

#include <QPushButton>
#include <QWidget>

#include <functional>
#include <utility>
#include <vector>

class QLabel;
class QScrollArea;
class QShortcut;

class Announcer;

class TForm1 : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);

    // The client area the layout is made for: the readouts' right edge and
    // the lower source line's bottom edge.
    static constexpr QSize kContentSize{kDiagramSize.width, kDiagramSize.height};

    Canvas* canvas() const { return m_canvas; }
    QScrollArea* scrollArea() const { return m_scrollArea; }

    // The levels the overlays show now.
    CircuitLevels levels() const;

    // The push buttons in the order of the core's button table.
    std::array<QPushButton*, 4> pushButtons() const { return {Button1, Button3, Button2, Button4}; }

    QPushButton* Button1; // J=K
    QPushButton* Button3; // T
    QPushButton* Button2; // "nulování"
    QPushButton* Button4; // "nastavení"
    SwitchTimer Timer1;   // reopens the "nulování" switch
    SwitchTimer Timer2;   // reopens the "nastavení" switch

    GateLauncher gateLauncher;
    // What a gate click does; by default starts the companion program, or
    // says why not when enough of them run already.
    std::function<void()> launchGate;

    // The lesson: the circuit, the record, the demonstrations, the exercise,
    // the race and the link.
    Session& session() { return m_session; }
    const Session& session() const { return m_session; }

    // Every operation since the start, and the gate-by-gate record of the last.
    const TimingHistory& history() const { return m_session.history(); }
    // While a question waits, the classroom windows see the circuit as it
    // was before its presses: these, and windowLevels(), give them that.
    const Trace& lastTrace() const { return m_session.lastTrace(); }
    std::optional<Cause> lastCause() const { return m_session.lastCause(); }
    CircuitLevels windowLevels() const { return m_session.panelLevels(); }
    // While a task waits, what it hides is kept from the drawing, the
    // readouts, the screen reader and the classroom windows, and the four
    // buttons from the user.
    bool concealed() const { return m_session.concealed(); }
    // A press of button `row` of kPushButtons, as its click makes it.
    void pressRow(std::size_t row);
    // Says each press's result to a screen reader.
    Announcer* announcer() const { return m_announcer; }

    // The whole window by a whole factor from 1 to Canvas::kMaxZoom, for a
    // projector; it grows to fit where the screen has room.
    int zoom() const { return m_canvas->zoom(); }
    void setZoom(int zoom);

    // "Úrovně číslicemi": each gate's output level as a digit beside it.
    bool showsDigits() const { return m_canvas->showsDigits(); }
    void setShowsDigits(bool shows);
    // "Kdo poslouchá": the latch closed at the clock's level drawn pale, and
    // a line in the drawing's corner naming the one that listens.
    bool showsListening() const { return m_canvas->showsListening(); }
    void setShowsListening(bool shows);
    QLabel* listenerLine() const { return m_listener; }
    // "Barvy pro barvoslepé": orange and blue for 1 and 0.
    bool colourBlind() const { return m_canvas->levelLook() == kColourBlindLevels; }
    void setColourBlind(bool colourBlind);
    // "Vysoký kontrast": darker red and green, each at 3:1 against the
    // background. One of the two looks at a time, or neither.
    bool highContrast() const { return m_canvas->levelLook() == kHighContrastLevels; }
    void setHighContrast(bool highContrast);
    // "Klávesy J, T, N, S": the letter keys press their buttons. On at the
    // start; off, the letters are free for a screen reader or a tool.
    bool letterKeys() const;
    void setLetterKeys(bool on);
    // Saving and printing in black and white.
    bool monochrome() const { return m_monochrome; }
    void setMonochrome(bool monochrome) { m_monochrome = monochrome; }
    // The levels' look on screen, and on paper and in files.
    const LevelLook& screenLook() const { return m_canvas->levelLook(); }
    const LevelLook& paperLook() const { return m_monochrome ? kMonochromeLevels : screenLook(); }

signals:
    // The right-click menu is asked for, at a point of the screen.
    void menuRequested(QPoint global);
    // The window closes: the windows that follow it close too.
    void closing();
    // The session changed, as Changed bits; after the window has shown it.
    void sessionChanged(unsigned what);
    // An operation has run and been recorded.
    void recorded();
    void historyCleared();
    void zoomChanged(int from, int to);
    void lookChanged();

public slots:
    void Button1Click();
    void Button3Click();
    void Button2Click();
    void Button4Click();
    void Button5click();
    void Button6click();

    void Image2Click();
    void Image3Click();
    void Image17Click();
    void Image34Click();
    void Image35Click();
    void Image68Click();
    void Image69Click();
    void Image99Click();
    void Image100Click();

    // Begins the timing diagram again from the levels as they are.
    void clearHistory();
    // Shows the levels these overlays hold at once, as a demonstration's
    // start, and begins the timing diagram again from them.
    void startFrom(const Start& start);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void setScreenLook(const LevelLook& look);
    void toggleInput(Signal input);
    // Shows what the session's change `what` touched.
    void showSession(unsigned what);
    // The switch in row `row` of kSwitches, with its timer.
    void pulse(std::size_t row);
    // A switch's tick: the lever drawn open again, the timer disarmed.
    void reopen(std::size_t row);
    void dispatchClick(std::size_t element);
    void startCompanion();
    void fitOuterSize();
    void placeButtons();
    void addKeys();

    // Each switch's timer, in the rows of kSwitches.
    const std::array<SwitchTimer*, kSwitches.size()> m_switchTimers{&Timer1, &Timer2};
    Canvas* m_canvas;
    QScrollArea* m_scrollArea;
    bool m_shownOnce = false;
    bool m_monochrome = false;
    std::array<QShortcut*, 4> m_letterKeys{};
    QSize m_clientAtOne; // the client size at zoom 1

    Session m_session;
    Announcer* m_announcer = nullptr;
    QLabel* m_listener = nullptr; // made when first asked for
};

// The view that start-up options ask for: the zoom, the palette and the
// digits, and the presses where they open no lesson, which it returns for
// ClassroomMenu::openFromOptions.
Lesson applyOptions(TForm1& form, const StartOptions& options);
