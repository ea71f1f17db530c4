// "Krokování": the last operation gate by gate, in the order the model
// evaluated them, with the eleven levels as they stand after a chosen step.
#pragma once

#include <history.h>
#include <trace.h>

#include <QHash>
#include <QStaticText>
#include <QString>
#include <QColor>
#include <QLabel>

#include <array>
#include <optional>

class LevelBox;
class QLabel;
class QPushButton;
class QTableView;
class TraceTableModel;

// One Czech sentence on whether every gate agrees with its inputs, naming
// those that do not.
QString settlingVerdict(const TimingColumn& now);

class TraceWindow : public QWidget {
    Q_OBJECT

public:
    explicit TraceWindow(QWidget* parent);

    // `cause` is empty before the first operation; the trace then has no steps.
    // `now` is the record's column the trace led to, for the verdict.
    void showTrace(std::optional<Cause> cause, const Trace& trace, const TimingColumn& now);

    // 0 is the working copy before the first evaluation.
    std::size_t step() const { return m_step; }
    void setStep(std::size_t step);
    CircuitLevels levelsShown() const { return m_trace.levelsAfter(m_step); }

    QTableView* table() const { return m_table; }
    QPushButton* backButton() const { return m_back; }
    QPushButton* forwardButton() const { return m_forward; }
    QLabel* verdict() const { return m_verdict; }
    QLabel* position() const { return m_position; }
    LevelBox* levelLabel(Signal signal) const { return m_values[std::size_t(signal)]; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void fillTable(std::optional<Cause> cause);
    void fitColumns();
    void measure();
    void showLevels();

    Trace m_trace;
    std::size_t m_step = 0;
    QLabel* m_heading;
    TraceTableModel* m_model;
    QTableView* m_table;
    QPushButton* m_back;
    QPushButton* m_forward;
    QLabel* m_position;
    std::array<LevelBox*, kSignalCount> m_values{};
    QLabel* m_heldNote;
    QLabel* m_verdict;
    QHash<QString, int> m_textWidths;
    std::array<int, 7> m_headerWidths{};
};
