// The desktop and the page are two faces of one session: the same steps,
// made through the main window and its classroom windows and through the
// page's boundary, give the same levels, record, lesson, link and saved
// picture.
#include "formfixture.h"

#include <jk.h>

#include <canvas.h>
#include <demowindow.h>
#include <exercisewindow.h>

#include <buttons.h>
#include <options.h>

#include <QJsonArray>
#include <QLabel>
#include <QPushButton>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <cstring>

namespace {

// Text that is not a JSON object gives an empty one here, and a missing key then reads as 0, false
// or an empty text.
QJsonObject parse(const char* json) { return QJsonDocument::fromJson(QByteArray(json)).object(); }

// The page's call, as its script makes it: the name, numbers, a text.
QJsonObject call(const char* (*entry)(), const QByteArray& line)
{
    // The terminating zero is asked for and copied too, which QByteArray keeps after its data:
    // "reset" is 5 characters, so 6 bytes. The text has to be in the buffer before entry() runs,
    // since the entry itself takes no argument.
    char* input = jk_input(int(line.size()) + 1);
    std::memcpy(input, line.constData(), std::size_t(line.size()) + 1);
    return parse(entry());
}
// The first word of the line names the action, numbers follow it after spaces and a free text
// after a line break, as in "press 1" or "apply\n" with a fragment.
QJsonObject act(const QByteArray& line) { return call(jk_act, line); }
QJsonObject view(const QByteArray& line) { return call(jk_view, line); }

// What both faces show, as the test compares it.
struct Shown {
    CircuitLevels levels;
    bool concealed;
    std::size_t columns;
    CircuitLevels recorded; // the record's last column
    bool demoRunning;
    // -1 while no demonstration is open, on both faces, so that a closed one never compares equal
    // to the demonstration at index 0.
    int demoIndex;
    QString demoOutcome;
    bool exerciseRunning;
    QString question;
    QString tally;
    QString link;
};

QString text(const std::string& s) { return QString::fromStdString(s); }

} // namespace

// The desktop helpers take the row's own fixture, while the page helpers take none: the page's
// session is reached only through the jk_ functions and is shared by all the tests here.
class FrontendsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void bothFacesAgree_data();
    void bothFacesAgree();
    void unknownNamesAreRefused();

private:
    // One step on each face: a press by key (J, T, N, S, its lever opened
    // again as its timer would), or a named step with a value after ':'.
    void stepDesktop(FormFixture& f, const QString& step);
    void stepPage(const QString& step);
    Shown desktop(const FormFixture& f) const;
    Shown page() const;
};

void FrontendsTest::initTestCase()
{
    // Questions, tallies and outcomes are later compared as strings, so the page is given its
    // language before any of them is read.
    QVERIFY(!act("languages\ncs").contains("error"));
    QVERIFY(jk_pixels(parse(jk_layout())["pixels"].toObject()["frame"].toInt(), 1));
}

// The step is cut at its first colon and the rest is kept whole: "options:demo=3" gives the name
// "options" and the value "demo=3". Steps that act on a lesson's window use it unchecked, so a row
// must list them after the step that opens it.
void FrontendsTest::stepDesktop(FormFixture& f, const QString& step)
{
    const QString name = step.section(QLatin1Char(':'), 0, 0);
    const QString value = step.section(QLatin1Char(':'), 1);
    ClassroomMenu& menu = f.classroom();
    if (name.size() == 1) {
        const PushButton* button = buttonOfKey(name.at(0).toLatin1());
        QVERIFY(button);
        // The row is the button's distance from the start of kPushButtons, so buttonOfKey() has to
        // point into that very table. stepPage() sends the same number.
        f.form->pressRow(std::size_t(button - kPushButtons.data()));
        f.reopenLevers();
    } else if (name == QLatin1String("options")) {
        // The fragment is read once and used twice: the form takes its options first, then the
        // menu opens the lesson they ask for. On the page a single "apply" stands for both.
        const ReadOptions read = readFragment(value.toStdString());
        applyOptions(*f.form, read.options);
        menu.openFromOptions(read.options);
    } else if (name == QLatin1String("demos")) {
        menu.openDemos();
    } else if (name == QLatin1String("close-demos")) {
        menu.demoWindow()->close();
    } else if (name == QLatin1String("back")) {
        menu.demoWindow()->backButton()->click();
    } else if (name == QLatin1String("next")) {
        menu.demoWindow()->nextButton()->click();
    } else if (name == QLatin1String("exercise")) {
        menu.openExercise(value.toUInt());
    } else if (name == QLatin1String("answer")) {
        menu.exerciseWindow()->answer(value == QLatin1String("1"));
    } else if (name == QLatin1String("next-task")) {
        menu.exerciseWindow()->nextTask();
    } else if (name == QLatin1String("end-exercise")) {
        menu.exerciseWindow()->endButton()->click();
    } else if (name == QLatin1String("listening")) {
        f.form->setShowsListening(value == QLatin1String("1"));
    } else {
        // A longer name that is misspelt fails only here: stepPage() matches no branch for it, and
        // its empty reply holds no error.
        QFAIL(qPrintable(QStringLiteral("no step ") + step));
    }
}

void FrontendsTest::stepPage(const QString& step)
{
    const QString name = step.section(QLatin1Char(':'), 0, 0);
    const QByteArray value = step.section(QLatin1Char(':'), 1).toUtf8();
    QJsonObject reply;
    if (name.size() == 1) {
        const PushButton* button = buttonOfKey(name.at(0).toLatin1());
        const std::size_t row = std::size_t(button - kPushButtons.data());
        // Only the reply to the press is kept for the check at the end; the one to the lever that
        // follows is dropped.
        reply = act("press " + QByteArray::number(qulonglong(row)));
        // Opening the pulsed lever at once, with the 0, is the page's counterpart of
        // reopenLevers() on the desktop. Without it the two faces would be compared with that
        // lever in different positions.
        if (button->pulses)
            act("lever " + QByteArray::number(qulonglong(*button->pulses)) + " 0");
    } else if (name == QLatin1String("options")) {
        reply = act("apply\n" + value);
    } else if (name == QLatin1String("demos")) {
        reply = act("demo-follow 1");
    } else if (name == QLatin1String("close-demos")) {
        reply = act("demo-follow 0");
    } else if (name == QLatin1String("back")) {
        reply = act("demo-back");
    } else if (name == QLatin1String("next")) {
        reply = act("demo-next");
    } else if (name == QLatin1String("exercise")) {
        reply = act("exercise-start " + value);
    } else if (name == QLatin1String("answer")) {
        reply = act("exercise-answer " + value);
    } else if (name == QLatin1String("next-task")) {
        reply = act("exercise-next");
    } else if (name == QLatin1String("end-exercise")) {
        reply = act("exercise-end");
    } else if (name == QLatin1String("listening")) {
        reply = act("listening " + value);
    }
    // A refused step ends only this function, so the caller has to ask whether the test has
    // failed.
    QVERIFY2(!reply.contains("error"), qPrintable(step));
}

Shown FrontendsTest::desktop(const FormFixture& f) const
{
    const Session& s = f.form->session();
    ExerciseWindow* exercise = f.classroom().exerciseWindow();
    DemoWindow* demos = f.classroom().demoWindow();
    // The window may not exist yet or may have been closed, and either counts as no demonstration,
    // whatever the session still holds.
    const bool demoOpen = demos && demos->isVisible();
    const bool exerciseOpen = exercise && exercise->running();
    // The values go in by position, so their order must follow the fields of Shown, here and in
    // page().
    return {f.form->levels(),
            f.form->concealed(),
            f.form->history().columns().size(),
            f.form->history().columns().back().levels,
            demoOpen && s.demo().running(),
            demoOpen ? int(s.demo().demoIndex()) : -1,
            demoOpen ? demos->outcome()->text() : QString(),
            exerciseOpen,
            exerciseOpen ? exercise->question()->text() : QString(),
            exerciseOpen ? exercise->tally()->text() : QString(),
            text(fragmentOf(f.classroom().currentOptions()))};
}

Shown FrontendsTest::page() const
{
    const QJsonObject state = view("state");
    CircuitLevels levels{};
    // A null reads as 0 through toInt(), so a hidden level comes out as false.
    const QJsonArray shown = state["levels"].toArray();
    // A waiting task's hidden levels are null on the page, and not compared.
    for (std::size_t s = 0; s < kSignalCount; ++s)
        level(levels, Signal(s)) = shown[qsizetype(s)].toInt() != 0;
    const QJsonObject timing = view("timing");
    const QJsonObject demo = view("demo");
    // The question and tally are taken as they come, while desktop() gives empty texts when no
    // exercise runs, so the page must then send empty ones or none.
    const QJsonObject exercise = view("exercise");
    const bool demoOpen = demo["running"].toBool() && demo["follows"].toBool();
    // The first and last columns are both counted: 0 and 3 make 4 columns.
    Shown page{levels,
               state["concealed"].toBool(),
               std::size_t(timing["last"].toInt() - timing["first"].toInt() + 1),
               {},
               demoOpen,
               demoOpen ? demo["index"].toInt() : -1,
               demoOpen ? demo["outcome"].toString() : QString(),
               exercise["running"].toBool(),
               exercise["question"].toString(),
               exercise["tally"].toString(),
               view("link 1 0 0\n")["text"].toString()};
    return page;
}

void FrontendsTest::bothFacesAgree_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("presses of every button") << QStringList{"T", "T", "J", "T", "N", "S", "T"};
    QTest::newRow("options with presses") << QStringList{"options:presses=JTT", "T"};
    QTest::newRow("a demonstration, its steps, Back and Next")
        << QStringList{"demos", "T", "next", "T", "back", "J", "next"};
    // The two presses of J fall while the window is closed, so the last step checks that both
    // faces take the lesson up again at the same place.
    QTest::newRow("a demonstration closed, pressed past, opened again")
        << QStringList{"demos", "T", "close-demos", "J", "J", "demos"};
    QTest::newRow("a demonstration asked for by a link") << QStringList{"options:demo=3"};
    // Of two lessons a link asks for, both faces open the last.
    QTest::newRow("demonstration then exercise in a link") << QStringList{"options:demo=2&exercise=5"};
    QTest::newRow("exercise then demonstration in a link") << QStringList{"options:exercise=5&demo=2"};
    QTest::newRow("an exercise answered and ended")
        << QStringList{"exercise:7", "answer:1", "next-task", "answer:0", "next-task", "end-exercise", "T"};
    QTest::newRow("an exercise waiting for its answer") << QStringList{"J", "exercise:11"};
    QTest::newRow("a demonstration ends a running exercise")
        << QStringList{"exercise:3", "answer:1", "demos"};
    QTest::newRow("an exercise closes the demonstrations") << QStringList{"demos", "T", "exercise:9"};
    QTest::newRow("a worksheet's run") << QStringList{"options:worksheet=12"};
    QTest::newRow("listening on, then presses") << QStringList{"listening:1", "T", "J", "T"};
}

void FrontendsTest::bothFacesAgree()
{
    QFETCH(QStringList, steps);
    FormFixture f;
    // The form is new for each row but the page's session lives on from the row before, so it is
    // put back by hand.
    act("reset");
    act("listening 0");
    for (const QString& step : steps) {
        stepDesktop(f, step);
        stepPage(step);
        // QVERIFY and QFAIL in the step functions return only from those, so a failed step has to
        // be caught here before its state is compared.
        if (QTest::currentTestFailed())
            return;
        // Both faces are read after each step and not only at the end, so a difference is reported
        // at the step that brought it.
        const Shown d = desktop(f), p = page();
        const QByteArray at = "after " + step.toUtf8();
        QVERIFY2(d.concealed == p.concealed, at);
        // Concealed levels reach page() as false whatever they are, so comparing them would fail
        // without cause.
        if (!d.concealed)
            QVERIFY2(d.levels == p.levels, at);
        QVERIFY2(d.columns == p.columns, at + ": " + QByteArray::number(qulonglong(d.columns)) + " against " +
                                             QByteArray::number(qulonglong(p.columns)));
        QVERIFY2(d.demoRunning == p.demoRunning && d.demoIndex == p.demoIndex, at);
        QCOMPARE(d.demoOutcome, p.demoOutcome);
        QVERIFY2(d.exerciseRunning == p.exerciseRunning, at);
        QCOMPARE(d.question, p.question);
        QCOMPARE(d.tally, p.tally);
        QCOMPARE(d.link, p.link);
    }
    // The saved picture: the levels alone, never the pale latch.
    if (f.form->concealed())
        return;
    // The page draws the labels' texts in the browser's font over it, and
    // its buttons are the browser's: those boxes are left out.
    QImage saved = f.canvas()->drawingImage(f.form->screenLook()).convertToFormat(QImage::Format_RGBA8888);
    const int source = parse(jk_layout())["pixels"].toObject()["saved"].toInt();
    // QImage only wraps the buffer it is given, which must hold kDiagramSize at four bytes a
    // pixel; copy() gives the test its own pixels to blank.
    QImage pageSaved =
        QImage(jk_pixels(source, 1), kDiagramSize.width, kDiagramSize.height, QImage::Format_RGBA8888).copy();
    // The boxes are blanked to the same value in both pictures, so they compare equal there. The
    // right and bottom edges are not part of a box.
    for (std::size_t element : kLabelElements)
        for (QImage* image : {&saved, &pageSaved}) {
            const Rect box = kDrawnBoxes[element];
            for (int y = box.top; y < box.bottom(); ++y)
                for (int x = box.left; x < box.right(); ++x)
                    image->setPixel(x, y, 0);
        }
    for (const PushButton& button : kPushButtons)
        for (QImage* image : {&saved, &pageSaved})
            for (int y = button.top; y < button.top + kButtonSide; ++y)
                for (int x = button.left; x < button.left + kButtonSide; ++x)
                    image->setPixel(x, y, 0);
    // QImage finds pictures of different sizes or formats unequal, which is why the desktop's was
    // converted to RGBA8888 first.
    QCOMPARE(pageSaved, saved);
}

void FrontendsTest::unknownNamesAreRefused()
{
    QVERIFY(act("no-such-action").contains("error"));
    QVERIFY(view("no-such-view").contains("error"));
    // The reply to an accepted action names the views it changed; a press must list the timing
    // among them.
    QVERIFY(act("press 1")["changed"].toArray().contains(QStringLiteral("timing")));
    // The press above would otherwise stay in the session the page's calls share.
    act("reset");
}

QTEST_MAIN(FrontendsTest)
#include "tst_frontends.moc"
