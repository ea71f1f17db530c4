/*
 * Builds the transition table once and afterwards changes only its highlight and two sentences.
 * The constructor fills the cells from kTransitionRows, fixes the table's height and then calls
 * showLevels with the initial levels, so the window is consistent before any press. Each later
 * showLevels call derives the row and both texts from the column it is given; the only state
 * carried between calls is which row is highlighted.
 */
#include "transitionwindow.h"

#include "wrappinglabel.h"

#include <captions.h>
#include <look.h>
#include <transition.h>

#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

constexpr QRgb kHighlight = 0xfff0e68c; // a soft yellow that keeps the text readable

} // namespace

TransitionWindow::TransitionWindow(QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_table(new QTableWidget(int(kTransitionRows.size()), int(kTransitionHeadings.size())))
    , m_next(new WrappingLabel)
    , m_master(new WrappingLabel)
{
    setUpClassroomWindow(*this, "TransitionWindow", tr("Tabulka přechodů"));

    auto* intro = new QLabel(tr(
        "Vstupy J a K jsou spojené. Řádek říká, co udělá jeden celý takt hodin (T nahoru a zpět dolů)."));
    intro->setWordWrap(true);

    QStringList headings;
    for (const char* heading : kTransitionHeadings)
        headings << QCoreApplication::translate("TransitionWindow", heading);
    m_table->setHorizontalHeaderLabels(headings);
    m_table->verticalHeader()->hide();
    m_table->setAccessibleName(tr("Tabulka přechodů, J a K spojené"));
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->horizontalHeader()->setStretchLastSection(true);
    for (std::size_t r = 0; r < kTransitionRows.size(); ++r) {
        const TransitionRow& row = kTransitionRows[r];
        const QString texts[] = {QString::number(row.jk), QString::number(row.q), QString::number(row.qNext),
                                 fromUtf8(translated("transition", row.meaning.data()))};
        // Four cells match the four texts above; showLevels visits every column and uses its item
        // unchecked, so kTransitionHeadings must not grow without this loop.
        for (int c = 0; c < 4; ++c) {
            auto* item = new QTableWidgetItem(texts[c]);
            item->setTextAlignment(c < 3 ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
            m_table->setItem(int(r), c, item);
        }
    }
    m_table->resizeColumnsToContents();
    // Header, both frame edges and all rows add up to the exact height, so the table shows every
    // row without scrolling; rows must be filled first.
    int height = m_table->horizontalHeader()->height() + 2 * m_table->frameWidth();
    for (int r = 0; r < m_table->rowCount(); ++r)
        height += m_table->rowHeight(r);
    m_table->setFixedHeight(height);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(m_table);
    layout->addWidget(m_next);
    layout->addWidget(m_master);
    layout->addStretch(1);

    // Must come after the cells are filled, since showLevels dereferences their items.
    showLevels(StartColumn(kInitialLevels));
    resize(420, sizeHint().height());
}

void TransitionWindow::showLevels(const TimingColumn& now)
{
    const CircuitLevels& levels = now.levels;
    const std::optional<std::size_t> next = nextTransitionRow(levels);
    // Two empty optionals compare equal, so a first call without a matching row leaves the plain
    // cells alone. On a change, every cell is restyled, which also clears the old row.
    if (next != m_highlighted) {
        for (int r = 0; r < m_table->rowCount(); ++r)
            for (int c = 0; c < m_table->columnCount(); ++c) {
                QTableWidgetItem* item = m_table->item(r, c);
                item->setBackground(next && std::size_t(r) == *next ? QBrush(QColor(kHighlight)) : QBrush());
                QFont font = item->font();
                font.setBold(next && std::size_t(r) == *next);
                item->setFont(font);
            }
        m_highlighted = next;
    }
    m_next->setText(fromUtf8(nextCycleSentence(levels)));
    m_master->setText(fromUtf8(masterSentence(now)));
}
