/*
 * Reads start-up options from a fragment or from ready key and value parts, and writes them back
 * as a fragment or a command line. Both ways of reading meet in readOptions, which tries each part
 * through checkOption and then settles repeated keys, competing lessons and presses, with a note
 * for what it drops. Both ways of writing share pairsOf, which applies the same precedence of
 * lessons over presses. Apart from these, pressesReaching searches the circuit's states for the
 * shortest presses to a given one.
 */
#include "options.h"

#include "buttons.h"
#include "demos.h"
#include "geometry.h"
#include "printable.h"
#include "svg.h"

#include <algorithm>
#include <deque>
#include <set>

namespace {

// The refusal message spells this number out, so the two have to change together.
constexpr std::size_t kMostPresses = 200;
// The index is the palette's number in StartOptions. Entry 0 has no name and is never matched, so
// the classic palette is had only by leaving the option out.
constexpr const char* kPalettes[] = {"", "colour-blind", "contrast"};
constexpr const char* kLanguages[] = {"cs", "sk", "en"};

// Leading zeros count for nothing: "007" is 7.
std::optional<unsigned long long> number(std::string_view text, unsigned long long most)
{
    // Stripped before the length is checked, so that padding cannot make a small number too long;
    // the last digit stays, so "000" still reads as 0.
    while (text.size() > 1 && text.front() == '0')
        text.remove_prefix(1);
    // Ten digits are enough for 4294967295, the largest limit passed here, and 9999999999 still
    // fits the type, so the sum below cannot overflow before it is compared with `most`.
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

// `why` arrives as the untranslated literal that QT_TRANSLATE_NOOP marked and is looked up only
// here; passing a text already translated would look it up twice.
std::string refused(std::string_view key, std::string_view value, const char* why)
{
    return withValues(translated("options", "%1=„%2“ se nepoužije: %3."), {key, printable(value), translated("options", why)});
}

// As `setOption`, its notes naming the key `shown`, "--zoom" or "zoom".
std::string checkOption(StartOptions& options, std::string_view key, std::string_view value, std::string_view shown)
{
    // Unknown keys have to stop here, because the last branch below takes whatever remains as a
    // seed: a key added to kOptionKeys without a branch of its own would set the worksheet.
    if (std::none_of(kOptionKeys.begin(), kOptionKeys.end(), [&](const OptionKey& k) { return key == k.key; }))
        return withValues(translated("options", "neznámá volba „%1“."), {printable(shown)});
    if (!isUtf8(value) || printable(value, std::string_view::npos) != value)
        return refused(shown, value, QT_TRANSLATE_NOOP("options", "v hodnotě je řídicí nebo neplatný znak"));
    if (key == "presses") {
        // Collected apart from `options`, so a wrong letter or too many presses leaves the earlier
        // ones in place. Small letters are taken as capitals, "jt" as "JT", and an empty value
        // clears the presses.
        std::string keys;
        for (char c : value) {
            const char upper = c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
            if (!buttonOfKey(upper))
                return refused(shown, value, QT_TRANSLATE_NOOP("options", "stisky jsou jen písmena J, T, N a S"));
            keys += upper;
        }
        if (keys.size() > kMostPresses)
            return refused(shown, value, QT_TRANSLATE_NOOP("options", "stisků je víc než 200"));
        options.presses = keys;
    } else if (key == "lang") {
        for (const char* language : kLanguages)
            if (value == language) {
                options.language = language;
                return {};
            }
        return refused(shown, value, QT_TRANSLATE_NOOP("options", "jazyk je cs, sk nebo en"));
    } else if (key == "zoom") {
        const auto zoom = number(value, kMaxZoom);
        if (!zoom || *zoom < 1)
            return refused(shown, value, QT_TRANSLATE_NOOP("options", "zvětšení je celé číslo od 1 do 4"));
        options.zoom = int(*zoom);
    } else if (key == "palette") {
        for (int p = 1; p < int(std::size(kPalettes)); ++p)
            if (value == kPalettes[p]) {
                options.palette = p;
                return {};
            }
        return refused(shown, value, QT_TRANSLATE_NOOP("options", "barvy jsou colour-blind nebo contrast"));
    } else if (key == "digits") {
        if (value != "0" && value != "1")
            return refused(shown, value, QT_TRANSLATE_NOOP("options", "číslice zapne 1 a vypne 0"));
        options.digits = value == "1";
    } else if (key == "demo") {
        // The default 0 means no demonstration and cannot be asked for by name, hence the second
        // check below.
        const auto demo = number(value, demos().size());
        if (!demo || *demo < 1)
            return withValues(translated("options", "%1=„%2“ se nepoužije: ukázky mají čísla od 1 do %3."),
                              {shown, printable(value), decimal(int(demos().size()))});
        options.demo = int(*demo);
    } else {
        // Unlike a demonstration's number, 0 is a valid seed; the optional field tells it from no
        // seed at all.
        const auto seed = number(value, 0xffffffffULL);
        if (!seed)
            return refused(shown, value, QT_TRANSLATE_NOOP("options", "číslo řady je celé číslo od 0 do 4294967295"));
        (key == "exercise" ? options.exercise : options.worksheet) = std::uint32_t(*seed);
    }
    return {};
}

bool opensLesson(std::string_view key) { return key == "demo" || key == "exercise" || key == "worksheet"; }

// Expects a key for which opensLesson is true, since anything else ends in the worksheet's branch.
void closeLesson(StartOptions& options, std::string_view key)
{
    if (key == "demo")
        options.demo = 0;
    else if (key == "exercise")
        options.exercise.reset();
    else
        options.worksheet.reset();
}

// A part as its note names it: zoom=„2“, or --zoom=„2“ from the command line.
std::string named(const OptionPart& part, std::string_view dashes)
{
    return withValues(translated("options", "%1=„%2“"), {std::string(dashes) + part.key, printable(part.value)});
}

// `part` is the one that loses and `by` the one that overrides it; patterns must keep them as %1
// and %2. The pattern is translated here, so callers only mark it.
std::string leftOut(const char* pattern, const OptionPart& part, const OptionPart& by, std::string_view dashes)
{
    return withValues(translated("options", pattern), {named(part, dashes), named(by, dashes)});
}

// `text` with each %XX replaced by its byte; none when a '%' is not
// followed by two hexadecimal digits.
std::optional<std::string> decoded(std::string_view text)
{
    const auto hex = [](char c) {
        return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
    };
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        // Both digits must lie inside the text: "%4" at the end fails, while "%41" gives 4 * 16 +
        // 1 = 65, the letter A.
        if (i + 2 >= text.size())
            return std::nullopt;
        const int high = hex(text[i + 1]), low = hex(text[i + 2]);
        if (high < 0 || low < 0)
            return std::nullopt;
        // One escape is one byte, so a character of several bytes is whole only after the loop;
        // that is why UTF-8 is checked by the caller on the finished text.
        out += char(high * 16 + low);
        i += 2;
    }
    return out;
}

} // namespace

std::string setOption(StartOptions& options, std::string_view key, std::string_view value)
{
    return checkOption(options, key, value, key);
}

ReadOptions readOptions(const std::vector<OptionPart>& parts, OptionForm form)
{
    const std::string_view dashes = form == OptionForm::CommandLine ? "--" : "";
    ReadOptions read;
    std::vector<OptionPart> taken; // the part each option's value is from now
    std::optional<OptionPart> lesson;
    for (const OptionPart& part : parts) {
        // Tried on a copy, so a refused part changes nothing and the value taken earlier for its
        // key stays in force.
        StartOptions changed = read.options;
        if (std::string why = checkOption(changed, part.key, part.value, std::string(dashes) + part.key); !why.empty()) {
            read.notes.push_back({std::move(why), true});
            continue;
        }
        read.options = changed;
        // An exact repeat passes without a note. Values are compared as written, so zoom=2
        // followed by zoom=02 does give one. The note must be made before the erase, which
        // invalidates `same`.
        const auto same = std::find_if(taken.begin(), taken.end(), [&](const OptionPart& t) { return t.key == part.key; });
        if (same != taken.end()) {
            if (same->value != part.value)
                read.notes.push_back(
                    {leftOut(QT_TRANSLATE_NOOP("options", "%1 se nepoužije: platí pozdější %2."), *same, part, dashes)});
            taken.erase(same);
        }
        taken.push_back(part);
        if (!opensLesson(part.key))
            continue;
        // The new lesson's value is already set, so only the old lesson's field is cleared. Its
        // part leaves `taken` too: in demo=1, exercise=5, demo=2, the last part would otherwise
        // report demo=1 a second time.
        if (lesson && lesson->key != part.key) {
            read.notes.push_back({leftOut(QT_TRANSLATE_NOOP("options", "%1 se nepoužije: ukázka, procvičování a pracovní "
                                                                       "list se neotevírají spolu; platí pozdější %2."),
                                          *lesson, part, dashes)});
            closeLesson(read.options, lesson->key);
            std::erase_if(taken, [&](const OptionPart& t) { return t.key == lesson->key; });
        }
        lesson = part;
    }
    // Decided after the loop because presses may come before or after the lesson. Non-empty
    // presses can only stem from a part still in `taken`, so the search below finds one.
    if (lesson && !read.options.presses.empty()) {
        const auto presses = std::find_if(taken.begin(), taken.end(), [](const OptionPart& t) { return t.key == "presses"; });
        read.notes.push_back(
            {leftOut(QT_TRANSLATE_NOOP("options", "%1 se nepoužije: %2 nastaví obvod po svém."), *presses, *lesson, dashes)});
        read.options.presses.clear();
    }
    return read;
}

ReadOptions readFragment(std::string_view fragment)
{
    if (fragment.size() > kMostFragmentBytes)
        return {{},
                {{withValues(translated("options", "Z odkazu se nepoužije nic: je delší než %1 bajtů."),
                             {std::to_string(kMostFragmentBytes)}),
                  true}}};
    std::vector<OptionPart> parts;
    std::vector<OptionNote> malformed;
    while (!fragment.empty()) {
        const std::size_t end = fragment.find('&');
        const std::string_view part = fragment.substr(0, end);
        // The last part needs its own case: npos + 1 wraps to 0, so substr would return the same
        // text again and the loop would not end.
        fragment = end == std::string_view::npos ? std::string_view() : fragment.substr(end + 1);
        if (part.empty())
            continue;
        // Without a '=' the whole part is the key and its value is empty, so a bare "digits" is
        // refused. Further '=' signs belong to the value.
        const std::size_t equals = part.find('=');
        const std::optional<std::string> key = decoded(part.substr(0, equals));
        const std::optional<std::string> value =
            decoded(equals == std::string_view::npos ? std::string_view() : part.substr(equals + 1));
        if (key && value && isUtf8(*key) && isUtf8(*value))
            parts.push_back({*key, *value});
        else
            malformed.push_back({withValues(translated("options", "„%1“ se nepoužije: jeho znaky nejsou správně zapsané."),
                                            {printable(part)}),
                                 true});
    }
    ReadOptions read = readOptions(parts, OptionForm::Fragment);
    // Notes on malformed parts come first, wherever those parts stood in the fragment.
    read.notes.insert(read.notes.begin(), malformed.begin(), malformed.end());
    return read;
}

// Notes are appended to what the caller's list already holds, and whether each was a refusal is
// lost.
StartOptions optionsFromFragment(std::string_view fragment, std::vector<std::string>& notes)
{
    ReadOptions read = readFragment(fragment);
    for (OptionNote& note : read.notes)
        notes.push_back(std::move(note.text));
    return read.options;
}

namespace {

// The options as key and value, in the order of kOptionKeys, without what
// is as at start-up.
std::vector<std::pair<std::string, std::string>> pairsOf(const StartOptions& o)
{
    std::vector<std::pair<std::string, std::string>> pairs;
    if (!o.presses.empty() && o.demo == 0 && !o.exercise && !o.worksheet)
        pairs.emplace_back("presses", o.presses);
    if (!o.language.empty())
        pairs.emplace_back("lang", o.language);
    if (o.zoom != 1)
        pairs.emplace_back("zoom", decimal(o.zoom));
    // A number outside the table is left out rather than used as an index.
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

// Gives an empty text, without even a '#', when everything is as at start-up. Nothing is escaped:
// the values setOption accepts consist of letters, digits and hyphens only.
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
        // On the command line digits is a bare switch, whereas the fragment writes digits=1.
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
    // Packs the levels into one number, a bit for each signal, so states that differ only in what
    // is drawn count as the same.
    const auto keyOf = [](const CircuitLevels& l) {
        unsigned key = 0;
        for (std::size_t s = 0; s < kSignalCount; ++s)
            key = key << 1 | unsigned(level(l, Signal(s)));
        return key;
    };
    std::deque<Reached> queue{{InitialShown(), ""}};
    std::set<unsigned> seen{keyOf(kInitialLevels)};
    while (!queue.empty()) {
        // Taken from the front, so shorter sequences are tried before longer ones and the first
        // match is a shortest one. For the start-up levels that is the empty text, which differs
        // from none.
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
            // Marked as seen when queued, not when taken out, so each set of levels enters the
            // queue once; this also ends the search when `levels` cannot be reached.
            if (seen.insert(keyOf(TakeLevels(next.shown))).second)
                queue.push_back(std::move(next));
        }
    }
    return std::nullopt;
}
