#include "nandwindow.h"

#include <colours.h>
#include <look.h>
#include <screenlimit.h>
#include <qtscene.h>

#include <QCheckBox>
#include <QHeaderView>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The gate is drawn twice its size in the main window, every pixel doubled.
constexpr int kScale = 2;
constexpr QPoint kGateAt{120, 16};
constexpr int kWireStart = 44;
constexpr int kOutputEnd = 250;
constexpr QSize kViewSize{290, 112};

const char* const kInputNames[] = {"A", "B", "C"};

int inputY(int input, int count)
{
    // Inputs spread over the gate's height, as in the flip-flop's drawing.
    const int spacing = count == 2 ? 40 : 24;
    const int first = kGateAt.y() + 40 - spacing * (count - 1) / 2;
    return first + input * spacing;
}

int outputY() { return kGateAt.y() + 40; }

void drawWire(QPainter& painter, QPoint from, QPoint to, bool level)
{
    // Red wires are thicker than green ones, so the level reads without colour too.
    const int thickness = (level ? 3 : 2) * kScale;
    painter.fillRect(QRect(from.x(), from.y() - thickness / 2, to.x() - from.x(), thickness),
                     QColor(levelColour(level)));
}

} // namespace

class GateView : public QWidget {
public:
    explicit GateView(const NandGate& gate, QWidget* parent)
        : QWidget(parent)
        , m_gate(gate)
        , m_font(labelFont(16))
    {
        setObjectName(QStringLiteral("gateView"));
        setFixedSize(kViewSize);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(kBackground));
        painter.setFont(m_font);
        for (int i = 0; i < m_gate.inputCount; ++i) {
            const int y = inputY(i, m_gate.inputCount);
            drawWire(painter, {kWireStart, y}, {kGateAt.x(), y}, m_gate.inputs[i]);
            painter.setPen(palette().color(QPalette::WindowText));
            painter.drawText(QRect(kWireStart + 16, y - 22, 20, 18), Qt::AlignLeft | Qt::AlignBottom,
                             QString::fromLatin1(kInputNames[i]));
        }
        const bool output = m_gate.output();
        const QPoint bubble(kGateAt.x() + 33 * kScale, outputY() - 2 * kScale);
        drawWire(painter, {bubble.x() + 5 * kScale, outputY()}, {kOutputEnd, outputY()}, output);
        painter.drawImage(QRect(kGateAt, QSize(33, 40) * kScale), picture(Picture::Gate));
        painter.drawImage(QRect(bubble, QSize(5, 5) * kScale), picture(Picture::Bubble));
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(QRect(kOutputEnd - 30, outputY() - 22, 20, 18),
                         Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("Y"));
        painter.setPen(Qt::black);
        painter.drawText(QRect(kOutputEnd + 8, outputY() - 10, 20, 20), Qt::AlignLeft | Qt::AlignVCenter,
                         QString::number(output ? 1 : 0));
    }

private:
    const NandGate& m_gate;
    QFont m_font;
};

NandWindow::NandWindow(QWidget* parent)
    : QWidget(parent)
    , m_view(new GateView(m_gate, this))
    , m_threeInputs(new QCheckBox(tr("Tři vstupy"), this))
    , m_table(new QTableWidget(this))
{
    setWindowTitle(tr("Hradlo NAND"));
    applyClassicLook(*this);
    limitToScreen(*this);

    for (int i = 0; i < 3; ++i) {
        auto* button = new QPushButton(QStringLiteral("0"), m_view);
        button->setObjectName(QStringLiteral("input%1").arg(QLatin1String(kInputNames[i])));
        button->setFont(labelFont(16));
        button->setToolTip(tr("Vstup %1: stiskem se změní mezi 0 a 1")
                               .arg(QLatin1String(kInputNames[i])));
        button->setAccessibleName(tr("Vstup %1").arg(QLatin1String(kInputNames[i])));
        connect(button, &QPushButton::clicked, this, [this, i] { toggle(i); });
        m_inputs[i] = button;
    }
    m_threeInputs->setObjectName(QStringLiteral("threeInputs"));
    connect(m_threeInputs, &QCheckBox::toggled, this,
            [this](bool three) { setInputCount(three ? 3 : 2); });

    m_table->setObjectName(QStringLiteral("truthTable"));
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setFocusPolicy(Qt::NoFocus);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_view);
    layout->addWidget(m_threeInputs);
    layout->addWidget(m_table);

    setInputCount(2);
}

void NandWindow::toggle(int input)
{
    m_gate.inputs[std::size_t(input)] = !m_gate.inputs[std::size_t(input)];
    showGate();
}

void NandWindow::setInputCount(int count)
{
    m_gate.inputCount = count;
    for (int i = 0; i < 3; ++i) {
        m_inputs[std::size_t(i)]->setVisible(i < count);
        const int y = inputY(i, count);
        m_inputs[std::size_t(i)]->setGeometry(kWireStart - 30, y - 12, 24, 24);
    }
    fillTable();
    showGate();
}

void NandWindow::fillTable()
{
    const int count = m_gate.inputCount;
    m_table->clear();
    m_table->setColumnCount(count + 1);
    m_table->setRowCount(1 << count);
    QStringList headers;
    for (int i = 0; i < count; ++i)
        headers << QLatin1String(kInputNames[i]);
    headers << QStringLiteral("Y");
    m_table->setHorizontalHeaderLabels(headers);
    for (int row = 0; row < (1 << count); ++row) {
        NandGate combination;
        combination.inputCount = count;
        for (int i = 0; i < count; ++i)
            combination.inputs[std::size_t(i)] = row & (1 << (count - 1 - i));
        for (int column = 0; column <= count; ++column) {
            const bool value = column < count ? combination.inputs[std::size_t(column)]
                                              : combination.output();
            auto* item = new QTableWidgetItem(QString::number(value ? 1 : 0));
            item->setTextAlignment(Qt::AlignCenter);
            m_table->setItem(row, column, item);
        }
    }
    m_table->setFixedHeight(m_table->horizontalHeader()->height() +
                            m_table->rowHeight(0) * (1 << count) + 2 * m_table->frameWidth());
}

void NandWindow::showGate()
{
    for (int i = 0; i < m_gate.inputCount; ++i)
        m_inputs[std::size_t(i)]->setText(QString::number(m_gate.inputs[std::size_t(i)] ? 1 : 0));
    // The row of the current inputs is highlighted in the colour of its output.
    const int current = m_gate.row();
    for (int row = 0; row < m_table->rowCount(); ++row)
        for (int column = 0; column < m_table->columnCount(); ++column) {
            QTableWidgetItem* item = m_table->item(row, column);
            const bool highlighted = row == current;
            QFont font = item->font();
            font.setBold(highlighted);
            item->setFont(font);
            item->setBackground(highlighted ? QBrush(QColor(255, 236, 160)) : QBrush());
        }
    m_view->update();
    adjustSize();
}
