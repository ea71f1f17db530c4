// Prints what the four operations make of every one of the 2,048 records of
// eleven levels, one line each. Built natively and for WebAssembly, the two
// outputs must be the same to the byte.
#include <operations.h>

#include <cstdio>

namespace {

void print(const CircuitLevels& levels)
{
    for (std::size_t s = 0; s < kSignalCount; ++s)
        std::putchar(level(levels, Signal(s)) ? '1' : '0');
}

} // namespace

int main()
{
    using Operation = CircuitLevels (*)(CircuitLevels);
    constexpr Operation kOperations[] = {ToggleJK, ToggleT, ResetPulse, SetPulse};
    for (unsigned bits = 0; bits < (1u << kSignalCount); ++bits) {
        CircuitLevels levels{};
        for (std::size_t s = 0; s < kSignalCount; ++s)
            level(levels, Signal(s)) = (bits >> s) & 1u;
        print(levels);
        for (Operation operation : kOperations) {
            std::putchar(' ');
            print(operation(levels));
        }
        std::putchar('\n');
    }
    return 0;
}
