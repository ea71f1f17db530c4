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

Canvas::Canvas(QWidget* parent)
    : QWidget(parent)
    , m_shown(InitialShown())
    , m_bigFont(labelFont(16))
    , m_smallFont(labelFont(13))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    CanvasAccessible::installFactory();
    for (const LabelText& label : kLabels) {
        const std::size_t index = elementIndex(label.name);
        m_texts[index] = QString::fromUtf8(label.text.data(), qsizetype(label.text.size()));
        m_fonts[index] = label.pixelSize == 16 ? &m_bigFont : &m_smallFont;
        m_black[index] = label.black;
    }
}

void Canvas::setShown(const ShownFlags& shown)
{
    for (std::size_t i = 0; i < kElementCount; ++i)
        setShown(i, shown[i]);
}

void Canvas::setShown(std::size_t element, bool shown)
{
    if (m_shown[element] == shown)
        return;
    m_shown[element] = shown;
    update(elementBox(kElements[element]));
}

void Canvas::setLabelText(std::size_t element, const QString& text)
{
    if (m_texts[element] == text)
        return;
    m_texts[element] = text;
    update(elementBox(kElements[element]));
    // Tell a screen reader that the readout now says something else.
    if (!QAccessible::isActive())
        return;
    auto* self = dynamic_cast<CanvasAccessible*>(QAccessible::queryAccessibleInterface(this));
    if (QAccessibleInterface* item = self ? self->itemFor(element) : nullptr) {
        QAccessibleEvent changed(item, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

void Canvas::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect dirty = event->rect();
    painter.fillRect(dirty, QColor(kBackground));
    for (std::size_t i = 0; i < kElementCount; ++i) {
        const Element& element = kElements[i];
        const QRect box = elementBox(element);
        if (!m_shown[i] || !box.intersects(dirty))
            continue;
        if (element.picture == Picture::Label) {
            painter.fillRect(box, QColor(kBackground));
            painter.setFont(*m_fonts[i]);
            painter.setPen(m_black[i] ? QColor(Qt::black) : palette().color(QPalette::WindowText));
            painter.drawText(box, Qt::AlignLeft | Qt::AlignTop, m_texts[i]);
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
