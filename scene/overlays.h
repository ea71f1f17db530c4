// The red overlays are the circuit's memory between presses: each one is shown
// exactly while its signal is 1, an operation takes its starting levels from
// one representative overlay per signal, and a refresh writes them all back.
#pragma once

#include "layout.h"

#include <circuitlevels.h>

#include <optional>

using ShownFlags = std::array<bool, kElementCount>;

struct Overlay {
    Signal signal;
    std::size_t element;
};

inline constexpr std::size_t kRefreshedOverlayCount = 55;

// Refresh order: group by group, element by element.
inline constexpr std::array<Overlay, kRefreshedOverlayCount> kRefreshOrder{{
    {Signal::Q, element("Image90")},   {Signal::Q, element("Image92")},
    {Signal::Q, element("Image98")},   {Signal::Q, element("Image87")},
    {Signal::Q, element("Image88")},   {Signal::Q, element("Image127")},
    {Signal::Q, element("Image115")},  {Signal::Q, element("Image117")},
    {Signal::Q, element("Image63")},   {Signal::Q, element("Image93")},

    {Signal::QBar, element("Image91")},  {Signal::QBar, element("Image96")},
    {Signal::QBar, element("Image95")},  {Signal::QBar, element("Image86")},
    {Signal::QBar, element("Image94")},  {Signal::QBar, element("Image85")},
    {Signal::QBar, element("Image126")}, {Signal::QBar, element("Image116")},
    {Signal::QBar, element("Image118")}, {Signal::QBar, element("Image65")},

    {Signal::SlaveInTop, element("Image84")},
    {Signal::SlaveInBottom, element("Image89")},

    {Signal::MasterTop, element("Image110")}, {Signal::MasterTop, element("Image120")},
    {Signal::MasterTop, element("Image20")},  {Signal::MasterTop, element("Image23")},
    {Signal::MasterTop, element("Image28")},  {Signal::MasterTop, element("Image24")},

    {Signal::MasterBottom, element("Image113")}, {Signal::MasterBottom, element("Image125")},
    {Signal::MasterBottom, element("Image16")},  {Signal::MasterBottom, element("Image22")},
    {Signal::MasterBottom, element("Image29")},  {Signal::MasterBottom, element("Image21")},

    {Signal::MasterInTop, element("Image19")},
    {Signal::MasterInBottom, element("Image25")},

    // Image45 is the source of J=K, yet it is rewritten here like the others.
    {Signal::JK, element("Image45")}, {Signal::JK, element("Image66")},
    {Signal::JK, element("Image64")}, {Signal::JK, element("Image48")},

    // Image49, the source of T, is not here: only a press of T changes it.
    {Signal::T, element("Image51")},  {Signal::T, element("Image50")},
    {Signal::T, element("Image46")},  {Signal::T, element("Image47")},
    {Signal::T, element("Image27")},  {Signal::T, element("Image62")},
    {Signal::T, element("Image128")}, {Signal::T, element("Image61")},

    {Signal::TBar, element("Image56")},  {Signal::TBar, element("Image54")},
    {Signal::TBar, element("Image114")}, {Signal::TBar, element("Image130")},
    {Signal::TBar, element("Image10")},  {Signal::TBar, element("Image111")},
    {Signal::TBar, element("Image112")},
}};

// Where each signal's level is read from; TBar has none, it follows from T.
inline constexpr std::array<Overlay, 10> kRepresentatives{{
    {Signal::JK, element("Image45")},
    {Signal::MasterInTop, element("Image19")},
    {Signal::MasterInBottom, element("Image25")},
    {Signal::MasterTop, element("Image110")},
    {Signal::MasterBottom, element("Image113")},
    {Signal::SlaveInTop, element("Image84")},
    {Signal::SlaveInBottom, element("Image89")},
    {Signal::T, element("Image49")},
    {Signal::Q, element("Image90")},
    {Signal::QBar, element("Image91")},
}};

ShownFlags InitialShown();

// The levels the overlays hold, complete: TBar follows from T. For a pulse,
// the node its switch forces to 0 is not read and comes back 0.
CircuitLevels TakeLevels(const ShownFlags& shown, std::optional<Signal> forced = std::nullopt);

// Flips the source overlay of J=K (Image45) or T (Image49).
void InvertInput(ShownFlags& shown, Signal input);

// Sets every refreshed overlay to its signal's level; Image49 is left alone.
void Refresh(ShownFlags& shown, const CircuitLevels& levels);
