/*
 * Paints one short text centred on a plain background. setLevel() stores the text and colours and
 * asks for a repaint only when one of them differs; paintEvent() draws from a cache of prepared
 * layouts, one for each text. A change of font throws away both the cache and the measured size.
 */
#include "levelbox.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

LevelBox::LevelBox(QWidget* parent)
    : QLabel(parent)
{
    QFont big = font();
    big.setPixelSize(16);
    big.setBold(true);
    setFont(big);
    setMinimumWidth(24);
    // paintEvent() fills the whole box, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void LevelBox::setLevel(const QString& text, QColor colour, QColor background)
{
    if (text == m_text && colour == m_colour && background == m_background)
        return;
    m_text = text;
    m_colour = colour;
    m_background = background;
    update();
}

QSize LevelBox::sizeHint() const
{
    if (m_sizeHint.isEmpty()) {
        // As wide as the widest text it shows, so that no change of level moves it.
        const QFontMetrics metrics(font());
        // At least the minimum width: a text 20 pixels wide gives 26, one of 15 gives 24, not 21.
        m_sizeHint =
            QSize(std::max(minimumWidth(), metrics.horizontalAdvance(QStringLiteral("0*")) + 6), metrics.height());
    }
    return m_sizeHint;
}

void LevelBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_background);
    painter.setPen(m_colour);
    auto layout = m_layouts.find(m_text);
    if (layout == m_layouts.end()) {
        layout = m_layouts.insert(m_text, QStaticText(m_text));
        layout->prepare(QTransform(), font());
    }
    const QSizeF size = layout->size();
    painter.drawStaticText(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), *layout);
}

void LevelBox::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange) {
        m_sizeHint = QSize();
        m_layouts.clear();
        updateGeometry();
    }
    QLabel::changeEvent(event);
}
