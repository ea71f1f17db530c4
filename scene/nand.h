// The explorer of one NAND gate with two or three inputs, for the companion
// program and the page's dialog alike: the gate's logic, its truth table,
// and its picture, drawn like the flip-flop's gates at twice their size,
// green wires at 0 and red at 1.
#pragma once

#include "geometry.h"
#include "layout.h"

#include <array>
#include <string>
#include <vector>

struct NandGate {
    std::array<bool, 3> inputs{};
    int inputCount = 2;

    // 0 only when every used input is 1.
    bool output() const
    {
        for (int i = 0; i < inputCount; ++i)
            if (!inputs[std::size_t(i)])
                return true;
        return false;
    }

    // The truth-table row of the current inputs, rows counting up from all 0
    // with the first input as the most significant bit.
    int row() const
    {
        int row = 0;
        for (int i = 0; i < inputCount; ++i)
            row = row * 2 + (inputs[std::size_t(i)] ? 1 : 0);
        return row;
    }
};

inline constexpr std::array<const char*, 3> kNandInputNames{"A", "B", "C"};
inline constexpr const char* kNandOutputName = "Y";

// Row `row` of the truth table of `count` inputs: the gate with those inputs.
NandGate nandTableRow(int count, int row);

// The explorer's picture, in its own pixels.
struct NandPicture {
    // Every pixel of a gate picture a kScale × kScale block.
    static constexpr int kScale = 2;
    static constexpr Size kSize{290, 112};
    static constexpr int kFontPixels = 16; // of the input names, the output's and its level

    struct Wire {
        Rect box;
        bool level;
    };
    struct Placed {
        Picture picture;
        int left;
        int top;
    };
    // A text whose box's bottom edge, or middle, is its baseline.
    struct Text {
        std::string text;
        Rect box;
        bool middle; // set: centred on the box's middle; clear: standing on its bottom
    };
    struct Input {
        Rect button; // where the input's push button lies
        bool shown;  // only the used inputs
    };

    std::vector<Wire> wires;
    std::array<Placed, 2> pictures{}; // the gate, then its output bubble
    std::vector<Text> texts;
    std::array<Input, 3> inputs{};
};

NandPicture nandPicture(const NandGate& gate);
