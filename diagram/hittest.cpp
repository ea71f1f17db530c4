/*
 * Searches the stacking order backwards, so the first hit is the topmost.
 */
#include "hittest.h"

std::optional<std::size_t> elementAt(const ShownFlags& shown, QPoint point)
{
    for (std::size_t i = kElementCount; i-- > 0;)
        if (shown[i] && elementBox(kElements[i]).contains(point))
            return i;
    return std::nullopt;
}
