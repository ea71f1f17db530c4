#include "svg.h"

#include "geometry.h"
#include "labels.h"
#include "pictures.h"
#include "translate.h"

#include <utility>
#include <vector>

namespace {

// Written by hand: the page carries no formatting library for two kinds of number.
std::string hex(Rgb colour)
{
    std::string text = "#000000";
    for (int digit = 6; digit >= 1; --digit, colour >>= 4)
        text[std::size_t(digit)] = "0123456789abcdef"[colour & 0xfu];
    return text;
}

std::string number(int value)
{
    if (value < 0)
        return "-" + number(-value);
    std::string text;
    do {
        text.insert(text.begin(), char('0' + value % 10));
        value /= 10;
    } while (value > 0);
    return text;
}

std::string rect(const Rect& r, Rgb colour)
{
    return "<rect x=\"" + number(r.left) + "\" y=\"" + number(r.top) + "\" width=\"" + number(r.width) +
           "\" height=\"" + number(r.height) + "\" fill=\"" + hex(colour) + "\"/>";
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
            const std::string run = number(end - x);
            std::string& path = pathOf(colour);
            path.append("M").append(number(x)).append(" ").append(number(y));
            path.append("h").append(run).append("v1h-").append(run).append("z");
            x = end;
        }
    }
    std::string out;
    for (const auto& [colour, path] : paths)
        out += "<path fill=\"" + hex(colour) + "\" d=\"" + path + "\"/>";
    return out;
}

// A level-0 wire for a monochrome page: a thin dashed line along its top or
// its left edge, as the frame draws it.
std::string dashed(const Rect& drawn, const LevelLook& look)
{
    const bool across = drawn.width >= drawn.height;
    const std::string x1 = across ? number(drawn.left) : number(drawn.left) + ".5";
    const std::string y1 = across ? number(drawn.top) + ".5" : number(drawn.top);
    const std::string x2 = across ? number(drawn.left + drawn.width) : x1;
    const std::string y2 = across ? y1 : number(drawn.top + drawn.height);
    return "<line x1=\"" + x1 + "\" y1=\"" + y1 + "\" x2=\"" + x2 + "\" y2=\"" + y2 + "\" stroke=\"" +
           hex(look.zero) + "\" stroke-width=\"1\" stroke-dasharray=\"" + number(LevelLook::kDash) + " " +
           number(LevelLook::kGap) + "\"/>";
}

} // namespace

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
    const std::string width = number(kDiagramSize.width);
    const std::string height = number(kDiagramSize.height);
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
            const std::string clip = "label" + number(int(label));
            svg += "<defs><clipPath id=\"" + clip + "\">" + rect(box, kBlack) + "</clipPath></defs>";
            svg += "<text clip-path=\"url(#" + clip + ")\" x=\"" + number(drawn.left) + "\" y=\"" +
                   number(drawn.top + (text.pixelSize * 905 + 999) / 1000) + "\" font-family=\"" +
                   xmlEscaped(texts.fontFamily) + "\" font-size=\"" + number(text.pixelSize) +
                   "\" font-weight=\"bold\" fill=\"#000000\" shape-rendering=\"auto\">" +
                   xmlEscaped(texts.labels[label]) + "</text>";
            continue;
        }
        if (const std::optional<Rgb> colour = solidColour(e.picture)) {
            svg += *colour == kGreen && look.dashedZero ? dashed(drawn, look) : rect(drawn, look.recolour(*colour));
            continue;
        }
        svg += pixels(e, drawn, look);
    }
    return svg + "</svg>\n";
}
