/*
 * Works out the layout of a single NAND gate as plain lists of boxes and texts, and builds the
 * gate for a given truth-table row. nandPicture places everything from the constants below, asking
 * inputY for the input wires' heights. Nothing is kept between calls, so a changed gate needs a
 * new picture.
 */
#include "nand.h"

namespace {

using P = NandPicture;

constexpr int kGateLeft = 120;
constexpr int kGateTop = 16;
constexpr int kWireStart = 44;
constexpr int kOutputEnd = 250;

// The inputs are centred on the output's height, 56: two stand at 36 and 76, three at 32, 56 and
// 80.
int inputY(int input, int count)
{
    // Inputs spread over the gate's height, as in the flip-flop's drawing.
    const int spacing = count == 2 ? 40 : 24;
    return kGateTop + 40 - spacing * (count - 1) / 2 + input * spacing;
}

constexpr int kOutputY = kGateTop + 40;

// Red wires are thicker than green ones, so the level reads without colour too.
P::Wire wire(int from, int to, int y, bool level)
{
    const int thickness = (level ? 3 : 2) * P::kScale;
    return {{from, y - thickness / 2, to - from, thickness}, level};
}

// A name standing just above the wire at `y`.
P::Text nameAbove(const char* name, int left, int y) { return {name, {left, y - 22, 20, 18}, false}; }

} // namespace

NandGate nandTableRow(int count, int row)
{
    NandGate gate;
    gate.inputCount = count;
    // Undoes NandGate::row(): with three inputs, row 1 sets only the last one and row 4 only the
    // first.
    for (int i = 0; i < count; ++i)
        gate.inputs[std::size_t(i)] = row & (1 << (count - 1 - i));
    return gate;
}

NandPicture nandPicture(const NandGate& gate)
{
    NandPicture picture;
    const int count = gate.inputCount;
    for (int i = 0; i < 3; ++i) {
        const int y = inputY(i, count);
        // Filled for all three inputs, so that an unused one is explicitly marked as not shown
        // before the loop skips its wire and name.
        picture.inputs[std::size_t(i)] = {{kWireStart - 30, y - 12, 24, 24}, i < count};
        if (i >= count)
            continue;
        picture.wires.push_back(wire(kWireStart, kGateLeft, y, gate.inputs[std::size_t(i)]));
        picture.texts.push_back(nameAbove(kNandInputNames[std::size_t(i)], kWireStart + 16, y));
    }
    const bool output = gate.output();
    const int bubbleLeft = kGateLeft + pictureSize(Picture::Gate).width * P::kScale;
    const int bubbleTop = kOutputY - 2 * P::kScale;
    picture.wires.push_back(
        wire(bubbleLeft + pictureSize(Picture::Bubble).width * P::kScale, kOutputEnd, kOutputY, output));
    picture.pictures = {{{Picture::Gate, kGateLeft, kGateTop}, {Picture::Bubble, bubbleLeft, bubbleTop}}};
    picture.texts.push_back(nameAbove(kNandOutputName, kOutputEnd - 30, kOutputY));
    picture.texts.push_back({output ? "1" : "0", {kOutputEnd + 8, kOutputY - 10, 20, 20}, true});
    return picture;
}
