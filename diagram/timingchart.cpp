/*
 * Draws a history of levels as waveforms in chart pixels, which an integer zoom scales to widget
 * pixels. historyChanged compares the history with the count and first index shown last, then
 * resizes or scrolls the widget, so that paintEvent has little to paint. The static paintColumns
 * and paintNames draw for the widgets and for paintTimingDiagram alike, so the screen and the
 * saved picture share one layout. The chart keeps a reference to the history, which must outlive
 * it and hold at least one column.
 */
#include "timingchart.h"

#include "captions.h"
#include "colours.h"

#include <QCoreApplication>
#include <QHelpEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>

namespace {

constexpr int kPenWidth = TimingGeometry::kPenWidth;
constexpr QRgb kEdge = TimingGeometry::kEdge;
constexpr QRgb kGrid = TimingGeometry::kGrid;

// A subscript's font: 0.7 of the text's, as the core's SVG writes it.
QFont subscriptFont(const QFont& font)
{
    QFont smaller = font;
    // pixelSize() is -1 for a font set in points, which is then scaled by its point size. In
    // pixels the division truncates, 13 to 9, and the maximum keeps a tiny font from reaching 0.
    if (font.pixelSize() > 0)
        smaller.setPixelSize(std::max(1, font.pixelSize() * 7 / 10));
    else
        smaller.setPointSizeF(font.pointSizeF() * 0.7);
    return smaller;
}

// How wide a row's symbol is drawn: its text, then its subscript.
int symbolWidth(const QFont& font, const Symbol& symbol)
{
    int width = QFontMetrics(font).horizontalAdvance(fromUtf8(symbol.text));
    if (!symbol.subscript.empty())
        width += QFontMetrics(subscriptFont(font)).horizontalAdvance(fromUtf8(symbol.subscript));
    return width;
}

// The symbol at the left of `box`, in the middle of its height, its
// subscript lowered by 0.3 of the font's height.
void drawSymbol(QPainter& painter, const QRect& box, const Symbol& symbol)
{
    const QString text = fromUtf8(symbol.text);
    painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, text);
    if (symbol.subscript.empty())
        return;
    const QFont font = painter.font();
    const int lowered = QFontMetrics(font).height() * 3 / 10;
    painter.setFont(subscriptFont(font));
    // Top and bottom move by the same amount, so the box is shifted, not shrunk, and the subscript
    // is centred around the lowered middle.
    painter.drawText(box.adjusted(QFontMetrics(font).horizontalAdvance(text), lowered, 0, lowered),
                     Qt::AlignLeft | Qt::AlignVCenter, fromUtf8(symbol.subscript));
    // paintNames draws the next row with this painter; without the reset, its symbols would shrink
    // from row to row.
    painter.setFont(font);
}

} // namespace

TimingChart::TimingChart(const TimingHistory& history, QWidget* parent)
    : QWidget(parent)
    , m_history(history)
{
    setAccessibleName(QCoreApplication::translate("TimingWindow", "Časový průběh"));
    // It paints every pixel of what it shows, and what it has shown stays
    // where it is when it grows: so growing and scrolling repaint only what
    // is new.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_StaticContents);
    historyChanged();
}

void TimingChart::historyChanged()
{
    const auto& columns = m_history.columns();
    const std::size_t first = columns.front().index;
    const int step = kColumnWidth * m_zoom;
    // The newest column, and the part of its edge that lies in the column before.
    const QRect newest((int(columns.size()) - 1) * step - kPenWidth * m_zoom, 0, step + kPenWidth * m_zoom, height());
    // One column appended and none dropped: the columns already shown keep their places.
    if (columns.size() == m_shownCount + 1 && first == m_shownFirst) {
        resize(sizeHint()); // the new column is exposed, and painted
        // The resize exposes the new column itself; this adds the strip before it, where its edge
        // overlaps pixels already painted.
        update(newest);
    } else if (columns.size() == m_shownCount && first == m_shownFirst + 1) {
        scroll(-step, 0); // the oldest column dropped: the rest move left
        update(newest);
    } else {
        // Any other change, such as a cleared history, several new columns or a new zoom, is
        // painted whole.
        resize(sizeHint());
        update();
    }
    m_shownCount = columns.size();
    m_shownFirst = first;
    updateGeometry();
    setAccessibleDescription(spoken(tr("Sloupců: %1. Poslední: %2")
                                        .arg(columns.size())
                                        .arg(describe(columns.back()))));
}

QSize TimingChart::sizeHint() const
{
    return QSize(int(m_history.columns().size()) * kColumnWidth, chartHeight(m_edge)) * m_zoom;
}

std::optional<std::size_t> TimingChart::columnAt(QPoint point) const
{
    point /= m_zoom;
    // Negative points are refused before the division: an x of -1 would truncate to column 0
    // instead of missing the chart.
    if (point.x() < 0 || point.y() < 0 || point.y() >= chartHeight(m_edge))
        return std::nullopt;
    const auto column = std::size_t(point.x() / kColumnWidth);
    if (column >= m_history.columns().size())
        return std::nullopt;
    return column;
}

QString TimingChart::describe(const TimingColumn& column) const
{
    return QString::fromStdString(columnDescription(column, m_edge));
}

void TimingChart::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.scale(m_zoom, m_zoom);
    // The chart pixels the dirty widget pixels lie in: divided down, as a
    // QPoint's division rounds and would leave an odd left edge unpainted.
    const QRect dirty = event->rect();
    // At zoom 2, widget pixels 3 to 6 give chart pixels 1 to 3, which cover widget pixels 2 to 7.
    const QRect rect(QPoint(dirty.left() / m_zoom, dirty.top() / m_zoom),
                     QPoint(dirty.right() / m_zoom, dirty.bottom() / m_zoom));
    // Qt does not erase the background of an opaque widget, so old pixels would show through
    // without this fill.
    painter.fillRect(rect, QColor(m_look.background));
    const auto first = std::size_t(std::max(0, rect.left() / kColumnWidth));
    // A column's edge reaches half the pen into the column before it.
    const std::size_t last = std::size_t((rect.right() + kPenWidth / 2) / kColumnWidth) + 1;
    paintColumns(painter, m_history, first, last, m_look, m_edge);
}

void TimingChart::paintColumns(QPainter& painter, const TimingHistory& history, std::size_t first,
                               std::size_t last, const LevelLook& look, bool edge)
{
    const auto& columns = history.columns();
    // Callers may pass an end beyond the history, as paintEvent does when the widget is wider than
    // its columns.
    last = std::min(last, columns.size());
    for (std::size_t c = first; c < last; ++c) {
        const TimingColumn& column = columns[c];
        // The place comes from the position in the history, the printed number from column.index.
        // Once old columns are dropped the two differ: if 4 is the oldest index held, column 4
        // stands at x = 0.
        const int left = int(c) * kColumnWidth;
        const QRect header(left, 0, kColumnWidth, kHeaderHeight);

        if (edge && edgeDiffers(column))
            painter.fillRect(QRect(left, kHeaderHeight + int(kEdgeRow) * kRowHeight, kColumnWidth, kRowHeight),
                             QColor(TimingGeometry::kDiffers));
        painter.setPen(QColor(kGrid));
        painter.drawLine(left, 0, left, chartHeight(edge));
        painter.setPen(QColor(kBlack));
        // The upper half of the header holds the number and the lower half the cause, each 2
        // pixels clear of the outer edge.
        painter.drawText(header.adjusted(0, 2, 0, -kHeaderHeight / 2), Qt::AlignCenter,
                         QString::number(column.index));
        painter.drawText(header.adjusted(0, kHeaderHeight / 2, 0, -2), Qt::AlignCenter,
                         causeCaption(column.cause));

        for (std::size_t row = 0; row < timingRowCount(edge); ++row) {
            const bool now = rowLevel(column, row);
            const int y = levelY(row, now);
            if (c > 0) {
                // The level before is read from the history, not remembered from the loop, so a
                // repaint that starts in the middle draws the same edge as a full one.
                const bool before = rowLevel(columns[c - 1], row);
                if (before != now) {
                    painter.setPen(QPen(QColor(kEdge), look.dashedZero ? 1 : kPenWidth, Qt::SolidLine, Qt::FlatCap));
                    painter.drawLine(left, levelY(row, before), left, y);
                }
            }
            painter.setPen(levelPen(now, look));
            painter.drawLine(left + 1, y, left + kColumnWidth - 2, y);
        }
    }
}

QPen TimingChart::levelPen(bool level, const LevelLook& look)
{
    // On a monochrome page 1 is thick and solid, 0 thin and dashed.
    if (look.dashedZero && !level) {
        QPen pen(QColor(look.zero), 1, Qt::CustomDashLine, Qt::FlatCap);
        // Qt counts a dash pattern in pen widths; at width 1 the dash and the gap are chart
        // pixels.
        pen.setDashPattern({LevelLook::kDash, LevelLook::kGap});
        return pen;
    }
    return QPen(QColor(look.colour(level)), kPenWidth, Qt::SolidLine, Qt::SquareCap);
}

void TimingChart::setZoom(int zoom)
{
    // At least 1, because columnAt and paintEvent divide by the zoom.
    m_zoom = std::max(1, zoom);
    // The count and first index are those already shown, so historyChanged takes neither shortcut
    // and lays out the whole chart anew.
    historyChanged();
}

void TimingChart::setLevelLook(const LevelLook& look)
{
    m_look = look;
    // A look changes colours and pens but not the size, so a repaint is enough.
    update();
}

void TimingChart::setEdgeRow(bool edge)
{
    if (edge == m_edge)
        return;
    m_edge = edge;
    // With a single column this matches the appended case, but the newest column's rectangle then
    // covers the whole chart.
    m_shownCount = 0; // drawn whole again, at its new height
    historyChanged();
}

bool TimingChart::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        if (const std::optional<std::size_t> column = columnAt(help->pos()))
            QToolTip::showText(help->globalPos(), describe(m_history.columns()[*column]), this);
        else
            QToolTip::hideText();
        // Handled here even off the columns, so that QWidget does not show a tooltip of its own.
        return true;
    }
    return QWidget::event(event);
}

TimingRowNames::TimingRowNames(QWidget* parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
}

int TimingRowNames::namesWidth(const QFont& font, bool edge)
{
    int width = 0;
    for (std::size_t row = 0; row < timingRowCount(edge); ++row)
        width = std::max(width, symbolWidth(font, rowSymbol(row)));
    // The 16 pixels must be no fewer than kNameIndent, which paintNames takes off the width again.
    return width + 16;
}

void TimingRowNames::setEdgeRow(bool edge)
{
    // The chart needs the same setting and the same zoom, or the names no longer stand beside
    // their rows.
    m_edge = edge;
    updateGeometry();
    update();
}

void TimingRowNames::setZoom(int zoom)
{
    m_zoom = std::max(1, zoom);
    updateGeometry();
    update();
}

QSize TimingRowNames::sizeHint() const
{
    return QSize(namesWidth(font(), m_edge), TimingChart::chartHeight(m_edge)) * m_zoom;
}

void TimingRowNames::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.scale(m_zoom, m_zoom);
    paintNames(painter, width() / m_zoom, m_edge);
}

void TimingRowNames::paintNames(QPainter& painter, int width, bool edge)
{
    painter.setPen(QColor(kBlack));
    for (std::size_t row = 0; row < timingRowCount(edge); ++row) {
        const int indent = TimingGeometry::kNameIndent;
        // The same header and row heights as in the chart place each name level with its waveform.
        const QRect box(indent, TimingChart::kHeaderHeight + int(row) * TimingChart::kRowHeight, width - indent,
                        TimingChart::kRowHeight);
        drawSymbol(painter, box, rowSymbol(row));
    }
}

QSize timingDiagramSize(const TimingHistory& history, const QFont& font, bool edge)
{
    // Measured with the font given here, so paintTimingDiagram sets that font on the painter
    // before it draws the names.
    return {TimingRowNames::namesWidth(font, edge) + int(history.columns().size()) * TimingChart::kColumnWidth,
            TimingChart::chartHeight(edge)};
}

void paintTimingDiagram(QPainter& painter, const TimingHistory& history, const QFont& font, const LevelLook& look,
                        bool edge)
{
    painter.save();
    painter.setFont(font);
    painter.fillRect(QRect(QPoint(), timingDiagramSize(history, font, edge)), QColor(look.background));
    const int names = TimingRowNames::namesWidth(font, edge);
    TimingRowNames::paintNames(painter, names, edge);
    // paintColumns starts at x = 0, so the origin moves past the names; restore() undoes this and
    // the font for the caller.
    painter.translate(names, 0);
    TimingChart::paintColumns(painter, history, 0, history.columns().size(), look, edge);
    painter.restore();
}
