// "Kdo poslouchá": which latch takes its inputs at the present clock level.
// The master listens while T is 1, the slave while T is 0; the gates and
// inner wires of the one that is closed are drawn subdued, so that a class
// sees which half holds, and every wire the listening one reads stays bright.
#pragma once

#include "overlays.h"

#include <array>
#include <optional>
#include <string>

enum class Latch : unsigned char { None, Master, Slave };

// The latch each element draws part of: a gate by the signal it drives, a
// wire by its signal (the level-0 wire by the overlay over it), a bubble by
// its gate. Of a latch's outputs only the branches to its own other gate and
// switch are its own: the wire on to the other latch's input gates is read
// there, and is neither latch's, as are the inputs J=K, T and T̄, the
// switches and the labels.
const std::array<Latch, kElementCount>& latchOfElements();

// The signal each wire and dot draws (the level-0 wire by the overlay that
// covers most of it); none for every other element.
const std::array<std::optional<Signal>, kElementCount>& signalOfWires();

// The latch that is closed at the clock level `t`: the master while T is 0.
constexpr Latch closedLatch(bool t) { return t ? Latch::Slave : Latch::Master; }

// The elements drawn subdued for overlays `shown`, at the clock level they
// hold; none unless `listening`.
ShownFlags subduedElements(const ShownFlags& shown, bool listening);

// Whether a saved or printed picture of the circuit draws the listening
// latch pale: it does not; the pale latch is for a class at the screen, a
// picture keeps every level in its colour.
inline constexpr bool kListeningInPictures = false;

// The elements to draw again when the overlays go from `before` to `after`:
// those whose flag changed, and with `listening` both latches when the
// clock's level did, since it turns which one is pale.
ShownFlags elementsToRedraw(const ShownFlags& before, const ShownFlags& after, bool listening);

// One short line for the drawing: "Poslouchá master (T = 1)".
std::string listenerCaption(bool t);
// Where that line stands in the drawing, in layout pixels: its left and
// the middle of its line.
inline constexpr int kListenerLeft = 16;
inline constexpr int kListenerMiddle = 432;

// Which latch takes its inputs now: the master while the clock is high, the
// slave while it is low.
std::string listenerSentence(const CircuitLevels& levels);
