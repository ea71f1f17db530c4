#include "canvas.h"

#include "canvasaccessible.h"
#include "look.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPaintEngine>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>

Canvas::Canvas(QWidget* parent)
    : QWidget(parent)
    , m_shown(InitialShown())
    , m_bigFont(labelFont(16))
    , m_smallFont(labelFont(13))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    CanvasAccessible::installFactory();
    for (std::size_t slot = 0; slot < kLabels.size(); ++slot) {
        const LabelText& text = kLabels[slot];
        m_labelOf[kLabelElements[slot]] = slot;
        Label& label = m_labels[slot];
        label.text = QString::fromUtf8(text.text.data(), qsizetype(text.text.size()));
        label.font = text.pixelSize == 16 ? &m_bigFont : &m_smallFont;
        label.black = text.black;
        label.layout.setTextFormat(Qt::PlainText);
        label.layout.setText(label.text);
        label.layout.prepare(QTransform(), *label.font);
        label.laidOut.push_back(label.layout);
    }
    useScale(1);
}

void Canvas::useScale(int scale)
{
    m_frame = Frame(scale, PixelOrder::NativeArgb);
    drawScene(m_frame, m_shown);
    m_image = frameImage(m_frame);
}

namespace {

int area(const QRect& r) { return r.width() * r.height(); }

// Joins boxes whose joint bounding box wastes little: a few larger
// rectangles repaint faster than the many bands of an exact union, since
// each band is clipped against all the others.
// Text is the costliest thing to draw again: a joint box may not reach
// into a label that neither of its parts touches.
bool reachesNewLabel(const QRect& joint, const QRect& a, const QRect& b)
{
    for (std::size_t label : kLabelElements) {
        const QRect box = elementBox(kElements[label]);
        if (joint.intersects(box) && !a.intersects(box) && !b.intersects(box))
            return true;
    }
    return false;
}

void coalesce(std::vector<QRect>& boxes, int waste, std::vector<QRect>& joined)
{
    joined.clear();
    for (QRect box : boxes) {
        // Each box takes in every joined box it may join, growing as it goes;
        // the joined boxes could not join each other before, nor can they now.
        for (std::size_t i = 0; i < joined.size();) {
            const QRect joint = joined[i] | box;
            if (area(joint) - area(joined[i]) - area(box) <= waste && !reachesNewLabel(joint, joined[i], box)) {
                box = joint;
                joined[i] = joined.back();
                joined.pop_back();
                i = 0;
            } else {
                ++i;
            }
        }
        joined.push_back(box);
    }
    boxes.swap(joined);
}

// The union of boxes as a region, built band by band: QRegion's own union,
// one box at a time, costs far more than the few boxes of a press.
QRegion unite(const std::vector<QRect>& boxes, std::vector<int>& ys, std::vector<std::pair<int, int>>& spans,
              std::vector<QRect>& bands)
{
    ys.clear();
    for (const QRect& box : boxes) {
        ys.push_back(box.top());
        ys.push_back(box.top() + box.height());
    }
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
    bands.clear();
    for (std::size_t b = 0; b + 1 < ys.size(); ++b) {
        const int top = ys[b], bottom = ys[b + 1];
        spans.clear();
        for (const QRect& box : boxes)
            if (box.top() <= top && box.top() + box.height() >= bottom)
                spans.emplace_back(box.left(), box.left() + box.width());
        std::sort(spans.begin(), spans.end());
        // Overlapping and touching spans become one: a band holds disjoint,
        // sorted rectangles that do not abut.
        for (std::size_t i = 0; i < spans.size();) {
            int left = spans[i].first, right = spans[i].second;
            for (++i; i < spans.size() && spans[i].first <= right; ++i)
                right = std::max(right, spans[i].second);
            bands.emplace_back(left, top, right - left, bottom - top);
        }
    }
    QRegion region;
    region.setRects(bands.data(), int(bands.size()));
    return region;
}

} // namespace

void Canvas::setShown(const ShownFlags& shown)
{
    m_changed.clear();
    for (std::size_t i = 0; i < kElementCount; ++i)
        if (m_shown[i] != shown[i])
            m_changed.push_back(i);
    if (m_changed.empty())
        return;
    m_shown = shown;
    // The frame is drawn again where something changed, and one repaint
    // request covers all of it.
    m_dirty.clear();
    for (std::size_t i : m_changed) {
        redrawElement(m_frame, m_shown, i);
        m_dirty.push_back(toQRect(drawnBoxOf(kElements[i])));
    }
    // Up to 4,096 pixels copied without need, to spare a band.
    coalesce(m_dirty, 4096, m_joined);
    update(unite(m_dirty, m_ys, m_spans, m_bands));
}

void Canvas::setShown(std::size_t element, bool shown)
{
    if (m_shown[element] == shown)
        return;
    m_shown[element] = shown;
    redrawElement(m_frame, m_shown, element);
    update(toQRect(drawnBoxOf(kElements[element])));
}

void Canvas::setLabelText(std::size_t element, const QString& text)
{
    Label& changed = label(element);
    if (changed.text == text)
        return;
    changed.text = text;
    // The readouts go back and forth between two texts: each is laid out once.
    auto cached = std::find_if(changed.laidOut.begin(), changed.laidOut.end(),
                               [&](const QStaticText& layout) { return layout.text() == text; });
    if (cached == changed.laidOut.end()) {
        QStaticText layout(text);
        layout.setTextFormat(Qt::PlainText);
        layout.prepare(QTransform(), *changed.font);
        changed.laidOut.push_back(layout);
        cached = changed.laidOut.end() - 1;
    }
    changed.layout = *cached;
    update(elementBox(kElements[element]));
    // Tell a screen reader that the readout now says something else.
    if (!QAccessible::isActive())
        return;
    auto* self = dynamic_cast<CanvasAccessible*>(QAccessible::queryAccessibleInterface(this));
    if (QAccessibleInterface* item = self ? self->itemFor(element) : nullptr) {
        QAccessibleEvent renamed(item, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&renamed);
    }
}

void Canvas::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // Whole factors only: each layout pixel is a square block of the frame.
    const int scale = std::max(1, int(std::lround(painter.device()->devicePixelRatioF())));
    if (scale != m_frame.scale())
        useScale(scale);

    const QRegion& dirty = event->region();
    const QRect diagram(0, 0, kDiagramSize.width, kDiagramSize.height);
    auto blit = [&](const QRect& r) {
        painter.drawImage(r.topLeft(), m_image, QRect(r.topLeft() * scale, r.size() * scale));
    };
    if (!copyToDevice(painter, dirty & diagram, scale))
        for (const QRect& r : dirty & diagram)
            blit(r);
    // Beyond the layout, when the window is larger: only the background.
    for (const QRect& r : dirty - diagram)
        painter.fillRect(r, QColor(kBackground));
    // The label texts, each over its box; later elements that cross a box
    // are drawn again over the text.
    for (std::size_t slot = 0; slot < kLabels.size(); ++slot) {
        const std::size_t i = kLabelElements[slot];
        const QRect box = elementBox(kElements[i]);
        if (!m_shown[i] || !dirty.intersects(box))
            continue;
        const Label& text = m_labels[slot];
        painter.setFont(*text.font);
        painter.setPen(text.black ? QColor(Qt::black) : palette().color(QPalette::WindowText));
        painter.drawStaticText(box.topLeft(), text.layout);
        for (const Rect& over : coverOfLabel(m_shown, i))
            blit(toQRect(over));
    }
}

bool Canvas::copyToDevice(QPainter& painter, const QRegion& region, int scale) const
{
    // Where the window paints into an image of the frame's own format at the
    // frame's scale, the frame's rows are copied straight in: far cheaper
    // than clipping one image draw per rectangle against all the others.
    QPaintEngine* engine = painter.paintEngine();
    QPaintDevice* device = engine ? engine->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image)
        return false;
    auto* target = static_cast<QImage*>(device);
    const QTransform t = painter.deviceTransform();
    if (t.type() > QTransform::TxScale || t.m11() != scale || t.m22() != scale ||
        (target->format() != QImage::Format_RGB32 && target->format() != QImage::Format_ARGB32_Premultiplied))
        return false;
    const QPoint offset(int(t.dx()), int(t.dy()));
    const QRect bounds = target->rect();
    uchar* bits = target->bits();
    const auto stride = std::size_t(target->bytesPerLine());
    for (const QRect& r : region) {
        const QRect source(r.topLeft() * scale, r.size() * scale);
        const QRect to = source.translated(offset) & bounds;
        const QRect from = to.translated(-offset);
        for (int y = 0; y < to.height(); ++y)
            std::memcpy(bits + std::size_t(to.top() + y) * stride + std::size_t(to.left()) * 4,
                        m_frame.bytes() + (std::size_t(from.top() + y) * std::size_t(m_frame.width()) +
                                           std::size_t(from.left())) * 4,
                        std::size_t(to.width()) * 4);
    }
    return true;
}

void Canvas::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_pressed = elementAt(m_shown, event->position().toPoint());
    QWidget::mousePressEvent(event);
}

void Canvas::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mouseReleaseEvent(event);
    const std::optional<std::size_t> pressed = std::exchange(m_pressed, std::nullopt);
    if (pressed && elementBox(kElements[*pressed]).contains(event->position().toPoint()))
        emit elementClicked(*pressed);
}

void Canvas::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double click is not a new click: forget it, so
    // that its release runs nothing.
    m_pressed.reset();
    event->accept();
}
