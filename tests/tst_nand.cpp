// The companion window, driven through its buttons.
#include <nandwindow.h>

#include <colours.h>

#include <QCheckBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

class NandTest : public QObject {
    Q_OBJECT

private slots:
    void everyCombination_data();
    void everyCombination();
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
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.windowTitle(), QStringLiteral("Hradlo NAND"));
    if (inputs == 3) {
        auto* three = window.findChild<QCheckBox*>("threeInputs");
        QTest::mouseClick(three, Qt::LeftButton, {}, QPoint(8, three->height() / 2));
    }

    const char* names[] = {"inputA", "inputB", "inputC"};
    QVERIFY(window.findChild<QPushButton*>("inputC")->isVisible() == (inputs == 3));
    int row = 0;
    bool all = true;
    for (int i = 0; i < inputs; ++i) {
        const bool on = pattern & (1 << i);
        auto* button = window.findChild<QPushButton*>(names[i]);
        if (on)
            QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(button->text(), on ? QStringLiteral("1") : QStringLiteral("0"));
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
    const QPoint outputWire = window.findChild<QWidget*>("gateView")->mapTo(&window, QPoint(230, 56));
    QCOMPARE(image.pixel(outputWire), levelColour(!all));
}

QTEST_MAIN(NandTest)
#include "tst_nand.moc"
