#include "timingchart.h"

#include "captions.h"
#include "colours.h"

#include <QHelpEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>

namespace {

constexpr int kSwing = 22;   // between the 0 and the 1 line of a waveform
constexpr int kPenWidth = 3;
constexpr QRgb kEdge = 0xff404040; // the rise or fall between two columns
constexpr QRgb kGrid = 0xffb0aca4;

int chartHeight()
{
    return TimingChart::kHeaderHeight + int(TimingChart::kRows.size()) * TimingChart::kRowHeight;
}

} // namespace

TimingChart::TimingChart(const TimingHistory& history, QWidget* parent)
    : QWidget(parent)
    , m_history(history)
{
    setAccessibleName(QStringLiteral("Časový průběh"));
    historyChanged();
}

void TimingChart::historyChanged()
{
    resize(sizeHint());
    updateGeometry();
    const TimingColumn& last = m_history.columns().back();
    setAccessibleDescription(QStringLiteral("Sloupců: %1. Poslední: %2")
                                 .arg(m_history.columns().size())
                                 .arg(describe(last)));
    update();
}

QSize TimingChart::sizeHint() const
{
    return {int(m_history.columns().size()) * kColumnWidth, chartHeight()};
}

std::optional<std::size_t> TimingChart::columnAt(QPoint point) const
{
    if (point.x() < 0 || point.y() < 0 || point.y() >= chartHeight())
        return std::nullopt;
    const auto column = std::size_t(point.x() / kColumnWidth);
    if (column >= m_history.columns().size())
        return std::nullopt;
    return column;
}

int TimingChart::levelY(std::size_t row, bool level)
{
    const int low = kHeaderHeight + int(row) * kRowHeight + (kRowHeight + kSwing) / 2;
    return level ? low - kSwing : low;
}

QString TimingChart::describe(const TimingColumn& column) const
{
    QStringList levels;
    for (Signal signal : kRows)
        levels << QStringLiteral("%1 = %2").arg(signalLabel(signal)).arg(int(level(column.levels, signal)));
    return QStringLiteral("%1 (%2): %3")
        .arg(column.index)
        .arg(causeCaption(column.cause), levels.join(QStringLiteral(", ")));
}

void TimingChart::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), QColor(kBackground));

    const auto& columns = m_history.columns();
    const std::size_t first = std::size_t(std::max(0, event->rect().left() / kColumnWidth));
    const std::size_t last =
        std::min(columns.size(), std::size_t(event->rect().right() / kColumnWidth) + 1);

    const QFontMetrics metrics(font());
    for (std::size_t c = first; c < last; ++c) {
        const TimingColumn& column = columns[c];
        const int left = int(c) * kColumnWidth;
        const QRect header(left, 0, kColumnWidth, kHeaderHeight);

        painter.setPen(QColor(kGrid));
        painter.drawLine(left, 0, left, chartHeight());
        painter.setPen(QColor(kBlack));
        painter.drawText(header.adjusted(0, 2, 0, -kHeaderHeight / 2), Qt::AlignCenter,
                         QString::number(column.index));
        painter.drawText(header.adjusted(0, kHeaderHeight / 2, 0, -2), Qt::AlignCenter,
                         causeCaption(column.cause));

        for (std::size_t row = 0; row < kRows.size(); ++row) {
            const bool now = level(column.levels, kRows[row]);
            const int y = levelY(row, now);
            if (c > 0) {
                const bool before = level(columns[c - 1].levels, kRows[row]);
                if (before != now) {
                    painter.setPen(QPen(QColor(kEdge), kPenWidth, Qt::SolidLine, Qt::FlatCap));
                    painter.drawLine(left, levelY(row, before), left, y);
                }
            }
            painter.setPen(QPen(QColor(levelColour(now)), kPenWidth, Qt::SolidLine, Qt::SquareCap));
            painter.drawLine(left + 1, y, left + kColumnWidth - 2, y);
        }
    }
}

bool TimingChart::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        if (const std::optional<std::size_t> column = columnAt(help->pos()))
            QToolTip::showText(help->globalPos(), describe(m_history.columns()[*column]), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

TimingRowNames::TimingRowNames(QWidget* parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
}

QSize TimingRowNames::sizeHint() const
{
    int width = 0;
    for (Signal signal : TimingChart::kRows)
        width = std::max(width, fontMetrics().horizontalAdvance(signalLabel(signal)));
    return {width + 16, chartHeight()};
}

void TimingRowNames::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(QColor(kBlack));
    for (std::size_t row = 0; row < TimingChart::kRows.size(); ++row) {
        const QRect box(8, TimingChart::kHeaderHeight + int(row) * TimingChart::kRowHeight,
                        width() - 8, TimingChart::kRowHeight);
        painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, signalLabel(TimingChart::kRows[row]));
    }
}
