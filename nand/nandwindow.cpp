/*
 * Lets the user flip the inputs of one NAND gate and see its picture and truth table follow. The
 * whole state is the window's one NandGate: the input buttons and the check box change it, and the
 * drawing, the captions and the highlighted row are derived from it again. A flipped input goes
 * through toggle straight to showGate, while a new input count first moves the buttons and
 * rebuilds the table, because showGate needs an item in every cell.
 */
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

// Paints the gate and is also the parent of the input buttons, so the boxes nandPicture gives for
// them are in the same coordinates as the drawing.
class GateView : public QWidget {
public:
    explicit GateView(const NandGate& gate, QWidget* parent)
        : QWidget(parent)
        , m_gate(gate)
        , m_font(labelFont(NandPicture::kFontPixels))
    {
        setObjectName(QStringLiteral("gateView"));
        setFixedSize(NandPicture::kSize.width, NandPicture::kSize.height);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const NandPicture view = nandPicture(m_gate);
        QPainter painter(this);
        painter.fillRect(rect(), QColor(kBackground));
        for (const NandPicture::Wire& wire : view.wires)
            painter.fillRect(toQRect(wire.box), QColor(levelColour(wire.level)));
        // Drawn after the wires, so a picture covers any wire that runs under it.
        for (const NandPicture::Placed& placed : view.pictures) {
            const Size size = pictureSize(placed.picture);
            painter.drawImage(QRect(placed.left, placed.top, size.width * NandPicture::kScale,
                                    size.height * NandPicture::kScale),
                              picture(placed.picture));
        }
        painter.setFont(m_font);
        painter.setPen(QColor(kBlack));
        for (const NandPicture::Text& text : view.texts) {
            const Qt::AlignmentFlag vertical = text.middle ? Qt::AlignVCenter : Qt::AlignBottom;
            painter.drawText(toQRect(text.box), static_cast<int>(Qt::AlignLeft | vertical),
                             QString::fromStdString(text.text));
        }
    }

private:
    static QRect toQRect(const Rect& r) { return {r.left, r.top, r.width, r.height}; }

    // A reference, not a copy: a repaint reads whatever the window's gate holds by then, so a
    // change needs only an update().
    const NandGate& m_gate;
    QFont m_font;
};

// Members are initialised in the order of their declaration, so m_gate exists before GateView
// binds to it.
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
        const QLatin1String name(kNandInputNames[std::size_t(i)]);
        auto* button = new QPushButton(QStringLiteral("0"), m_view);
        button->setObjectName(QStringLiteral("input%1").arg(name));
        button->setFont(labelFont(NandPicture::kFontPixels));
        button->setToolTip(tr("Vstup %1: stiskem se změní mezi 0 a 1").arg(name));
        button->setAccessibleName(tr("Vstup %1").arg(name));
        // i is captured by value, so each button keeps its own input number after the loop has
        // moved on.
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

    // Has to come last, as it places the buttons, fills the table and writes the captions. Two
    // inputs match the check box, which starts unchecked.
    setInputCount(2);
}

void NandWindow::toggle(int input)
{
    // The number of rows stays the same, so the table needs no rebuilding, only a new highlight.
    m_gate.inputs[std::size_t(input)] = !m_gate.inputs[std::size_t(input)];
    showGate();
}

// The inputs' levels are left alone: a third input set to 1 keeps that level while it is hidden
// and returns with it.
void NandWindow::setInputCount(int count)
{
    m_gate.inputCount = count;
    const NandPicture view = nandPicture(m_gate);
    for (std::size_t i = 0; i < view.inputs.size(); ++i) {
        const Rect& box = view.inputs[i].button;
        m_inputs[i]->setVisible(view.inputs[i].shown);
        m_inputs[i]->setGeometry(box.left, box.top, box.width, box.height);
    }
    // Before showGate, which reads the items this creates.
    fillTable();
    showGate();
}

void NandWindow::fillTable()
{
    const int count = m_gate.inputCount;
    m_table->clear();
    m_table->setColumnCount(count + 1);
    // One row for each combination: two inputs give 4 rows and 3 columns, three give 8 rows and 4
    // columns.
    m_table->setRowCount(1 << count);
    QStringList headers;
    for (int i = 0; i < count; ++i)
        headers << QLatin1String(kNandInputNames[std::size_t(i)]);
    headers << QLatin1String(kNandOutputName);
    m_table->setHorizontalHeaderLabels(headers);
    for (int row = 0; row < (1 << count); ++row) {
        const NandGate combination = nandTableRow(count, row);
        // The column after the last input, number `count`, holds the output.
        for (int column = 0; column <= count; ++column) {
            const bool value = column < count ? combination.inputs[std::size_t(column)]
                                              : combination.output();
            auto* item = new QTableWidgetItem(QString::number(value ? 1 : 0));
            item->setTextAlignment(Qt::AlignCenter);
            // The table takes ownership of the item.
            m_table->setItem(row, column, item);
        }
    }
    // Tall enough for all rows without scrolling, taking the first row's height for each of them.
    m_table->setFixedHeight(m_table->horizontalHeader()->height() +
                            m_table->rowHeight(0) * (1 << count) + 2 * m_table->frameWidth());
}

void NandWindow::showGate()
{
    for (int i = 0; i < m_gate.inputCount; ++i)
        m_inputs[std::size_t(i)]->setText(QString::number(m_gate.inputs[std::size_t(i)] ? 1 : 0));
    // The row of the current inputs is highlighted in the colour of its output.
    const int current = m_gate.row();
    // Goes through every cell, since the row highlighted before must lose its bold font and
    // background. With inputs 1 and 0, row() gives 2, the third row.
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
    // The table's fixed height changes with the input count, so the window is fitted again.
    adjustSize();
}
