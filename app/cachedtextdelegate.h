// How the trace's table paints its cells: each cell, grid line and all, from
// a picture of it made once. The traces of a clock press alternate between a
// few texts, and laying out and rasterising them afresh on every repaint is
// most of what a press costs the window. The table draws no grid and no row
// panels of its own.
#pragma once

#include <QColor>
#include <QFont>
#include <QHash>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyledItemDelegate>

class CachedTextDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // Left of the text, as the style's own cells leave.
    static constexpr int kTextMargin = 4;

private:
    struct Key {
        QString text;
        QRgb colour;
        QRgb background;
        QSize size;
        bool operator==(const Key&) const = default;
    };
    friend size_t qHash(const Key& key, size_t seed) noexcept
    {
        return qHashMulti(seed, key.text, key.colour, key.background, key.size.width(), key.size.height());
    }
    // Enough for every text of several traces, in every colour a cell takes.
    static constexpr qsizetype kMostPictures = 1024;

    QPixmap drawn(const Key& key, const QFont& font, qreal ratio) const;

    mutable QFont m_font;
    mutable qreal m_ratio = 1;
    mutable qint64 m_palette = 0;
    mutable QColor m_grid;
    mutable QHash<Key, QPixmap> m_pictures;
};

// The delegate paints each cell whole, so the row panel the style would
// draw under it, at some cost per cell, is left out.
class NoRowPanelStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
};
