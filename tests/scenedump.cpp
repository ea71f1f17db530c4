// The native core's view of a run of presses, for holding the web page and
// the screen-reader view to it: prints the levels after the presses, then a
// line per gate with the name a screen reader hears and its output level,
// and writes the frame as a PPM.
//   scenedump SCALE OUT.ppm [PRESS...]
//   scenedump race SCALE OUT.ppm [ACTION...]
//   scenedump exercise SEED ANSWERS
// A press is a row of the button table (0 J=K, 1 T, 2 "nulování",
// 3 "nastavení", whose lever is left open), or c0, c1, o0, o1 to draw a
// switch's lever closed or open. For the race of the plain latch, an action
// is J or T, pressed, Pn, a clock pulse of n gate delays, or s, a gate
// delay; it prints the latch's levels (J=K, T, its input gates, Q, Q̄), its
// sentence, the flip-flop's and the count, and writes the latch's frame. For an exercise, the tasks of SEED answered
// in turn by the digits of ANSWERS: each task's question, the signals it
// hides (? for hidden, . for shown), then its verdict and the tally, a line
// each, and the levels after it.
#include "modelhost.h"

#include <buttons.h>
#include <gates.h>
#include <demos.h>
#include <exercise.h>
#include <press.h>
#include <race.h>
#include <render.h>
#include <wording.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

int writePpm(const Frame& frame, const char* path)
{
    std::FILE* out = std::fopen(path, "wb");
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

int dumpRace(int argc, char** argv)
{
    RaceSimulation race;
    for (int i = 4; i < argc; ++i) {
        const std::string action = argv[i];
        if (action == "J" || action == "T")
            race.press(action == "J" ? Signal::JK : Signal::T);
        else if (action == "s")
            race.step();
        else if (action.size() > 1 && action[0] == 'P')
            race.pulse(std::atoi(action.c_str() + 1));
        else {
            std::fprintf(stderr, "unknown action %s\n", action.c_str());
            return 2;
        }
    }
    const PlainLatchLevels& l = race.latch();
    for (bool level : {l.JK, l.T, l.InTop, l.InBottom, l.Q, l.QBar})
        std::putchar(level ? '1' : '0');
    std::printf("\n%s\n%s\n%s\n", race.latchSentence().c_str(), race.circuitSentence().c_str(),
                race.stepCount().c_str());
    return writePpm(latchFrame(latchPicture(l), std::atoi(argv[2]), kClassicLevels, PixelOrder::NativeArgb), argv[3]);
}

int dumpExercise(const char* seed, std::string_view answers)
{
    Exercise exercise(std::uint32_t(std::strtoul(seed, nullptr, 10)));
    ModelHost host;
    for (char answer : answers) {
        exercise.next(host);
        std::printf("%s\n", exercise.question().c_str());
        for (std::size_t s = 0; s < kSignalCount; ++s)
            std::putchar(host.concealed && host.concealed->hides(Signal(s)) ? '?' : '.');
        std::putchar('\n');
        exercise.answer(host, answer == '1');
        std::printf("%s\n%s\n", exercise.verdict().c_str(), exercise.tally().c_str());
        const CircuitLevels after = host.levels();
        for (std::size_t s = 0; s < kSignalCount; ++s)
            std::putchar(level(after, Signal(s)) ? '1' : '0');
        std::putchar('\n');
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::string(argv[1]) == "exercise")
        return dumpExercise(argv[2], argv[3]);
    if (argc >= 4 && std::string(argv[1]) == "race")
        return dumpRace(argc, argv);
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
    return writePpm(frame, argv[2]);
}
