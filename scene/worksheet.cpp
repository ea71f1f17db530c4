/*
 * Plays a seeded run of presses on the circuit model, then draws the result as one of two SVG
 * pages. makeWorksheet records the levels after every press and Q at three moments of each pulse;
 * worksheetSvg only reads that record, so the task and its key agree when both are drawn from the
 * same Worksheet. The layout is shared, and the key flag decides which answers are filled in.
 */
#include "worksheet.h"

#include "buttons.h"
#include "demos.h"
#include "seeded.h"
#include "svg.h"
#include "timing.h"
#include "translate.h"
#include "wording.h"

namespace {

using G = WorksheetGeometry;

// The diagram's width depends on this. Six pulses take at most 12 presses of T, 6 of J before them
// and 2 for the brief one: 20 presses and 21 columns, ending at 40 + 96 + 21 * 26 = 682. Seven
// could reach 760, past the right margin at 754.
constexpr int kPulses = 6;

// The content is escaped here, so callers pass it raw. The anchor goes in as it is and must be a
// plain SVG keyword.
std::string text(int x, int y, std::string_view content, int size, bool bold = false, const char* anchor = "start")
{
    return "<text x=\"" + decimal(x) + "\" y=\"" + decimal(y) + "\" font-size=\"" + decimal(size) + "\"" +
           (bold ? " font-weight=\"bold\"" : "") + " text-anchor=\"" + anchor + "\">" + xmlEscaped(content) +
           "</text>";
}

// Whole widths only: a fraction would bring printf into the page.
std::string line(int x1, int y1, int x2, int y2, const char* stroke, int width, const char* dash = nullptr)
{
    std::string out = "<line x1=\"" + decimal(x1) + "\" y1=\"" + decimal(y1) + "\" x2=\"" + decimal(x2) + "\" y2=\"" +
                      decimal(y2) + "\" stroke=\"" + stroke + "\" stroke-width=\"" + decimal(width) + "\"";
    // Without a dash pattern the attribute is left out and the line is solid.
    if (dash)
        out += std::string(" stroke-dasharray=\"") + dash + "\"";
    return out + "/>";
}

} // namespace

Worksheet makeWorksheet(std::uint32_t seed)
{
    Worksheet sheet{seed, {}, {}, {}};
    Seeded random(seed, 0x85ebca6bu);
    // The remainder is 0 to 4, so the catching pulse is 1 to 5 counted from 0. This draw comes
    // before those in the loop; changing the order or number of draws gives an old seed a
    // different sheet.
    const int catching = int(random.next() % (kPulses - 1)) + 1; // never the first pulse
    ShownFlags shown = InitialShown();
    // The history opens with the levels before any press, which become column 0.
    TimingHistory history(TakeLevels(shown));
    // Every press goes through here, so the circuit, the history and the string of keys stay in
    // step. The key must belong to a button, as the result of buttonOfKey is dereferenced.
    const auto pressKey = [&](char key) {
        const Pressed done = press(shown, *buttonOfKey(key));
        history.record(done.cause, done.levels);
        sheet.presses += key;
        return done.levels;
    };
    for (int p = 0; p < kPulses; ++p) {
        // The level is read before any press of this pulse. On the catching pulse it decides alone
        // and no number is drawn; on the others J is pressed for one remainder in three.
        const bool jk = TakeLevels(shown).JK;
        // J=K is 0 at the pulse that catches a one, else as the dice say.
        if (p == catching ? jk : random.next() % 3 == 0)
            pressKey('J');
        WorksheetPulse pulse{};
        // Read after J=K has been set but before the clock rises.
        pulse.qBefore = TakeLevels(shown).Q;
        pressKey('T');
        // Two presses take J=K from 0 to 1 and back while T is 1. They must stand between the two
        // presses of T, and an even number leaves J=K at 0 for the fall.
        if (p == catching) {
            pressKey('J');
            pressKey('J');
        }
        // Read after the brief one and before the second press of T, which ends the pulse.
        pulse.qHigh = TakeLevels(shown).Q;
        pulse.qAfter = pressKey('T').Q;
        sheet.pulses.push_back(pulse);
    }
    // The history ends with this function, so the sheet takes its own copy of the columns.
    sheet.columns.assign(history.columns().begin(), history.columns().end());
    return sheet;
}

std::string worksheetSvg(const Worksheet& sheet, bool key, std::string_view check, std::string_view fontFamily)
{
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + decimal(G::kWidth) + "\" height=\"" +
                      decimal(G::kHeight) + "\" viewBox=\"0 0 " + decimal(G::kWidth) + " " + decimal(G::kHeight) +
                      "\" font-family=\"" + xmlEscaped(fontFamily) + "\">";
    svg += "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>";
    const std::string series = std::to_string(sheet.seed);
    svg += text(G::kLeft, 56, key ? translated("worksheet", "Klíč řešení: klopný obvod J-K master–slave")
                                  : translated("worksheet", "Pracovní list: klopný obvod J-K master–slave"), 22, true);
    svg += text(G::kLeft, 86, withValues(key ? translated("worksheet", "Řada %1.")
                                             : translated("worksheet", "Řada %1. Jméno:"), {series}), 14);
    if (!key)
        svg += line(G::kLeft + 150, 88, G::kWidth - G::kLeft, 88, "#000000", 1);
    // The check opens the answers: it goes on the key only.
    if (key)
        svg += text(G::kLeft, 112, withValues(translated("worksheet", "Kontrola v programu: %1"), {check}), 12);
    svg += text(G::kLeft, 140, translated("worksheet", "Od stavu po spuštění (J=K = 1, T = 0, Q = 0) se stiskne "
                                                      "v tomto pořadí:"), 13);
    std::string presses;
    // Column 0 is the start and has no press, so the list begins at 1, as in "1 J=K, 2 T↑".
    for (std::size_t c = 1; c < sheet.columns.size(); ++c)
        presses += (c > 1 ? ", " : "") + decimal(int(c)) + " " + captionOf(sheet.columns[c].cause);
    svg += text(G::kLeft, 162, presses, 12);

    // The timing diagram: a column a press, J=K and T drawn, the rest on the key.
    const int top = G::kDiagramTop, bottom = top + G::kHeaderHeight + G::kRows * G::kRowHeight;
    // The left edge of the column after the last one is the right edge of the diagram.
    const int right = G::columnLeft(sheet.columns.size());
    for (std::size_t row = 0; row < G::kRows; ++row) {
        // Halfway between the two levels: row 0 has 1 at 236 and 0 at 256, so the middle is 246
        // and the name's baseline 251.
        const int middle = G::levelY(row, true) + G::kSwing / 2;
        svg += symbolSvg(rowSymbol(row), G::kLeft, middle + 5, 14, "font-weight=\"bold\"");
        if (row > 0)
            svg += line(G::kLeft, top + G::kHeaderHeight + int(row) * G::kRowHeight, right,
                        top + G::kHeaderHeight + int(row) * G::kRowHeight, "#d0d0d0", 1);
    }
    // One line more than there are columns, to close the last.
    for (std::size_t c = 0; c <= sheet.columns.size(); ++c)
        svg += line(G::columnLeft(c), top, G::columnLeft(c), bottom, "#d0d0d0", 1);
    for (std::size_t c = 0; c < sheet.columns.size(); ++c) {
        const int left = G::columnLeft(c), centre = left + G::kColumnWidth / 2;
        // This is the column's own index, while the list of presses counts positions; the two
        // match as long as the start has index 0.
        svg += text(centre, top + 14, decimal(int(sheet.columns[c].index)), 11, false, "middle");
        svg += text(centre, top + 30, c == 0 ? std::string() : captionOf(sheet.columns[c].cause), 9, false, "middle");
        for (std::size_t row = 0; row < G::kRows; ++row) {
            // Rows 0 and 1 are drawn on both pages. From row 2 on, the task gets guides and skips
            // the drawing below, which would give the answer away.
            if (!key && row >= 2) {
                // Guides for the student's pen: where 0 and 1 go.
                for (bool level : {false, true})
                    svg += line(left + 2, G::levelY(row, level), left + G::kColumnWidth - 2, G::levelY(row, level),
                                "#c0c0c0", 1, "2 3");
                continue;
            }
            const bool level = rowLevel(sheet.columns[c], row);
            svg += line(left, G::levelY(row, level), left + G::kColumnWidth, G::levelY(row, level), "#000000", 3);
            // A change is drawn as an upright on the column's left edge. Column 0 has nothing
            // before it to compare with.
            if (c > 0 && rowLevel(sheet.columns[c - 1], row) != level)
                svg += line(left, G::levelY(row, true), left, G::levelY(row, false), "#000000", 2);
        }
    }

    // The table: Q at three moments of each clock pulse.
    const int tableWidths[] = {90, 170, 170, 170};
    // Only marked for translation here; the lookup is made where each head is drawn, in the same
    // "worksheet" context.
    const char* heads[] = {QT_TRANSLATE_NOOP("worksheet", "Takt"), QT_TRANSLATE_NOOP("worksheet", "Q před T↑"),
                           QT_TRANSLATE_NOOP("worksheet", "Q při T = 1"), QT_TRANSLATE_NOOP("worksheet", "Q po T↓")};
    int x = G::kLeft;
    const int rows = int(sheet.pulses.size()) + 1;
    // Built column by column: a frame over the full height, the head, then a rule and a cell for
    // each pulse. The widths add up to 600, so the table ends at 640.
    for (int col = 0; col < 4; ++col) {
        svg += "<rect x=\"" + decimal(x) + "\" y=\"" + decimal(G::kTableTop) + "\" width=\"" +
               decimal(tableWidths[col]) + "\" height=\"" + decimal(rows * G::kTableRowHeight) +
               "\" fill=\"none\" stroke=\"#000000\" stroke-width=\"1\"/>";
        svg += text(x + tableWidths[col] / 2, G::kTableTop + 19, translated("worksheet", heads[col]), 13, true, "middle");
        for (std::size_t p = 0; p < sheet.pulses.size(); ++p) {
            const int y = G::kTableTop + int(p + 1) * G::kTableRowHeight;
            svg += line(x, y, x + tableWidths[col], y, "#000000", 1);
            const WorksheetPulse& pulse = sheet.pulses[p];
            // Stays empty on the task except in the first column, which numbers the pulses from 1.
            std::string cell;
            if (col == 0)
                cell = decimal(int(p + 1));
            else if (key)
                cell = ReadoutText(col == 1 ? pulse.qBefore : col == 2 ? pulse.qHigh : pulse.qAfter);
            svg += text(x + tableWidths[col] / 2, y + 20, cell, 15, col > 0, "middle");
        }
        x += tableWidths[col];
    }
    // Follows the table's height: with six pulses there are 7 rows, so 516 + 7 * 28 + 34 = 746.
    const int noteTop = G::kTableTop + rows * G::kTableRowHeight + 34;
    svg += text(G::kLeft, noteTop, translated("worksheet", "Pozor: tabulka přechodů říká, co udělá celý takt podle "
                                                           "J=K. Hledejte takt, kdy to neplatí."), 12);
    svg += text(G::kWidth / 2, G::kHeight - 30,
                withValues(translated("worksheet", "Strana %1 ze 2"), {key ? "2" : "1"}), 11, false, "middle");
    return svg + "</svg>";
}
