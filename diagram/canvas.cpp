#include "canvas.h"

#include "canvasaccessible.h"

#include "colours.h"
#include "hittest.h"
#include "look.h"
#include "pictures.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

Canvas::Canvas(QWidget* parent)
    : QWidget(parent)
    , m_shown(InitialShown())
    , m_bigFont(labelFont(16))
    , m_smallFont(labelFont(13))
{
    // Only a picture's own pixels change when its element is shown or hidden:
    // the rest of its box shows what lies beneath either way.
    for (std::size_t i = 0; i < kElementCount; ++i) {
        const Element& e = kElements[i];
        const QRect box = elementBox(e);
        m_drawn[i] = e.picture == Picture::Label ? box : box & QRect(box.topLeft(), pictureSize(e.picture));
    }
    // A green wire under its red twin need not be drawn while the twin is
    // shown: every pixel of it is painted over.
    for (std::size_t i = 0; i < kElementCount; ++i)
        for (std::size_t j = i + 1; j < kElementCount; ++j)
            if (solidColour(kElements[j].picture) && m_drawn[j].contains(m_drawn[i]))
                m_coveredBy[i].push_back(j);
    setAttribute(Qt::WA_OpaquePaintEvent);
    CanvasAccessible::installFactory();
    for (std::size_t slot = 0; slot < kLabels.size(); ++slot) {
        const LabelText& text = kLabels[slot];
        m_labelOf[elementIndex(text.name)] = slot;
        Label& label = m_labels[slot];
        label.text = QString::fromUtf8(text.text.data(), qsizetype(text.text.size()));
        label.font = text.pixelSize == 16 ? &m_bigFont : &m_smallFont;
        label.black = text.black;
        label.layout.setTextFormat(Qt::PlainText);
        label.layout.setText(label.text);
        label.layout.prepare(QTransform(), *label.font);
    }
}

namespace {

// The union of many overlapping boxes, merged pairwise: adding them one by
// one to a growing region costs the square of their number.
QRegion unite(std::vector<QRegion>& regions)
{
    for (std::size_t step = 1; step < regions.size(); step *= 2)
        for (std::size_t i = 0; i + step < regions.size(); i += 2 * step)
            regions[i] += regions[i + step];
    return regions.empty() ? QRegion() : regions.front();
}

} // namespace

void Canvas::setShown(const ShownFlags& shown)
{
    // One repaint request for all the boxes that change.
    m_changed.clear();
    for (std::size_t i = 0; i < kElementCount; ++i)
        if (m_shown[i] != shown[i]) {
            m_shown[i] = shown[i];
            m_changed.emplace_back(m_drawn[i]);
        }
    if (!m_changed.empty())
        update(unite(m_changed));
}

void Canvas::setShown(std::size_t element, bool shown)
{
    if (m_shown[element] == shown)
        return;
    m_shown[element] = shown;
    update(m_drawn[element]);
}

void Canvas::setLabelText(std::size_t element, const QString& text)
{
    Label& changed = label(element);
    if (changed.text == text)
        return;
    changed.text = text;
    changed.layout.setText(text);
    changed.layout.prepare(QTransform(), *changed.font);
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
    const QRegion& dirty = event->region();
    const QRect bounds = dirty.boundingRect();
    const QColor background(kBackground);
    // The painter is clipped to the region: one fill covers all of it.
    painter.fillRect(bounds, background);
    for (std::size_t i = 0; i < kElementCount; ++i) {
        const Element& element = kElements[i];
        const QRect box = elementBox(element);
        if (!m_shown[i] || !m_drawn[i].intersects(bounds) || !dirty.intersects(m_drawn[i]) ||
            std::any_of(m_coveredBy[i].begin(), m_coveredBy[i].end(), [&](std::size_t j) { return m_shown[j]; }))
            continue;
        if (element.picture == Picture::Label) {
            const Label& text = label(i);
            painter.fillRect(box, background);
            painter.setFont(*text.font);
            painter.setPen(text.black ? QColor(Qt::black) : palette().color(QPalette::WindowText));
            painter.drawStaticText(box.topLeft(), text.layout);
            continue;
        }
        drawPicture(painter, element.picture, box);
    }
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
