// "Hradlo NAND": a small window for exploring one NAND gate, drawn like the
// flip-flop's gates: green wires at 0, red at 1, and its truth table with the
// row of the current inputs highlighted.
#pragma once

#include <nand.h>

#include <QWidget>

class QCheckBox;
class QPushButton;
class QTableWidget;
class GateView;

class NandWindow : public QWidget {
    Q_OBJECT

public:
    explicit NandWindow(QWidget* parent = nullptr);

    const NandGate& gate() const { return m_gate; }

private:
    void toggle(int input);
    void setInputCount(int count);
    void showGate();
    void fillTable();

    NandGate m_gate;
    GateView* m_view;
    std::array<QPushButton*, 3> m_inputs{};
    QCheckBox* m_threeInputs;
    QTableWidget* m_table;
};
