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
    std::swap(m_rows, rows);
    for (std::size_t r = 0; r < m_rows.size(); ++r) {
        const bool renamed = m_rows[r].gateName != rows[r].gateName;
        for (std::size_t c = 0; c < std::size_t(kColumns); ++c)
            if (m_rows[r].texts[c] != rows[r].texts[c] || (renamed && int(c) == kGateColumn))
                emit dataChanged(index(int(r), int(c)), index(int(r), int(c)));
    }
}

QVariant TraceTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const Row& row = m_rows[std::size_t(index.row())];
    const QString& text = row.texts[std::size_t(index.column())];
    const bool gate = index.column() == kGateColumn && !row.gateName.isEmpty();
    switch (role) {
    case Qt::DisplayRole:
        return text;
    case Qt::AccessibleTextRole: {
        // The element's name is what the program calls the gate; a screen
        // reader gets the gate's own name, and words for a bar or an arrow.
        if (gate)
            return spoken(row.gateName);
        const QString said = spoken(text);
        return said == text ? QVariant() : QVariant(said);
    }
    case Qt::ToolTipRole:
        return gate ? QVariant(row.gateName) : QVariant();
    case Qt::ForegroundRole:
        if (index.column() == kResultColumn && !text.isEmpty())
            return QBrush(QColor(levelTextColour(text == QLatin1String("1"))));
        return {};
    default:
        return {};
    }
}

QVariant TraceTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    static constexpr std::array<const char*, kColumns> names{
        QT_TRANSLATE_NOOP("TraceWindow", "Krok"),     QT_TRANSLATE_NOOP("TraceWindow", "Hradlo"),
        QT_TRANSLATE_NOOP("TraceWindow", "Výstup"),   QT_TRANSLATE_NOOP("TraceWindow", "Vstupy"),
        QT_TRANSLATE_NOOP("TraceWindow", "Výsledek"), QT_TRANSLATE_NOOP("TraceWindow", "Změna"),
        QT_TRANSLATE_NOOP("TraceWindow", "Spínač")};
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < kColumns)
        return QCoreApplication::translate("TraceWindow", names[std::size_t(section)]);
    return QAbstractTableModel::headerData(section, orientation, role);
}
