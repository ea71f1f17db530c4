#include "tracewindow.h"

#include "cachedtextdelegate.h"
#include "levelbox.h"
#include "tracetablemodel.h"
#include "wrappinglabel.h"

#include <captions.h>
#include <colours.h>
#include <gates.h>
#include <look.h>
#include <wording.h>

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

QString settlingVerdict(const TimingColumn& now) { return fromUtf8(traceVerdict(now)); }

TraceWindow::TraceWindow(QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_heading(new WrappingLabel)
    , m_model(new TraceTableModel(this))
    , m_table(new QTableView)
    , m_back(new QPushButton(tr("◀ &Zpět")))
    , m_forward(new QPushButton(tr("&Vpřed ▶")))
    , m_position(new QLabel)
    , m_heldNote(new QLabel)
    , m_verdict(new WrappingLabel)
{
    setUpClassroomWindow(*this, "TraceWindow", tr("Krokování"));

    QFont bold = font();
    bold.setBold(true);
    m_verdict->setFont(bold);
    m_heldNote->setWordWrap(true);

    m_table->setModel(m_model);
    m_table->verticalHeader()->hide();
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setWordWrap(false);
    // Tab goes on to the step buttons; the arrow keys move within the table.
    m_table->setTabKeyNavigation(false);
    m_table->setAccessibleName(tr("Vyhodnocení hradel krok za krokem"));
    m_table->setItemDelegate(new CachedTextDelegate(m_table));
    m_table->setShowGrid(false);
    auto* style = new NoRowPanelStyle;
    style->setParent(m_table);
    m_table->setStyle(style);

    auto* levels = new QGridLayout;
    for (std::size_t s = 0; s < kSignalCount; ++s) {
        auto* name = new QLabel(symbolHtml(symbolOf(Signal(s))));
        name->setTextFormat(Qt::RichText);
        name->setAccessibleName(spoken(signalLabel(Signal(s))));
        name->setAlignment(Qt::AlignCenter);
        name->setWordWrap(true); // an input gate goes by its name, several words long
        name->setMargin(2); // room for the overline above T and Q
        auto* value = new LevelBox;
        // Two bands: the master's side, then the clock and the slave's outputs.
        const int band = s < kTraceBandBreak ? 0 : 2;
        const int column = int(s < kTraceBandBreak ? s : s - kTraceBandBreak);
        levels->addWidget(name, band, column); // the whole cell, which the wrapped name's height needs
        levels->addWidget(value, band + 1, column);
        levels->setColumnStretch(column, 1);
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
    connect(m_table->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { setStep(std::size_t(std::max(current.row(), 0))); });

    measure();
    showTrace(std::nullopt, Trace{}, StartColumn(kInitialLevels));
    // Wide enough for a trace's rows whole: the inputs of the master's gates
    // are named in words, "horní vstupní hradlo masteru = 1, …".
    resize(1080, 600);
}

void TraceWindow::showTrace(std::optional<Cause> cause, const Trace& trace, const TimingColumn& now)
{
    m_trace = trace;
    m_heading->setText(fromUtf8(traceHeading(cause, trace)));
    m_heading->setAccessibleName(spoken(m_heading->text()));
    m_verdict->setText(settlingVerdict(now));
    fillTable(cause);
    setStep(0);
}

void TraceWindow::fillTable(std::optional<Cause> cause)
{
    const QString closed = fromUtf8(traceSwitch(m_trace.held.has_value(), true));
    const QString open = fromUtf8(traceSwitch(m_trace.held.has_value(), false));
    std::vector<TraceTableModel::Row> rows;
    rows.reserve(m_trace.steps.size() + 1);
    rows.push_back({{QStringLiteral("0"), {}, {}, fromUtf8(traceStart(cause, m_trace)), {}, {}, closed}});
    for (std::size_t i = 0; i < m_trace.steps.size(); ++i) {
        const TraceStep& step = m_trace.steps[i];
        const Evaluation& e = step.evaluation;
        const Gate* gate = gateDriving(e.output);
        rows.push_back({{QString::number(i + 1), fromUtf8(nameOf(*gate)), signalLabel(e.output),
                         fromUtf8(evaluationInputs(e)), QString::number(int(e.result)),
                         fromUtf8(traceChange(step.changed)), step.held ? closed : open}});
    }
    if (rows == m_model->rows())
        return;
    m_model->setRows(std::move(rows));
    fitColumns();
}

// Each column but the last as wide as its widest text, measured once per
// text: the traces of a clock press alternate between a few texts, and the
// view's own sizing asks every cell again. The last column is left alone, so
// it keeps filling the width.
void TraceWindow::fitColumns()
{
    const QFontMetrics metrics(m_table->font());
    // The delegate's margin on both sides, and the grid line it draws.
    const int padding = 2 * CachedTextDelegate::kTextMargin + 1;
    const auto& rows = m_model->rows();
    for (int column = 0; column + 1 < TraceTableModel::kColumns; ++column) {
        int width = m_headerWidths[std::size_t(column)];
        for (const TraceTableModel::Row& row : rows) {
            const QString& text = row.texts[std::size_t(column)];
            auto known = m_textWidths.constFind(text);
            if (known == m_textWidths.cend())
                known = m_textWidths.insert(text, metrics.horizontalAdvance(text));
            width = std::max(width, *known + padding);
        }
        if (m_table->columnWidth(column) != width)
            m_table->setColumnWidth(column, width);
    }
}

// A new font, as a zoom brings: every width measured and every row's height
// are of the old one.
void TraceWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        measure();
}

void TraceWindow::measure()
{
    m_textWidths.clear();
    for (int column = 0; column < TraceTableModel::kColumns; ++column)
        m_headerWidths[std::size_t(column)] = m_table->horizontalHeader()->sectionSizeHint(column);
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 4);
    fitColumns();
}

void TraceWindow::setStep(std::size_t step)
{
    m_step = std::min(step, m_trace.steps.size());
    m_table->setCurrentIndex(m_model->index(int(m_step), 0));
    m_back->setEnabled(m_step > 0);
    m_forward->setEnabled(m_step < m_trace.steps.size());
    // The step and its gate, by the name its row gives it.
    const QString total = QString::number(m_trace.steps.size());
    m_position->setText(m_step == 0 ? tr("Krok %1 z %2").arg(0).arg(total)
                                    : tr("Krok %1 z %2: %3")
                                          .arg(QString::number(m_step), total,
                                               m_model->rows()[m_step].texts[TraceTableModel::kGateColumn]));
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
        LevelBox* label = m_values[s];
        const bool forced = held && Signal(s) == *m_trace.held;
        label->setLevel(forced ? fromUtf8(kHeldLevel) : QString::number(int(value)), QColor(levelTextColour(value)),
                        evaluated == s ? QColor(kWhite) : QColor(kBackground));
        const QString tip = forced ? fromUtf8(heldSentence(Signal(s)))
                                   : QStringLiteral("%1 = %2").arg(signalLabel(Signal(s))).arg(int(value));
        if (label->toolTip() != tip) {
            label->setToolTip(tip);
            label->setAccessibleName(spoken(tip));
        }
    }
    m_heldNote->setText(held ? fromUtf8(heldNote(*m_trace.held)) : QString());
}
