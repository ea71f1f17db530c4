/*
 * Caches QLabel's size measurements by text, and heights also by width, until the font or style
 * changes.
 */
#include "wrappinglabel.h"

#include <QEvent>

WrappingLabel::WrappingLabel(QWidget* parent)
    : QLabel(parent)
{
    setWordWrap(true);
}

WrappingLabel::Sizes& WrappingLabel::sizes() const
{
    auto known = m_sizes.find(text());
    if (known == m_sizes.end()) {
        // Bounds the cache for labels with ever-changing text: it grows to 65 entries, and the
        // next new text empties it first.
        if (m_sizes.size() > 64)
            m_sizes.clear();
        known = m_sizes.insert(text(), {QLabel::sizeHint(), QLabel::minimumSizeHint(), {}});
    }
    return *known;
}

QSize WrappingLabel::sizeHint() const { return sizes().hint; }

QSize WrappingLabel::minimumSizeHint() const { return sizes().minimum; }

int WrappingLabel::heightForWidth(int width) const
{
    QHash<int, int>& heights = sizes().heights;
    auto known = heights.constFind(width);
    if (known == heights.cend())
        known = heights.insert(width, QLabel::heightForWidth(width));
    return *known;
}

void WrappingLabel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        m_sizes.clear();
    // The base handler runs after the clearing, so sizes it asks for are measured anew.
    QLabel::changeEvent(event);
}
