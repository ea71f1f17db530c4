// libFuzzer's target for the options of a link: any bytes as an address's
// fragment, and as the command line's options (key and value on lines of
// their own), read by the core's one rule. Each property below is what the
// program promises of what it reads; a broken one aborts, and libFuzzer
// keeps the input that broke it.
#include <demos.h>
#include <geometry.h>
#include <options.h>
#include <printable.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

// No byte of a control character, a line separator or a direction mark,
// looked for byte by byte, apart from printable()'s own reading.
bool noControl(std::string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        const auto next = [&](std::size_t k) { return i + k < text.size() ? static_cast<unsigned char>(text[i + k]) : 0; };
        if (b < 0x20 || b == 0x7f || (b == 0xc2 && next(1) >= 0x80 && next(1) <= 0x9f))
            return false;
        if (b == 0xe2 && next(1) == 0x80 && (next(2) == 0x8e || next(2) == 0x8f || (next(2) >= 0xa8 && next(2) <= 0xae)))
            return false;
        if (b == 0xe2 && next(1) == 0x81 && next(2) >= 0xa6 && next(2) <= 0xa9)
            return false;
    }
    return true;
}

void hold(bool property, const char* what)
{
    if (!property) {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}

// What any reading gives: options in their ranges, one lesson at most with
// no presses beside it, and notes of one short, printable line each.
void holdRead(const ReadOptions& read)
{
    const StartOptions& o = read.options;
    hold(o.zoom >= 1 && o.zoom <= kMaxZoom, "zoom in range");
    hold(o.palette >= 0 && o.palette <= 2, "palette in range");
    hold(o.demo >= 0 && std::size_t(o.demo) <= demos().size(), "demonstration in range");
    hold(o.language.empty() || o.language == "cs" || o.language == "sk" || o.language == "en", "a language we have");
    hold(o.presses.size() <= 200 && o.presses.find_first_not_of("JTNS") == std::string::npos, "presses by key");
    hold((o.demo > 0) + o.exercise.has_value() + o.worksheet.has_value() <= 1, "one lesson at most");
    hold(o.presses.empty() || (o.demo == 0 && !o.exercise && !o.worksheet), "no presses beside a lesson");
    for (const OptionNote& note : read.notes) {
        hold(!note.text.empty() && note.text.size() < 1024, "a short note");
        hold(isUtf8(note.text) && noControl(note.text), "a printable note");
    }
}

// The link back to what was read gives the same again, without a note.
void holdRoundTrip(const StartOptions& options)
{
    const ReadOptions again = readFragment(fragmentOf(options).substr(fragmentOf(options).empty() ? 0 : 1));
    hold(again.options == options && again.notes.empty(), "the fragment reads back");
    std::vector<OptionPart> parts;
    const std::string line = commandLineOf(options, "p");
    for (std::size_t at = line.find(" --"); at != std::string::npos;) {
        const std::size_t end = line.find(' ', at + 3);
        OptionPart part{line.substr(at + 3, end - at - 3), "1"};
        at = line.find(" --", at + 3);
        if (part.key != "digits")
            part.value = line.substr(end + 1, at - end - 1);
        parts.push_back(part);
    }
    const ReadOptions command = readOptions(parts, OptionForm::CommandLine);
    hold(command.options == options && command.notes.empty(), "the command line reads back");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);

    const ReadOptions read = readFragment(input);
    holdRead(read);
    holdRoundTrip(read.options);
    if (input.size() > kMostFragmentBytes) {
        hold(read.notes.size() == 1 && read.options == StartOptions{}, "too long: refused whole");
    } else if (input.size() + 4 <= kMostFragmentBytes) {
        // Split first: a malformed part before or after changes nothing else.
        for (const std::string& more : {input + "&x=%", "x=%&" + input}) {
            const ReadOptions with = readFragment(more);
            hold(with.options == read.options && with.notes.size() == read.notes.size() + 1,
                 "a malformed part is left out alone");
        }
    }

    std::vector<OptionPart> parts;
    for (std::size_t at = 0; at < input.size();) {
        const std::size_t key = std::min(input.find('\n', at), input.size());
        const std::size_t value = std::min(input.find('\n', key + 1), input.size());
        parts.push_back({input.substr(at, key - at), key < input.size() ? input.substr(key + 1, value - key - 1) : ""});
        at = value + 1;
    }
    const ReadOptions command = readOptions(parts, OptionForm::CommandLine);
    holdRead(command);
    holdRoundTrip(command.options);
    return 0;
}
