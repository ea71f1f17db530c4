#include "hittest.h"

std::optional<std::size_t> elementAt(const ShownFlags& shown, int x, int y)
{
    for (std::size_t i = kElementCount; i-- > 0;)
        if (shown[i] && boxOf(kElements[i]).contains(x, y))
            return i;
    return std::nullopt;
}

const Gate* gateClickedAt(const ShownFlags& shown, int x, int y)
{
    const std::optional<std::size_t> hit = elementAt(shown, x, y);
    return hit ? gateAt(*hit) : nullptr;
}
