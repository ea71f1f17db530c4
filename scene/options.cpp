#include "options.h"

#include "buttons.h"
#include "demos.h"
#include "geometry.h"
#include "svg.h"

#include <deque>
#include <set>

namespace {

constexpr std::size_t kMostPresses = 200;
constexpr const char* kPalettes[] = {"", "colour-blind", "contrast"};
constexpr const char* kLanguages[] = {"cs", "sk", "en"};

std::optional<unsigned long long> number(std::string_view text, unsigned long long most)
{
    if (text.empty() || text.size() > 10)
        return std::nullopt;
    unsigned long long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + unsigned(c - '0');
    }
    return value <= most ? std::optional(value) : std::nullopt;
}

std::string refused(std::string_view key, std::string_view value, const char* why)
{
    return withValues(translated("options", "%1=„%2“ se nepoužije: %3."), {key, value.substr(0, 40), translated("options", why)});
}

} // namespace

std::string setOption(StartOptions& options, std::string_view key, std::string_view value)
{
    if (key == "presses") {
        std::string keys;
        for (char c : value) {
            const char upper = c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
            if (!buttonOfKey(upper))
                return refused(key, value, QT_TRANSLATE_NOOP("options", "stisky jsou jen písmena J, T, N a S"));
            keys += upper;
        }
        if (keys.size() > kMostPresses)
            return refused(key, value, QT_TRANSLATE_NOOP("options", "stisků je víc než 200"));
        options.presses = keys;
    } else if (key == "lang") {
        for (const char* language : kLanguages)
            if (value == language) {
                options.language = language;
                return {};
            }
        return refused(key, value, QT_TRANSLATE_NOOP("options", "jazyk je cs, sk nebo en"));
    } else if (key == "zoom") {
        const auto zoom = number(value, kMaxZoom);
        if (!zoom || *zoom < 1)
            return refused(key, value, QT_TRANSLATE_NOOP("options", "zvětšení je celé číslo od 1 do 4"));
        options.zoom = int(*zoom);
    } else if (key == "palette") {
        for (int p = 1; p < int(std::size(kPalettes)); ++p)
            if (value == kPalettes[p]) {
                options.palette = p;
                return {};
            }
        return refused(key, value, QT_TRANSLATE_NOOP("options", "barvy jsou colour-blind nebo contrast"));
    } else if (key == "digits") {
        if (value != "0" && value != "1")
            return refused(key, value, QT_TRANSLATE_NOOP("options", "číslice zapne 1 a vypne 0"));
        options.digits = value == "1";
    } else if (key == "demo") {
        const auto demo = number(value, demos().size());
        if (!demo || *demo < 1)
            return withValues(translated("options", "%1=„%2“ se nepoužije: ukázky mají čísla od 1 do %3."),
                              {key, value.substr(0, 40), decimal(int(demos().size()))});
        options.demo = int(*demo);
    } else if (key == "exercise" || key == "worksheet") {
        const auto seed = number(value, 0xffffffffULL);
        if (!seed)
            return refused(key, value, QT_TRANSLATE_NOOP("options", "číslo řady je celé číslo od 0 do 4294967295"));
        (key == "exercise" ? options.exercise : options.worksheet) = std::uint32_t(*seed);
    } else {
        return withValues(translated("options", "neznámá volba „%1“."), {key.substr(0, 40)});
    }
    return {};
}

StartOptions optionsFromFragment(std::string_view fragment, std::vector<std::string>& notes)
{
    StartOptions options;
    while (!fragment.empty()) {
        const std::size_t end = fragment.find('&');
        const std::string_view part = fragment.substr(0, end);
        fragment = end == std::string_view::npos ? std::string_view() : fragment.substr(end + 1);
        if (part.empty())
            continue;
        const std::size_t equals = part.find('=');
        const std::string_view key = part.substr(0, equals);
        const std::string_view value = equals == std::string_view::npos ? std::string_view() : part.substr(equals + 1);
        StartOptions changed = options;
        if (std::string why = setOption(changed, key, value); why.empty())
            options = changed;
        else
            notes.push_back(std::move(why));
    }
    return options;
}

namespace {

// The options as key and value, in the order of kOptionKeys, without what
// is as at start-up.
std::vector<std::pair<std::string, std::string>> pairsOf(const StartOptions& o)
{
    std::vector<std::pair<std::string, std::string>> pairs;
    if (!o.presses.empty())
        pairs.emplace_back("presses", o.presses);
    if (!o.language.empty())
        pairs.emplace_back("lang", o.language);
    if (o.zoom != 1)
        pairs.emplace_back("zoom", decimal(o.zoom));
    if (o.palette > 0 && o.palette < int(std::size(kPalettes)))
        pairs.emplace_back("palette", kPalettes[o.palette]);
    if (o.digits)
        pairs.emplace_back("digits", "1");
    if (o.demo > 0)
        pairs.emplace_back("demo", decimal(o.demo));
    if (o.exercise)
        pairs.emplace_back("exercise", std::to_string(*o.exercise));
    if (o.worksheet)
        pairs.emplace_back("worksheet", std::to_string(*o.worksheet));
    return pairs;
}

} // namespace

std::string fragmentOf(const StartOptions& options)
{
    std::string fragment;
    for (const auto& [key, value] : pairsOf(options)) {
        fragment += fragment.empty() ? '#' : '&';
        fragment.append(key).append("=").append(value);
    }
    return fragment;
}

std::string commandLineOf(const StartOptions& options, std::string_view program)
{
    std::string line(program);
    for (const auto& [key, value] : pairsOf(options)) {
        line.append(" --").append(key);
        if (key != "digits")
            line.append(" ").append(value);
    }
    return line;
}

std::optional<std::string> pressesReaching(const CircuitLevels& levels)
{
    // Breadth first over the levels the presses reach: a few dozen.
    struct Reached {
        ShownFlags shown;
        std::string presses;
    };
    const auto keyOf = [](const CircuitLevels& l) {
        unsigned key = 0;
        for (std::size_t s = 0; s < kSignalCount; ++s)
            key = key << 1 | unsigned(level(l, Signal(s)));
        return key;
    };
    std::deque<Reached> queue{{InitialShown(), ""}};
    std::set<unsigned> seen{keyOf(kInitialLevels)};
    while (!queue.empty()) {
        Reached now = std::move(queue.front());
        queue.pop_front();
        if (TakeLevels(now.shown) == levels)
            return now.presses;
        for (const PushButton& button : kPushButtons) {
            Reached next{now.shown, now.presses + button.key};
            press(next.shown, button);
            // A switch's lever is drawn open again once its second is over.
            if (button.pulses)
                drawLever(next.shown, kSwitches[*button.pulses], false);
            if (seen.insert(keyOf(TakeLevels(next.shown))).second)
                queue.push_back(std::move(next));
        }
    }
    return std::nullopt;
}
