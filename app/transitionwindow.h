// "Tabulka přechodů": the table of the flip-flop with J and K tied, the row
// the next full clock cycle will use highlighted, and the master's state
// beside it, following every press.
#pragma once

#include <circuitlevels.h>
#include <history.h>

#include <QWidget>

#include <optional>

class QLabel;
class QTableWidget;

class TransitionWindow : public QWidget {
    Q_OBJECT

public:
    explicit TransitionWindow(QWidget* parent);

    // The record's column now: its levels, and what moved the master.
    void showLevels(const TimingColumn& now);

    QTableWidget* table() const { return m_table; }
    QLabel* master() const { return m_master; }
    // The highlighted row, if any.
    std::optional<std::size_t> highlighted() const { return m_highlighted; }

private:
    QTableWidget* m_table;
    QLabel* m_next;
    QLabel* m_master;
    std::optional<std::size_t> m_highlighted;
};
