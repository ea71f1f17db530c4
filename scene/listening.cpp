#include "listening.h"

#include "gates.h"
#include "geometry.h"
#include "translate.h"

#include <algorithm>

namespace {

Latch latchOfSignal(Signal signal)
{
    switch (signal) {
    case Signal::MasterInTop:
    case Signal::MasterInBottom:
    case Signal::MasterTop:
    case Signal::MasterBottom: return Latch::Master;
    case Signal::SlaveInTop:
    case Signal::SlaveInBottom:
    case Signal::Q:
    case Signal::QBar: return Latch::Slave;
    case Signal::JK:
    case Signal::T:
    case Signal::TBar: break;
    }
    return Latch::None;
}

// The branches of a latch's outputs that run to its own other gate (and, in
// the master, to its switch): they are the latch's inside and pale with it.
// The rest of an output's wire leads to the other latch's input gates, which
// read it, so it is never pale: neither latch's.
constexpr std::array<std::string_view, 10> kInnerBranches{
    "Image20", "Image23", "Image28", "Image24", // MasterTop to the lower gate and to "nulování"
    "Image16", "Image22", "Image29", "Image21", // MasterBottom to the upper gate and to "nastavení"
    "Image88",                                  // Q to the Q̄ gate
    "Image85",                                  // Q̄ to the Q gate
};

constexpr bool latchOutput(Signal signal)
{
    return signal == Signal::MasterTop || signal == Signal::MasterBottom || signal == Signal::Q ||
           signal == Signal::QBar;
}

static_assert([] {
    for (std::string_view name : kInnerBranches) {
        bool found = false;
        for (const Overlay& overlay : kRefreshOrder)
            found = found || (kElements[overlay.element].name == name && latchOutput(overlay.signal));
        if (!found)
            return false;
    }
    return true;
}(), "each inner branch is an overlay of a latch's output");

bool lowWire(Picture picture)
{
    return picture == Picture::WireLowH || picture == Picture::WireLowV || picture == Picture::DotLow ||
           picture == Picture::DotLowSquare;
}

int overlap(const Rect& a, const Rect& b)
{
    const Rect both = a.intersected(b);
    return both.empty() ? 0 : both.width * both.height;
}

// For each wire and dot, the overlay it is drawn as: itself, or for a
// level-0 wire the overlay that covers most of it; none for the rest.
const std::array<std::optional<Overlay>, kElementCount>& overlayOfWires()
{
    static const auto table = [] {
        std::array<std::optional<Overlay>, kElementCount> overlays{};
        for (const Overlay& overlay : kRefreshOrder)
            overlays[overlay.element] = overlay;
        for (std::size_t i = 0; i < kElementCount; ++i) {
            if (!lowWire(kElements[i].picture))
                continue;
            int best = 0;
            for (const Overlay& overlay : kRefreshOrder)
                if (const int shared = overlap(boxOf(kElements[i]), boxOf(kElements[overlay.element])); shared > best) {
                    best = shared;
                    overlays[i] = overlay;
                }
        }
        return overlays;
    }();
    return table;
}

} // namespace

const std::array<std::optional<Signal>, kElementCount>& signalOfWires()
{
    static const auto table = [] {
        std::array<std::optional<Signal>, kElementCount> signals{};
        for (std::size_t i = 0; i < kElementCount; ++i)
            if (const std::optional<Overlay>& overlay = overlayOfWires()[i])
                signals[i] = overlay->signal;
        return signals;
    }();
    return table;
}

const std::array<Latch, kElementCount>& latchOfElements()
{
    static const auto table = [] {
        std::array<Latch, kElementCount> latches{};
        latches.fill(Latch::None);
        for (const Gate& gate : kGates)
            latches[elementIndex(gate.element)] = latchOfSignal(gate.wiring->output);
        for (std::size_t i = 0; i < kElementCount; ++i) {
            if (const std::optional<Overlay>& overlay = overlayOfWires()[i]) {
                const bool inner = std::find(kInnerBranches.begin(), kInnerBranches.end(),
                                             kElements[overlay->element].name) != kInnerBranches.end();
                if (!latchOutput(overlay->signal) || inner)
                    latches[i] = latchOfSignal(overlay->signal);
            }
            if (kElements[i].picture == Picture::Bubble) {
                // The gate it touches, at the gate's output.
                for (const Gate& gate : kGates) {
                    const Rect g = boxOf(kElements[elementIndex(gate.element)]);
                    if (overlap(boxOf(kElements[i]), {g.left - 1, g.top - 1, g.width + 2, g.height + 2}) > 0)
                        latches[i] = latches[elementIndex(gate.element)];
                }
            }
        }
        return latches;
    }();
    return table;
}

ShownFlags subduedElements(const ShownFlags& shown, bool listening)
{
    ShownFlags subdued{};
    if (!listening)
        return subdued;
    const Latch closed = closedLatch(TakeLevels(shown).T);
    for (std::size_t i = 0; i < kElementCount; ++i)
        subdued[i] = latchOfElements()[i] == closed;
    return subdued;
}

ShownFlags elementsToRedraw(const ShownFlags& before, const ShownFlags& after, bool listening)
{
    const bool turned = listening && TakeLevels(before).T != TakeLevels(after).T;
    ShownFlags redraw{};
    for (std::size_t i = 0; i < kElementCount; ++i)
        redraw[i] = before[i] != after[i] || (turned && latchOfElements()[i] != Latch::None);
    return redraw;
}

std::string listenerCaption(bool t)
{
    // In the drawing's context, whose glyphs the page's label font carries.
    return t ? translated("drawing", "Poslouchá master (T = 1)") : translated("drawing", "Poslouchá slave (T = 0)");
}

std::string listenerSentence(const CircuitLevels& levels)
{
    return levels.T ? translated("demos", "T = 1: master poslouchá vstup J=K, slave je zavřený a drží Q.")
                    : translated("demos", "T = 0: master je zavřený a drží, slave je otevřený a Q sleduje master.");
}
