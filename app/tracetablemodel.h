// The trace's rows as texts, made once per press; the view asks for them on
// every repaint. A row's gate goes by the name a student knows it by.
#pragma once

#include <wording.h>

#include <QAbstractTableModel>
#include <QString>

#include <array>
#include <vector>

class TraceTableModel : public QAbstractTableModel {
public:
    static constexpr int kColumns = int(kTraceColumns.size());
    static constexpr int kGateColumn = int(traceColumn("gate"));
    static constexpr int kResultColumn = int(traceColumn("result"));

    struct Row {
        std::array<QString, kColumns> texts;
        bool operator==(const Row&) const = default;
    };

    using QAbstractTableModel::QAbstractTableModel;

    const std::vector<Row>& rows() const { return m_rows; }

    // Tells the view only what differs: a new number of rows resets it, the
    // same rows repaint only their changed cells. A range would repaint the
    // whole table.
    void setRows(std::vector<Row> rows);

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(m_rows.size()); }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : kColumns; }
    Qt::ItemFlags flags(const QModelIndex&) const override { return Qt::ItemIsSelectable | Qt::ItemIsEnabled; }
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<Row> m_rows;
};
