/*
 * Serves ready-made row texts to a table view, adding spoken wording and a colour for the result
 * column. setRows() replaces the texts and signals what changed; data() then only looks them up.
 */
#include "tracetablemodel.h"

#include <captions.h>
#include <colours.h>

#include <QBrush>
#include <QColor>
#include <QCoreApplication>

void TraceTableModel::setRows(std::vector<Row> rows)
{
    if (rows.size() != m_rows.size()) {
        beginResetModel();
        m_rows = std::move(rows);
        endResetModel();
        return;
    }
    // After the swap `rows` holds the old texts, equal in number, so both index alike and the view
    // already reads new text when a signal reaches it.
    std::swap(m_rows, rows);
    for (std::size_t r = 0; r < m_rows.size(); ++r)
        for (std::size_t c = 0; c < std::size_t(kColumns); ++c)
            if (m_rows[r].texts[c] != rows[r].texts[c])
                emit dataChanged(index(int(r), int(c)), index(int(r), int(c)));
}

QVariant TraceTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const QString& text = m_rows[std::size_t(index.row())].texts[std::size_t(index.column())];
    switch (role) {
    case Qt::DisplayRole:
        return text;
    case Qt::AccessibleTextRole: {
        // Words for a bar or an arrow, which a voice would drop.
        const QString said = spoken(text);
        return said == text ? QVariant() : QVariant(said);
    }
    case Qt::ForegroundRole:
        // An empty result gets no brush and keeps the view's own colour.
        if (index.column() == kResultColumn && !text.isEmpty())
            return QBrush(QColor(levelTextColour(text == QLatin1String("1"))));
        return {};
    default:
        return {};
    }
}

QVariant TraceTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The range is tested before the section indexes kTraceColumns; the context is spelled out
    // because this class has no Q_OBJECT for a tr() of its own.
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < kColumns)
        return QCoreApplication::translate("TraceWindow", kTraceColumns[std::size_t(section)].heading);
    return QAbstractTableModel::headerData(section, orientation, role);
}
