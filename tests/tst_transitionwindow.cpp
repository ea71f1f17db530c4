// "Tabulka přechodů", opened on the real main window, at every record the
// operations reach: the row a full clock cycle takes, in bold, and what the
// master holds, named by its cause.
#include "recordrows.h"

#include <transition.h>
#include <transitionwindow.h>
#include <wording.h>

#include <QLabel>
#include <QTableWidget>

class TransitionWindowTest : public QObject {
    Q_OBJECT

private slots:
    void transitionTable_data() { addRecordRows(); }
    void transitionTable();
};

void TransitionWindowTest::transitionTable()
{
    QFETCH(int, record);
    const Reached way = reachableWays()[std::size_t(record)];
    FormFixture f;
    f.classroom().openTransitions();
    TransitionWindow* table = f.classroom().transitionWindow();
    QVERIFY(table && table->isVisible());
    QCOMPARE(table->windowTitle(), QStringLiteral("Tabulka přechodů"));
    follow(f, way);

    // The highlighted row is what a full clock cycle does, in the model.
    const CircuitLevels low = way.levels.T ? ToggleT(way.levels) : way.levels;
    const CircuitLevels after = ToggleT(ToggleT(low));
    const std::optional<std::size_t> row = table->highlighted();
    QCOMPARE(row.has_value(), low.Q != low.QBar);
    if (row) {
        QCOMPARE(kTransitionRows[*row].jk, way.levels.JK);
        QCOMPARE(kTransitionRows[*row].q, low.Q);
        QCOMPARE(kTransitionRows[*row].qNext, after.Q);
        QCOMPARE(table->table()->item(int(*row), 3)->text(),
                 low.JK ? QStringLiteral("překlopí") : QStringLiteral("drží"));
        QVERIFY(table->table()->item(int(*row), 0)->font().bold());
    }
    for (int r = 0; r < 4; ++r)
        QCOMPARE(table->table()->item(r, 1)->font().bold(), row && std::size_t(r) == *row);
    const QString master = table->master()->text();
    QVERIFY2(master.startsWith(QStringLiteral("Master: horní výstup %1, dolní výstup %2.")
                                   .arg(int(way.levels.MasterTop))
                                   .arg(int(way.levels.MasterBottom))),
             qPrintable(master));
    // While the clock is high, what the master holds is what Q becomes.
    // Where the fall will change Q though J=K is 0, what put the master
    // there is named by its cause, a caught one only where J=K rose while
    // the clock was high.
    const TimingColumn& now = f.form->history().columns().back();
    QCOMPARE(now.levels, way.levels);
    if (way.levels.T && way.levels.MasterTop != way.levels.MasterBottom) {
        const CircuitLevels fallen = ToggleT(way.levels);
        QVERIFY2(master.contains(QStringLiteral("bude Q = %1.").arg(int(fallen.Q))), qPrintable(master));
        const bool against = !way.levels.JK && way.levels.Q != way.levels.QBar && fallen.Q != way.levels.Q;
        QCOMPARE(master.contains(QString::fromStdString(moverSentence(now))) && !moverSentence(now).empty(), against);
        QCOMPARE(master.contains(QStringLiteral("Master zachytil jedničku")),
                 against && now.mover == MasterMover::CaughtOne);
    }
}

QTEST_MAIN(TransitionWindowTest)
#include "tst_transitionwindow.moc"
