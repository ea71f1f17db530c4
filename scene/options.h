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

// The options of a fragment, without its '#': parts joined by '&', each
// key=value. A part with an unknown key or a bad value is left out with a
// line in `notes` that says so; the rest still count.
StartOptions optionsFromFragment(std::string_view fragment, std::vector<std::string>& notes);

// The fragment that gives `options`, "#presses=JT&zoom=2", and the command
// line, "jk-klopny-obvod --presses JT --zoom 2"; each leaves out what is as
// at start-up.
std::string fragmentOf(const StartOptions& options);
std::string commandLineOf(const StartOptions& options, std::string_view program);

// The fewest presses, by key, that lead from the start-up levels to
// `levels`; none when no presses lead there.
std::optional<std::string> pressesReaching(const CircuitLevels& levels);
