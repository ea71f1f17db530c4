// The drawing as SVG, for saving: each wire, dot and bar a rectangle, each
// other picture its pixels as runs of one colour, each label its text over
// its box. It scales without blur, and its texts stay text.
#pragma once

#include "colours.h"
#include "layout.h"
#include "overlays.h"

#include <array>
#include <string>
#include <vector>

struct SvgTexts {
    std::array<std::string, kLabels.size()> labels; // in kLabels order, UTF-8
    std::string fontFamily;                         // as CSS names it
    std::array<int, kLabels.size()> widths{};       // of the texts, where a box grows to fit one
    bool digits = false;  // each gate's output level as a digit beside it, over everything
    bool buttons = false; // the two inputs' buttons with their levels, at their places
};

// The labels' texts for `levels` (the readouts showing Q and Q̄), each as
// wide as `widths` says, in `fontFamily`, with the inputs' buttons.
SvgTexts circuitTexts(const CircuitLevels& levels, const std::array<int, kLabels.size()>& widths,
                      std::string fontFamily);

// The whole drawing in layout pixels, in `look`'s colours, its texts in
// `texts.fontFamily`.
std::string circuitSvg(const ShownFlags& shown, const LevelLook& look, const SvgTexts& texts);

// A picture that a front end reads once and then shows in any state by
// showing and hiding its parts, with no picture built or read again: the
// picture of a state is `open`, the parts that state shows, in order, and
// `close`.
struct SvgParts {
    std::string open;
    std::vector<std::string> parts;
    std::string close;

    // The picture of the state that shows `shown`, one flag a part.
    std::string joined(const std::vector<bool>& shown) const;
    // The same with every part in a group of its own, hidden where not
    // shown: a page shows another state by the groups' display alone.
    std::string grouped(const std::vector<bool>& shown) const;
};

// Flags as a text of 0s and 1s, for a page to compare with the last.
std::string flagsText(const std::vector<bool>& flags);

// The drawing in parts: for every state of the overlays, the parts
// circuitPartsShown(shown) picks make circuitSvg(shown, look,
// circuitTexts(TakeLevels(shown), widths, fontFamily)). Each overlay is a
// part, each readout and input caption a part for either level, and the
// rest between them a part that always shows.
SvgParts circuitParts(const LevelLook& look, const std::array<int, kLabels.size()>& widths,
                      const std::string& fontFamily);
std::vector<bool> circuitPartsShown(const ShownFlags& shown);

// A colour as CSS writes it: "#ff0000".
std::string cssColour(Rgb colour);
// A whole number in decimal, without a formatting library the page would carry.
std::string decimal(int value);

// `text` with the five characters XML reserves written as references.
std::string xmlEscaped(std::string_view text);
