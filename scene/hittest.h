// Which element a click belongs to: the last shown element whose whole box
// holds the point, whether or not its picture draws there. Only the gates
// answer it.
#pragma once

#include "gates.h"
#include "geometry.h"
#include "overlays.h"

#include <optional>

std::optional<std::size_t> elementAt(const ShownFlags& shown, int x, int y);
