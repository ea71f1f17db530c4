// "Pracovní list": an A4 sheet for a seeded run of presses from the start-up
// levels, a few clock pulses with J=K changed between them and one brief 1
// on J=K while the clock is high. The first page gives the presses and a
// timing diagram with J=K and T drawn and the master's outputs, Q and Q̄ left
// for the student, and a table of Q before T↑, while T = 1 and after T↓ for
// each pulse; the second page is the answer key. Black on white, as SVG
// pages both front ends print.
#pragma once

#include <history.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct WorksheetPulse {
    bool qBefore; // before T↑
    bool qHigh;   // while T = 1, just before T↓
    bool qAfter;  // after T↓
};

struct Worksheet {
    std::uint32_t seed;
    std::string presses;                  // by key, J and T
    std::vector<TimingColumn> columns;    // the start, then one a press
    std::vector<WorksheetPulse> pulses;
};

Worksheet makeWorksheet(std::uint32_t seed);

// Where the sheet draws, in CSS pixels of an A4 page (96 per inch).
struct WorksheetGeometry {
    static constexpr int kWidth = 794;
    static constexpr int kHeight = 1123;
    static constexpr int kLeft = 40;
    static constexpr int kNamesWidth = 96;
    static constexpr int kColumnWidth = 26;
    static constexpr int kDiagramTop = 190;
    static constexpr int kHeaderHeight = 36;
    static constexpr int kRowHeight = 40;
    static constexpr int kSwing = 20;
    static constexpr int kRows = 6;
    static constexpr int kTableTop = kDiagramTop + kHeaderHeight + kRows * kRowHeight + 50;
    static constexpr int kTableRowHeight = 28;

    static constexpr int columnLeft(std::size_t c) { return kLeft + kNamesWidth + int(c) * kColumnWidth; }
    static constexpr int levelY(std::size_t row, bool level)
    {
        const int low = kDiagramTop + kHeaderHeight + int(row) * kRowHeight + (kRowHeight + kSwing) / 2;
        return level ? low - kSwing : low;
    }
};

// Page 1 (the task) or page 2 (the key). Only the key carries `check`, the
// link or the command line that opens the same run in the program, which
// shows the answers.
std::string worksheetSvg(const Worksheet& sheet, bool key, std::string_view check, std::string_view fontFamily);
