#include "listening.h"

#include "gates.h"
#include "geometry.h"
#include "translate.h"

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

} // namespace

const std::array<std::optional<Signal>, kElementCount>& signalOfWires()
{
    static const auto table = [] {
        std::array<std::optional<Signal>, kElementCount> signals{};
        for (const Overlay& overlay : kRefreshOrder)
            signals[overlay.element] = overlay.signal;
        for (std::size_t i = 0; i < kElementCount; ++i) {
            if (!lowWire(kElements[i].picture))
                continue;
            // The signal of the overlay that covers most of it.
            int best = 0;
            for (const Overlay& overlay : kRefreshOrder)
                if (const int shared = overlap(boxOf(kElements[i]), boxOf(kElements[overlay.element])); shared > best) {
                    best = shared;
                    signals[i] = overlay.signal;
                }
        }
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
            if (const std::optional<Signal> signal = signalOfWires()[i])
                latches[i] = latchOfSignal(*signal);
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
