/*
 * Builds the timing chart as SVG text, and the same columns as comma-separated text, from the
 * history's columns. The row functions let the loops treat the comparison row as one more row, and
 * a column looks at the one before it to draw a rise or fall. The chart can be drawn in two ways:
 * timingChartSvg() makes a group of elements per column, while timingRunSvg() gives paths without
 * data, addTimingLayers() gathers their data and timingHeadSvg() adds titles and headers. Both
 * ways must keep the same line ends, pen widths and painting order to look alike.
 */
#include "timing.h"

#include "svg.h"
#include "translate.h"
#include "wording.h"

namespace {

using G = TimingGeometry;

// Leaves the element open after its stroke width, so that the caller can add a dash, a cap or a
// class and must then close it with "/>". The x values are texts because the grid line passes a
// half pixel such as "0.5".
std::string line(const std::string& x1, int y1, const std::string& x2, int y2, Rgb colour, int width)
{
    return "<line x1=\"" + x1 + "\" y1=\"" + decimal(y1) + "\" x2=\"" + x2 + "\" y2=\"" + decimal(y2) +
           "\" stroke=\"" + cssColour(colour) + "\" stroke-width=\"" + decimal(width) + "\"";
}

// Sets no font of its own: size and family come from the element around it. The text is escaped
// here, so callers pass it plain.
std::string centredText(int x, int y, const std::string& text)
{
    return "<text x=\"" + decimal(x) + "\" y=\"" + decimal(y) +
           "\" text-anchor=\"middle\" dominant-baseline=\"middle\">" + xmlEscaped(text) + "</text>";
}

// A level's line across one column: thick and solid, or on a monochrome
// page thin and dashed at 0.
std::string levelLine(int left, int y, bool level, const LevelLook& look)
{
    // A 0 is dashed where the look asks for it; a 1 is solid in either look.
    const bool dashed = look.dashedZero && !level;
    // In a column at 0 the ends are 1 and 62. With the pen of 3, the square caps add 1.5 at both
    // ends, so the line covers -0.5 to 63.5 and meets the next column's line, which starts at
    // 63.5.
    std::string out = line(decimal(left + 1), y, decimal(left + G::kColumnWidth - 2), y, look.colour(level),
                           dashed ? 1 : G::kPenWidth);
    // The dashed line gets no square caps, which would lengthen the dashes by half the pen at both
    // ends and narrow the gaps.
    out += dashed ? " stroke-dasharray=\"" + decimal(LevelLook::kDash) + " " + decimal(LevelLook::kGap) + "\""
                  : std::string(" stroke-linecap=\"square\"");
    return out + (level ? " class=\"high\"/>" : " class=\"low\"/>");
}

// The letters of a UTF-8 text: each combining mark (U+0300 to U+036F, the
// bar of Q̄ among them) stands over the letter before it.
int lettersIn(std::string_view text)
{
    // Counts characters by their first bytes, without decoding them. Q̄ is the bytes 51 CC 84: 51
    // counts, CC is a mark and 84 a continuation byte, which gives 1.
    int letters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
        // Lead byte CC covers U+0300 to U+033F. CD covers the rest of the marks up to CD AF, which
        // is U+036F; from CD B0 on the characters are letters of their own, so the second byte
        // decides.
        const bool mark = lead == 0xcc || (lead == 0xcd && next < 0xb0);
        if ((lead & 0xc0) != 0x80 && !mark)
            ++letters;
    }
    return letters;
}

// A column's title and, over its whole height, the area a pointer rests on
// for it, in the column's group that these open.
std::string columnTitle(const TimingColumn& column, const std::string& x, bool edge)
{
    // The group is left open and the caller must end it with "</g>". The rectangle is filled with
    // "transparent" rather than "none", because an area without a fill does not catch the pointer
    // by default, and the title would then show over the lines and texts alone.
    return "<g><title>" + xmlEscaped(columnDescription(column, edge)) + "</title><rect x=\"" + x +
           "\" y=\"0\" width=\"" + decimal(G::kColumnWidth) + "\" height=\"" + decimal(G::height(edge)) +
           "\" fill=\"transparent\"/>";
}

// A column's header: its number over its cause.
std::string columnHeader(const TimingColumn& column, int left)
{
    return centredText(left + G::kColumnWidth / 2, G::numberY(), std::to_string(column.index)) +
           centredText(left + G::kColumnWidth / 2, G::causeY(), captionOf(column.cause));
}

// A coordinate given in half pixels, as SVG writes it: -1 is -0.5.
std::string halves(int twice)
{
    // The sign is taken off first because -1 / 2 is 0 in whole numbers and would lose it. For -1
    // this gives "-", "0" and ".5"; 127 gives "63.5".
    const int whole = twice < 0 ? -twice : twice;
    return (twice < 0 ? "-" : "") + decimal(whole / 2) + (whole % 2 ? ".5" : "");
}

// A subpath: from (x, y) straight on to `to` along `axis`, 'H' or 'V'.
void addLine(std::string& data, std::string_view x, std::string_view y, char axis, std::string_view to)
{
    // Starting with an absolute move makes the piece independent of what the data already holds,
    // so pieces of many columns can follow one another in one path. A lower-case axis makes `to` a
    // length instead of a coordinate, as the marked cell uses it.
    data += 'M';
    data += x;
    data += ' ';
    data += y;
    data += axis;
    data += to;
}

// Left open like line(), so that a dash or a clip can be added before the "/>". The fill is turned
// off because a path is filled black by default.
std::string strokedPath(Rgb colour, int width)
{
    return "<path fill=\"none\" stroke=\"" + cssColour(colour) + "\" stroke-width=\"" + decimal(width) + "\"";
}

} // namespace

bool rowLevel(const TimingColumn& column, std::size_t row)
{
    // The signals are rows 0 to 5. A row from 6 on reads the comparison's level, so callers bound
    // their loops with timingRowCount(edge).
    return row < kTimingRows.size() ? level(column.levels, kTimingRows[row]) : column.edgeQ;
}

std::string rowName(std::size_t row)
{
    return row < kTimingRows.size() ? labelOf(kTimingRows[row]) : translated("TimingChart", "Q řízený hranou");
}

Symbol rowSymbol(std::size_t row)
{
    return row < kTimingRows.size() ? symbolOf(kTimingRows[row]) : Symbol{rowName(row), {}};
}

std::string symbolSvg(const Symbol& symbol, int x, int y, int size, std::string_view attributes)
{
    // The blank belongs to the attributes, so that none is left when there are none. They go in
    // unescaped, as ready markup, and on both texts: a baseline given for the symbol holds for its
    // subscript too.
    const std::string common = attributes.empty() ? std::string() : " " + std::string(attributes);
    std::string svg = "<text x=\"" + decimal(x) + "\" y=\"" + decimal(y) + "\" font-size=\"" + decimal(size) + "\"" +
                      common + ">" + xmlEscaped(symbol.text) + "</text>";
    if (symbol.subscript.empty())
        return svg;
    // The subscript is a text of its own where the letters end, since not
    // every renderer of the sheet moves a tspan; a capital such as Q is 0.8
    // of the size wide in each font the texts are drawn in.
    const int right = x + (lettersIn(symbol.text) * size * 4 + 4) / 5;
    // For Q̄ at x = 8 and size 12, one letter takes 9.6 pixels, rounded up to 10, so the subscript
    // starts at 18. It stands 3 pixels lower in size 8, as whole-number division cuts 3.6 and 8.4.
    return svg + "<text x=\"" + decimal(right) + "\" y=\"" + decimal(y + size * 3 / 10) + "\" font-size=\"" +
           decimal(size * 7 / 10) + "\"" + common + ">" + xmlEscaped(symbol.subscript) + "</text>";
}

std::string columnDescription(const TimingColumn& column, bool edge)
{
    std::string levels;
    // The comma goes before a level unless the text is still empty, so none is left at the end.
    for (std::size_t row = 0; row < timingRowCount(edge); ++row)
        levels += (levels.empty() ? "" : ", ") + rowName(row) + " = " + (rowLevel(column, row) ? "1" : "0");
    std::string description = std::to_string(column.index) + " (" + captionOf(column.cause) + "): " + levels;
    if (edge && edgeDiffers(column))
        description += "; " + translated("TimingChart", "řízený hranou by se lišil od Q");
    return description;
}

std::string columnCount(const TimingHistory& history)
{
    // The text about dropped columns appears as soon as the count reaches the capacity.
    const std::size_t count = history.columns().size();
    return withValues(count < history.capacity() ? translated("TimingWindow", "Sloupců: %1")
                                                 : translated("TimingWindow", "Sloupců: %1 (starší se zahazují)"),
                      {std::to_string(count)});
}

std::string timingChartDescription(const TimingHistory& history, bool edge)
{
    // The description quotes the last column, so the history must hold at least one.
    const auto& columns = history.columns();
    return withValues(translated("TimingChart", "Sloupců: %1. Poslední: %2"),
                      {std::to_string(columns.size()), columnDescription(columns.back(), edge)});
}

std::string timingColumnSvg(const TimingHistory& history, std::size_t c, int left, const LevelLook& look, bool edge)
{
    const auto& columns = history.columns();
    // `c` must be a valid index into the history; nothing here checks it.
    const TimingColumn& column = columns[c];
    const int height = G::height(edge);
    const std::string x = decimal(left);
    std::string svg = columnTitle(column, x, edge);
    // The mark is painted before the grid and the levels so that they stay visible over it. It
    // fills the comparison row's cell, from y = 40 + 6 × 36 = 256 down to 292.
    if (edge && edgeDiffers(column))
        svg += "<rect x=\"" + x + "\" y=\"" + decimal(G::kHeaderHeight + int(kEdgeRow) * G::kRowHeight) +
               "\" width=\"" + decimal(G::kColumnWidth) + "\" height=\"" + decimal(G::kRowHeight) + "\" fill=\"" +
               cssColour(G::kDiffers) + "\" class=\"differs\"/>";
    svg += line(x + ".5", 0, x + ".5", height, G::kGrid, 1) + "/>";
    svg += columnHeader(column, left);
    for (std::size_t row = 0; row < timingRowCount(edge); ++row) {
        const bool now = rowLevel(column, row);
        // The first column has none before it to compare with, so it draws no rise or fall.
        if (c > 0) {
            const bool before = rowLevel(columns[c - 1], row);
            if (before != now)
                svg += line(x, G::levelY(row, before), x, G::levelY(row, now), G::kEdge,
                            look.dashedZero ? 1 : G::kPenWidth) +
                       " class=\"edge\"/>";
        }
        // Painted after the rise or fall, so the level's line covers the corner where they meet.
        // In row 0 a 1 lies at y = 47 and a 0 at y = 69.
        svg += levelLine(left, G::levelY(row, now), now, look);
    }
    return svg + "</g>";
}

std::string timingChartSvg(const TimingHistory& history, const LevelLook& look, bool edge)
{
    const auto& columns = history.columns();
    std::string svg = "<desc>" + xmlEscaped(timingChartDescription(history, edge)) + "</desc>";
    // An estimate of the text's length that saves repeated copying as it grows; a longer text
    // still fits.
    svg.reserve(columns.size() * 1400);
    for (std::size_t c = 0; c < columns.size(); ++c)
        svg += timingColumnSvg(history, c, int(c) * G::kColumnWidth, look, edge);
    return svg;
}

std::string timingRunSvg(const LevelLook& look)
{
    // These closed paths serve twice, once for the right halves and once for the left.
    const std::string ones = strokedPath(look.one, G::kPenWidth) + "/>";
    const std::string zeros = strokedPath(look.zero, G::kPenWidth) + "/>";
    // A dashed 0 is drawn whole, with the right halves: no rise or fall touches it.
    const std::string rightZeros = look.dashedZero ? strokedPath(look.zero, 1) + " stroke-dasharray=\"" +
                                                         decimal(LevelLook::kDash) + " " +
                                                         decimal(LevelLook::kGap) + "\"/>"
                                                   : zeros;
    // The seven paths must stand in TimingLayer's order, since their data is matched to them by
    // position. With a dashed 0 the last one stays in place although addTimingLayers() gives it no
    // data.
    return "<g><path fill=\"" + cssColour(G::kDiffers) + "\"/>" + strokedPath(G::kGrid, 1) + "/>" + ones + rightZeros +
           strokedPath(G::kEdge, look.dashedZero ? 1 : G::kPenWidth) + " clip-path=\"url(#timing-kept)\"/>" + ones +
           zeros + "</g>";
}

std::string timingKeptSvg()
{
    // From the first whole pixel past the rise or fall on the column's left edge.
    return "<clipPath id=\"timing-kept\"><rect x=\"" + decimal((G::kPenWidth + 1) / 2) +
           "\" width=\"100%\" height=\"100%\"/></clipPath>";
}

void addTimingLayers(TimingLayers& layers, const TimingHistory& history, std::size_t from, std::size_t to, int left,
                     const LevelLook& look, bool edge)
{
    // The caller keeps `to` within the number of columns, and `layers` is added to, never emptied
    // here.
    const auto& columns = history.columns();
    const auto layer = [&layers](TimingLayer which) -> std::string& { return layers[std::size_t(which)]; };
    const std::string height = decimal(G::height(edge));
    const std::string differsY = decimal(G::kHeaderHeight + int(kEdgeRow) * G::kRowHeight);
    const std::string columnWidth = decimal(G::kColumnWidth);
    const std::string differsRest = "v" + decimal(G::kRowHeight) + "h-" + columnWidth + "z";
    // `left` moves on together with `c`, so `from` gives where in the history to read and `left`
    // where to draw.
    for (std::size_t c = from; c < to; ++c, left += G::kColumnWidth) {
        const TimingColumn& column = columns[c];
        const std::string x = decimal(left);
        if (edge && edgeDiffers(column)) {
            // Gives "M0 256h64" for a column at 0; the rest, "v36h-64z", goes down, back and
            // closes the cell.
            addLine(layer(TimingLayer::Differs), x, differsY, 'h', columnWidth);
            layer(TimingLayer::Differs) += differsRest;
        }
        addLine(layer(TimingLayer::Grid), x + ".5", "0", 'V', height);
        // levelLine()'s line: its square caps reach half the pen beyond its ends.
        const std::string start = halves(2 * (left + 1) - G::kPenWidth);
        // The halves meet at 32 in a column at 0. The path's default caps do not reach past its
        // ends, so the halves touch there without overlapping.
        const std::string middle = decimal(left + G::kColumnWidth / 2);
        const std::string end = halves(2 * (left + G::kColumnWidth - 2) + G::kPenWidth);
        for (std::size_t row = 0; row < timingRowCount(edge); ++row) {
            const bool now = rowLevel(column, row);
            const std::string y = decimal(G::levelY(row, now));
            // Tests the place in the history, not in the run: a run's first column still gets its
            // rise or fall from the column before the run. With two possible levels, the one
            // before is !now.
            if (c > 0 && rowLevel(columns[c - 1], row) != now)
                addLine(layer(TimingLayer::Edges), x, decimal(G::levelY(row, !now)), 'V', y);
            if (look.dashedZero && !now) {
                // Drawn from 1 to 62 in one piece, as levelLine() draws it, so the dashes run
                // through the middle unbroken.
                addLine(layer(TimingLayer::RightZeros), decimal(left + 1), y, 'H',
                        decimal(left + G::kColumnWidth - 2));
                continue;
            }
            addLine(layer(now ? TimingLayer::LeftOnes : TimingLayer::LeftZeros), start, y, 'H', middle);
            addLine(layer(now ? TimingLayer::RightOnes : TimingLayer::RightZeros), middle, y, 'H', end);
        }
    }
}

std::string timingHeadSvg(const TimingHistory& history, std::size_t c, int left, bool edge)
{
    // The same title and header as timingColumnSvg() draws, without the waveforms, which the
    // layers hold.
    const TimingColumn& column = history.columns()[c];
    return columnTitle(column, decimal(left), edge) + columnHeader(column, left) + "</g>";
}

std::string timingNamesSvg(bool edge)
{
    std::string svg;
    // Uses the chart's own row geometry, so a name stays beside its waveform: row 0's middle is at
    // y = 58, halfway between its two level lines.
    for (std::size_t row = 0; row < timingRowCount(edge); ++row)
        svg += symbolSvg(rowSymbol(row), G::kNameIndent, G::rowMiddle(row), G::kFontSize,
                         "dominant-baseline=\"middle\"");
    return svg;
}

std::string timingDiagramSvg(const TimingHistory& history, const LevelLook& look, int namesWidth, bool edge)
{
    // With names 128 wide and 4 columns, the picture is 128 + 4 × 64 = 384 pixels wide.
    const int width = namesWidth + int(history.columns().size()) * G::kColumnWidth;
    // The background comes first because later elements are painted over it. The font is set on
    // the root, and the header's texts inherit it.
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + decimal(width) + "\" height=\"" +
           decimal(G::height(edge)) + "\" font-family=\"DejaVu Sans, sans-serif\" font-size=\"" +
           decimal(G::kFontSize) + "\">" +
           "<rect width=\"100%\" height=\"100%\" fill=\"" + cssColour(look.background) + "\"/>" +
           timingNamesSvg(edge) + "<g transform=\"translate(" + decimal(namesWidth) + ")\">" +
           timingChartSvg(history, look, edge) + "</g></svg>";
}

std::string timingCsv(const TimingHistory& history, std::span<const Signal> rows, bool edge)
{
    // The escape for the mark's last byte ends at the "i" of "index", which is not a hexadecimal
    // digit. A heading starting with a letter from a to f would be read as part of the escape.
    std::string csv = "\xEF\xBB\xBFindex,cause";
    for (Signal row : rows)
        csv += "," + labelOf(row);
    if (edge)
        csv += "," + rowName(kEdgeRow);
    csv += "\r\n";
    for (const TimingColumn& column : history.columns()) {
        csv += std::to_string(column.index) + ",";
        csv += captionOf(column.cause);
        // The same `rows` in the same order as in the header, with the comparison last, so that
        // values stay under their names.
        for (Signal row : rows)
            csv += level(column.levels, row) ? ",1" : ",0";
        if (edge)
            csv += column.edgeQ ? ",1" : ",0";
        csv += "\r\n";
    }
    return csv;
}
