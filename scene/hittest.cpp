/*
 * Scans the stacking order from its end, so the first hit is topmost.
 */
#include "hittest.h"

std::optional<std::size_t> elementAt(const ShownFlags& shown, int x, int y)
{
    for (std::size_t i = kElementCount; i-- > 0;)
        if (shown[i] && boxOf(kElements[i]).contains(x, y))
            return i;
    return std::nullopt;
}
