// "Krokování", opened from the menu of the real main window: the last
// operation gate by gate, the node a switch holds, the table filling its
// width, and the verdict under it, which names the gates that disagree.
#include "formfixture.h"
#include "levelsnotation.h"
#include "reachable.h"

#include <colours.h>
#include <gatedelay.h>
#include <gates.h>
#include <levelbox.h>
#include <tracewindow.h>
#include <wording.h>

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>

Q_DECLARE_METATYPE(TimingColumn)

namespace {

QVariant cellData(const TraceWindow& window, int row, int column, int role)
{
    return window.table()->model()->index(row, column).data(role);
}

QString cellText(const TraceWindow& window, int row, int column)
{
    return cellData(window, row, column, Qt::DisplayRole).toString();
}

// The gates a sentence names, in the record's order, each by its name as an
// item of a list: "výstup Q" is not named in "výstup Q̄".
QStringList gatesNamedIn(const QString& sentence)
{
    QStringList named;
    for (Signal gate : kGateOutputs) {
        const QString name = QString::fromStdString(nameOf(*gateDriving(gate)));
        const QString item = QStringLiteral("(?:: |, | a )%1(?=, | a |\\.)").arg(QRegularExpression::escape(name));
        if (sentence.contains(QRegularExpression(item)))
            named << name;
    }
    return named;
}

} // namespace

class TraceWindowTest : public QObject {
    Q_OBJECT

private slots:
    void traceStepsThroughTheLastOperation();
    void traceShowsTheHeldNode();
    void traceTableFillsItsWidthAfterAPress();
    void verdictSentences_data();
    void verdictSentences();
    void verdictNamesTheDisagreeingGates_data();
    void verdictNamesTheDisagreeingGates();
};

void TraceWindowTest::traceStepsThroughTheLastOperation()
{
    FormFixture f;
    f.choose("traceAction");
    TraceWindow* window = f.classroom().traceWindow();
    QCOMPARE(window->table()->model()->rowCount(), 1); // no operation yet: the start only
    QCOMPARE(window->levelsShown(), kInitialLevels);

    const CircuitLevels before = f.form->levels();
    QTest::mouseClick(f.form->Button3, Qt::LeftButton); // the trace follows live
    QCOMPARE(window->table()->model()->rowCount(), 17);
    QCOMPARE(window->step(), std::size_t(0));
    // Gates and their outputs by the names a student knows, for a screen
    // reader with a bar or an arrow in words.
    QCOMPARE(cellText(*window, 1, 1), QStringLiteral("horní vstupní hradlo masteru"));
    QCOMPARE(cellText(*window, 1, 2), QStringLiteral("horní vstupní hradlo masteru"));
    QCOMPARE(cellText(*window, 3, 1), QStringLiteral("horní hradlo závory masteru"));
    QCOMPARE(cellText(*window, 3, 2), QStringLiteral("horní výstup masteru"));
    QCOMPARE(cellText(*window, 1, 4), QStringLiteral("0"));
    QCOMPARE(cellText(*window, 16, 1), QStringLiteral("výstup Q̄"));
    QCOMPARE(cellData(*window, 16, 1, Qt::AccessibleTextRole).toString(),
             QStringLiteral("výstup Q negované"));
    QCOMPARE(cellData(*window, 16, 2, Qt::AccessibleTextRole).toString(), QStringLiteral("Q negované"));
    QVERIFY(!cellData(*window, 1, 2, Qt::AccessibleTextRole).isValid());

    const Trace& trace = f.form->lastTrace();
    QCOMPARE(window->levelsShown(), trace.start);
    QCOMPARE(trace.start.T, !before.T);
    // "Změna" says whether the step changed its gate's output.
    int changed = 0;
    for (std::size_t step = 1; step <= 16; ++step) {
        const bool change = level(trace.levelsAfter(step), trace.steps[step - 1].evaluation.output) !=
                            level(trace.levelsAfter(step - 1), trace.steps[step - 1].evaluation.output);
        QCOMPARE(cellText(*window, int(step), 5), change ? QStringLiteral("ano") : QStringLiteral("–"));
        changed += change;
    }
    QVERIFY(changed > 0 && changed < 16); // both kinds of row are seen
    QVERIFY(!window->backButton()->isEnabled());
    for (std::size_t step = 1; step <= 16; ++step) {
        QTest::mouseClick(window->forwardButton(), Qt::LeftButton);
        QCOMPARE(window->step(), step);
        QCOMPARE(window->table()->currentIndex().row(), int(step));
        QCOMPARE(window->levelsShown(), trace.levelsAfter(step));
        const Signal evaluated = trace.steps[step - 1].evaluation.output;
        for (std::size_t s = 0; s < kSignalCount; ++s) {
            const bool value = level(trace.levelsAfter(step), Signal(s));
            const LevelBox* box = window->levelLabel(Signal(s));
            QCOMPARE(box->shownText(), QString::number(int(value)));
            QCOMPARE(box->colour(), QColor(levelTextColour(value)));
            // The step's own output stands out.
            QCOMPARE(box->background(), QColor(Signal(s) == evaluated ? kWhite : kBackground));
        }
        // The result's colour is its level's.
        QCOMPARE(cellData(*window, int(step), 4, Qt::ForegroundRole).value<QBrush>().color(),
                 QColor(levelTextColour(trace.steps[step - 1].evaluation.result)));
    }
    QCOMPARE(window->levelsShown(), f.form->levels());
    QVERIFY(!window->forwardButton()->isEnabled());

    QTest::mouseClick(window->backButton(), Qt::LeftButton);
    QCOMPARE(window->levelsShown(), trace.levelsAfter(15));
    window->table()->setCurrentIndex(window->table()->model()->index(3, 0)); // choosing a row steps there too
    QCOMPARE(window->step(), std::size_t(3));
    QCOMPARE(window->levelsShown(), trace.levelsAfter(3));
}

void TraceWindowTest::traceShowsTheHeldNode()
{
    FormFixture f;
    QTest::mouseClick(f.form->Button3, Qt::LeftButton); // clock high, Q 0
    QTest::mouseClick(f.form->Button2, Qt::LeftButton); // "nulování": unsettled
    f.choose("traceAction");
    TraceWindow* window = f.classroom().traceWindow();
    QCOMPARE(window->table()->model()->rowCount(), 14);

    // MasterTop is held during the first pass, which ends after step 7.
    for (std::size_t step : {0, 3, 7}) {
        window->setStep(step);
        QCOMPARE(window->levelLabel(Signal::MasterTop)->shownText(), QStringLiteral("0*"));
        QCOMPARE(cellText(*window, int(step), 6), QStringLiteral("sepnut"));
    }
    window->setStep(8);
    QCOMPARE(cellText(*window, 8, 6), QStringLiteral("rozepnut"));
    QVERIFY(!window->levelLabel(Signal::MasterTop)->shownText().contains(u'*'));

    const QString verdict = window->verdict()->text();
    QVERIFY2(verdict.contains(QStringLiteral("není ustálený")), qPrintable(verdict));
    QCOMPARE(gatesNamedIn(verdict), QStringList{QStringLiteral("dolní hradlo závory masteru")});
}

void TraceWindowTest::traceTableFillsItsWidthAfterAPress()
{
    FormFixture f;
    f.choose("traceAction");
    TraceWindow* window = f.classroom().traceWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTableView* table = window->table();
    const auto columnsWidth = [table] { return table->horizontalHeader()->length(); };
    QCOMPARE(columnsWidth(), table->viewport()->width());
    QTest::mouseClick(f.form->Button1, Qt::LeftButton); // J=K, while the window is open
    QCOMPARE(table->model()->rowCount(), int(f.form->lastTrace().steps.size()) + 1);
    QCOMPARE(columnsWidth(), table->viewport()->width());
    window->resize(window->width() + 100, window->height());
    QTRY_COMPARE(columnsWidth(), table->viewport()->width());
}

void TraceWindowTest::verdictSentences_data()
{
    QTest::addColumn<TimingColumn>("column");
    QTest::addColumn<QString>("sentence");
    QTest::newRow("settled") << StartColumn(kInitialLevels)
                             << "Obvod je ustálený: výstup každého hradla odpovídá jeho vstupům.";
    QTest::newRow("one gate, both master outputs at 1, as the nulování switch leaves it at clock high")
        << StartColumn(levels("1 1 0 0 1 1 1 1 1 0 1"))
        << "Obvod není ustálený: oba výstupy masteru jsou v log. 1. Výstup tohoto hradla neodpovídá jeho vstupům: "
           "dolní hradlo závory masteru.";
    QTest::newRow("two gates") << StartColumn(levels("1 0 1 0 1 0 1 1 0 0 1"))
                               << "Obvod není ustálený. Výstupy těchto hradel neodpovídají jejich vstupům: horní "
                                  "vstupní hradlo masteru a horní hradlo závory masteru.";
    QTest::newRow("settled, a one caught while the clock is high")
        << startAfter("JTJJ").column
        << "Obvod je ustálený: výstup každého hradla odpovídá jeho vstupům. Master zachytil jedničku: J=K se změnilo "
           "na 1, když už byly hodiny v 1. Při T↓ se Q změní na 1, i když J=K je teď 0.";
    QTest::newRow("settled, a one caught at Q = 1")
        << startAfter("TTJTJJ").column
        << "Obvod je ustálený: výstup každého hradla odpovídá jeho vstupům. Master zachytil jedničku: J=K se změnilo "
           "na 1, když už byly hodiny v 1. Při T↓ se Q změní na 0, i když J=K je teď 0.";
    QTest::newRow("the same levels from a record begun there")
        << StartColumn(startAfter("TTJTJJ").column.levels)
        << "Obvod je ustálený: výstup každého hradla odpovídá jeho vstupům. Záznam začal při T = 1, a proto neví, co "
           "master změnilo. Při T↓ se Q změní na 0, i když J=K je teď 0.";
    QTest::newRow("every gate, in the order the record lists them")
        << StartColumn(levels("0 0 0 0 0 0 0 0 0 0 0"))
        << "Obvod není ustálený. Výstupy těchto hradel neodpovídají jejich vstupům: horní vstupní hradlo masteru, "
           "dolní vstupní hradlo masteru, horní hradlo závory masteru, dolní hradlo závory masteru, horní vstupní "
           "hradlo slave, dolní vstupní hradlo slave, negace hodin T, výstup Q a výstup Q̄.";
}

void TraceWindowTest::verdictSentences()
{
    QFETCH(TimingColumn, column);
    QFETCH(QString, sentence);
    QVERIFY2(settlingVerdict(column).startsWith(sentence), qPrintable(settlingVerdict(column)));
    // Real gates settled from where the record begins: where they agree,
    // nothing more is said.
    if (SameMemory(column.levels, column.real))
        QCOMPARE(settlingVerdict(column), sentence);
}

void TraceWindowTest::verdictNamesTheDisagreeingGates_data()
{
    QTest::addColumn<CircuitLevels>("levels");
    for (const CircuitLevels& record : reachableRecords())
        QTest::newRow(notation(record).constData()) << record;
    QTest::newRow("every gate wrong") << levels("0 0 0 0 0 0 0 0 0 0 0");
}

void TraceWindowTest::verdictNamesTheDisagreeingGates()
{
    QFETCH(CircuitLevels, levels);
    const TimingColumn column = StartColumn(levels);
    const QString verdict = settlingVerdict(column);
    // Which gates disagree is the model's to say, and tested there.
    QStringList disagreeing;
    for (Signal gate : DisagreeingGates(levels))
        disagreeing << QString::fromStdString(nameOf(*gateDriving(gate)));
    QCOMPARE(gatesNamedIn(verdict), disagreeing);
    QCOMPARE(verdict.contains(QStringLiteral("není ustálený")), !disagreeing.isEmpty());
    QCOMPARE(verdict.contains(QStringLiteral("oba výstupy masteru")), levels.MasterTop && levels.MasterBottom);
    // Where the clock is high, J=K is 0, yet its fall changes Q, a record
    // begun here cannot know what put the master there, and says so; never
    // a caught one.
    const bool against = levels.T && !levels.JK && levels.Q != levels.QBar && ToggleT(levels).Q != levels.Q;
    QCOMPARE(verdict.contains(QStringLiteral("neví, co master změnilo")), against);
    QVERIFY(!verdict.contains(QStringLiteral("zachytil")));
    QCOMPARE(verdict.contains(QStringLiteral("skutečná hradla")), !SameMemory(levels, column.real));
    QVERIFY(verdict.endsWith(u'.'));
}

QTEST_MAIN(TraceWindowTest)
#include "tst_tracewindow.moc"
