// "Odkaz na tento stav": the line the dialog gives for a state and view,
// copied, and read back as the program reads it, opens the same window; a
// demonstration and a worksheet asked for open theirs.
#include "formfixture.h"

#include <demowindow.h>
#include <options.h>
#include <startup.h>
#include <timingwindow.h>
#include <worksheet.h>

#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>

class LinkTest : public QObject {
    Q_OBJECT

private slots:
    void linkOpensTheStateAndViewAgain();
};

void LinkTest::linkOpensTheStateAndViewAgain()
{
    // Without options the window is as at start-up, to the pixel.
    const QImage startUp = FormFixture().grab();
    {
        FormFixture f;
        applyOptions(*f.form, StartOptions{});
        QCOMPARE(f.grab(), startUp);
    }

    FormFixture f;
    for (QPushButton* button : {f.form->Button1, f.form->Button3, f.form->Button3, f.form->Button4})
        button->click();
    f.form->setZoom(2);
    f.form->setShowsDigits(true);
    f.form->setColourBlind(true);
    f.choose("linkAction");
    QDialog* dialog = f.classroom().linkDialog();
    QVERIFY(dialog && dialog->isVisible());
    auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("linkText"));
    const QString line = field->text();
    QCOMPARE(line, QStringLiteral("jk-klopny-obvod --presses JS --zoom 2 --palette colour-blind --digits"));
    QCOMPARE(field->selectedText(), line);
    dialog->findChild<QPushButton*>()->click();
    QCOMPARE(QGuiApplication::clipboard()->text(), line);

    // The line read back as the program reads it gives the same window.
    StartOptions options;
    const QStringList words = line.split(QLatin1Char(' ')).mid(1);
    for (int i = 0; i < words.size(); ++i) {
        const std::string key = words[i].mid(2).toStdString();
        QVERIFY(setOption(options, key, key == "digits" ? "1" : words[++i].toStdString()).empty());
    }
    FormFixture again;
    applyOptions(*again.form, options);
    QCOMPARE(again.form->levels(), f.form->levels());
    QCOMPARE(again.form->zoom(), 2);
    QVERIFY(again.form->showsDigits() && again.form->colourBlind());
    // Once the switch pressed last is drawn open again.
    f.reopenLevers();
    again.reopenLevers();
    QCOMPARE(again.grab(), f.grab());

    // A demonstration asked for opens at its start.
    options.demo = 3;
    again.classroom().openFromOptions(options);
    QVERIFY(again.classroom().demoWindow()->isVisible());
    QCOMPARE(again.classroom().demoWindow()->player().demoIndex(), std::size_t(2));
    QCOMPARE(again.classroom().currentOptions().demo, 3);

    // A worksheet's run, made press by press from the start-up levels, in the
    // timing diagram for checking against its key.
    StartOptions sheetOptions;
    sheetOptions.worksheet = 12u;
    FormFixture checking;
    checking.classroom().openFromOptions(sheetOptions);
    const Worksheet sheet = makeWorksheet(12);
    QVERIFY(checking.classroom().timingWindow()->isVisible());
    QCOMPARE(checking.form->history().columns().size(), sheet.columns.size());
    QCOMPARE(checking.form->levels(), sheet.columns.back().levels);
}

QTEST_MAIN(LinkTest)
#include "tst_link.moc"
