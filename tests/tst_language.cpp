// The language the windows speak, chosen from the user's languages, and
// each catalogue in place: the programs' own and Qt's.
#include <canvas.h>
#include <classroommenu.h>
#include <gates.h>
#include <language.h>
#include <look.h>
#include <nandwindow.h>
#include <rs.h>
#include <tracewindow.h>
#include <wording.h>

#include <QAction>
#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QCoreApplication>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

// Checks which language is picked from a user's list, and that the texts of the windows, Qt's own
// dialog text and the drawn labels come out in Czech, Slovak and English. Qt Test calls each
// function once per row of its _data partner, and the fetched names must match the column names
// and types. The choice is tested as a plain function call. The other tests first install the
// row's language and only then build their windows, so the order of those two steps matters. The
// installed language is shared by the whole process and stays in force from one row to the next.
class LanguageTest : public QObject {
    Q_OBJECT

private slots:
    void chosenFromTheUserLanguages_data();
    void chosenFromTheUserLanguages();
    void companionInEachLanguage_data();
    void companionInEachLanguage();
    void windowsInEachLanguage_data();
    void windowsInEachLanguage();
    void labelsFitInEachLanguage_data();
    void labelsFitInEachLanguage();
    // Runs once after the last row of the last test. Without it the process would be left in
    // English, the last language the rows install.
    void cleanupTestCase() { installLanguage(QStringLiteral("cs")); }
};

// The rows fix two rules: the first language in the user's order that has a translation wins, and
// Czech is the answer when none has. So de-AT, sk, en gives "sk", because German is passed over
// and Slovak comes before English, while de-DE, pl gives "cs". A region is ignored whether it
// follows a hyphen or an underscore.
void LanguageTest::chosenFromTheUserLanguages_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("language");
    QTest::newRow("C locale") << QStringList{QStringLiteral("C")} << "cs";
    QTest::newRow("POSIX") << QStringList{QStringLiteral("POSIX")} << "cs";
    QTest::newRow("nothing") << QStringList{} << "cs";
    QTest::newRow("Czech") << QStringList{QStringLiteral("cs-CZ"), QStringLiteral("cs")} << "cs";
    QTest::newRow("Slovak") << QStringList{QStringLiteral("sk-SK"), QStringLiteral("sk")} << "sk";
    QTest::newRow("British English") << QStringList{QStringLiteral("en-GB")} << "en";
    QTest::newRow("underscore form") << QStringList{QStringLiteral("en_US")} << "en";
    QTest::newRow("untranslated first, then Slovak")
        << QStringList{QStringLiteral("de-AT"), QStringLiteral("sk"), QStringLiteral("en")} << "sk";
    QTest::newRow("Czech before English") << QStringList{QStringLiteral("cs"), QStringLiteral("en")} << "cs";
    QTest::newRow("only untranslated") << QStringList{QStringLiteral("de-DE"), QStringLiteral("pl")} << "cs";
}

void LanguageTest::chosenFromTheUserLanguages()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, language);
    QCOMPARE(chooseLanguage(uiLanguages), language);
}

void LanguageTest::companionInEachLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("threeInputs");
    QTest::addColumn<QString>("inputName");
    // QCoreApplication::translate returns the source text when it finds no translation, so a
    // missing Qt catalogue shows up in the cs and sk rows. The en row expects the source text
    // itself.
    QTest::addColumn<QString>("lookIn"); // Qt's own, from Qt's catalogue: the file dialog's
    QTest::newRow("cs") << "cs" << "Hradlo NAND" << "Tři vstupy" << "Vstup A" << "Hledat v:";
    QTest::newRow("sk") << "sk" << "Hradlo NAND" << "Tri vstupy" << "Vstup A" << "Hľadať v:";
    QTest::newRow("en") << "en" << "NAND gate" << "Three inputs" << "Input A" << "Look in:";
}

void LanguageTest::companionInEachLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, title);
    QFETCH(QString, threeInputs);
    QFETCH(QString, inputName);
    QFETCH(QString, lookIn);
    // Must come before the window is built, because the texts are read straight after
    // construction. A false result ends the row here, so that a catalogue that failed to load is
    // not reported as a wrong title.
    QVERIFY(installLanguage(language));
    NandWindow window;
    QCOMPARE(window.windowTitle(), title);
    // Widgets are looked up by object name, which is the same in each row, and never by the text
    // under test.
    QCOMPARE(window.findChild<QCheckBox*>(QStringLiteral("threeInputs"))->text(), threeInputs);
    QCOMPARE(window.findChild<QPushButton*>(QStringLiteral("inputA"))->accessibleName(), inputName);
    QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), lookIn);
}

void LanguageTest::windowsInEachLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("timingItem");
    QTest::addColumn<QString>("traceTitle");
    QTest::addColumn<QString>("tHeader");
    QTest::addColumn<QString>("tName"); // the T button, for a screen reader
    QTest::addColumn<QString>("verdict"); // a sentence the drawing core makes
    QTest::addColumn<QString>("gate");    // a gate's name, also from the core
    QTest::addColumn<QString>("label");   // the drawn label of the reset switch
    QTest::addColumn<QString>("setHelp"); // the set switch's tooltip
    QTest::addColumn<QString>("file");    // the name offered for the circuit
    QTest::addColumn<QString>("step");    // the trace's first step, after a clock edge
    QTest::newRow("cs") << "cs" << "J-K klopný obvod" << "Časový průběh…" << "Krokování" << "Krok" << "T, úroveň 0"
                        << "Obvod je ustálený: výstup každého hradla odpovídá jeho vstupům."
                        << "NAND, výstup Q negované, výstup 1" << "nulování"
                        << "Na okamžik sepne spínač nastavení: dolní výstup masteru dostane log. 0. Klávesa S."
                        << "obvod.png" << "Krok 1 z 16: horní vstupní hradlo masteru";
    QTest::newRow("sk") << "sk" << "Preklápací obvod J-K" << "Časový priebeh…" << "Krokovanie" << "Krok"
                        << "T, úroveň 0" << "Obvod je ustálený: výstup každého hradla zodpovedá jeho vstupom."
                        << "NAND, výstup Q negované, výstup 1" << "nulovanie"
                        << "Na okamih zopne spínač nastavenia: dolný výstup mastera dostane log. 0. Kláves S."
                        << "obvod.png" << "Krok 1 z 16: horné vstupné hradlo mastera";
    QTest::newRow("en") << "en" << "J-K flip-flop" << "Timing diagram…" << "Step by step" << "Step" << "T, level 0"
                        << "The circuit is settled: every gate's output agrees with its inputs."
                        << "NAND, output Q bar, output 1" << "reset"
                        << "Closes the set switch for a moment: the lower master output gets logic 0. Key S."
                        << "circuit.png" << "Step 1 of 16: upper master input gate";
}

// Takes one form through its texts in a fixed order: those present after construction, the context
// menu, the trace window, a gate's spoken name and last the file dialog. The expected T level and
// the settled verdict belong to the start-up state, so both are compared before the click on
// Button3 changes the circuit.
void LanguageTest::windowsInEachLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, title);
    QFETCH(QString, timingItem);
    QFETCH(QString, traceTitle);
    QFETCH(QString, tHeader);
    QFETCH(QString, tName);
    QFETCH(QString, verdict);
    QFETCH(QString, gate);
    QFETCH(QString, label);
    QFETCH(QString, setHelp);
    QFETCH(QString, file);
    QFETCH(QString, step);
    QVERIFY(installLanguage(language));
    TForm1 form;
    ClassroomMenu& classroom = *new ClassroomMenu(form); // owned by the form
    QCOMPARE(form.windowTitle(), title);
    QCOMPARE(form.canvas()->labelText(element("Label9")), label);
    QCOMPARE(form.Button4->toolTip(), setHelp);
    QCOMPARE(form.Button4->accessibleDescription(), setHelp);
    QCOMPARE(form.Button3->accessibleName(), tName);
    // The menu has to be popped up before its actions are looked up, and it is hidden again before
    // the trace window and the later mouse click.
    classroom.popup(QPoint(0, 0));
    QMenu* menu = classroom.contextMenu();
    QCOMPARE(menu->findChild<QAction*>(QStringLiteral("timingAction"))->text(), timingItem);
    menu->hide();
    classroom.openTrace();
    TraceWindow* trace = classroom.traceWindow();
    QCOMPARE(trace->windowTitle(), traceTitle);
    QCOMPARE(trace->table()->model()->headerData(0, Qt::Horizontal).toString(), tHeader);
    QCOMPARE(trace->verdict()->text(), verdict);
    // The click on T gives the clock edge whose steps the trace then shows. Only after it can step
    // 1 read as "1 of 16".
    QTest::mouseClick(form.Button3, Qt::LeftButton);
    trace->setStep(1);
    QCOMPARE(trace->position()->text(), step);
    // The core hands out a std::string, which fromStdString decodes as UTF-8, so the accented
    // Czech and Slovak names survive the comparison.
    QCOMPARE(QString::fromStdString(spokenGateName(kGates[7], true)), gate);

    QString offered;
    // Has to be queued before chooseCircuitFile, which does not return until its dialog is closed.
    // The zero timer fires inside the dialog's own event loop, notes the offered name and rejects
    // the dialog, so no file is chosen. The captured string is still in scope then, because the
    // call below is waiting. If the active modal widget is no file dialog, the string stays empty
    // and the comparison fails.
    QTimer::singleShot(0, [&] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            // Only the name after the last slash is kept, so the folder the dialog opens in does
            // not matter. value(0) gives an empty string for an empty selection.
            offered = QFileInfo(dialog->selectedFiles().value(0)).fileName();
            dialog->reject();
        }
    });
    classroom.chooseCircuitFile();
    QCOMPARE(offered, file);
}

void LanguageTest::labelsFitInEachLanguage_data()
{
    QTest::addColumn<QString>("language");
    for (const char* language : {"cs", "sk", "en"})
        QTest::newRow(language) << language;
}

// Each label, in the embedded font, inside its box; a box that grows keeps
// its place and grows into empty space only.
void LanguageTest::labelsFitInEachLanguage()
{
    QFETCH(QString, language);
    QVERIFY(installLanguage(language));
    TForm1 form;
    const Canvas& canvas = *form.canvas();
    for (std::size_t slot = 0; slot < kLabels.size(); ++slot) {
        // The slot counts labels, while the canvas and kElements are indexed by element;
        // kLabelElements translates one into the other.
        const std::size_t label = kLabelElements[slot];
        const QString text = canvas.labelText(label);
        const QRect box = canvas.labelBox(label);
        const QRect table = elementBox(kElements[label]);
        const QFont font = labelFont(kLabels[slot].pixelSize);
        // QFontInfo reports the font really in use. If the embedded font were not loaded, Qt would
        // quietly substitute another, and the measurements below would say nothing about the real
        // drawing.
        QCOMPARE(QFontInfo(font).family(), QStringLiteral("JK Sans"));
        const QFontMetrics metrics(font);
        // boundingRect is relative to the start of the baseline, with negative y above it. Adding
        // the ascent to the top of the box puts the baseline where text drawn from the box's top
        // left corner has it.
        const QRect ink = metrics.boundingRect(text).translated(box.left(), box.top() + metrics.ascent());
        const QString what = QStringLiteral("%1 „%2“").arg(QLatin1String(kLabels[slot].name.data()), text);
        // The advance and the ink are checked separately because they can differ: a slanted or
        // overhanging letter may put ink outside its advance, and trailing space adds advance
        // without ink.
        QVERIFY2(metrics.horizontalAdvance(text) <= box.width(), qPrintable(what));
        QVERIFY2(box.contains(ink), qPrintable(what));
        // Together with the equal height and the width test below, this allows a box to grow to
        // the right only.
        QCOMPARE(box.topLeft(), table.topLeft());
        QCOMPARE(box.height(), table.height());
        QVERIFY2(box.width() >= table.width(), qPrintable(what));
        QVERIFY2(QRect(0, 0, kDiagramSize.width, kDiagramSize.height).contains(box), qPrintable(what));
        if (box == table)
            continue;
        // The strip the box gained. QRect::right() is the last column inside the rectangle, hence
        // the + 1: a table box with left 10 and width 20 ends at column 29, so a box widened to 26
        // gives a strip of 6 columns from 30 on.
        const QRect grown(table.right() + 1, box.top(), box.width() - table.width(), box.height());
        // The label's own element needs no exception, since its table box ends one column before
        // the strip begins.
        for (std::size_t i = 0; i < kElementCount; ++i)
            QVERIFY2(!elementBox(kElements[i]).intersects(grown),
                     qPrintable(what + QStringLiteral(" grows over ") + QLatin1String(kElements[i].name.data())));
    }
}

// Creates the QApplication before the test object, which the widgets and fonts used here need.
QTEST_MAIN(LanguageTest)
#include "tst_language.moc"
