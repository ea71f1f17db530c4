#include "render.h"

#include "concealment.h"

#include <algorithm>
#include <bit>
#include <cstring>

static_assert(std::endian::native == std::endian::little, "pixels are written as little-endian words");

Frame::Frame(int scale, PixelOrder order)
    : Frame(kDiagramSize, scale, order)
{
}

Frame::Frame(Size size, int scale, PixelOrder order)
    : m_scale(scale < 1 ? 1 : scale)
    , m_order(order)
    , m_width(size.width * m_scale)
    , m_height(size.height * m_scale)
    , m_stride(std::size_t(m_width))
    , m_own(std::size_t(m_width) * std::size_t(m_height), word(kBackground))
    , m_data(m_own.data())
{
}

Frame Frame::over(std::uint32_t* pixels, int width, int height, std::size_t stride, int originX, int originY,
                  int scale, PixelOrder order)
{
    Frame frame{Borrowed{}};
    frame.m_scale = scale < 1 ? 1 : scale;
    frame.m_order = order;
    frame.m_width = width;
    frame.m_height = height;
    frame.m_stride = stride;
    frame.m_originX = originX;
    frame.m_originY = originY;
    frame.m_data = pixels;
    return frame;
}

std::uint32_t Frame::word(Rgb colour) const
{
    return m_order == PixelOrder::Rgba ? rgbaWord(colour) : colour;
}

Rgb Frame::shade(Rgb colour) const
{
    if (m_grey && colour == kGreen)
        return kConcealedGrey;
    const Rgb shown = m_levels.recolour(colour);
    if (!m_pale)
        return shown;
    // Five eighths of the way to the background: still readable, plainly apart.
    const auto channel = [&](int shift) {
        const int c = int(shown >> shift & 0xff), b = int(m_levels.background >> shift & 0xff);
        return Rgb(c + (b - c) * 5 / 8) << shift;
    };
    return 0xff000000u | channel(16) | channel(8) | channel(0);
}

void Frame::setSubdued(const ShownFlags& elements)
{
    m_subdued = elements;
    m_subduing = std::find(elements.begin(), elements.end(), true) != elements.end();
}

void Frame::setConcealed(const ShownFlags& elements)
{
    m_concealed = elements;
    m_concealing = std::find(elements.begin(), elements.end(), true) != elements.end();
}

bool Frame::leavesOut(std::size_t element) const
{
    return m_concealing && m_concealed[element] && solidColour(kElements[element].picture) == kRed;
}

void Frame::drawElement(std::size_t element, const Rect& clip)
{
    const Element& e = kElements[element];
    if (m_concealing && m_concealed[element]) {
        // The level-1 overlay is left out, so that its thicker line and its
        // dot do not show where it is.
        if (leavesOut(element))
            return;
        m_grey = true;
        drawPicture(e.picture, e.left, e.top, clip);
        m_grey = false;
        return;
    }
    m_pale = m_subduing && m_subdued[element];
    drawPicture(e.picture, e.left, e.top, clip);
    m_pale = false;
}

Rgb Frame::pixel(int x, int y) const
{
    return word(m_data[std::size_t(y) * m_stride + std::size_t(x)]);
}

bool Frame::device(const Rect& r, Rect& out) const
{
    const Rect layout = r.intersected({0, 0, kDiagramSize.width, kDiagramSize.height});
    if (layout.empty())
        return false;
    out = Rect{layout.left * m_scale + m_originX, layout.top * m_scale + m_originY, layout.width * m_scale,
               layout.height * m_scale}
              .intersected({0, 0, m_width, m_height});
    return !out.empty();
}

void Frame::fill(const Rect& r, Rgb colour)
{
    Rect cut;
    if (!device(r, cut))
        return;
    const std::uint32_t word = this->word(shade(colour));
    const auto width = std::size_t(cut.width);
    std::uint32_t* row = m_data + std::size_t(cut.top) * m_stride + std::size_t(cut.left);
    std::uint32_t* const end = row + std::size_t(cut.height) * m_stride;
    // Most fills are wires two or three pixels across: those rows are
    // written out, since a general fill costs more to start than to run.
    switch (width) {
    case 1: for (; row != end; row += m_stride) row[0] = word; break;
    case 2: for (; row != end; row += m_stride) row[0] = row[1] = word; break;
    case 3: for (; row != end; row += m_stride) row[0] = row[1] = row[2] = word; break;
    default:
        if (width < 64) {
            for (; row != end; row += m_stride)
                std::fill(row, row + width, word);
            break;
        }
        // A wide fill's later rows are copies of its first: a copy runs
        // faster than a fill, the background's whole frame most of all.
        std::fill(row, row + width, word);
        for (const std::uint32_t* first = row; (row += m_stride) != end;)
            std::memcpy(row, first, width * sizeof(std::uint32_t));
        break;
    }
}

void Frame::drawPicture(Picture picture, int pictureLeft, int pictureTop, const Rect& clip)
{
    const Size size = pictureSize(picture);
    const Rect drawn = clip.intersected({pictureLeft, pictureTop, size.width, size.height});
    if (drawn.empty())
        return;
    if (const std::optional<Rgb> colour = solidColour(picture)) {
        if (*colour == kGreen && m_levels.dashedZero && !m_grey)
            return drawDashed(picture, pictureLeft, pictureTop, drawn);
        return fill(drawn, *colour);
    }
    Rect each = drawn;
    if (picture == Picture::Gate) {
        // Its black and white as two fills, only the ampersand pixel by pixel.
        fill(drawn, kBlack);
        fill(drawn.intersected({pictureLeft + kGateBorder, pictureTop + kGateBorder, size.width - 2 * kGateBorder,
                                size.height - 2 * kGateBorder}),
             kWhite);
        each = drawn.intersected({pictureLeft + kAmpersandLeft, pictureTop + kAmpersandTop, kAmpersandSize.width,
                                  kAmpersandSize.height});
        if (each.empty())
            return;
    }
    // Pixel by pixel, each a block of scale × scale device pixels.
    Rect cut;
    if (!device(each, cut))
        return;
    const int s = m_scale;
    for (int y = each.top; y < each.bottom(); ++y) {
        const int top = std::max(y * s + m_originY, cut.top);
        const int bottom = std::min((y + 1) * s + m_originY, cut.bottom());
        for (int x = each.left; x < each.right() && top < bottom; ++x) {
            const int left = std::max(x * s + m_originX, cut.left);
            const int right = std::min((x + 1) * s + m_originX, cut.right());
            if (left >= right)
                continue;
            const std::uint32_t word = this->word(shade(picturePixel(picture, x - pictureLeft, y - pictureTop)));
            std::uint32_t* row = m_data + std::size_t(top) * m_stride + std::size_t(left);
            for (int dy = top; dy < bottom; ++dy, row += m_stride)
                std::fill(row, row + (right - left), word);
        }
    }
}

void Frame::drawDashed(Picture picture, int left, int top, const Rect& drawn)
{
    // One pixel across, on its first row or column; the dashes are counted
    // from the layout's origin, so that joined pieces line up.
    constexpr int kDash = LevelLook::kDash, kPeriod = LevelLook::kDash + LevelLook::kGap;
    const Size size = pictureSize(picture);
    const bool across = size.width >= size.height;
    const int from = across ? drawn.left : drawn.top;
    const int to = across ? drawn.right() : drawn.bottom();
    for (int at = from - from % kPeriod; at < to; at += kPeriod) {
        const Rect dash = across ? Rect{at, top, kDash, 1} : Rect{left, at, 1, kDash};
        fill(dash.intersected(drawn), kGreen);
    }
}

void drawScene(Frame& frame, const ShownFlags& shown, const Rect& clip)
{
    frame.fill(clip, kBackground);
    for (std::size_t i = 0; i < kElementCount; ++i) {
        if (!shown[i])
            continue;
        const Element& e = kElements[i];
        if (e.picture == Picture::Label)
            frame.fill(boxOf(e).intersected(clip), kBackground);
        else
            frame.drawElement(i, boxOf(e).intersected(clip));
    }
}

void drawScene(Frame& frame, const ShownFlags& shown)
{
    drawScene(frame, shown, {0, 0, kDiagramSize.width, kDiagramSize.height});
}

namespace {

// Which elements are one colour, and so cover all of their drawn box.
constexpr std::array<bool, kElementCount> kSolid = [] {
    std::array<bool, kElementCount> solid{};
    for (std::size_t i = 0; i < kElementCount; ++i)
        solid[i] = solidColour(kElements[i].picture).has_value();
    return solid;
}();

// What drawing an element's box again takes: the earlier and later elements
// that draw there, each cut to the box, with the later one-colour elements
// that would paint over all of that part. The layout never moves, so this is
// worked out once.
struct Layer {
    std::size_t element;
    Rect part;
    std::vector<std::size_t> coveredBy;
};

struct Redraw {
    std::vector<Layer> layers;      // in stacking order, the element itself included
    std::vector<std::size_t> above; // later elements that draw inside the box
};

const std::array<Redraw, kElementCount>& redraws()
{
    static const auto table = [] {
        std::array<Redraw, kElementCount> all;
        for (std::size_t e = 0; e < kElementCount; ++e) {
            const Rect clip = kDrawnBoxes[e];
            for (std::size_t i = 0; i < kElementCount; ++i) {
                const Rect part = clip.intersected(kDrawnBoxes[i]);
                if (part.empty())
                    continue;
                if (i > e)
                    all[e].above.push_back(i);
                Layer layer{i, part, {}};
                for (std::size_t j = i + 1; j < kElementCount; ++j)
                    if (kSolid[j] && kDrawnBoxes[j].intersected(part) == part)
                        layer.coveredBy.push_back(j);
                all[e].layers.push_back(std::move(layer));
            }
        }
        return all;
    }();
    return table;
}

} // namespace

void redrawElement(Frame& frame, const ShownFlags& shown, std::size_t element, const Rect& clip)
{
    const Element& changed = kElements[element];
    const Redraw& redraw = redraws()[element];
    const Rect box = kDrawnBoxes[element].intersected(clip);
    if (box.empty())
        return;
    auto anyShown = [&](const std::vector<std::size_t>& elements) {
        return std::any_of(elements.begin(), elements.end(), [&](std::size_t i) { return shown[i]; });
    };
    // A concealed red overlay paints nothing: what lies beneath it shows.
    auto anyPainted = [&](const std::vector<std::size_t>& elements) {
        return std::any_of(elements.begin(), elements.end(),
                           [&](std::size_t i) { return shown[i] && !frame.leavesOut(i); });
    };
    // An element just shown with nothing shown above it is simply drawn.
    if (shown[element] && changed.picture != Picture::Label && !anyShown(redraw.above))
        return frame.drawElement(element, box);
    frame.fill(box, kBackground);
    for (const Layer& layer : redraw.layers) {
        // What a later one-colour element paints over entirely need not be
        // drawn first: a green wire under its red twin, say.
        if (!shown[layer.element] || anyPainted(layer.coveredBy))
            continue;
        const Element& e = kElements[layer.element];
        const Rect part = layer.part.intersected(clip);
        if (e.picture == Picture::Label)
            frame.fill(part, kBackground);
        else
            frame.drawElement(layer.element, part);
    }
}

void redrawElement(Frame& frame, const ShownFlags& shown, std::size_t element)
{
    redrawElement(frame, shown, element, kDrawnBoxes[element]);
}

std::vector<Rect> coverOfLabel(const ShownFlags& shown, std::size_t label)
{
    std::vector<Rect> cover;
    const Rect box = boxOf(kElements[label]);
    for (std::size_t j = label + 1; j < kElementCount; ++j)
        if (shown[j])
            if (const Rect part = drawnBoxOf(kElements[j]).intersected(box); !part.empty())
                cover.push_back(part);
    return cover;
}
