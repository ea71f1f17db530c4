// "Procvičování", opened on the real main window: a series asked and
// answered as the model alone makes it, with nothing in the main window
// telling a level the task hides until the answer.
#include "formfixture.h"
#include "modelhost.h"

#include <announcer.h>
#include <colours.h>
#include <exercisewindow.h>
#include <gates.h>
#include <wording.h>

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>

namespace {

// Every text and accessible name of the main window, its drawing's items
// among them.
QStringList toldByTheMainWindow(const FormFixture& f)
{
    QStringList told{f.form->windowTitle()};
    for (QWidget* w : f.form->findChildren<QWidget*>()) {
        // What the last press in view said is looked at on its own.
        if (w->window() != f.form.get() || qobject_cast<Announcer*>(w))
            continue;
        told << w->accessibleName() << w->accessibleDescription() << w->toolTip();
        if (auto* label = qobject_cast<QLabel*>(w))
            told << label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            told << button->text();
    }
    for (std::size_t slot = 0; slot < kLabels.size(); ++slot)
        told << f.canvas()->labelText(kLabelElements[slot]);
    QAccessibleInterface* canvas = QAccessible::queryAccessibleInterface(f.canvas());
    for (int i = 0; canvas && i < canvas->childCount(); ++i)
        if (!qobject_cast<Announcer*>(canvas->child(i)->object()))
            told << canvas->child(i)->text(QAccessible::Name) << canvas->child(i)->text(QAccessible::Description);
    return told;
}

} // namespace

class ExerciseWindowTest : public QObject {
    Q_OBJECT

private slots:
    void exerciseConcealsUntilTheAnswer();
};

void ExerciseWindowTest::exerciseConcealsUntilTheAnswer()
{
    FormFixture f;
    f.form->setShowsDigits(true);
    f.classroom().openExercise(42);
    ExerciseWindow* window = f.classroom().exerciseWindow();
    QVERIFY(window && window->isVisible());
    QCOMPARE(window->windowTitle(), QStringLiteral("Procvičování"));
    // The same series made on the model alone.
    Exercise expected(42);
    ModelHost model;
    auto* announcer = f.form->findChild<Announcer*>();
    QString said = announcer->accessibleName();
    bool setupSeen = false;
    for (bool answerRight : {true, false, true, true, false, true}) {
        expected.next(model);
        const Task& task = expected.task();
        if (!task.setup.empty()) {
            const TimingColumn& last = model.history.columns().back();
            said = QString::fromStdString(pressResult(last.cause, last.levels));
            setupSeen = true;
        }
        const CircuitLevels before = expected.before().levels;
        const CircuitLevels after = expected.after().levels;
        QCOMPARE(window->question()->text().toStdString(), expected.question());
        QVERIFY(f.form->concealed());
        // The setup in view reached the record; the task's presses wait.
        QCOMPARE(f.form->history().columns().back().levels, before);
        QCOMPARE(f.form->levels(), after);
        // Nothing says the levels the task hides: not the drawing's texts and
        // names, nor the record the classroom windows show.
        const Concealment& hidden = concealmentFor(taskKinds()[task.kind]);
        QVERIFY(hidden.hides(Signal::Q) && hidden.hides(Signal::QBar));
        for (const QString& text : toldByTheMainWindow(f))
            QVERIFY2(!text.contains(QRegularExpression(QStringLiteral("(Q|Q negované|Q\u0304) = [01]"))),
                     qPrintable(text));
        for (std::size_t g = 0; g < kGates.size(); ++g)
            QCOMPARE(f.canvas()->digitText(g) == QStringLiteral("?"), hidden.hides(kGates[g].wiring->output));
        QCOMPARE(f.form->windowLevels(), before);
        // A screen reader last heard the setup, if any, and nothing since.
        QCOMPARE(announcer->accessibleName(), said);
        const std::size_t columns = f.form->history().columns().size();
        QVERIFY(!f.form->Button3->isEnabled());
        // Nor the pixels: no wire of a hidden level is red or green.
        const QImage shown = f.grab();
        for (std::size_t i = 0; i < kElementCount; ++i)
            if (hidden.elements[i] && f.canvas()->isShown(i)) {
                const Rect r = kDrawnBoxes[i];
                const QRgb colour = shown.pixel(r.left + r.width / 2, r.top + r.height / 2) | 0xff000000;
                QVERIFY2(colour != kRed && colour != kGreen, kElements[i].name.data());
            }

        const bool chosen = answerRight ? expected.truth() : !expected.truth();
        QTest::keyClick(window, chosen ? Qt::Key_1 : Qt::Key_0);
        expected.answer(model, chosen);
        QVERIFY(!f.form->concealed());
        QCOMPARE(window->verdict()->text().toStdString(), expected.verdict());
        QCOMPARE(window->tally()->text().toStdString(), expected.tally());
        QCOMPARE(f.form->levels(), after);
        QCOMPARE(f.readout("Label5"), QString::fromLatin1(ReadoutText(after.Q)));
        QCOMPARE(f.form->history().columns().size(), columns + task.presses.size());
        QCOMPARE(f.form->history().columns().back().real, expected.after().real);
        QVERIFY(f.form->Button3->isEnabled());
        said = announcer->accessibleName();
        window->nextButton()->click();
    }
    QVERIFY(setupSeen);
    QCOMPARE(expected.tally(), std::string("Správně 4 z 6"));
    // Konec procvičování: the normal view again.
    window->endButton()->click();
    QVERIFY(!window->isVisible());
    QVERIFY(!f.form->concealed());
}

QTEST_MAIN(ExerciseWindowTest)
#include "tst_exercisewindow.moc"
