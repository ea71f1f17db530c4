#include "concealment.h"

#include "layout.h"

namespace {

bool isWire(Picture picture)
{
    switch (picture) {
    case Picture::WireLowH:
    case Picture::WireLowV:
    case Picture::WireHighH:
    case Picture::WireHighV:
    case Picture::DotLow:
    case Picture::DotLowSquare:
    case Picture::DotHigh: return true;
    default: return false;
    }
}

Latch latchOf(Signal signal)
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
    default: return Latch::None;
    }
}

} // namespace

Concealment concealmentOf(std::initializer_list<Latch> latches)
{
    Concealment c;
    const auto hidden = [&](Latch latch) {
        for (Latch l : latches)
            if (l == latch && latch != Latch::None)
                return true;
        return false;
    };
    for (std::size_t s = 0; s < kSignalCount; ++s)
        c.levels[s] = hidden(latchOf(Signal(s)));
    const std::array<Latch, kElementCount>& latchOfElement = latchOfElements();
    for (std::size_t i = 0; i < kElementCount; ++i)
        c.elements[i] = isWire(kElements[i].picture) && hidden(latchOfElement[i]);
    return c;
}

std::string shownLevel(const CircuitLevels& levels, Signal signal, const Concealment* concealment)
{
    if (concealment && concealment->hides(signal))
        return "?";
    return ReadoutText(level(levels, signal));
}
