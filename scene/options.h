// What a link or a shortcut may ask the program to open with, the same for
// the page's address fragment ("#presses=JTTN&zoom=2") and the desktop's
// command line (--presses JTTN --zoom 2): a state reached by presses from
// the start-up levels, the language, the zoom, a palette, the digits, a
// demonstration and an exercise. Without any, the start-up is as always.
#pragma once

#include "translate.h"

#include <circuitlevels.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct StartOptions {
    std::string presses;  // J = J=K, T, N = nulování, S = nastavení
    std::string language; // "cs", "sk" or "en"; empty for the user's own
    int zoom = 1;         // 1 to kMaxZoom
    int palette = 0;      // the row of kScreenLooks: 0 classic, 1 colour-blind, 2 high contrast
    bool digits = false;
    int demo = 0;         // the demonstration to open, counted from 1; 0 for none
    std::optional<std::uint32_t> exercise; // the exercise's seed
    std::optional<std::uint32_t> worksheet; // the worksheet whose presses to make, for checking it

    friend bool operator==(const StartOptions&, const StartOptions&) = default;
};

struct OptionKey {
    const char* key;         // as in the fragment and, after "--", on the command line
    const char* valueName;   // for the usage; null for --digits, which takes none
    const char* description; // in context "options"
};

inline constexpr std::array<OptionKey, 8> kOptionKeys{{
    {"presses", "JTNS",
     QT_TRANSLATE_NOOP("options", "Začne stavem, do kterého obvod přivedou tyto stisky od stavu po spuštění "
                                  "(J = J=K, T = hodiny, N = nulování, S = nastavení).")},
    {"lang", "cs|sk|en", QT_TRANSLATE_NOOP("options", "Jazyk programu.")},
    {"zoom", "1..4", QT_TRANSLATE_NOOP("options", "Zvětšení kresby.")},
    {"palette", "colour-blind|contrast", QT_TRANSLATE_NOOP("options", "Barvy pro barvoslepé, nebo vysoký kontrast.")},
    {"digits", nullptr, QT_TRANSLATE_NOOP("options", "Úrovně výstupů hradel i číslicemi.")},
    {"demo", "N", QT_TRANSLATE_NOOP("options", "Otevře ukázku číslo N.")},
    {"exercise", "SEED", QT_TRANSLATE_NOOP("options", "Otevře procvičování s úlohami podle čísla SEED.")},
    {"worksheet", "SEED", QT_TRANSLATE_NOOP("options", "Od stavu po spuštění udělá stisky pracovního listu číslo SEED "
                                                       "a otevře časový průběh, pro kontrolu.")},
}};

// Sets option `key` to `value` ("1" for digits from the command line). Why
// the value is refused, translated, or empty when it is taken; an unknown
// key is refused too.
std::string setOption(StartOptions& options, std::string_view key, std::string_view value);

// One option as given, its key and value decoded.
struct OptionPart {
    std::string key;
    std::string value;
};

// How the options were given, which their notes name them by: "zoom=„2“"
// from a fragment, "--zoom=„2“" from the command line.
enum class OptionForm { Fragment, CommandLine };

// A part of the options that is not used, in one translated line: refused
// when it is wrong itself (an unknown key, a bad value, a control character,
// a malformed escape), else left out because another part overrides it.
struct OptionNote {
    std::string text;
    bool refused = false;
};

struct ReadOptions {
    StartOptions options;
    std::vector<OptionNote> notes;
};

// The one rule both front ends read their options by. Each part is taken
// or refused alone, wherever it stands. Of a key given twice the later
// value counts; of a demonstration, an exercise and a worksheet, which each
// open a lesson of their own, the one given last; presses are left out
// when a lesson is opened, since each sets the circuit itself. Whatever is
// left out has a note.
ReadOptions readOptions(const std::vector<OptionPart>& parts, OptionForm form);

// A fragment as the address has it, without its '#' and not yet decoded:
// split at each '&' first, then each part at its first '=', and the key and
// the value decoded alone ("%26" is a '&' inside a value). A part that does
// not decode to UTF-8 is left out with a note. A fragment longer than
// kMostFragmentBytes is refused whole, never cut.
inline constexpr std::size_t kMostFragmentBytes = 4096;
ReadOptions readFragment(std::string_view fragment);

// readFragment's options, with every note's text in `notes`.
StartOptions optionsFromFragment(std::string_view fragment, std::vector<std::string>& notes);

// The fragment that gives `options`, "#presses=JT&zoom=2", and the command
// line, "jk-klopny-obvod --presses JT --zoom 2"; each leaves out what is as
// at start-up, and the presses when a lesson is opened, which readOptions
// would leave out.
std::string fragmentOf(const StartOptions& options);
std::string commandLineOf(const StartOptions& options, std::string_view program);

// The fewest presses, by key, that lead from the start-up levels to
// `levels`; none when no presses lead there.
std::optional<std::string> pressesReaching(const CircuitLevels& levels);
