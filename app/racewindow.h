// "Proč master–slave?": a plain J-K latch, clocked by level, beside the
// nine-gate flip-flop, both driven by the same J=K and T and stepped by one
// clock, a gate delay a step. With J=K = 1 and T = 1 the latch races; the
// flip-flop changes its master once and rests. A clock pulse of a chosen
// number of delays shows when the latch toggles once. The race's own
// circuits, kept by the session: the main window's drawing is not touched.
#pragma once

#include <paper.h>
#include <race.h>
#include <svg.h>

#include <QByteArray>
#include <QImage>
#include <QTimer>
#include <QWidget>

#include <array>
#include <optional>
#include <vector>

class Announcer;
class QLabel;
class QPushButton;
class QSpinBox;
class TForm1;

// The latch's picture from the core's pixels at a whole scale, its texts in
// the label font, its two inputs as push buttons at their places.
class LatchView : public QWidget {
    Q_OBJECT

public:
    explicit LatchView(QWidget* parent = nullptr);
    void setLevels(const PlainLatchLevels& levels, const LevelLook& look);
    void setScale(int scale);
    int scale() const { return m_scale; }
    QPushButton* inputButton(Signal input) const { return m_buttons[input == Signal::JK ? 0 : 1]; }
    QSize sizeHint() const override;

signals:
    void inputPressed(Signal input);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void place();

    std::optional<PlainLatchLevels> m_levels; // none before the first
    LatchPicture m_picture;
    LevelLook m_look = kClassicLevels;
    int m_scale = 1;
    std::array<QPushButton*, 2> m_buttons{};
};

// An SVG picture in parts (svg.h) drawn to fit the widget, keeping its
// proportions: each part is read once, and a new state only shows and
// hides parts.
class SvgView : public QWidget {
    Q_OBJECT

public:
    SvgView(QSize natural, QWidget* parent = nullptr);
    // Reads the parts, none of them shown.
    void setParts(const SvgParts& parts);
    void setShown(const std::vector<bool>& shown);
    QSize sizeHint() const override { return m_natural; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSize m_natural;
    std::vector<std::unique_ptr<SvgPicture>> m_parts;
    std::vector<bool> m_shown;
};

class RaceWindow : public QWidget {
    Q_OBJECT

public:
    RaceWindow(TForm1& form, QWidget* parent);

    const RaceSimulation& simulation() const;
    LatchView* latchView() const { return m_latch; }
    SvgView* circuitView() const { return m_circuit; }
    SvgView* chartView() const { return m_chart; }
    QLabel* latchSentence() const { return m_latchSentence; }
    QLabel* circuitSentence() const { return m_circuitSentence; }
    QPushButton* pauseButton() const { return m_pause; }
    QPushButton* stepButton() const { return m_step; }
    QPushButton* pulseButton() const { return m_pulse; }
    QSpinBox* pulseDelays() const { return m_pulseDelays; }
    bool paused() const { return m_paused; }
    // What gives the steps while running; the tests give them by hand.
    QTimer& stepTimer() { return m_timer; }

    void press(Signal input);
    // A clock pulse of the chosen number of gate delays.
    void pulse();
    // One gate delay, as the Step button and the timer give it.
    void step(bool byHand);
    void setZoom(int from, int to);
    // The main window's look, for the two circuits and the chart.
    void followLook();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void refresh();
    // The pictures' parts read again where the look or the labels' widths
    // have changed since they were read.
    void readPictures();
    void setPaused(bool paused);
    // Runs the steps while anything moves and the window is not paused.
    void pace();

    TForm1& m_form;
    std::optional<LevelLook> m_picturesLook; // what the pictures were read for
    std::array<int, kLabels.size()> m_picturesWidths{};
    QTimer m_timer;
    bool m_paused = false;
    LatchView* m_latch;
    SvgView* m_circuit;
    SvgView* m_chart;
    QLabel* m_latchSentence;
    QLabel* m_circuitSentence;
    QLabel* m_count;
    QPushButton* m_pause;
    QPushButton* m_step;
    QPushButton* m_pulse;
    QSpinBox* m_pulseDelays;
    Announcer* m_announcer;
};
