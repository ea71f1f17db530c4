// Every drawing element of the diagram, in stacking order: what comes later
// is painted over what comes earlier. Nothing here moves at run time; only an
// element's shown flag and the two readout texts change.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// What an element is drawn with. The order of the enumerators matters: Gate to OverBar have the
// values 0 to 11 and Label has 12, so a new picture goes before Label. The Low and High kinds come
// in pairs on almost the same spot. In kElements each High element stands after its Low partner,
// so when shown it is painted on top, and the Low one need not be hidden for that.
enum class Picture {
    // Each gate has a box of 33 by 41 and a Click value of its own.
    Gate,
    // A box of 9 by 9 at a gate's right edge. The two may share a pixel column: Image2 covers x
    // from 288 to 320, and Image1 starts at 320.
    Bubble,
    // Horizontal wires have boxes 9 high in both levels, so a High one lies on the same rows as
    // its Low partner.
    WireLowH,
    // Vertical Low boxes are 7 wide and High ones 9, from the same left edge. Image13 covers x
    // from 256 to 262 and Image29, its partner, from 256 to 264.
    WireLowV,
    // The High element decides the level seen at the start, since Low wires and dots all start
    // shown. Image19 is shown and lies over Image5, while Image23 is hidden and leaves Image12 in
    // sight.
    WireHighH,
    WireHighV,
    // The box is 17 by 9, unlike its DotHigh partner's, which is narrower and taller and may sit a
    // pixel further right or down. Image44 is at 158, 198 and Image51 at 159, 199, so a partner's
    // position cannot simply be copied.
    DotLow,
    // Used only by Image121, with a box of 17 by 17. Its partner Image127 is a DotHigh with a box
    // of 18 by 17.
    DotLowSquare,
    DotHigh,
    // Used by Image132 near the top and Image133 near the bottom, both at x = 352 and both shown
    // at the start.
    SourceLine,
    // Serves two shapes of box, bars of 9 by 21 and short pieces of 9 by 4. The bars stand in
    // pairs, one at x = 336 that starts shown and one at x = 347 that starts hidden: Image135 with
    // Image140, and Image134 with Image141.
    SwitchBar,
    // Used only by Image131, which has the left and top of Label2 and stands after it, so the bar
    // is painted over the letter.
    OverBar,
    Label, // a text label; its text and font are in kLabels
};

// Leaves out Label, whose value is this very number. It is written by hand, so a new kind of
// picture has to raise it too.
inline constexpr std::size_t kPictureCount = 12;

// The nine gates are the only elements that answer a click.
enum class Click { None, Image2, Image3, Image17, Image34, Image35, Image68, Image69, Image99, Image100 };

// One row of kElements. The rows are written by position, so a field added in the middle means
// changing every row, and the compiler cannot tell when two of the four int fields are swapped.
struct Element {
    // The key elementIndex() searches by, so it has to be unique; of two equal names only the
    // first would be found.
    std::string_view name;
    Picture picture;
    // The box starts at this pixel and ends at left + width - 1, for Image2 at 288 + 33 - 1 = 320.
    int left;
    int top;
    // The size also decides clicks, because elementAt() tests the whole box. Image4 begins in the
    // last column of Image3 and stands after it, so the point 320, 265 belongs to Image4 and not
    // to the gate.
    int width;
    int height;
    // The flags together describe one starting state, which the readouts in kLabels must match.
    // Image90 is hidden, so the wire towards Label5 starts low, as its "0" says; Image91 is shown,
    // so the one towards Label6 starts high, as its "1" says.
    bool shownAtStart;
    // Click::None does not let a point through to what lies below: elementAt() returns the last
    // shown box whatever its click.
    Click click;
};

// Has to equal the number of rows in kElements. A row too many does not compile, but a row too few
// does: the array would then end in an element with an empty name, Picture::Gate, a box of no size
// and the shown flag off.
inline constexpr std::size_t kElementCount = 151;

// clang-format off
inline constexpr std::array<Element, kElementCount> kElements{{
//   name        picture               left top width height shown  click
    {"Image1",   Picture::Bubble,        320, 134,   9,   9, true,  Click::None},
    {"Image2",   Picture::Gate,          288, 117,  33,  41, true,  Click::Image2},
    {"Image3",   Picture::Gate,          288, 246,  33,  41, true,  Click::Image3},
    {"Image4",   Picture::Bubble,        320, 262,   9,   9, true,  Click::None},
    {"Image5",   Picture::WireLowH,      208, 128,  81,   9, true,  Click::None},
    {"Image6",   Picture::WireLowH,      256, 144,  33,   9, true,  Click::None},
    {"Image8",   Picture::WireLowH,      272, 256,  17,   9, true,  Click::None},
    {"Image9",   Picture::WireLowH,      208, 272,  81,   9, true,  Click::None},
    {"Image7",   Picture::WireLowH,      256, 208,  97,   9, true,  Click::None},
    {"Image12",  Picture::WireLowH,      272, 184,  81,   9, true,  Click::None},
    {"Image13",  Picture::WireLowV,      256, 144,   7,  65, true,  Click::None},
    {"Image14",  Picture::WireLowV,      272, 184,   7,  73, true,  Click::None},
    {"Image15",  Picture::WireLowV,      352,  72,   7, 114, true,  Click::None},
    {"Image19",  Picture::WireHighH,     208, 128,  81,   9, true,  Click::None},
    {"Image21",  Picture::WireHighH,     256, 144,  33,   9, true,  Click::None},
    {"Image22",  Picture::WireHighH,     256, 208,  97,   9, true,  Click::None},
    {"Image23",  Picture::WireHighH,     272, 184,  81,   9, false, Click::None},
    {"Image24",  Picture::WireHighH,     272, 256,  17,   9, false, Click::None},
    {"Image25",  Picture::WireHighH,     208, 272,  81,   9, true,  Click::None},
    {"Image20",  Picture::WireHighV,     352,  72,   9, 113, false, Click::None},
    {"Image28",  Picture::WireHighV,     272, 184,   9,  73, false, Click::None},
    {"Image29",  Picture::WireHighV,     256, 144,   9,  65, true,  Click::None},
    {"Label3",   Picture::Label,          48, 104,  34,  20, true,  Click::None},
    {"Image34",  Picture::Gate,          171, 253,  33,  41, true,  Click::Image34},
    {"Image35",  Picture::Gate,          171, 109,  33,  41, true,  Click::Image35},
    {"Image36",  Picture::Bubble,        203, 126,   9,   9, true,  Click::None},
    {"Image37",  Picture::Bubble,        203, 270,   9,   9, true,  Click::None},
    {"Image38",  Picture::WireLowH,       64, 272, 107,   9, true,  Click::None},
    {"Image39",  Picture::WireLowH,      160, 264,  11,   9, true,  Click::None},
    {"Image40",  Picture::WireLowH,      128, 200,  97,   9, true,  Click::None},
    {"Image41",  Picture::WireLowH,      160, 136,  11,   9, true,  Click::None},
    {"Image42",  Picture::WireLowH,       48, 128, 123,   9, true,  Click::None},
    {"Image43",  Picture::WireLowV,      160, 136,   7, 129, true,  Click::None},
    {"Image44",  Picture::DotLow,        158, 198,  17,   9, true,  Click::None},
    {"Label11",  Picture::Label,         128, 176,  12,  20, true,  Click::None},
    {"Image45",  Picture::WireHighH,      48, 128, 123,   9, true,  Click::None},
    {"Image46",  Picture::WireHighH,     160, 264,  11,   9, false, Click::None},
    {"Image47",  Picture::WireHighH,     160, 136,  11,   9, false, Click::None},
    {"Image48",  Picture::WireHighH,      64, 272, 107,   9, true,  Click::None},
    {"Image49",  Picture::WireHighH,     128, 200,  97,   9, false, Click::None},
    {"Image50",  Picture::WireHighV,     160, 136,   9, 129, false, Click::None},
    {"Image51",  Picture::DotHigh,       159, 199,   9,  18, false, Click::None},
    {"Image55",  Picture::WireLowV,       64, 128,   7, 145, true,  Click::None},
    {"Image64",  Picture::WireHighV,      64, 128,   9, 145, true,  Click::None},
    {"Image67",  Picture::Bubble,        552, 152,   9,   9, true,  Click::None},
    {"Image68",  Picture::Gate,          519, 133,  33,  41, true,  Click::Image68},
    {"Image69",  Picture::Gate,          519, 230,  33,  41, true,  Click::Image69},
    {"Image70",  Picture::Bubble,        552, 248,   9,   9, true,  Click::None},
    {"Image71",  Picture::WireLowH,      438, 144,  81,   9, true,  Click::None},
    {"Image72",  Picture::WireLowH,      480, 160,  41,   9, true,  Click::None},
    {"Image73",  Picture::WireLowH,      504, 240,  17,   9, true,  Click::None},
    {"Image74",  Picture::WireLowH,      438, 256,  81,   9, true,  Click::None},
    {"Image75",  Picture::WireLowH,      557, 153,  81,   9, true,  Click::None},
    {"Image76",  Picture::WireLowH,      557, 249,  81,   9, true,  Click::None},
    {"Image77",  Picture::WireLowH,      480, 216,  97,   9, true,  Click::None},
    {"Image78",  Picture::WireLowH,      504, 200,  73,   9, true,  Click::None},
    {"Image79",  Picture::WireLowV,      480,  96,   7, 121, true,  Click::None},
    {"Image80",  Picture::WireLowV,      504, 200,   7, 169, true,  Click::None},
    {"Image81",  Picture::WireLowV,      576, 153,   7,  49, true,  Click::None},
    {"Image82",  Picture::WireLowV,      576, 216,   7,  33, true,  Click::None},
    {"Image83",  Picture::DotLow,        575, 247,  17,   9, true,  Click::None},
    {"Image84",  Picture::WireHighH,     438, 144,  81,   9, true,  Click::None},
    {"Image85",  Picture::WireHighH,     480, 160,  41,   9, true,  Click::None},
    {"Image86",  Picture::WireHighH,     480, 216,  97,   9, true,  Click::None},
    {"Image87",  Picture::WireHighH,     504, 200,  73,   9, false, Click::None},
    {"Image88",  Picture::WireHighH,     504, 240,  17,   9, false, Click::None},
    {"Image89",  Picture::WireHighH,     438, 256,  81,   9, false, Click::None},
    {"Image90",  Picture::WireHighH,     556, 153,  81,   9, false, Click::None},
    {"Image91",  Picture::WireHighH,     556, 249,  81,   9, true,  Click::None},
    {"Image92",  Picture::WireHighV,     576, 152,   9,  49, false, Click::None},
    {"Image93",  Picture::WireHighV,     504, 200,   9, 169, false, Click::None},
    {"Image94",  Picture::WireHighV,     480,  96,   9, 121, true,  Click::None},
    {"Image95",  Picture::WireHighV,     576, 216,   9,  33, true,  Click::None},
    {"Image96",  Picture::DotHigh,       575, 248,  10,  18, true,  Click::None},
    {"Image97",  Picture::DotLow,        575, 151,  17,   9, true,  Click::None},
    {"Image98",  Picture::DotHigh,       575, 152,  10,  18, false, Click::None},
    {"Image99",  Picture::Gate,          401, 237,  33,  41, true,  Click::Image99},
    {"Image100", Picture::Gate,          401, 125,  33,  41, true,  Click::Image100},
    {"Image101", Picture::Bubble,        434, 142,   9,   9, true,  Click::None},
    {"Image102", Picture::Bubble,        434, 254,   9,   9, true,  Click::None},
    {"Image103", Picture::WireLowH,      324, 264,  77,   9, true,  Click::None},
    {"Image104", Picture::WireLowH,      392, 248,  11,   9, true,  Click::None},
    {"Image105", Picture::WireLowH,      376, 200,  17,   9, true,  Click::None},
    {"Image106", Picture::WireLowH,      392, 152,  11,   9, true,  Click::None},
    {"Image107", Picture::WireLowH,      325, 136,  76,   9, true,  Click::None},
    {"Image108", Picture::WireLowV,      392, 152,   7,  97, true,  Click::None},
    {"Image109", Picture::DotLow,        390, 198,  17,   9, true,  Click::None},
    {"Image110", Picture::WireHighH,     325, 136,  76,   9, false, Click::None},
    {"Image111", Picture::WireHighH,     392, 248,  11,   9, true,  Click::None},
    {"Image112", Picture::WireHighH,     392, 152,  11,   9, true,  Click::None},
    {"Image113", Picture::WireHighH,     324, 264,  77,   9, true,  Click::None},
    {"Image114", Picture::WireHighH,     376, 200,  17,   9, true,  Click::None},
    {"Image11",  Picture::WireLowV,      352, 208,   7, 193, true,  Click::None},
    {"Image16",  Picture::WireHighV,     352, 208,   9, 193, true,  Click::None},
    {"Image10",  Picture::WireHighV,     392, 152,   9,  97, true,  Click::None},
    {"Image17",  Picture::Gate,          240, 310,  33,  41, true,  Click::Image17},
    {"Image18",  Picture::Bubble,        272, 326,   9,   9, true,  Click::None},
    {"Image26",  Picture::WireLowV,      224, 200,   7, 137, true,  Click::None},
    {"Image27",  Picture::WireHighV,     224, 200,   9, 137, false, Click::None},
    {"Image30",  Picture::WireLowH,      276, 328, 101,   9, true,  Click::None},
    {"Image31",  Picture::WireLowH,      224, 320,  16,   9, true,  Click::None},
    {"Image32",  Picture::WireLowH,      224, 336,  16,   9, true,  Click::None},
    {"Image33",  Picture::WireLowH,      152, 368, 353,   9, true,  Click::None},
    {"Image52",  Picture::WireLowV,      376, 200,   7, 129, true,  Click::None},
    {"Image53",  Picture::WireLowV,      152, 280,   7,  89, true,  Click::None},
    {"Image54",  Picture::WireHighV,     376, 200,   9, 129, true,  Click::None},
    {"Image56",  Picture::WireHighH,     278, 328,  99,   9, true,  Click::None},
    {"Image57",  Picture::WireLowV,      152,  96,   7,  25, true,  Click::None},
    {"Image58",  Picture::WireLowH,      152, 280,  19,   9, true,  Click::None},
    {"Image59",  Picture::WireLowH,      152, 120,  19,   9, true,  Click::None},
    {"Image60",  Picture::WireLowH,      152,  96, 329,   9, true,  Click::None},
    {"Image61",  Picture::WireHighH,     224, 320,  17,   9, false, Click::None},
    {"Image62",  Picture::WireHighH,     224, 336,  17,   9, false, Click::None},
    {"Image63",  Picture::WireHighH,     152, 280,  19,   9, false, Click::None},
    {"Image65",  Picture::WireHighH,     152, 120,  19,   9, true,  Click::None},
    {"Image115", Picture::WireHighH,     152, 368, 353,   9, false, Click::None},
    {"Image116", Picture::WireHighH,     152,  96, 329,   9, true,  Click::None},
    {"Image117", Picture::WireHighV,     152, 280,   9,  89, false, Click::None},
    {"Image118", Picture::WireHighV,     152,  96,   9,  25, true,  Click::None},
    {"Image119", Picture::DotLow,        479, 159,  17,   9, true,  Click::None},
    {"Image122", Picture::DotLow,        223, 319,  17,   9, true,  Click::None},
    {"Image123", Picture::DotLow,        351, 263,  17,   9, true,  Click::None},
    {"Image124", Picture::DotLow,        351, 135,  17,   9, true,  Click::None},
    {"Image120", Picture::DotHigh,       351, 135,  10,  18, false, Click::None},
    {"Image125", Picture::DotHigh,       351, 263,  10,  18, true,  Click::None},
    {"Image126", Picture::DotHigh,       479, 159,  10,  18, true,  Click::None},
    {"Image128", Picture::DotHigh,       223, 319,  10,  18, false, Click::None},
    {"Image129", Picture::DotLow,         63, 127,  17,   9, true,  Click::None},
    {"Image66",  Picture::DotHigh,        63, 127,  10,  18, true,  Click::None},
    {"Label1",   Picture::Label,         624, 128,  15,  20, true,  Click::None},
    {"Label2",   Picture::Label,         624, 224,  15,  20, true,  Click::None},
    {"Label5",   Picture::Label,         648, 144,  11,  20, true,  Click::None},
    {"Label6",   Picture::Label,         648, 240,  11,  20, true,  Click::None},
    {"Image130", Picture::DotHigh,       391, 199,  10,  18, true,  Click::None},
    {"Image131", Picture::OverBar,       624, 224,  16,  17, true,  Click::None},
    {"Label8",   Picture::Label,         320,  32,  31,  16, true,  Click::None},
    {"Image132", Picture::SourceLine,    352,  24,   9,  33, true,  Click::None},
    {"Image133", Picture::SourceLine,    352, 416,   9,  33, true,  Click::None},
    {"Label7",   Picture::Label,         320, 424,  31,  16, true,  Click::None},
    {"Image134", Picture::SwitchBar,     336, 400,   9,  21, true,  Click::None},
    {"Image135", Picture::SwitchBar,     336,  56,   9,  21, true,  Click::None},
    {"Image136", Picture::SwitchBar,     351,  56,   9,   4, true,  Click::None},
    {"Image137", Picture::SwitchBar,     351,  72,   9,   4, true,  Click::None},
    {"Image138", Picture::SwitchBar,     351, 416,   9,   4, true,  Click::None},
    {"Image139", Picture::SwitchBar,     351, 400,   9,   4, true,  Click::None},
    {"Label9",   Picture::Label,         360,  32,  59,  16, true,  Click::None},
    {"Label10",  Picture::Label,         360, 424,  68,  16, true,  Click::None},
    {"Image121", Picture::DotLowSquare,  503, 239,  17,  17, true,  Click::None},
    {"Image127", Picture::DotHigh,       503, 239,  18,  17, false, Click::None},
    {"Image140", Picture::SwitchBar,     347,  56,   9,  21, false, Click::None},
    {"Image141", Picture::SwitchBar,     347, 400,   9,  21, false, Click::None},
}};
// clang-format on

// Index of the element called `name` in kElements, or kElementCount if none is.
constexpr std::size_t elementIndex(std::string_view name)
{
    // The numbers in the names are no guide to the index, which follows the stacking order: Image8
    // has index 6 and Image7 has index 8. That is why the table is searched and the number is not
    // computed.
    for (std::size_t i = 0; i < kElements.size(); ++i)
        if (kElements[i].name == name)
            return i;
    // One past the last valid index, so the caller must compare before using it on the array.
    return kElementCount;
}

// For names fixed in the code: a misspelt name does not compile.
consteval std::size_t element(std::string_view name)
{
    const std::size_t index = elementIndex(name);
    // The function runs only in the compiler, where reaching a throw is an error. The check
    // therefore costs nothing at run time, and the index returned is always a valid one.
    if (index == kElementCount)
        throw "no element of that name";
    return index;
}

// Text and font of one Label element; its box and its place in the stack are in kElements under
// the same name.
struct LabelText {
    // Must be spelt as in kElements, since the name is what ties the two tables together.
    std::string_view name;
    // Its size() counts bytes and not letters: "nulování" has 8 letters but 10 bytes. For the two
    // readouts this is the text of the starting state.
    std::string_view text; // UTF-8
    // Has to fit the height of the element's box: the labels of 16 have boxes 20 high, those of 13
    // boxes 16 high.
    int pixelSize;         // character height
    bool black;            // the readouts are black; the rest use the window's text colour
};

inline constexpr std::array<LabelText, 10> kLabels{{
    {"Label3",  "J=K",       16, false},
    {"Label11", "T",         16, false},
    {"Label1",  "Q",         16, false},
    {"Label2",  "Q",         16, false}, // the bar over it is the picture Image131
    {"Label5",  "0",         16, true},  // readout of Q
    {"Label6",  "1",         16, true},  // readout of QBar
    {"Label8",  "log0",      13, false},
    {"Label7",  "log0",      13, false},
    {"Label9",  "nulování",  13, false},
    {"Label10", "nastavení", 13, false},
}};
