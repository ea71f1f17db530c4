// One NAND gate with two or three inputs, as the explorer shows it.
#pragma once

#include <array>

struct NandGate {
    std::array<bool, 3> inputs{};
    int inputCount = 2;

    // 0 only when every used input is 1.
    bool output() const
    {
        for (int i = 0; i < inputCount; ++i)
            if (!inputs[i])
                return true;
        return false;
    }

    // The truth-table row of the current inputs, rows counting up from all 0
    // with the first input as the most significant bit.
    int row() const
    {
        int row = 0;
        for (int i = 0; i < inputCount; ++i)
            row = row * 2 + (inputs[i] ? 1 : 0);
        return row;
    }
};
