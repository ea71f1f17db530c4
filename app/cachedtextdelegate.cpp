/*
 * Paints table cells from pictures kept in a hash, so that a repeated text costs a lookup and a
 * blit. paint() empties the hash when something its key does not hold has changed, then looks the
 * cell up and has drawn() make the picture on a miss. drawn() takes the grid colour from m_grid,
 * which paint() must have set by then.
 */
#include "cachedtextdelegate.h"

#include <QPainter>
#include <QStaticText>
#include <QStyle>

void CachedTextDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const qreal ratio = painter->device()->devicePixelRatioF();
    // Font, pixel ratio and palette are not in the key, so a change in them makes the stored
    // pictures stale. The size test comes before the insertion: the hash can reach kMostPictures +
    // 1 entries, and the next paint empties it.
    if (m_font != option.font || m_ratio != ratio || m_palette != option.palette.cacheKey() ||
        m_pictures.size() > kMostPictures) {
        m_font = option.font;
        m_ratio = ratio;
        m_palette = option.palette.cacheKey();
        m_grid = QColor::fromRgba(
            QRgb(option.widget->style()->styleHint(QStyle::SH_Table_GridLineColor, &option, option.widget)));
        m_pictures.clear();
    }
    const bool selected = option.state & QStyle::State_Selected;
    const QVariant foreground = index.data(Qt::ForegroundRole);
    const QColor colour = selected ? option.palette.color(QPalette::HighlightedText)
                          : foreground.isValid() ? foreground.value<QBrush>().color()
                                                 : option.palette.color(QPalette::Text);
    const QColor background = option.palette.color(selected ? QPalette::Highlight : QPalette::Base);
    const Key key{index.data(Qt::DisplayRole).toString(), colour.rgba(), background.rgba(), option.rect.size()};
    auto picture = m_pictures.find(key);
    if (picture == m_pictures.end())
        picture = m_pictures.insert(key, drawn(key, option.font, ratio));
    painter->drawPixmap(option.rect.topLeft(), *picture);
}

QPixmap CachedTextDelegate::drawn(const Key& key, const QFont& font, qreal ratio) const
{
    // Sized in device pixels: a cell of 100 by 20 at ratio 1.5 gets 150 by 30, and is still drawn
    // in cell coordinates.
    QPixmap pixmap(key.size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(QColor::fromRgba(key.background));
    QPainter painter(&pixmap);
    if (!key.text.isEmpty()) {
        painter.setFont(font);
        painter.setPen(QColor::fromRgba(key.colour));
        QStaticText laidOut(key.text);
        laidOut.setTextFormat(Qt::PlainText);
        // Laid out now with the cell's font, because size() below must measure that font.
        laidOut.prepare(QTransform(), font);
        // One pixel is left for the grid line: a cell 20 high with text 15 high starts it at (20 -
        // 1 - 15) / 2 = 2.
        const int top = (key.size.height() - 1 - int(laidOut.size().height())) / 2;
        // A text too long for its cell is cut before the grid's column and row.
        painter.setClipRect(QRect(QPoint(), key.size - QSize(1, 1)));
        painter.drawStaticText(kTextMargin, top, laidOut);
        painter.setClipping(false);
    }
    // The grid: the cell's right and bottom edges.
    const int right = key.size.width() - 1;
    const int bottom = key.size.height() - 1;
    painter.fillRect(QRect(right, 0, 1, key.size.height()), m_grid);
    painter.fillRect(QRect(0, bottom, key.size.width(), 1), m_grid);
    return pixmap;
}

void NoRowPanelStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                    const QWidget* widget) const
{
    if (element != PE_PanelItemViewRow)
        QProxyStyle::drawPrimitive(element, option, painter, widget);
}
