#include "svg.h"

#include "buttons.h"
#include "gates.h"
#include "geometry.h"
#include "labels.h"
#include "pictures.h"
#include "translate.h"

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
    auto pathOf = [&paths](Rgb colour) -> std::string& {
        for (auto& [c, path] : paths)
            if (c == colour)
                return path;
        return paths.emplace_back(colour, std::string()).second;
    };
    for (int y = drawn.top; y < drawn.top + drawn.height; ++y) {
        int x = drawn.left;
        while (x < drawn.left + drawn.width) {
            const Rgb colour = look.recolour(picturePixel(e.picture, x - e.left, y - e.top));
            int end = x + 1;
            while (end < drawn.left + drawn.width &&
                   look.recolour(picturePixel(e.picture, end - e.left, y - e.top)) == colour)
                ++end;
            const std::string run = decimal(end - x);
            std::string& path = pathOf(colour);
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
    const bool across = size.width >= size.height;
    const std::string x1 = across ? decimal(drawn.left) : decimal(drawn.left) + ".5";
    const std::string y1 = across ? decimal(drawn.top) + ".5" : decimal(drawn.top);
    const std::string x2 = across ? decimal(drawn.left + drawn.width) : x1;
    const std::string y2 = across ? y1 : decimal(drawn.top + drawn.height);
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
    for (std::size_t slot = 0; slot < kLabels.size(); ++slot)
        texts.labels[slot] = labelText(slot, levels);
    return texts;
}

std::string cssColour(Rgb colour)
{
    std::string text = "#000000";
    for (int digit = 6; digit >= 1; --digit, colour >>= 4)
        text[std::size_t(digit)] = "0123456789abcdef"[colour & 0xfu];
    return text;
}

std::string decimal(int value)
{
    if (value < 0)
        return "-" + decimal(-value);
    std::string text;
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

std::string circuitSvg(const ShownFlags& shown, const LevelLook& look, const SvgTexts& texts)
{
    const std::string width = decimal(kDiagramSize.width);
    const std::string height = decimal(kDiagramSize.height);
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + width + "\" height=\"" + height +
                      "\" viewBox=\"0 0 " + width + " " + height +
                      "\" shape-rendering=\"crispEdges\"><title>" +
                      xmlEscaped(translated("TForm1", "J-K klopný obvod")) + "</title>";
    svg += rect({0, 0, kDiagramSize.width, kDiagramSize.height}, look.background);
    for (std::size_t i = 0; i < kElementCount; ++i) {
        if (!shown[i])
            continue;
        const Element& e = kElements[i];
        const Rect& drawn = kDrawnBoxes[i];
        if (e.picture == Picture::Label) {
            std::size_t label = 0;
            while (kLabelElements[label] != i)
                ++label;
            const LabelText& text = kLabels[label];
            const Rect box = labelBox(label, texts.widths[label]);
            svg += rect(box, look.background);
            // Cut to its box, as the window draws it; the top of the text at
            // the box's top.
            const std::string clip = "label" + decimal(int(label));
            svg += "<defs><clipPath id=\"" + clip + "\">" + rect(box, kBlack) + "</clipPath></defs>";
            svg += "<text clip-path=\"url(#" + clip + ")\" x=\"" + decimal(drawn.left) + "\" y=\"" +
                   decimal(drawn.top + labelBaseline(label)) + "\" font-family=\"" +
                   xmlEscaped(texts.fontFamily) + "\" font-size=\"" + decimal(text.pixelSize) +
                   "\" font-weight=\"bold\" fill=\"#000000\" shape-rendering=\"auto\">" +
                   xmlEscaped(texts.labels[label]) + "</text>";
            continue;
        }
        if (const std::optional<Rgb> colour = solidColour(e.picture)) {
            svg += *colour == kGreen && look.dashedZero ? dashed(e, drawn, look) : rect(drawn, look.recolour(*colour));
            continue;
        }
        svg += pixels(e, drawn, look);
    }
    const CircuitLevels levels = TakeLevels(shown);
    const std::string font = "\" font-family=\"" + xmlEscaped(texts.fontFamily) + "\" font-weight=\"bold\"";
    // A text centred on `x`, its baseline at `y`, in black.
    const auto centred = [&](int x, bool half, int y, int size, std::string_view text) {
        svg.append("<text x=\"").append(decimal(x)).append(half ? ".5" : "").append("\" y=\"").append(decimal(y));
        svg.append("\" text-anchor=\"middle\" font-size=\"").append(decimal(size)).append(font);
        svg.append(" fill=\"#000000\">").append(text).append("</text>");
    };
    if (texts.digits)
        for (const Gate& gate : kGates) {
            // The digit's top at its box's top, as a label's.
            const Rect box = outputDigitBox(gate);
            centred(box.left + box.width / 2, box.width % 2 != 0, box.top + baselineBelowTop(kDigitPixels),
                    kDigitPixels, level(levels, gate.wiring->output) ? "1" : "0");
        }
    if (texts.buttons)
        for (const PushButton& button : kPushButtons) {
            if (!button.inverts)
                continue;
            const std::string side = decimal(kButtonSide - 1);
            svg.append("<rect x=\"").append(decimal(button.left)).append(".5\" y=\"").append(decimal(button.top));
            svg.append(".5\" width=\"").append(side).append("\" height=\"").append(side);
            svg.append("\" fill=\"").append(cssColour(kButtonFace)).append("\" stroke=\"#000000\"/>");
            centred(button.left + kButtonSide / 2, kButtonSide % 2 != 0, button.top + kCaptionBaseline, kCaptionPixels,
                    buttonCaption(button, levels));
        }
    return svg + "</svg>\n";
}
