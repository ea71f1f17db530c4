/*
 * Builds a window in which a chart scrolls beside fixed row names, with a legend, a column count,
 * a check box for one more row and a clear button. The history is only read here: whoever changes
 * it calls historyChanged() afterwards, and the clear button merely emits clearRequested. Zoom and
 * the extra row go to chart and names alike, then the scroll area's height is set again from the
 * chart's.
 */
#include "timingwindow.h"

#include <captions.h>
#include <look.h>
#include <timingchart.h>
#include <wording.h>

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

TimingWindow::TimingWindow(const TimingHistory& history, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_history(history)
    , m_chart(new TimingChart(history))
    , m_names(new TimingRowNames)
    , m_scrollArea(new QScrollArea)
    , m_legend(new QLabel)
    , m_count(new QLabel)
    , m_clear(new QPushButton(tr("Vymazat průběh")))
    , m_edgeBox(new QCheckBox(tr("Porovnat s obvodem řízeným hranou")))
{
    setUpClassroomWindow(*this, "TimingWindow", tr("Časový průběh"));
    m_count->setObjectName(QStringLiteral("count"));

    m_scrollArea->setWidget(m_chart);
    m_scrollArea->setAccessibleName(tr("Časový průběh"));
    // Focus opens on the chart, which a screen reader names and describes by
    // its newest column; the arrow keys it leaves scroll the area.
    m_scrollArea->setFocusPolicy(Qt::NoFocus);
    m_chart->setFocusPolicy(Qt::StrongFocus);
    m_scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    // The vertical bar is off, so the area must be tall enough for the whole chart plus the
    // horizontal bar. Whatever changes the chart's height has to repeat this afterwards.
    m_scrollArea->setFixedHeight(m_chart->height() + m_scrollArea->horizontalScrollBar()->sizeHint().height());
    m_scrollArea->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    m_legend->setObjectName(QStringLiteral("legend"));
    m_legend->setWordWrap(true);
    setLevelLook(kClassicLevels);
    m_clear->setToolTip(tr("Začne záznam znovu od současných úrovní."));
    m_edgeBox->setObjectName(QStringLiteral("edgeRow"));
    m_edgeBox->setToolTip(tr("Přidá řádek s tím, co by při stejných stiscích ukázal klopný obvod J-K řízený "
                             "sestupnou hranou."));

    auto* chartRow = new QHBoxLayout;
    chartRow->setSpacing(0);
    // The names sit outside the scroll area and stay put; aligning both to the top keeps them
    // level with their rows.
    chartRow->addWidget(m_names, 0, Qt::AlignTop);
    chartRow->addWidget(m_scrollArea, 1, Qt::AlignTop);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_count, 1);
    buttons->addWidget(m_clear);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_legend);
    layout->addLayout(chartRow);
    layout->addWidget(m_edgeBox);
    layout->addLayout(buttons);

    connect(m_clear, &QPushButton::clicked, this, &TimingWindow::clearRequested);
    connect(m_edgeBox, &QCheckBox::toggled, this, &TimingWindow::setEdgeRow);
    historyChanged();
    resize(720, sizeHint().height());
}

void TimingWindow::setZoom(int from, int to)
{
    zoomWindow(*this, from, to);
    m_chart->setZoom(to);
    m_names->setZoom(to);
    m_scrollArea->setFixedHeight(m_chart->height() + m_scrollArea->horizontalScrollBar()->sizeHint().height());
}

void TimingWindow::setLevelLook(const LevelLook& look)
{
    m_chart->setLevelLook(look);
    // Stored before showLegend(), which words the legend from m_look.
    m_look = look;
    showLegend();
}

void TimingWindow::showLegend()
{
    m_legend->setText(fromUtf8(timingLegend(m_look, edgeRow())));
}

bool TimingWindow::edgeRow() const { return m_chart->edgeRow(); }

void TimingWindow::setEdgeRow(bool edge)
{
    if (edge == edgeRow())
        return;
    // Called from code, setChecked() would emit toggled and enter this method again before the
    // chart has changed, doing all the work twice.
    const QSignalBlocker quiet(m_edgeBox);
    m_edgeBox->setChecked(edge);
    m_chart->setEdgeRow(edge);
    m_names->setEdgeRow(edge);
    m_scrollArea->setFixedHeight(m_chart->height() + m_scrollArea->horizontalScrollBar()->sizeHint().height());
    showLegend();
    scrollToNewest();
}

void TimingWindow::historyChanged()
{
    const QScrollBar* bar = m_scrollArea->horizontalScrollBar();
    // Read before the chart grows: at 300 of 300, a column raising the maximum to 320 would make a
    // view at the end look scrolled back. A chart that fits has 0 of 0 and counts as following.
    const bool following = bar->value() == bar->maximum();
    m_chart->historyChanged();
    const std::size_t count = m_history.columns().size();
    m_count->setText(count < m_history.capacity()
                         ? tr("Sloupců: %1").arg(count)
                         : tr("Sloupců: %1 (starší se zahazují)").arg(count));
    if (following)
        scrollToNewest();
}

void TimingWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The scroll range depends on the laid-out size, which may not be settled until the window
    // shows.
    scrollToNewest();
}

void TimingWindow::scrollToNewest()
{
    QScrollBar* bar = m_scrollArea->horizontalScrollBar();
    bar->setValue(bar->maximum());
}
