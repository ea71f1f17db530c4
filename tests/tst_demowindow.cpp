// "Ukázky", opened from the menu of the real main window: the cue on the
// button a step asks for, the window's own press, Back after another
// button, the next demonstration, and where it stands when opened again.
#include "formfixture.h"

#include <buttons.h>
#include <colours.h>
#include <demos.h>
#include <demowindow.h>
#include <wording.h>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

class DemoWindowTest : public QObject {
    Q_OBJECT

private slots:
    void demonstrationLeadsThroughThePresses();
};

void DemoWindowTest::demonstrationLeadsThroughThePresses()
{
    FormFixture f;
    f.form->Button3->click(); // the demonstration sets its own start
    f.choose("demosAction");
    DemoWindow* window = f.classroom().demoWindow();
    QVERIFY(window && window->isVisible());
    QCOMPARE(window->windowTitle(), QStringLiteral("Ukázky"));
    QCOMPARE(window->list()->count(), int(demos().size()));
    const Demo& demo = demos()[0];
    QCOMPARE(f.form->levels(), TakeLevels(shownAfter(demo.start)));
    QCOMPARE(f.form->history().columns().size(), std::size_t(1)); // begun again from there
    const auto row = [](char key) { return std::optional(std::size_t(buttonOfKey(key) - kPushButtons.data())); };
    QCOMPARE(f.canvas()->cuedButton(), row(demo.steps[0].key));
    // The cue is a ring in the highlight colour above the button.
    const QPoint onRing(32, 114);
    QCOMPARE(f.grab().pixel(onRing), QRgb(kHighlight));
    QVERIFY(!window->nextButton()->isEnabled() && !window->backButton()->isEnabled());

    // The window's own button presses what the step asks for.
    const TimingColumn before = f.form->history().columns().back();
    window->pressButton()->click();
    QCOMPARE(f.form->levels().JK, !before.levels.JK);
    QCOMPARE(window->outcome()->text().toStdString(), pressOutcome(before, f.form->history().columns().back()));
    QVERIFY(!f.canvas()->cuedButton());
    QVERIFY(f.grab().pixel(onRing) != QRgb(kHighlight));
    QVERIFY(window->nextButton()->isEnabled());
    window->nextButton()->click();
    QCOMPARE(window->instruction()->text().toStdString(), std::string(demo.steps[1].instruction));

    // Another button than the one awaited: Back returns to the step's start.
    f.form->Button3->click();
    QVERIFY(window->outcome()->text().contains(QStringLiteral("Zpět")));
    QVERIFY(!window->nextButton()->isEnabled());
    window->backButton()->click();
    QCOMPARE(f.form->levels(), TakeLevels(shownBeforeStep(demo, 1)));
    QCOMPARE(f.canvas()->cuedButton(), row(demo.steps[1].key));

    // Another demonstration from the list starts at its own start.
    window->list()->setCurrentRow(3);
    QCOMPARE(f.form->levels(), TakeLevels(shownAfter(demos()[3].start)));
    QCOMPARE(f.canvas()->cuedButton(), row(demos()[3].steps[0].key));

    // At the end of a demonstration, Next starts the one after.
    const Demo& fourth = demos()[3];
    for (const DemoStep& step : fourth.steps) {
        QCOMPARE(f.canvas()->cuedButton(), row(step.key));
        window->pressButton()->click();
        window->nextButton()->click();
    }
    QVERIFY(!f.canvas()->cuedButton());
    QCOMPARE(window->instruction()->text().toStdString(), std::string(fourth.conclusion));
    QVERIFY(window->nextButton()->isEnabled());
    window->nextButton()->click();
    QCOMPARE(window->list()->currentRow(), 4);
    QCOMPARE(f.form->levels(), TakeLevels(shownAfter(demos()[4].start)));
    window->list()->setCurrentRow(3);

    // Closed, it leaves no cue; presses meanwhile are not its own, and it
    // goes on where it stood when opened again.
    window->close();
    QVERIFY(!f.canvas()->cuedButton());
    f.form->Button3->click();
    f.choose("demosAction");
    QCOMPARE(f.classroom().demoWindow(), window);
    QCOMPARE(f.form->levels(), TakeLevels(shownAfter(demos()[3].start)));
    QCOMPARE(f.canvas()->cuedButton(), row(demos()[3].steps[0].key));
}

QTEST_MAIN(DemoWindowTest)
#include "tst_demowindow.moc"
