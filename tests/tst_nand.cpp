// The companion window, driven through its buttons.
#include <nand.h>
#include <nandwindow.h>

#include <colours.h>

#include <QCheckBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

// The gate is tested twice: in the window, by clicking and reading what is shown, and as a plain
// NandGate without any widget.
class NandTest : public QObject {
    Q_OBJECT

private slots:
    void everyCombination_data();
    void everyCombination();
    void gateAlone_data();
    void gateAlone();
};

void NandTest::everyCombination_data()
{
    QTest::addColumn<int>("inputs");
    QTest::addColumn<int>("pattern"); // bit i set: input i pressed to 1
    for (int inputs : {2, 3})
        for (int pattern = 0; pattern < (1 << inputs); ++pattern)
            QTest::addRow("%d inputs, pattern %d", inputs, pattern) << inputs << pattern;
}

void NandTest::everyCombination()
{
    QFETCH(int, inputs);
    QFETCH(int, pattern);
    NandWindow window;
    window.show();
    // The window must be on screen first, since isVisible below is false for a child of a hidden
    // window.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.windowTitle(), QStringLiteral("Hradlo NAND"));
    if (inputs == 3) {
        auto* three = window.findChild<QCheckBox*>("threeInputs");
        // The click goes near the left edge, where the box itself is drawn, as the middle of a
        // wide check box may lie beyond its label.
        QTest::mouseClick(three, Qt::LeftButton, {}, QPoint(8, three->height() / 2));
    }

    const char* names[] = {"inputA", "inputB", "inputC"};
    QVERIFY(window.findChild<QPushButton*>("inputC")->isVisible() == (inputs == 3));
    int row = 0;
    bool all = true;
    for (int i = 0; i < inputs; ++i) {
        const bool on = pattern & (1 << i);
        auto* button = window.findChild<QPushButton*>(names[i]);
        // A new window has its inputs at 0, so only those that should be 1 are pressed; one click
        // turns the text from 0 to 1.
        if (on)
            QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(button->text(), on ? QStringLiteral("1") : QStringLiteral("0"));
        // Input A ends up as the highest bit of the row, though it is bit 0 of the pattern. With
        // three inputs, pattern 1 means A 1, B 0, C 0 and so row 4.
        row = row * 2 + on;
        all = all && on;
    }
    const QString y = all ? QStringLiteral("0") : QStringLiteral("1");

    auto* table = window.findChild<QTableWidget*>("truthTable");
    QCOMPARE(table->rowCount(), 1 << inputs);
    QCOMPARE(table->columnCount(), inputs + 1);
    for (int r = 0; r < table->rowCount(); ++r) {
        // Only the row of the current inputs is highlighted, and it reads them.
        const bool highlighted = table->item(r, 0)->background().style() != Qt::NoBrush;
        QCOMPARE(highlighted, r == row);
        QCOMPARE(table->item(r, inputs)->text(), r == (1 << inputs) - 1 ? "0" : "1");
    }
    for (int i = 0; i < inputs; ++i)
        QCOMPARE(table->item(row, i)->text(), (pattern & (1 << i)) ? "1" : "0");
    QCOMPARE(table->item(row, inputs)->text(), y);

    // The output wire is red at 1 and green at 0.
    const QImage image = window.grab().toImage();
    // A fixed spot in gateView's own coordinates; if the drawing moves the output wire, this point
    // has to move with it.
    const QPoint outputWire = window.findChild<QWidget*>("gateView")->mapTo(&window, QPoint(230, 56));
    QCOMPARE(image.pixel(outputWire), levelColour(!all));
}

void NandTest::gateAlone_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("inputs"); // A B C; C unused with two inputs
    QTest::addColumn<bool>("output");
    QTest::addColumn<int>("row");
    QTest::newRow("2: 0 0") << 2 << "0 0 0" << true << 0;
    QTest::newRow("2: 0 1") << 2 << "0 1 0" << true << 1;
    QTest::newRow("2: 1 0") << 2 << "1 0 0" << true << 2;
    QTest::newRow("2: 1 1") << 2 << "1 1 0" << false << 3;
    // C is set but must count for nothing with two inputs: the row stays 3 and does not become 7.
    QTest::newRow("2: 1 1, C set but unused") << 2 << "1 1 1" << false << 3;
    QTest::newRow("2: 0 1, C set but unused") << 2 << "0 1 1" << true << 1;
    QTest::newRow("3: 0 0 0") << 3 << "0 0 0" << true << 0;
    QTest::newRow("3: 1 0 0") << 3 << "1 0 0" << true << 4;
    QTest::newRow("3: 0 1 1") << 3 << "0 1 1" << true << 3;
    QTest::newRow("3: 1 1 0") << 3 << "1 1 0" << true << 6;
    QTest::newRow("3: 1 1 1") << 3 << "1 1 1" << false << 7;
}

void NandTest::gateAlone()
{
    QFETCH(int, count);
    QFETCH(QString, inputs);
    QFETCH(bool, output);
    QFETCH(int, row);
    NandGate gate;
    gate.inputCount = count;
    const QStringList bits = inputs.split(u' ');
    // The loop runs over the whole input array whatever inputCount is, so each data row has to
    // spell out three bits.
    for (std::size_t i = 0; i < gate.inputs.size(); ++i)
        gate.inputs[i] = bits[qsizetype(i)] == QLatin1String("1");
    QCOMPARE(gate.output(), output);
    QCOMPARE(gate.row(), row);
}

// Widgets need a QApplication, which this main creates.
QTEST_MAIN(NandTest)
#include "tst_nand.moc"
