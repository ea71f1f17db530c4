// "Časový průběh": the timing diagram of every operation since the start,
// following the presses live.
#pragma once

#include <colours.h>
#include <history.h>

#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;
class QScrollArea;
class TimingChart;
class TimingRowNames;

class TimingWindow : public QWidget {
    Q_OBJECT

public:
    // `history` outlives the window; `parent` owns it and closes it.
    TimingWindow(const TimingHistory& history, QWidget* parent);

    TimingChart* chart() const { return m_chart; }
    QPushButton* clearButton() const { return m_clear; }
    QScrollArea* scrollArea() const { return m_scrollArea; }
    QCheckBox* edgeBox() const { return m_edgeBox; }
    // The row of what an edge-triggered flip-flop would show: saved and
    // printed with the rest while it is on. Off when the window opens first.
    bool edgeRow() const;
    void setEdgeRow(bool edge);

    // The chart and its text at `to` times their size, from `from`.
    void setZoom(int from, int to);
    void setLevelLook(const LevelLook& look);

public slots:
    // A column came or went; keeps the newest in view while it was in view.
    void historyChanged();

signals:
    void clearRequested();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void scrollToNewest();
    void showLegend();

    const TimingHistory& m_history;
    TimingChart* m_chart;
    TimingRowNames* m_names;
    QScrollArea* m_scrollArea;
    QLabel* m_legend;
    QLabel* m_count;
    QPushButton* m_clear;
    QCheckBox* m_edgeBox;
    LevelLook m_look = kClassicLevels;
};
