/*
 * The circuit is written as SVG text in one of two ways. circuitSvg() draws a single state whole,
 * while circuitParts() draws the pieces of every state once, and circuitPartsShown() then tells
 * which of them a state shows. Both ways use the same append functions, so a piece looks alike in
 * either. Flag i belongs to part i only because circuitParts() and circuitPartWhens() walk
 * forEachCircuitPart() and join its parts by the same rule.
 */
#include "svg.h"

#include "buttons.h"
#include "gates.h"
#include "geometry.h"
#include "labels.h"
#include "pictures.h"
#include "translate.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace {

std::string rect(const Rect& r, Rgb colour)
{
    return "<rect x=\"" + decimal(r.left) + "\" y=\"" + decimal(r.top) + "\" width=\"" + decimal(r.width) +
           "\" height=\"" + decimal(r.height) + "\" fill=\"" + cssColour(colour) + "\"/>";
}

// A picture's pixels inside `drawn`, one path per colour, each row cut into
// runs of that colour.
std::string pixels(const Element& e, const Rect& drawn, const LevelLook& look)
{
    std::vector<std::pair<Rgb, std::string>> paths; // a picture has few colours
    // The reference holds only until the next new colour, as adding one may move the strings. The
    // loop below uses it up within one run.
    auto pathOf = [&paths](Rgb colour) -> std::string& {
        for (auto& [c, path] : paths)
            if (c == colour)
                return path;
        return paths.emplace_back(colour, std::string()).second;
    };
    for (int y = drawn.top; y < drawn.top + drawn.height; ++y) {
        int x = drawn.left;
        while (x < drawn.left + drawn.width) {
            // picturePixel() counts from the picture's own corner, while x and y are the
            // diagram's, hence the subtraction.
            const Rgb colour = look.recolour(picturePixel(e.picture, x - e.left, y - e.top));
            int end = x + 1;
            // Compared after recolouring, so neighbouring pixels that the look turns into one
            // colour make one run.
            while (end < drawn.left + drawn.width &&
                   look.recolour(picturePixel(e.picture, end - e.left, y - e.top)) == colour)
                ++end;
            const std::string run = decimal(end - x);
            std::string& path = pathOf(colour);
            // Each run is a closed box one pixel high: 3 pixels from x 5 in row 2 become "M5
            // 2h3v1h-3z".
            path.append("M").append(decimal(x)).append(" ").append(decimal(y));
            path.append("h").append(run).append("v1h-").append(run).append("z");
            x = end;
        }
    }
    std::string out;
    for (const auto& [colour, path] : paths)
        out += "<path fill=\"" + cssColour(colour) + "\" d=\"" + path + "\"/>";
    return out;
}

// A level-0 wire for a monochrome page: a thin dashed line along its top or
// its left edge, its dashes counted from the layout's origin, as the frame
// draws it.
std::string dashed(const Element& e, const Rect& drawn, const LevelLook& look)
{
    const Size size = pictureSize(e.picture);
    // The picture's own size decides the direction, not the part of it drawn; a square counts as
    // lying across.
    const bool across = size.width >= size.height;
    // A stroke 1 wide lies half on each side of its line, so the half pixel makes it fill exactly
    // one row or column. Adding ".5" as text is right for coordinates from 0 up.
    const std::string x1 = across ? decimal(drawn.left) : decimal(drawn.left) + ".5";
    const std::string y1 = across ? decimal(drawn.top) + ".5" : decimal(drawn.top);
    const std::string x2 = across ? decimal(drawn.left + drawn.width) : x1;
    const std::string y2 = across ? y1 : decimal(drawn.top + drawn.height);
    // The pattern begins as far in as the wire's start is past a whole number of periods, so
    // dashes line up from wire to wire. Were the period 5, a wire starting at 12 would begin 2
    // into it.
    const int phase = (across ? drawn.left : drawn.top) % (LevelLook::kDash + LevelLook::kGap);
    return "<line x1=\"" + x1 + "\" y1=\"" + y1 + "\" x2=\"" + x2 + "\" y2=\"" + y2 + "\" stroke=\"" +
           cssColour(look.zero) + "\" stroke-width=\"1\" stroke-dasharray=\"" + decimal(LevelLook::kDash) + " " +
           decimal(LevelLook::kGap) + "\" stroke-dashoffset=\"" + decimal(phase) + "\"/>";
}

} // namespace

SvgTexts circuitTexts(const CircuitLevels& levels, const std::array<int, kLabels.size()>& widths,
                      std::string fontFamily)
{
    SvgTexts texts{{}, std::move(fontFamily), widths, false, true};
    // The texts are fixed for these levels; a change of level needs a new set, while the widths,
    // given by slot, can be used again.
    for (std::size_t slot = 0; slot < kLabels.size(); ++slot)
        texts.labels[slot] = labelText(slot, levels);
    return texts;
}

std::string cssColour(Rgb colour)
{
    std::string text = "#000000";
    // Filled from the right, the lowest four bits first, so 0x1a2b3c gives "#1a2b3c". Position 0
    // keeps its "#", and bits above the lower 24 are left out.
    for (int digit = 6; digit >= 1; --digit, colour >>= 4)
        text[std::size_t(digit)] = "0123456789abcdef"[colour & 0xfu];
    return text;
}

std::string decimal(int value)
{
    // The sign is split off first, as the remainder of a negative number would be negative and
    // give no digit.
    if (value < 0)
        return "-" + decimal(-value);
    std::string text;
    // The body runs once even for 0, which gives "0". Digits come lowest first and go in at the
    // front: 305 grows as "5", "05", "305".
    do {
        text.insert(text.begin(), char('0' + value % 10));
        value /= 10;
    } while (value > 0);
    return text;
}

std::string xmlEscaped(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    // One pass over the input, so the "&" of an entity just written is not escaped again. The
    // bytes of UTF-8 letters match no case and pass unchanged. Both kinds of quote are replaced,
    // so the result fits an attribute as well as an element's text.
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&apos;"; break;
        default: out += c;
        }
    }
    return out;
}

namespace {

// The <svg> tag and the picture's title.
std::string circuitOpen()
{
    const std::string width = decimal(kDiagramSize.width);
    const std::string height = decimal(kDiagramSize.height);
    // crispEdges holds for all that is inside unless an element sets its own, as the labels' text
    // does.
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + width + "\" height=\"" + height +
           "\" viewBox=\"0 0 " + width + " " + height + "\" shape-rendering=\"crispEdges\"><title>" +
           xmlEscaped(translated("TForm1", "J-K klopný obvod")) + "</title>";
}

std::string circuitBackground(const LevelLook& look)
{
    return rect({0, 0, kDiagramSize.width, kDiagramSize.height}, look.background);
}

std::size_t labelSlot(std::size_t element)
{
    std::size_t label = 0;
    // The search has no end of its own: `element` must be one of kLabelElements. Callers check for
    // Picture::Label first.
    while (kLabelElements[label] != element)
        ++label;
    return label;
}

// Element `i`, a label with the text `label`, its box `width` wide.
void appendElement(std::string& svg, std::size_t i, const LevelLook& look, int width, const std::string& fontFamily,
                   std::string_view label)
{
    // Three cases: a label becomes clipped text on a box, a picture of one colour a single shape,
    // and the rest goes pixel by pixel. `width`, `fontFamily` and `label` matter to the first
    // alone.
    const Element& e = kElements[i];
    const Rect& drawn = kDrawnBoxes[i];
    if (e.picture == Picture::Label) {
        const std::size_t slot = labelSlot(i);
        const Rect box = labelBox(slot, width);
        // The box is painted before the text, so it covers whatever earlier elements drew there.
        svg += rect(box, look.background);
        // Cut to its box, as the window draws it; the top of the text at
        // the box's top.
        const std::string clip = "label" + decimal(int(slot));
        // The id comes from the slot, so a label's versions for its two levels name the same box.
        svg += "<defs><clipPath id=\"" + clip + "\">" + rect(box, kBlack) + "</clipPath></defs>";
        // SVG places text by its baseline, hence the distance added to the top.
        svg += "<text clip-path=\"url(#" + clip + ")\" x=\"" + decimal(drawn.left) + "\" y=\"" +
               decimal(drawn.top + labelBaseline(slot)) + "\" font-family=\"" + xmlEscaped(fontFamily) +
               "\" font-size=\"" + decimal(kLabels[slot].pixelSize) +
               "\" font-weight=\"bold\" fill=\"#000000\" shape-rendering=\"auto\">" + xmlEscaped(label) + "</text>";
        return;
    }
    if (const std::optional<Rgb> colour = solidColour(e.picture)) {
        // The picture's own colour is tested, before recolouring: green is the level-0 wire
        // whatever the look makes of it.
        svg += *colour == kGreen && look.dashedZero ? dashed(e, drawn, look) : rect(drawn, look.recolour(*colour));
        return;
    }
    svg += pixels(e, drawn, look);
}

// A text centred on `x`, its baseline at `y`, in black.
void appendCentred(std::string& svg, const std::string& fontFamily, int x, bool half, int y, int size,
                   std::string_view text)
{
    // `half` adds the half pixel that whole-number division drops: a box 9 wide at 10 has its
    // middle at 10 + 4 and a half, written "14.5".
    svg.append("<text x=\"").append(decimal(x)).append(half ? ".5" : "").append("\" y=\"").append(decimal(y));
    svg.append("\" text-anchor=\"middle\" font-size=\"").append(decimal(size));
    svg.append("\" font-family=\"").append(xmlEscaped(fontFamily)).append("\" font-weight=\"bold\"");
    // Unlike the font's name, `text` goes in unescaped, so it must hold no "&" or "<".
    svg.append(" fill=\"#000000\">").append(text).append("</text>");
}

void appendDigit(std::string& svg, const std::string& fontFamily, const Gate& gate, bool level)
{
    // The digit's top at its box's top, as a label's.
    const Rect box = outputDigitBox(gate);
    appendCentred(svg, fontFamily, box.left + box.width / 2, box.width % 2 != 0,
                  box.top + baselineBelowTop(kDigitPixels), kDigitPixels, level ? "1" : "0");
}

void appendButtonFace(std::string& svg, const PushButton& button)
{
    // The outline, 1 wide, lies half outside its rectangle. Starting half a pixel in and one pixel
    // shorter, face and outline together fill exactly kButtonSide pixels each way.
    const std::string side = decimal(kButtonSide - 1);
    svg.append("<rect x=\"").append(decimal(button.left)).append(".5\" y=\"").append(decimal(button.top));
    svg.append(".5\" width=\"").append(side).append("\" height=\"").append(side);
    svg.append("\" fill=\"").append(cssColour(kButtonFace)).append("\" stroke=\"#000000\"/>");
}

void appendCaption(std::string& svg, const std::string& fontFamily, const PushButton& button, std::string_view caption)
{
    appendCentred(svg, fontFamily, button.left + kButtonSide / 2, kButtonSide % 2 != 0,
                  button.top + kCaptionBaseline, kCaptionPixels, caption);
}

} // namespace

std::string circuitSvg(const ShownFlags& shown, const LevelLook& look, const SvgTexts& texts)
{
    std::string svg = circuitOpen() + circuitBackground(look);
    // Later elements paint over earlier ones, so the order of kElements matters; digits and
    // buttons come after them all.
    for (std::size_t i = 0; i < kElementCount; ++i) {
        if (!shown[i])
            continue;
        const bool label = kElements[i].picture == Picture::Label;
        // For anything but a label, slot 0 only keeps the index below valid; the width it fetches
        // is not used.
        const std::size_t slot = label ? labelSlot(i) : 0;
        appendElement(svg, i, look, texts.widths[slot], texts.fontFamily, label ? texts.labels[slot] : "");
    }
    // Digits and captions take their levels from the overlays shown, but the labels come ready in
    // `texts`. The caller has to make those for the same levels, or the picture contradicts
    // itself.
    const CircuitLevels levels = TakeLevels(shown);
    if (texts.digits)
        for (const Gate& gate : kGates)
            appendDigit(svg, texts.fontFamily, gate, level(levels, gate.wiring->output));
    if (texts.buttons)
        for (const PushButton& button : kPushButtons) {
            if (!button.inverts)
                continue;
            appendButtonFace(svg, button);
            appendCaption(svg, texts.fontFamily, button, buttonCaption(button, levels));
        }
    return svg + "</svg>\n";
}

std::string SvgParts::joined(const std::vector<bool>& shown) const
{
    // `shown` needs a flag for each part, in the parts' order, as circuitPartsShown() gives them.
    // Parts left out do not appear in the text at all.
    std::string svg = open;
    for (std::size_t i = 0; i < parts.size(); ++i)
        if (shown[i])
            svg += parts[i];
    return svg + close;
}

std::string SvgParts::grouped(const std::vector<bool>& shown) const
{
    std::string svg = open;
    // Every part is written, the hidden ones too, so group i stays part i and a change of level
    // needs only the display attributes altered.
    for (std::size_t i = 0; i < parts.size(); ++i)
        svg.append(shown[i] ? "<g>" : "<g display=\"none\">").append(parts[i]).append("</g>");
    return svg + close;
}

std::string flagsText(const std::vector<bool>& flags)
{
    // One character a part, in the same order: true, false, true gives "101".
    std::string text(flags.size(), '0');
    for (std::size_t i = 0; i < flags.size(); ++i)
        text[i] = flags[i] ? '1' : '0';
    return text;
}

namespace {

// When a part of the drawing shows: always, while an overlay shows, or
// while a signal has a level.
struct When {
    // `element` counts only for Shown, `signal` and `level` only for Level. A When made with no
    // values means Always.
    enum Kind { Always, Shown, Level } kind = Always;
    std::size_t element = 0;
    Signal signal = Signal::JK;
    bool level = false;
};

// The signal whose level a label shows, if any.
std::optional<Signal> readSignal(std::size_t slot)
{
    // Each signal in turn is set high alone, and the first that changes the text from the one at
    // all levels low is taken. This suits a label that follows a single signal; one that follows
    // two would be tied to the first.
    for (std::size_t s = 0; s < kSignalCount; ++s) {
        CircuitLevels high{};
        level(high, Signal(s)) = true;
        if (labelText(slot, CircuitLevels{}) != labelText(slot, high))
            return Signal(s);
    }
    return std::nullopt;
}

bool isOverlay(std::size_t element)
{
    // An element in either list can change with the circuit; one in neither shows always or not at
    // all.
    const auto is = [element](const Overlay& o) { return o.element == element; };
    return std::any_of(kRefreshOrder.begin(), kRefreshOrder.end(), is) ||
           std::any_of(kRepresentatives.begin(), kRepresentatives.end(), is);
}

// The drawing's parts in order: part(when, draw), where draw(append,
// levels) appends through `append` what the part draws at levels that show
// it. Whoever gathers them makes what always shows between two other parts
// one part.
template <typename Part>
void forEachCircuitPart(Part&& part)
{
    for (std::size_t i = 0; i < kElementCount; ++i) {
        const bool overlay = isOverlay(i);
        // Never shown in any state, so it gets no part.
        if (!overlay && !kElements[i].shownAtStart)
            continue;
        const bool label = kElements[i].picture == Picture::Label;
        const auto draw = [i, label](auto&& append, const CircuitLevels& levels) {
            if (label)
                append.label(i, labelText(labelSlot(i), levels));
            else
                append.element(i);
        };
        // A label that follows a signal becomes two parts in the same place, one for each level,
        // of which one shows at a time.
        if (const std::optional<Signal> signal = label ? readSignal(labelSlot(i)) : std::nullopt) {
            for (const bool level : {false, true})
                part(When{When::Level, 0, *signal, level}, draw);
            continue;
        }
        part(overlay ? When{When::Shown, i} : When{}, draw);
    }
    // After all the elements, as in circuitSvg(), so that the buttons lie on top here too.
    for (const PushButton& button : kPushButtons) {
        if (!button.inverts)
            continue;
        part(When{}, [&button](auto&& append, const CircuitLevels&) { append.face(button); });
        for (const bool level : {false, true})
            part(When{When::Level, 0, *button.inverts, level},
                 [&button](auto&& append, const CircuitLevels& levels) { append.caption(button, levels); });
    }
}

// When each part shows, the background first.
const std::vector<When>& circuitPartWhens()
{
    // Built once and kept: which parts there are depends on neither the look nor the state shown.
    static const std::vector<When> whens = [] {
        std::vector<When> all{When{}};
        forEachCircuitPart([&all](const When& when, auto&&) {
            // Must stay the same test as in circuitParts(), or flags and parts fall out of step.
            // After the background, a run of Always, Always, Shown, Always gives three entries:
            // the background with the first two, the overlay, and the last.
            if (when.kind != When::Always || all.back().kind != When::Always)
                all.push_back(when);
        });
        return all;
    }();
    return whens;
}

} // namespace

SvgParts circuitParts(const LevelLook& look, const std::array<int, kLabels.size()>& widths,
                      const std::string& fontFamily)
{
    struct Append {
        std::string& svg;
        const LevelLook& look;
        const std::array<int, kLabels.size()>& widths;
        const std::string& fontFamily;

        // No width or text is needed, as forEachCircuitPart() sends labels to label() instead.
        void element(std::size_t i) const { appendElement(svg, i, look, 0, fontFamily, {}); }
        void label(std::size_t i, std::string_view text) const
        {
            appendElement(svg, i, look, widths[labelSlot(i)], fontFamily, text);
        }
        void face(const PushButton& button) const { appendButtonFace(svg, button); }
        void caption(const PushButton& button, const CircuitLevels& levels) const
        {
            appendCaption(svg, fontFamily, button, buttonCaption(button, levels));
        }
    };
    SvgParts parts{circuitOpen(), {circuitBackground(look)}, "</svg>\n"};
    // True from the start because the background is already there, so always-shown elements that
    // come first are added to it.
    bool always = true; // the last part always shows
    forEachCircuitPart([&](const When& when, auto&& draw) {
        // Everything is low except the signal this part waits for, which is enough to choose the
        // text it draws.
        CircuitLevels levels{};
        if (when.kind == When::Level)
            level(levels, when.signal) = when.level;
        // A new string is begun unless this part and the last both always show; then the drawing
        // goes on in the same string.
        if (when.kind != When::Always || !always)
            parts.parts.emplace_back();
        always = when.kind == When::Always;
        draw(Append{parts.parts.back(), look, widths, fontFamily}, levels);
    });
    return parts;
}

std::vector<bool> circuitPartsShown(const ShownFlags& shown)
{
    const CircuitLevels levels = TakeLevels(shown);
    const std::vector<When>& whens = circuitPartWhens();
    std::vector<bool> flags(whens.size());
    for (std::size_t i = 0; i < whens.size(); ++i) {
        const When& when = whens[i];
        // Of a signal's two versions exactly one matches the level, so a label or caption is
        // neither missing nor drawn twice.
        flags[i] = when.kind == When::Always ||
                   (when.kind == When::Shown ? shown[when.element] : level(levels, when.signal) == when.level);
    }
    return flags;
}
