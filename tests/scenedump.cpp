// The native core's view of a run of presses, for holding the web page and
// the screen-reader view to it: prints the levels after the presses, then a
// line per gate with the name a screen reader hears and its output level,
// and writes the frame as a PPM.
//   scenedump SCALE OUT.ppm [PRESS...]
// A press is a row of the button table (0 J=K, 1 T, 2 "nulování",
// 3 "nastavení", whose lever is left open), or c0, c1, o0, o1 to draw a
// switch's lever closed or open.
#include <buttons.h>
#include <gates.h>
#include <press.h>
#include <render.h>
#include <wording.h>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s SCALE OUT.ppm [PRESS...]\n", argv[0]);
        return 2;
    }
    ShownFlags shown = InitialShown();
    for (int i = 3; i < argc; ++i) {
        const std::string press = argv[i];
        if (press.size() == 1 && press[0] >= '0' && std::size_t(press[0] - '0') < kPushButtons.size())
            ::press(shown, kPushButtons[std::size_t(press[0] - '0')]);
        else if (press.size() == 2 && (press[0] == 'c' || press[0] == 'o') && (press[1] == '0' || press[1] == '1'))
            drawLever(shown, kSwitches[std::size_t(press[1] - '0')], press[0] == 'c');
        else {
            std::fprintf(stderr, "unknown press %s\n", press.c_str());
            return 2;
        }
    }
    const CircuitLevels levels = TakeLevels(shown);
    for (std::size_t s = 0; s < kSignalCount; ++s)
        std::putchar(level(levels, Signal(s)) ? '1' : '0');
    std::putchar('\n');
    for (const Gate& gate : kGates)
        std::printf("%s\t%d\n", spokenText(gate.name).c_str(), int(level(levels, gate.wiring->output)));

    Frame frame(std::atoi(argv[1]));
    drawScene(frame, shown);
    std::FILE* out = std::fopen(argv[2], "wb");
    if (!out)
        return 1;
    std::fprintf(out, "P6\n%d %d\n255\n", frame.width(), frame.height());
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x) {
            const Rgb c = frame.pixel(x, y);
            const unsigned char rgb[3] = {static_cast<unsigned char>(c >> 16), static_cast<unsigned char>(c >> 8),
                                          static_cast<unsigned char>(c)};
            std::fwrite(rgb, 1, 3, out);
        }
    return std::fclose(out) == 0 ? 0 : 1;
}
