// The timing diagram, for both front ends: its rows, its geometry (one
// column per operation, one waveform per row, high at 1 and low at 0, so the
// level reads without colour), what each column says, and the diagram as
// SVG and as comma-separated values.
#pragma once

#include "colours.h"
#include "wording.h"

#include <history.h>

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

// The rows, top to bottom.
inline constexpr std::array<Signal, 6> kTimingRows{Signal::JK,           Signal::T, Signal::MasterTop,
                                                   Signal::MasterBottom, Signal::Q, Signal::QBar};

// With the comparison asked for, one more row at the bottom: what an
// edge-triggered flip-flop would show for the same presses (its columns
// marked where it differs from Q).
inline constexpr std::size_t kEdgeRow = kTimingRows.size();
constexpr std::size_t timingRowCount(bool edge) { return kTimingRows.size() + (edge ? 1 : 0); }
// Row `row`'s level in `column`, the comparison row's too.
bool rowLevel(const TimingColumn& column, std::size_t row);
// What a student calls row `row`'s signal, as a description or a file's
// header says it: "J=K", "horní výstup masteru", … and "Q řízený hranou".
std::string rowName(std::size_t row);
// The same as the names' column writes it: Q_M and Q̄_M for the master's outputs.
Symbol rowSymbol(std::size_t row);
// A symbol as SVG text at (x, y) in a font `size` pixels high, with
// `attributes` (but no font-size) on each part: its subscript after it,
// lowered and smaller.
std::string symbolSvg(const Symbol& symbol, int x, int y, int size, std::string_view attributes = {});
// Whether the edge-triggered flip-flop differs from Q in `column`.
constexpr bool edgeDiffers(const TimingColumn& column) { return column.edgeQ != column.levels.Q; }

// In chart pixels: a column per operation under a header of two lines (its
// number and its cause), a row per signal.
struct TimingGeometry {
    static constexpr int kColumnWidth = 64;
    static constexpr int kHeaderHeight = 40;
    static constexpr int kRowHeight = 36;
    static constexpr int kSwing = 22; // between the 0 and the 1 line of a waveform
    static constexpr int kPenWidth = 3;
    static constexpr int kNameIndent = 8; // of a row's name, from the left
    static constexpr int kFontSize = 12;  // of the names and the header, as the page's text
    // The names' column on the page, which does not measure its font: room
    // for the widest name in each language, "Q riadený hranou".
    static constexpr int kPageNamesWidth = 128;
    static constexpr Rgb kEdge = 0xff404040; // the rise or fall between two columns
    static constexpr Rgb kGrid = 0xffb0aca4;
    // Behind the comparison row where it differs from Q: light enough for
    // either level's line over it, grey on a monochrome page.
    static constexpr Rgb kDiffers = 0xffc8d8e8;

    static constexpr int height(bool edge = false) { return kHeaderHeight + int(timingRowCount(edge)) * kRowHeight; }
    // The y of row `row`'s level line.
    static constexpr int levelY(std::size_t row, bool level)
    {
        const int low = kHeaderHeight + int(row) * kRowHeight + (kRowHeight + kSwing) / 2;
        return level ? low - kSwing : low;
    }
    // The middle of the header's upper line (the number) and lower line (the cause).
    static constexpr int numberY() { return 11; }
    static constexpr int causeY() { return 29; }
    // The middle of row `row`, where its name stands.
    static constexpr int rowMiddle(std::size_t row) { return kHeaderHeight + int(row) * kRowHeight + kRowHeight / 2; }
};

// "3 (J=K): J=K = 0, T = 0, …": a column as its tooltip and a screen reader
// say it; with the comparison, what the edge-triggered flip-flop shows too.
std::string columnDescription(const TimingColumn& column, bool edge = false);

// "Sloupců: 4", and that the oldest go once the history is full.
std::string columnCount(const TimingHistory& history);

// Each of these draws the comparison row too when `edge` is set.
// The chart's contents, for an <svg> of width columns × kColumnWidth: a
// description, then a group per column with its title, grid line, header and
// waveforms, in `look`'s colours.
std::string timingChartSvg(const TimingHistory& history, const LevelLook& look, bool edge = false);
// What the chart's description says: how many columns, and the last one.
std::string timingChartDescription(const TimingHistory& history, bool edge = false);
// Column `c` of the history as the chart draws it, its left edge at `left`:
// what a view that adds the newest columns to those it shows appends.
std::string timingColumnSvg(const TimingHistory& history, std::size_t c, int left, const LevelLook& look,
                            bool edge = false);
// The page's chart, whose thousand columns would be many thousand elements
// drawn column by column, draws its lines as a few paths instead: a run of
// columns is one group of these layers, painted in this order, each column
// adding to each. A level's line is drawn in two halves, the left one over
// the rise or fall before it and the right one under the rise or fall after
// it, so that each overlaps the others as when each column was drawn in turn.
enum class TimingLayer { Differs, Grid, RightOnes, RightZeros, Edges, LeftOnes, LeftZeros };
inline constexpr std::size_t kTimingLayerCount = 7;
using TimingLayers = std::array<std::string, kTimingLayerCount>;
// A run's group, its paths in `look`'s colours without their data. The
// rises and falls are clipped to what timingKeptSvg() keeps.
std::string timingRunSvg(const LevelLook& look);
// A clip path from the chart's left edge to its right, which keeps the
// newest columns' rises and falls but not one in the column at its left: the
// oldest column shown has none before it to change from, once the history
// has dropped the one before. Moved right with the chart's oldest column.
std::string timingKeptSvg();
// The paths' data of columns `from` to `to` (past the end) of the history,
// column c's left edge at `left` + (c - from) × kColumnWidth, added to `layers`.
void addTimingLayers(TimingLayers& layers, const TimingHistory& history, std::size_t from, std::size_t to, int left,
                     const LevelLook& look, bool edge = false);
// What else column `c` shows, its left edge at `left`: its number and cause,
// and over its whole height its title for a pointer that rests on it.
std::string timingHeadSvg(const TimingHistory& history, std::size_t c, int left, bool edge = false);

// The row names' contents, for an <svg> beside the chart.
std::string timingNamesSvg(bool edge = false);
// The whole diagram as a file: the names in a column `namesWidth` wide at
// its left, then the chart, on the look's background.
std::string timingDiagramSvg(const TimingHistory& history, const LevelLook& look, int namesWidth,
                             bool edge = false);

// The timing diagram as comma-separated values: a byte-order mark, so that
// spreadsheets read it as UTF-8, a header row and a row per column; lines end
// in CR LF. The columns after the cause are `rows`, as the diagram shows them,
// and the comparison's when `edge` is set.
std::string timingCsv(const TimingHistory& history, std::span<const Signal> rows = kTimingRows, bool edge = false);
