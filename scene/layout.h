// Every drawing element of the diagram, in stacking order: what comes later
// is painted over what comes earlier. Nothing here moves at run time; only an
// element's shown flag and the two readout texts change. Plain C++, shared by
// the desktop window and the web page.
#pragma once

#include "translate.h"

#include <array>
#include <cstddef>
#include <string_view>

// Wires and dots come as low and high pictures, and the table gives each low piece a high
// counterpart further down at about the same place. All the low ones are shown at the start, so a
// high one decides what is seen: shown, it is painted over the low one; hidden, it leaves the low
// one in view. Image5 and Image19 share the box at 208, 128 and both start shown, so that wire
// reads high.
enum class Picture {
    Gate,
    Bubble,
    WireLowH,
    WireLowV,
    WireHighH,
    // Boxes of upright high wires are 9 pixels wide against 7 for the low ones, and each pair has
    // the same left edge, so the high wire's box spans the low one's width.
    WireHighV,
    DotLow,
    DotLowSquare,
    DotHigh,
    SourceLine,
    // The two upright bars at 336 each have a twin 11 pixels to the right, at 347, which starts
    // hidden: Image135 with Image140, Image134 with Image141.
    SwitchBar,
    // Its one element, Image131, has to stay after Label2 in the table: a label paints its whole
    // box, and painted later it would wipe out the bar.
    OverBar,
    Label, // a text label; its text and font are in kLabels
};

// Label is left out of the count, as it has no picture. Being the last enumerator it has the value
// 12 itself, so a new picture goes before it and raises this number by one.
inline constexpr std::size_t kPictureCount = 12;

// One row of the stacking order. An element's index in kElements is its identity elsewhere: the
// shown flags, the drawn boxes and the gate lookup are all indexed by it.
struct Element {
    std::string_view name;
    Picture picture;
    // Position in client pixels. The edges are tight: Label5 ends at 648 + 11 = 659 and Image133
    // at 416 + 33 = 449, exactly kDiagramSize, and geometry.h does not compile if an element
    // reaches beyond that.
    int left;
    int top;
    // The box, not the picture's own size. A box smaller than the picture cuts it; a larger one
    // draws nothing more but still takes clicks over its whole area.
    int width;
    int height;
    // Together the flags draw one state of the circuit: the J=K wire high (Image45 shown), T low
    // (Image49 hidden), Q low (Image90 hidden) and its complement high (Image91 shown), which
    // agrees with the texts "0" and "1" of Label5 and Label6. Changing the level of one wire here
    // means changing every piece of it, and whatever it drives.
    bool shownAtStart;
};

// Has to match the number of rows below. A row too many does not compile, and a row too few is
// caught by everyElementIsFilledIn. Inserting a row shifts the index of all that follow, so code
// refers to elements by name and lets the compiler find the index.
inline constexpr std::size_t kElementCount = 151;

// clang-format off
inline constexpr std::array<Element, kElementCount> kElements{{
//   name        picture               left top width height shown
    {"Image1",   Picture::Bubble,        320, 134,   9,   9, true},
    {"Image2",   Picture::Gate,          288, 117,  33,  41, true},
    {"Image3",   Picture::Gate,          288, 246,  33,  41, true},
    {"Image4",   Picture::Bubble,        320, 262,   9,   9, true},
    {"Image5",   Picture::WireLowH,      208, 128,  81,   9, true},
    {"Image6",   Picture::WireLowH,      256, 144,  33,   9, true},
    {"Image8",   Picture::WireLowH,      272, 256,  17,   9, true},
    {"Image9",   Picture::WireLowH,      208, 272,  81,   9, true},
    {"Image7",   Picture::WireLowH,      256, 208,  97,   9, true},
    {"Image12",  Picture::WireLowH,      272, 184,  81,   9, true},
    {"Image13",  Picture::WireLowV,      256, 144,   7,  65, true},
    {"Image14",  Picture::WireLowV,      272, 184,   7,  73, true},
    {"Image15",  Picture::WireLowV,      352,  72,   7, 114, true},
    {"Image19",  Picture::WireHighH,     208, 128,  81,   9, true},
    {"Image21",  Picture::WireHighH,     256, 144,  33,   9, true},
    {"Image22",  Picture::WireHighH,     256, 208,  97,   9, true},
    {"Image23",  Picture::WireHighH,     272, 184,  81,   9, false},
    {"Image24",  Picture::WireHighH,     272, 256,  17,   9, false},
    {"Image25",  Picture::WireHighH,     208, 272,  81,   9, true},
    {"Image20",  Picture::WireHighV,     352,  72,   9, 113, false},
    {"Image28",  Picture::WireHighV,     272, 184,   9,  73, false},
    {"Image29",  Picture::WireHighV,     256, 144,   9,  65, true},
    {"Label3",   Picture::Label,          48, 104,  34,  20, true},
    {"Image34",  Picture::Gate,          171, 253,  33,  41, true},
    {"Image35",  Picture::Gate,          171, 109,  33,  41, true},
    {"Image36",  Picture::Bubble,        203, 126,   9,   9, true},
    {"Image37",  Picture::Bubble,        203, 270,   9,   9, true},
    {"Image38",  Picture::WireLowH,       64, 272, 107,   9, true},
    {"Image39",  Picture::WireLowH,      160, 264,  11,   9, true},
    {"Image40",  Picture::WireLowH,      128, 200,  97,   9, true},
    {"Image41",  Picture::WireLowH,      160, 136,  11,   9, true},
    {"Image42",  Picture::WireLowH,       48, 128, 123,   9, true},
    {"Image43",  Picture::WireLowV,      160, 136,   7, 129, true},
    {"Image44",  Picture::DotLow,        158, 198,  17,   9, true},
    {"Label11",  Picture::Label,         128, 176,  12,  20, true},
    {"Image45",  Picture::WireHighH,      48, 128, 123,   9, true},
    {"Image46",  Picture::WireHighH,     160, 264,  11,   9, false},
    {"Image47",  Picture::WireHighH,     160, 136,  11,   9, false},
    {"Image48",  Picture::WireHighH,      64, 272, 107,   9, true},
    {"Image49",  Picture::WireHighH,     128, 200,  97,   9, false},
    {"Image50",  Picture::WireHighV,     160, 136,   9, 129, false},
    {"Image51",  Picture::DotHigh,       159, 199,   9,  18, false},
    {"Image55",  Picture::WireLowV,       64, 128,   7, 145, true},
    {"Image64",  Picture::WireHighV,      64, 128,   9, 145, true},
    {"Image67",  Picture::Bubble,        552, 152,   9,   9, true},
    {"Image68",  Picture::Gate,          519, 133,  33,  41, true},
    {"Image69",  Picture::Gate,          519, 230,  33,  41, true},
    {"Image70",  Picture::Bubble,        552, 248,   9,   9, true},
    {"Image71",  Picture::WireLowH,      438, 144,  81,   9, true},
    {"Image72",  Picture::WireLowH,      480, 160,  41,   9, true},
    {"Image73",  Picture::WireLowH,      504, 240,  17,   9, true},
    {"Image74",  Picture::WireLowH,      438, 256,  81,   9, true},
    {"Image75",  Picture::WireLowH,      557, 153,  81,   9, true},
    {"Image76",  Picture::WireLowH,      557, 249,  81,   9, true},
    {"Image77",  Picture::WireLowH,      480, 216,  97,   9, true},
    {"Image78",  Picture::WireLowH,      504, 200,  73,   9, true},
    {"Image79",  Picture::WireLowV,      480,  96,   7, 121, true},
    {"Image80",  Picture::WireLowV,      504, 200,   7, 169, true},
    {"Image81",  Picture::WireLowV,      576, 153,   7,  49, true},
    {"Image82",  Picture::WireLowV,      576, 216,   7,  33, true},
    {"Image83",  Picture::DotLow,        575, 247,  17,   9, true},
    {"Image84",  Picture::WireHighH,     438, 144,  81,   9, true},
    {"Image85",  Picture::WireHighH,     480, 160,  41,   9, true},
    {"Image86",  Picture::WireHighH,     480, 216,  97,   9, true},
    {"Image87",  Picture::WireHighH,     504, 200,  73,   9, false},
    {"Image88",  Picture::WireHighH,     504, 240,  17,   9, false},
    {"Image89",  Picture::WireHighH,     438, 256,  81,   9, false},
    {"Image90",  Picture::WireHighH,     556, 153,  81,   9, false},
    {"Image91",  Picture::WireHighH,     556, 249,  81,   9, true},
    {"Image92",  Picture::WireHighV,     576, 152,   9,  49, false},
    {"Image93",  Picture::WireHighV,     504, 200,   9, 169, false},
    {"Image94",  Picture::WireHighV,     480,  96,   9, 121, true},
    {"Image95",  Picture::WireHighV,     576, 216,   9,  33, true},
    {"Image96",  Picture::DotHigh,       575, 248,  10,  18, true},
    {"Image97",  Picture::DotLow,        575, 151,  17,   9, true},
    {"Image98",  Picture::DotHigh,       575, 152,  10,  18, false},
    {"Image99",  Picture::Gate,          401, 237,  33,  41, true},
    {"Image100", Picture::Gate,          401, 125,  33,  41, true},
    {"Image101", Picture::Bubble,        434, 142,   9,   9, true},
    {"Image102", Picture::Bubble,        434, 254,   9,   9, true},
    {"Image103", Picture::WireLowH,      324, 264,  77,   9, true},
    {"Image104", Picture::WireLowH,      392, 248,  11,   9, true},
    {"Image105", Picture::WireLowH,      376, 200,  17,   9, true},
    {"Image106", Picture::WireLowH,      392, 152,  11,   9, true},
    {"Image107", Picture::WireLowH,      325, 136,  76,   9, true},
    {"Image108", Picture::WireLowV,      392, 152,   7,  97, true},
    {"Image109", Picture::DotLow,        390, 198,  17,   9, true},
    {"Image110", Picture::WireHighH,     325, 136,  76,   9, false},
    {"Image111", Picture::WireHighH,     392, 248,  11,   9, true},
    {"Image112", Picture::WireHighH,     392, 152,  11,   9, true},
    {"Image113", Picture::WireHighH,     324, 264,  77,   9, true},
    {"Image114", Picture::WireHighH,     376, 200,  17,   9, true},
    {"Image11",  Picture::WireLowV,      352, 208,   7, 193, true},
    {"Image16",  Picture::WireHighV,     352, 208,   9, 193, true},
    {"Image10",  Picture::WireHighV,     392, 152,   9,  97, true},
    {"Image17",  Picture::Gate,          240, 310,  33,  41, true},
    {"Image18",  Picture::Bubble,        272, 326,   9,   9, true},
    {"Image26",  Picture::WireLowV,      224, 200,   7, 137, true},
    {"Image27",  Picture::WireHighV,     224, 200,   9, 137, false},
    {"Image30",  Picture::WireLowH,      276, 328, 101,   9, true},
    {"Image31",  Picture::WireLowH,      224, 320,  16,   9, true},
    {"Image32",  Picture::WireLowH,      224, 336,  16,   9, true},
    {"Image33",  Picture::WireLowH,      152, 368, 353,   9, true},
    {"Image52",  Picture::WireLowV,      376, 200,   7, 129, true},
    {"Image53",  Picture::WireLowV,      152, 280,   7,  89, true},
    {"Image54",  Picture::WireHighV,     376, 200,   9, 129, true},
    {"Image56",  Picture::WireHighH,     278, 328,  99,   9, true},
    {"Image57",  Picture::WireLowV,      152,  96,   7,  25, true},
    {"Image58",  Picture::WireLowH,      152, 280,  19,   9, true},
    {"Image59",  Picture::WireLowH,      152, 120,  19,   9, true},
    {"Image60",  Picture::WireLowH,      152,  96, 329,   9, true},
    {"Image61",  Picture::WireHighH,     224, 320,  17,   9, false},
    {"Image62",  Picture::WireHighH,     224, 336,  17,   9, false},
    {"Image63",  Picture::WireHighH,     152, 280,  19,   9, false},
    {"Image65",  Picture::WireHighH,     152, 120,  19,   9, true},
    {"Image115", Picture::WireHighH,     152, 368, 353,   9, false},
    {"Image116", Picture::WireHighH,     152,  96, 329,   9, true},
    {"Image117", Picture::WireHighV,     152, 280,   9,  89, false},
    {"Image118", Picture::WireHighV,     152,  96,   9,  25, true},
    {"Image119", Picture::DotLow,        479, 159,  17,   9, true},
    {"Image122", Picture::DotLow,        223, 319,  17,   9, true},
    {"Image123", Picture::DotLow,        351, 263,  17,   9, true},
    {"Image124", Picture::DotLow,        351, 135,  17,   9, true},
    {"Image120", Picture::DotHigh,       351, 135,  10,  18, false},
    {"Image125", Picture::DotHigh,       351, 263,  10,  18, true},
    {"Image126", Picture::DotHigh,       479, 159,  10,  18, true},
    {"Image128", Picture::DotHigh,       223, 319,  10,  18, false},
    {"Image129", Picture::DotLow,         63, 127,  17,   9, true},
    {"Image66",  Picture::DotHigh,        63, 127,  10,  18, true},
    {"Label1",   Picture::Label,         624, 128,  15,  20, true},
    {"Label2",   Picture::Label,         624, 224,  15,  20, true},
    {"Label5",   Picture::Label,         648, 144,  11,  20, true},
    {"Label6",   Picture::Label,         648, 240,  11,  20, true},
    {"Image130", Picture::DotHigh,       391, 199,  10,  18, true},
    {"Image131", Picture::OverBar,       624, 224,  16,  17, true},
    {"Label8",   Picture::Label,         320,  32,  31,  16, true},
    {"Image132", Picture::SourceLine,    352,  24,   9,  33, true},
    {"Image133", Picture::SourceLine,    352, 416,   9,  33, true},
    {"Label7",   Picture::Label,         320, 424,  31,  16, true},
    {"Image134", Picture::SwitchBar,     336, 400,   9,  21, true},
    {"Image135", Picture::SwitchBar,     336,  56,   9,  21, true},
    {"Image136", Picture::SwitchBar,     351,  56,   9,   4, true},
    {"Image137", Picture::SwitchBar,     351,  72,   9,   4, true},
    {"Image138", Picture::SwitchBar,     351, 416,   9,   4, true},
    {"Image139", Picture::SwitchBar,     351, 400,   9,   4, true},
    {"Label9",   Picture::Label,         360,  32,  59,  16, true},
    {"Label10",  Picture::Label,         360, 424,  68,  16, true},
    {"Image121", Picture::DotLowSquare,  503, 239,  17,  17, true},
    {"Image127", Picture::DotHigh,       503, 239,  18,  17, false},
    {"Image140", Picture::SwitchBar,     347,  56,   9,  21, false},
    {"Image141", Picture::SwitchBar,     347, 400,   9,  21, false},
}};
// clang-format on

// Index of the element called `name` in kElements, or kElementCount if none is.
constexpr std::size_t elementIndex(std::string_view name)
{
    // An exact, case-sensitive match from the front. The number in a name is not its index, since
    // the rows follow the stacking order: "Image8" gives 6 and "Image7" gives 8.
    for (std::size_t i = 0; i < kElements.size(); ++i)
        if (kElements[i].name == name)
            return i;
    // One past the last valid index, so a caller has to compare before using the result as a
    // subscript.
    return kElementCount;
}

// Not constexpr, and never defined: reaching it at compile time is an error.
void noElementOfThatName();

// For names fixed in the code: a misspelt name does not compile.
consteval std::size_t element(std::string_view name)
{
    const std::size_t index = elementIndex(name);
    // For a name that is found the branch is not taken, and the call is a plain constant. For any
    // other the evaluation would need a function that is not constexpr, which ends the compilation
    // at the place of the call.
    if (index == kElementCount)
        noElementOfThatName();
    // Below kElementCount whenever the call compiles, so callers need no test of their own, unlike
    // with elementIndex.
    return index;
}

// What a label writes, joined by name to the Element that says where. A position in kLabels is
// called a slot; it is not an element index, and kLabelElements leads from one to the other.
struct LabelText {
    // The key for lookups. The text could not serve as one: "Q" and "log0" each appear twice.
    std::string_view name;
    // Has to be a whole string literal: labels.cpp passes only data() to the translator, without
    // the length, so the end is marked by the literal's closing zero byte alone.
    std::string_view text; // UTF-8; the words are translated where they are shown
    // The baseline is derived from this, rounded up: 16 gives (14480 + 999) / 1000 = 15 pixels
    // below the top, and 13 gives (11765 + 999) / 1000 = 12.
    int pixelSize;         // character height
    bool black;            // the readouts are black; the rest use the window's text colour
};

// The order here defines the slots. The "0" and "1" of the readouts are only the start-up texts;
// labelText with levels replaces them by what the circuit shows. QT_TRANSLATE_NOOP merely marks a
// literal for Qt's text extraction and leaves it unchanged, so it can stand in a constant table.
inline constexpr std::array<LabelText, 10> kLabels{{
    {"Label3",  "J=K",       16, false},
    {"Label11", "T",         16, false},
    {"Label1",  "Q",         16, false},
    {"Label2",  "Q",         16, false}, // the bar over it is the picture Image131
    {"Label5",  "0",         16, true},  // readout of Q
    {"Label6",  "1",         16, true},  // readout of QBar
    {"Label8",  "log0",      13, false},
    {"Label7",  "log0",      13, false},
    {"Label9",  QT_TRANSLATE_NOOP("drawing", "nulování"),  13, false},
    {"Label10", QT_TRANSLATE_NOOP("drawing", "nastavení"), 13, false},
}};

// What the tables promise, checked where they are compiled.
namespace layout_checks {

// elementIndex stops at the first match, so a second row of the same name could not be reached by
// name.
constexpr bool namesAreUnique()
{
    // Starting j after i compares each pair once and no row with itself: 151 * 150 / 2 = 11325
    // comparisons, all made by the compiler.
    for (std::size_t i = 0; i < kElements.size(); ++i)
        for (std::size_t j = i + 1; j < kElements.size(); ++j)
            if (kElements[i].name == kElements[j].name)
                return false;
    return true;
}

// A row left out of a table of fixed size leaves an empty one at its end.
constexpr bool everyElementIsFilledIn()
{
    // A missing row is value-initialized, with an empty name and zero sizes. Its picture would be
    // Picture::Gate, the enumerator with value 0, so the picture alone could not give it away.
    for (const Element& e : kElements)
        if (e.name.empty() || e.width <= 0 || e.height <= 0)
            return false;
    return true;
}

// Counts rows whether they start shown or hidden, because it looks at the picture only.
constexpr std::size_t countOf(Picture picture)
{
    std::size_t count = 0;
    for (const Element& e : kElements)
        count += e.picture == picture ? 1 : 0;
    return count;
}

// The two tables may list the labels in different orders, as the match is by name. Finding the
// name is not enough: the row found has to be a label too, or a text would be given the box of a
// wire or a gate.
constexpr bool everyLabelIsALabelElement()
{
    for (const LabelText& label : kLabels) {
        const std::size_t index = elementIndex(label.name);
        // The index is tested first, and || then skips the subscript, which for an unknown name
        // would read past the end of kElements.
        if (index == kElementCount || kElements[index].picture != Picture::Label)
            return false;
    }
    return true;
}

} // namespace layout_checks

static_assert(layout_checks::everyElementIsFilledIn(), "every row of the element table is filled in");
static_assert(layout_checks::namesAreUnique(), "every element has its own name");
// The table kGates in gates.h has nine rows as well, and its own checks require a row for each
// gate picture, so a tenth gate has to be added in both places.
static_assert(layout_checks::countOf(Picture::Gate) == 9, "nine gates");
// Ten on either side. A new label therefore needs an Element row, a LabelText row and both array
// sizes raised.
static_assert(layout_checks::countOf(Picture::Label) == kLabels.size(), "a text for every label element");
// Also what keeps kLabelElements within range: a name not found would put kElementCount there, and
// labelBox would read past the end of kDrawnBoxes.
static_assert(layout_checks::everyLabelIsALabelElement(), "every label text names a label element");

// The element of each label, in the order of kLabels.
inline constexpr std::array<std::size_t, kLabels.size()> kLabelElements = [] {
    std::array<std::size_t, kLabels.size()> elements{};
    // Resolves each slot once, at compile time, so drawing a label needs no search by name. Slot
    // 0, Label3, gets 22, as 22 rows precede it in kElements; slot 1, Label11, gets 34.
    for (std::size_t i = 0; i < kLabels.size(); ++i)
        elements[i] = elementIndex(kLabels[i].name);
    return elements;
}();
