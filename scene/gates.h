// The nine gates, once: the element that draws each, the handler its click
// runs, the signal it drives with its inputs, and what a student calls it.
// The click rule, the handlers, the screen reader's names and the trace all
// read this table.
#pragma once

#include "translate.h"

#include "geometry.h"
#include "layout.h"

#include <circuitlevels.h>

struct Gate {
    std::string_view element;
    std::string_view handler;
    const GateWiring* wiring; // the signal it drives and its inputs
    std::string_view name;    // UTF-8
};

// clang-format off
inline constexpr std::array<Gate, 9> kGates{{
//   element     handler          wiring                          name
    {"Image35",  "Image35Click",  Wiring(Signal::MasterInTop),    QT_TRANSLATE_NOOP("gates", "horní vstupní hradlo masteru")},
    {"Image34",  "Image34Click",  Wiring(Signal::MasterInBottom), QT_TRANSLATE_NOOP("gates", "dolní vstupní hradlo masteru")},
    {"Image2",   "Image2Click",   Wiring(Signal::MasterTop),      QT_TRANSLATE_NOOP("gates", "horní hradlo závory masteru")},
    {"Image3",   "Image3Click",   Wiring(Signal::MasterBottom),   QT_TRANSLATE_NOOP("gates", "dolní hradlo závory masteru")},
    {"Image100", "Image100Click", Wiring(Signal::SlaveInTop),     QT_TRANSLATE_NOOP("gates", "horní vstupní hradlo slave")},
    {"Image99",  "Image99Click",  Wiring(Signal::SlaveInBottom),  QT_TRANSLATE_NOOP("gates", "dolní vstupní hradlo slave")},
    {"Image68",  "Image68Click",  Wiring(Signal::Q),              QT_TRANSLATE_NOOP("gates", "výstup Q")},
    {"Image69",  "Image69Click",  Wiring(Signal::QBar),           QT_TRANSLATE_NOOP("gates", "výstup Q̄")},
    {"Image17",  "Image17Click",  Wiring(Signal::TBar),           QT_TRANSLATE_NOOP("gates", "negace hodin T")},
}};
// clang-format on

// For each element, the gate it draws, or kGates.size() for none.
inline constexpr std::array<std::size_t, kElementCount> kGateOfElement = [] {
    std::array<std::size_t, kElementCount> gates{};
    gates.fill(kGates.size());
    for (std::size_t g = 0; g < kGates.size(); ++g)
        if (const std::size_t index = elementIndex(kGates[g].element); index < kElementCount)
            gates[index] = g;
    return gates;
}();

// The gate drawn by element `index`, or null: only gates answer a click.
constexpr const Gate* gateAt(std::size_t index)
{
    return index < kElementCount && kGateOfElement[index] < kGates.size() ? &kGates[kGateOfElement[index]]
                                                                          : nullptr;
}

// The gate that drives `output`; null for the inputs JK and T.
constexpr const Gate* gateDriving(Signal output)
{
    for (const Gate& gate : kGates)
        if (gate.wiring->output == output)
            return &gate;
    return nullptr;
}

// The size in pixels of the digit a gate's output level may be written as.
inline constexpr int kDigitPixels = 13;

// Where the drawing may write a gate's output level as a digit: right of
// its output bubble, above the output wire.
constexpr Rect outputDigitBox(const Gate& gate)
{
    const Rect box = boxOf(kElements[elementIndex(gate.element)]);
    return {box.right() + 11, box.top + 4, 9, 13};
}

namespace gate_checks {

constexpr bool eachGateIsAGatePicture()
{
    for (const Gate& gate : kGates) {
        const std::size_t index = elementIndex(gate.element);
        if (index == kElementCount || kElements[index].picture != Picture::Gate)
            return false;
    }
    // Indices, not pointers: a sanitizing build cannot compare pointers at
    // compile time. A gate without wiring fails eachSignalOnce below.
    for (std::size_t i = 0; i < kElementCount; ++i)
        if ((kElements[i].picture == Picture::Gate) != (kGateOfElement[i] < kGates.size()))
            return false;
    return true;
}

constexpr bool eachSignalOnce()
{
    for (Signal output : kGateOutputs) {
        int count = 0;
        for (const Gate& gate : kGates)
            count += gate.wiring->output == output ? 1 : 0;
        if (count != 1)
            return false;
    }
    return true;
}

// The handler is named after its element: Image35 runs Image35Click.
constexpr bool handlersFollowTheirElements()
{
    for (const Gate& gate : kGates)
        if (gate.handler.size() != gate.element.size() + 5 ||
            gate.handler.substr(0, gate.element.size()) != gate.element ||
            gate.handler.substr(gate.element.size()) != "Click")
            return false;
    return true;
}

// A digit stays on the drawing and off every label's text.
constexpr bool digitsKeepClearOfLabels()
{
    for (const Gate& gate : kGates) {
        const Rect digit = outputDigitBox(gate);
        if (digit.right() > kDiagramSize.width || digit.bottom() > kDiagramSize.height)
            return false;
        for (std::size_t label : kLabelElements)
            if (!boxOf(kElements[label]).intersected(digit).empty())
                return false;
    }
    return true;
}

} // namespace gate_checks

static_assert(gate_checks::eachGateIsAGatePicture(), "the gates are exactly the gate pictures");
static_assert(gate_checks::eachSignalOnce(), "each gate drives its own signal");
static_assert(gate_checks::handlersFollowTheirElements(), "each gate has its own handler");
static_assert(gate_checks::digitsKeepClearOfLabels(), "a gate's digit covers no label");
