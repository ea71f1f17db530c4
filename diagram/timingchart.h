// The timing diagram: one column per operation, one waveform per row. A
// waveform stands high at 1 and low at 0, so the level reads without colour;
// the colour is the wire colour of the diagram.
#pragma once

#include <colours.h>
#include <history.h>
#include <timing.h>

#include <QPen>

#include <QWidget>

#include <array>

class QPainter;

class TimingChart : public QWidget {
    Q_OBJECT

public:
    static constexpr std::array<Signal, 6> kRows = kTimingRows;
    static constexpr int kColumnWidth = TimingGeometry::kColumnWidth;
    static constexpr int kHeaderHeight = TimingGeometry::kHeaderHeight;
    static constexpr int kRowHeight = TimingGeometry::kRowHeight;

    explicit TimingChart(const TimingHistory& history, QWidget* parent = nullptr);

    // Call after the history has changed.
    void historyChanged();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    // The column under a point of the widget, if any.
    std::optional<std::size_t> columnAt(QPoint point) const;
    // The row's waveform at one column: the y of its level line.
    static int levelY(std::size_t row, bool level) { return TimingGeometry::levelY(row, level); }
    static int chartHeight(bool edge = false) { return TimingGeometry::height(edge); }
    // The pen of a level's line.
    static QPen levelPen(bool level, const LevelLook& look);
    // Columns first to last (one past), in chart pixels; the comparison row
    // too when `edge` is set.
    static void paintColumns(QPainter& painter, const TimingHistory& history, std::size_t first, std::size_t last,
                             const LevelLook& look, bool edge = false);

    // Every chart pixel as a zoom × zoom block, for a projector.
    void setZoom(int zoom);
    void setLevelLook(const LevelLook& look);
    // The edge-triggered flip-flop's row below Q̄; off by default.
    bool edgeRow() const { return m_edge; }
    void setEdgeRow(bool edge);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    QString describe(const TimingColumn& column) const;

    const TimingHistory& m_history;
    // What the widget last showed, so that a press repaints only its column.
    std::size_t m_shownCount = 0;
    std::size_t m_shownFirst = 0;
    int m_zoom = 1;
    LevelLook m_look = kClassicLevels;
    bool m_edge = false;
};

// The row names beside the chart; they stay put while the chart scrolls.
class TimingRowNames : public QWidget {
public:
    explicit TimingRowNames(QWidget* parent = nullptr);
    QSize sizeHint() const override;
    void setZoom(int zoom);
    void setEdgeRow(bool edge);

    static int namesWidth(const QFont& font, bool edge = false);
    static void paintNames(QPainter& painter, int width, bool edge = false);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_zoom = 1;
    bool m_edge = false;
};

// The whole diagram, the row names at its left, as saved and printed: its
// size in pixels and its picture.
QSize timingDiagramSize(const TimingHistory& history, const QFont& font, bool edge = false);
void paintTimingDiagram(QPainter& painter, const TimingHistory& history, const QFont& font, const LevelLook& look,
                        bool edge = false);
