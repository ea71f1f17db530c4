#include "tracewindow.h"

#include <captions.h>
#include <colours.h>
#include <gates.h>
#include <look.h>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QPainter>
#include <QStaticText>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

constexpr std::size_t kFirstBandEnd = 7; // JK to SlaveInBottom

QTableWidgetItem* cell(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return item;
}

// Draws a cell's text from a layout made once per text: the traces of a
// clock press alternate between a few texts, and laying each out afresh on
// every repaint is most of what a press costs the window.
class CachedTextDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const bool selected = option.state & QStyle::State_Selected;
        if (selected)
            painter->fillRect(option.rect, option.palette.highlight());
        const QString text = index.data(Qt::DisplayRole).toString();
        if (text.isEmpty())
            return;
        if (m_font != option.font) {
            m_font = option.font;
            m_layouts.clear();
        }
        auto layout = m_layouts.find(text);
        if (layout == m_layouts.end()) {
            QStaticText laidOut(text);
            laidOut.setTextFormat(Qt::PlainText);
            laidOut.prepare(QTransform(), option.font);
            layout = m_layouts.insert(text, laidOut);
        }
        const QVariant foreground = index.data(Qt::ForegroundRole);
        const QColor colour = selected ? option.palette.color(QPalette::HighlightedText)
                              : foreground.isValid() ? foreground.value<QBrush>().color()
                                                     : option.palette.color(QPalette::Text);
        painter->save();
        painter->setClipRect(option.rect);
        painter->setFont(option.font);
        painter->setPen(colour);
        const int top = option.rect.top() + (option.rect.height() - int(layout->size().height())) / 2;
        painter->drawStaticText(option.rect.left() + kTextMargin, top, *layout);
        painter->restore();
    }

    // Left of the text, as the style's own cells leave.
    static constexpr int kTextMargin = 4;

private:
    mutable QFont m_font;
    mutable QHash<QString, QStaticText> m_layouts;
};

} // namespace

QString settlingVerdict(const CircuitLevels& levels) { return fromUtf8(verdictOf(levels)); }

TraceWindow::TraceWindow(QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_heading(new QLabel)
    , m_table(new QTableWidget(0, 7))
    , m_back(new QPushButton(QStringLiteral("◀ &Zpět")))
    , m_forward(new QPushButton(QStringLiteral("&Vpřed ▶")))
    , m_position(new QLabel)
    , m_heldNote(new QLabel)
    , m_verdict(new QLabel)
{
    setUpClassroomWindow(*this, "TraceWindow", QStringLiteral("Krokování"));

    m_heading->setWordWrap(true);
    m_verdict->setWordWrap(true);
    QFont bold = font();
    bold.setBold(true);
    m_verdict->setFont(bold);
    m_heldNote->setWordWrap(true);

    m_table->setHorizontalHeaderLabels({QStringLiteral("Krok"), QStringLiteral("Hradlo"),
                                        QStringLiteral("Výstup"), QStringLiteral("Vstupy"),
                                        QStringLiteral("Výsledek"), QStringLiteral("Změna"),
                                        QStringLiteral("Spínač")});
    m_table->verticalHeader()->hide();
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 4);
    m_table->setWordWrap(false);
    // Tab goes on to the step buttons; the arrow keys move within the table.
    m_table->setTabKeyNavigation(false);
    m_table->setAccessibleName(QStringLiteral("Vyhodnocení hradel krok za krokem"));
    m_table->setItemDelegate(new CachedTextDelegate(m_table));

    auto* levels = new QGridLayout;
    for (std::size_t s = 0; s < kSignalCount; ++s) {
        auto* name = new QLabel(signalLabel(Signal(s)));
        name->setAccessibleName(spoken(name->text()));
        name->setMargin(2); // room for the overline above T and Q
        auto* value = new QLabel;
        QFont big = font();
        big.setPixelSize(16);
        big.setBold(true);
        value->setFont(big);
        value->setAlignment(Qt::AlignCenter);
        value->setAutoFillBackground(true);
        value->setMinimumWidth(24);
        // Two bands: the master's side, then the clock and the slave's outputs.
        const int band = s < kFirstBandEnd ? 0 : 2;
        const int column = int(s < kFirstBandEnd ? s : s - kFirstBandEnd);
        levels->addWidget(name, band, column, Qt::AlignCenter);
        levels->addWidget(value, band + 1, column);
        m_values[s] = value;
    }

    auto* steps = new QHBoxLayout;
    steps->addWidget(m_back);
    steps->addWidget(m_forward);
    steps->addWidget(m_position, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_heading);
    layout->addWidget(m_table, 1);
    layout->addLayout(steps);
    layout->addLayout(levels);
    layout->addWidget(m_heldNote);
    layout->addWidget(m_verdict);

    connect(m_back, &QPushButton::clicked, this, [this] {
        if (m_step > 0)
            setStep(m_step - 1);
    });
    connect(m_forward, &QPushButton::clicked, this, [this] { setStep(m_step + 1); });
    connect(m_table, &QTableWidget::currentCellChanged, this,
            [this](int row) { setStep(std::size_t(std::max(row, 0))); });

    showTrace(std::nullopt, Trace{});
    resize(760, 600);
}

void TraceWindow::showTrace(std::optional<Cause> cause, const Trace& trace)
{
    m_trace = trace;
    m_heading->setText(fromUtf8(traceHeading(cause, trace)));
    m_heading->setAccessibleName(spoken(m_heading->text()));
    m_verdict->setText(settlingVerdict(trace.result()));
    fillTable(cause);
    setStep(0);
}

void TraceWindow::fillTable(std::optional<Cause> cause)
{
    const QSignalBlocker quiet(m_table);
    const int rowsBefore = m_table->rowCount();
    m_table->setRowCount(int(m_trace.steps.size()) + 1);
    // Cells are kept from one trace to the next and only what differs is
    // set, so that a press repaints just the cells that change.
    bool widened = m_table->rowCount() > rowsBefore;
    auto setRow = [&](int row, const std::array<QString, 7>& texts) {
        for (int column = 0; column < int(texts.size()); ++column) {
            const QString& text = texts[std::size_t(column)];
            QTableWidgetItem* item = m_table->item(row, column);
            if (!item) {
                m_table->setItem(row, column, item = cell(text));
            } else if (item->text() != text) {
                item->setText(text);
            } else {
                continue;
            }
            // What a screen reader says, where the shown text has a bar or an arrow.
            const QString said = spoken(text);
            item->setData(Qt::AccessibleTextRole, said == text ? QVariant() : QVariant(said));
            widened = widened || column + 1 < m_table->columnCount();
        }
    };
    auto setResultColour = [this](int row, bool result) {
        const QBrush colour(QColor(levelColour(result)));
        if (m_table->item(row, 4)->foreground() != colour)
            m_table->item(row, 4)->setForeground(colour);
    };

    const QString closed = m_trace.held ? QStringLiteral("sepnut") : QString();
    const QString open = m_trace.held ? QStringLiteral("rozepnut") : QString();
    setRow(0, {QStringLiteral("0"), {}, {}, fromUtf8(traceStart(cause, m_trace)), {}, {}, closed});
    for (std::size_t i = 0; i < m_trace.steps.size(); ++i) {
        const TraceStep& step = m_trace.steps[i];
        const Evaluation& e = step.evaluation;
        const int row = int(i) + 1;
        const Gate* gate = gateDriving(e.output);
        setRow(row, {QString::number(row), fromUtf8(gate->element),
                     signalLabel(e.output),
                     fromUtf8(evaluationInputs(e)), QString::number(int(e.result)),
                     step.changed ? QStringLiteral("ano") : QStringLiteral("–"), step.held ? closed : open});
        setResultColour(row, e.result);
        // The element's name is what the program calls the gate; a student
        // and a screen reader get the gate's own name.
        QTableWidgetItem* named = m_table->item(row, 1);
        const QString gateName = spoken(fromUtf8(gate->name));
        if (named->data(Qt::AccessibleTextRole).toString() != gateName) {
            named->setData(Qt::AccessibleTextRole, gateName);
            named->setToolTip(fromUtf8(gate->name));
        }
    }
    // Once for the whole table, and only when a text changed: sizing per
    // cell would redo every row each time. The last column is left alone, so
    // it keeps filling the width.
    if (!widened)
        return;
    fitColumns();
}

// Each column but the last as wide as its widest text, measured once per
// text: the traces of a clock press alternate between a few texts, and the
// view's own sizing asks every cell again.
void TraceWindow::fitColumns()
{
    const QFontMetrics metrics(m_table->font());
    // The delegate's margin on both sides, and the grid line.
    const int padding = 2 * CachedTextDelegate::kTextMargin + 1;
    for (int column = 0; column + 1 < m_table->columnCount(); ++column) {
        int width = m_table->horizontalHeader()->sectionSizeHint(column);
        for (int row = 0; row < m_table->rowCount(); ++row) {
            const QString text = m_table->item(row, column)->text();
            auto known = m_textWidths.constFind(text);
            if (known == m_textWidths.cend())
                known = m_textWidths.insert(text, metrics.horizontalAdvance(text));
            width = std::max(width, *known + padding);
        }
        if (m_table->columnWidth(column) != width)
            m_table->setColumnWidth(column, width);
    }
}

void TraceWindow::setStep(std::size_t step)
{
    m_step = std::min(step, m_trace.steps.size());
    {
        const QSignalBlocker quiet(m_table);
        m_table->setCurrentCell(int(m_step), 0);
    }
    m_back->setEnabled(m_step > 0);
    m_forward->setEnabled(m_step < m_trace.steps.size());
    m_position->setText(QStringLiteral("Krok %1 z %2").arg(m_step).arg(m_trace.steps.size()));
    showLevels();
}

void TraceWindow::showLevels()
{
    const CircuitLevels levels = levelsShown();
    // The output of the selected step, or none at step 0.
    const std::size_t evaluated =
        m_step > 0 ? std::size_t(m_trace.steps[m_step - 1].evaluation.output) : kSignalCount;
    // The switch holds its node from the start until it opens after the first pass.
    const bool held = m_trace.held && (m_step == 0 || m_trace.steps[m_step - 1].held);

    for (std::size_t s = 0; s < kSignalCount; ++s) {
        const bool value = level(levels, Signal(s));
        QLabel* label = m_values[s];
        const bool forced = held && Signal(s) == *m_trace.held;
        label->setText(forced ? QStringLiteral("0*") : QString::number(int(value)));
        // Only what changed: a new palette restyles and repaints the label.
        QPalette palette = label->palette();
        const QColor text(levelColour(value));
        const QColor back = evaluated == s ? QColor(kWhite) : QColor(kBackground);
        if (palette.color(QPalette::WindowText) != text || palette.color(QPalette::Window) != back) {
            palette.setColor(QPalette::WindowText, text);
            palette.setColor(QPalette::Window, back);
            label->setPalette(palette);
        }
        const QString tip = forced ? fromUtf8(heldSentence(Signal(s)))
                                   : QStringLiteral("%1 = %2").arg(signalLabel(Signal(s))).arg(int(value));
        if (label->toolTip() != tip) {
            label->setToolTip(tip);
            label->setAccessibleName(spoken(tip));
        }
    }
    m_heldNote->setText(held ? QStringLiteral("* ") + fromUtf8(heldSentence(*m_trace.held)) : QString());
}
