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
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

QLatin1String latin1(std::string_view text) { return QLatin1String(text.data(), qsizetype(text.size())); }

QString gateName(Signal output)
{
    return QStringLiteral("%1 (%2)").arg(latin1(gateDriving(output)->element), signalLabel(output));
}

QString inputsText(const Evaluation& evaluation)
{
    QStringList inputs;
    const GateWiring& wiring = *Wiring(evaluation.output);
    for (std::size_t i = 0; i < evaluation.inputCount; ++i)
        inputs << QStringLiteral("%1 = %2").arg(signalLabel(wiring.inputs[i])).arg(int(evaluation.inputs[i]));
    // TBar's gate has T on both inputs; once says it.
    if (evaluation.output == Signal::TBar)
        inputs.removeLast();
    return inputs.join(QStringLiteral(", "));
}

QString switchName(Signal held)
{
    return held == Signal::MasterTop ? QStringLiteral("nulování") : QStringLiteral("nastavení");
}

QString startText(std::optional<Cause> cause, const Trace& trace)
{
    const QString tBar = QStringLiteral("%1 = %2").arg(signalLabel(Signal::TBar)).arg(int(trace.start.TBar));
    if (!cause)
        return QStringLiteral("počáteční úrovně");
    switch (*cause) {
    case Cause::ClockRise:
    case Cause::ClockFall:
        return QStringLiteral("vstup T obrácen na %1, %2").arg(int(trace.start.T)).arg(tBar);
    case Cause::InputJK:
        return QStringLiteral("vstup J=K obrácen na %1, %2").arg(int(trace.start.JK)).arg(tBar);
    case Cause::ResetPulse:
    case Cause::SetPulse:
        return QStringLiteral("%1 = 0 ze spínače %2, %3")
            .arg(signalLabel(*trace.held), switchName(*trace.held), tBar);
    case Cause::Start:
        break;
    }
    return {};
}

constexpr std::size_t kFirstBandEnd = 7; // JK to SlaveInBottom

QTableWidgetItem* cell(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return item;
}

} // namespace

QString settlingVerdict(const CircuitLevels& levels)
{
    const std::vector<Signal> gates = DisagreeingGates(levels);
    if (gates.empty())
        return QStringLiteral("Obvod je ustálený: výstup každého hradla odpovídá jeho vstupům.");

    QStringList names;
    for (Signal gate : gates)
        names << gateName(gate);
    const QString masters = levels.MasterTop && levels.MasterBottom
                                ? QStringLiteral("oba výstupy master jsou v log1 a ")
                                : QString();
    if (names.size() == 1)
        return QStringLiteral("Obvod není ustálený: %1výstup hradla %2 neodpovídá jeho vstupům.")
            .arg(masters, names.front());
    const QString last = names.takeLast();
    return QStringLiteral("Obvod není ustálený: %1výstupy hradel %2 a %3 neodpovídají jejich vstupům.")
        .arg(masters, names.join(QStringLiteral(", ")), last);
}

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
    setObjectName(QStringLiteral("TraceWindow"));
    setWindowTitle(QStringLiteral("Krokování"));
    applyCompanionLook(*this);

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

    auto* levels = new QGridLayout;
    for (std::size_t s = 0; s < kSignalCount; ++s) {
        auto* name = new QLabel(signalLabel(Signal(s)));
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
    if (!cause)
        m_heading->setText(QStringLiteral("Zatím nebyla provedena žádná operace; ukazují se počáteční úrovně."));
    else if (!trace.held)
        m_heading->setText(QStringLiteral("Poslední operace: %1, %2 vyhodnocení hradel.")
                               .arg(causeCaption(*cause))
                               .arg(trace.steps.size()));
    else
        m_heading->setText(
            QStringLiteral("Poslední operace: %1, %2 vyhodnocení hradel. Spínač drží %3 v log0 "
                           "během prvního průchodu, pak se rozepne.")
                .arg(causeCaption(*cause))
                .arg(trace.steps.size())
                .arg(signalLabel(*trace.held)));
    m_verdict->setText(settlingVerdict(trace.result()));
    fillTable(cause);
    setStep(0);
}

void TraceWindow::fillTable(std::optional<Cause> cause)
{
    const QSignalBlocker quiet(m_table);
    m_table->setRowCount(int(m_trace.steps.size()) + 1);
    auto setRow = [this](int row, const std::array<QString, 7>& texts) {
        for (int column = 0; column < int(texts.size()); ++column)
            m_table->setItem(row, column, cell(texts[std::size_t(column)]));
    };

    const QString closed = m_trace.held ? QStringLiteral("sepnut") : QString();
    const QString open = m_trace.held ? QStringLiteral("rozepnut") : QString();
    setRow(0, {QStringLiteral("0"), {}, {}, startText(cause, m_trace), {}, {}, closed});
    for (std::size_t i = 0; i < m_trace.steps.size(); ++i) {
        const TraceStep& step = m_trace.steps[i];
        const Evaluation& e = step.evaluation;
        const int row = int(i) + 1;
        setRow(row, {QString::number(row), latin1(gateDriving(e.output)->element), signalLabel(e.output),
                     inputsText(e), QString::number(int(e.result)),
                     step.changed ? QStringLiteral("ano") : QStringLiteral("–"), step.held ? closed : open});
        m_table->item(row, 4)->setForeground(QColor(levelColour(e.result)));
    }
    // Once for the whole table: sizing per cell would redo every row each time.
    m_table->resizeColumnsToContents();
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
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, QColor(levelColour(value)));
        palette.setColor(QPalette::Window, evaluated == s ? QColor(kWhite) : QColor(kBackground));
        label->setPalette(palette);
        label->setToolTip(forced ? QStringLiteral("Spínač %1 drží %2 v log0.")
                                       .arg(switchName(Signal(s)), signalLabel(Signal(s)))
                                 : QStringLiteral("%1 = %2").arg(signalLabel(Signal(s))).arg(int(value)));
        label->setAccessibleName(label->toolTip());
    }
    m_heldNote->setText(held ? QStringLiteral("* Spínač %1 drží %2 v log0.")
                                   .arg(switchName(*m_trace.held), signalLabel(*m_trace.held))
                             : QString());
}
