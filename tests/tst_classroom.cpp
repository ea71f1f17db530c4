// The right-click menu and the windows it opens: the timing diagram, the
// gate-by-gate trace and the about box, driven through the real main window.
#include "formfixture.h"
#include "levelsnotation.h"

#include "modelhost.h"
#include "reachable.h"

#include <beside.h>
#include <classroommenu.h>
#include <colours.h>
#include <demos.h>
#include <announcer.h>
#include <wording.h>
#include <worksheet.h>
#include <demowindow.h>
#include <exercisewindow.h>
#include <gatedelay.h>
#include <gates.h>
#include <levelbox.h>
#include <racewindow.h>
#include <timingchart.h>
#include <timingwindow.h>
#include <tracewindow.h>
#include <transitionwindow.h>

#include <QAccessible>
#include <QClipboard>
#include <QLineEdit>
#include <QAction>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>

// QTest::addColumn and QFETCH carry a type of one's own only when it is a declared metatype;
// verdictSentences_data has a column of TimingColumn.
Q_DECLARE_METATYPE(Cause)
Q_DECLARE_METATYPE(TimingColumn)

namespace {

// Both points are in the canvas's coordinates and the tests lean on where they fall: a left click
// at the first counts one gate click, a click at the second counts none. If the drawing's layout
// moves, these must move with it.
constexpr QPoint kGateImage2{300, 130};
constexpr QPoint kGround{600, 400};

// Asks the model behind the table, not the table widget, so that a role with no visible text, such
// as the accessible text or the foreground, is read the same way as the display text. Row 0 is the
// start and row n is step n, so a trace of 16 steps has 17 rows.
QVariant cellData(const TraceWindow& window, int row, int column, int role)
{
    return window.table()->model()->index(row, column).data(role);
}

QString cellText(const TraceWindow& window, int row, int column)
{
    return cellData(window, row, column, Qt::DisplayRole).toString();
}

// Gives null both when the right click made no menu and when the menu did not reach the screen in
// time, so callers check the one pointer for either failure.
QMenu* openMenu(const FormFixture& f, QPoint at)
{
    f.rightClick(at);
    QMenu* menu = f.classroom().contextMenu();
    if (menu && !QTest::qWaitForWindowExposed(menu))
        return nullptr;
    return menu;
}

// Finds the item by its object name, which does not change with the wording, and among submenus
// too, as findChild searches the whole tree. A QVERIFY that fails here marks the test as failed
// but returns from this helper alone; the calling test runs on.
void choose(const FormFixture& f, const char* action)
{
    QMenu* menu = openMenu(f, kGround);
    QVERIFY(menu);
    auto* item = menu->findChild<QAction*>(QLatin1String(action));
    QVERIFY(item);
    item->trigger();
    // Triggering an action from code does not close the popup it sits in, as a click would, so the
    // menu is put away here before the test looks at other windows.
    menu->hide();
}

// The windows the menu opens may have the form as their parent, and findChildren would then list
// their widgets too. The test on window() keeps what lies in the main window itself, so a list
// taken before and one taken after can be compared for anything added.
QList<QWidget*> visibleInMainWindow(const FormFixture& f)
{
    QList<QWidget*> widgets;
    for (QWidget* w : f.form->findChildren<QWidget*>())
        if (w->window() == f.form.get() && w->isVisible())
            widgets << w;
    return widgets;
}

// Notes the focused widget before each Tab, so the list begins where the focus stands now. Five
// notes cover four buttons and the return to the first. The window must be active beforehand, or
// there is no focus widget to send the key to.
QList<QWidget*> tabCycle()
{
    QList<QWidget*> order;
    for (int i = 0; i < 5; ++i) {
        order << QApplication::focusWidget();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    return order;
}

// The colour drawn where a row's waveform would stand at `level`.
QRgb waveAt(const QImage& chart, std::size_t column, std::size_t row, bool level)
{
    // The middle of the column: column 0 is read at half a column's width, column 3 at three and a
    // half. The caller also expects bare background at the opposite level's height, so the point
    // has to keep away from the column's edges, where a change of level is drawn.
    const int x = int(column) * TimingChart::kColumnWidth + TimingChart::kColumnWidth / 2;
    return chart.pixel(x, TimingChart::levelY(row, level));
}

// The gates a sentence names, in the record's order, each by its name as an
// item of a list: "výstup Q" is not named in "výstup Q̄".
QStringList gatesNamedIn(const QString& sentence)
{
    // The result follows the order of kGateOutputs, whatever order the sentence uses, so comparing
    // it tells which gates are named and not how they are arranged; the full sentences in
    // verdictSentences_data pin the order.
    QStringList named;
    for (Signal gate : kGateOutputs) {
        const QString name = QString::fromStdString(nameOf(*gateDriving(gate)));
        // A name counts when a colon, a comma or " a " stands before it and a comma, " a " or the
        // full stop comes right after. In ", výstup Q a výstup Q̄." the first name is matched by
        // the " a " behind it; in " a výstup Q̄." the overline follows the Q, so the shorter name
        // does not match. The name is escaped, as it goes into a pattern.
        const QString item = QStringLiteral("(?:: |, | a )%1(?=, | a |\\.)").arg(QRegularExpression::escape(name));
        if (sentence.contains(QRegularExpression(item)))
            named << name;
    }
    return named;
}

// The latch's pixels as the window shows them against the core's, but for
// its texts and its buttons, which are the window's own: the first that
// differs, or none.
std::optional<QPoint> latchDiffers(const RaceWindow& window)
{
    LatchView& view = *window.latchView();
    const int s = view.scale();
    const LatchPicture picture = latchPicture(window.simulation().latch());
    // The core draws the same picture at the view's own scale and in the pixel order QImage uses,
    // so the two can be compared number by number with no conversion.
    const Frame frame = latchFrame(picture, s, kClassicLevels, PixelOrder::NativeArgb);
    const QImage shown = view.grab().toImage();
    // A wrong size is told as the point (-1, -1), which no pixel has, and before the loops, since
    // they take their bounds from the core's frame and would otherwise read outside the grabbed
    // image.
    if (shown.size() != QSize(frame.width(), frame.height()))
        return QPoint(-1, -1);
    // The boxes the window fills by itself, collected once ahead of the loop over the pixels. They
    // are in layout pixels, not in the scaled pixels of the frame.
    std::vector<Rect> own;
    for (const LatchPicture::Text& text : picture.texts)
        own.push_back(text.box);
    for (const LatchPicture::Input& input : picture.inputs)
        own.push_back(input.button);
    // Dividing by the scale takes a frame pixel back to its layout pixel: at scale 2 the columns
    // 64 and 65 both belong to layout column 32, which is what the boxes are given in. The grabbed
    // pixel gets a full alpha byte before the comparison, so that a difference means a difference
    // in colour.
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            if (std::none_of(own.begin(), own.end(), [&](const Rect& r) { return r.contains(x / s, y / s); }) &&
                (shown.pixel(x, y) | 0xff000000) != frame.pixel(x, y))
                return QPoint(x, y);
    return std::nullopt;
}

// Every text and accessible name of the main window, its drawing's items
// among them.
QStringList toldByTheMainWindow(const FormFixture& f)
{
    QStringList told{f.form->windowTitle()};
    for (QWidget* w : f.form->findChildren<QWidget*>()) {
        // What the last press in view said is looked at on its own.
        if (w->window() != f.form.get() || qobject_cast<Announcer*>(w))
            continue;
        // Descriptions and tool tips are gathered along with the names and texts, because a level
        // given away in any of them would spoil a concealed task. Empty strings may be among them
        // and do no harm to a search for a pattern.
        told << w->accessibleName() << w->accessibleDescription() << w->toolTip();
        if (auto* label = qobject_cast<QLabel*>(w))
            told << label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            told << button->text();
    }
    // The canvas paints its labels itself, so they are no QLabel and the walk over the widgets
    // above does not meet them.
    for (std::size_t slot = 0; slot < kLabels.size(); ++slot)
        told << f.canvas()->labelText(kLabelElements[slot]);
    // The drawing's items are reached through the canvas's accessible interface, as a screen
    // reader would reach them. The query may give null, which the loop's condition checks before
    // each use. An announcer among the children is passed over here for the same reason as in the
    // walk above.
    QAccessibleInterface* canvas = QAccessible::queryAccessibleInterface(f.canvas());
    for (int i = 0; canvas && i < canvas->childCount(); ++i)
        if (!qobject_cast<Announcer*>(canvas->child(i)->object()))
            told << canvas->child(i)->text(QAccessible::Name) << canvas->child(i)->text(QAccessible::Description);
    return told;
}

} // namespace

// Each test that drives the main window makes a fixture of its own, so no presses or open windows
// carry over from one to the next. QtTest runs the private slots in the order declared and pairs a
// slot ending in _data with the one of the same name without the ending; a helper must therefore
// not be declared among them.
class ClassroomTest : public QObject {
    Q_OBJECT

private slots:
    void rightClickOpensTheMenuAndRunsNoGate();
    void leftClicksKeepTheirRuleAfterTheMenu();
    void mainWindowIsUnchangedByTheMenu();
    void eachItemOpensOrRaisesItsWindow();
    void windowsOpenBesideOrFallBack_data();
    void windowsOpenBesideOrFallBack();
    void closingTheMainWindowClosesTheOthers();
    void classroomWindowsByKeyboard();
    void closedWindowsCatchUpWhenOpened();
    void demonstrationLeadsThroughThePresses();
    void raceBesideTheFlipFlop();
    void linkOpensTheStateAndViewAgain();
    void exerciseConcealsUntilTheAnswer();
    void timingDiagramFollowsThePresses();
    void timingDiagramClearsAndKeepsTheLastThousand();
    void timingDiagramShowsWhatAFreshPaintShows();
    void traceStepsThroughTheLastOperation();
    void traceShowsTheHeldNode();
    void traceTableFillsItsWidthAfterAPress();
    void verdictSentences_data();
    void verdictSentences();
    void verdictNamesTheDisagreeingGates_data();
    void verdictNamesTheDisagreeingGates();
};

void ClassroomTest::rightClickOpensTheMenuAndRunsNoGate()
{
    FormFixture f;
    QMenu* menu = openMenu(f, kGateImage2);
    QVERIFY(menu);
    QVERIFY(menu->isVisible());
    // Separators are skipped, so regrouping the items does not fail the test, while adding,
    // renaming or reordering one does: the comparison is of the whole list, in order and with the
    // ellipsis characters.
    QStringList items;
    for (QAction* action : menu->actions())
        if (!action->isSeparator())
            items << action->text();
    QCOMPARE(items, (QStringList{QStringLiteral("Zvětšení"), QStringLiteral("Zobrazení"),
                                 QStringLiteral("Časový průběh…"), QStringLiteral("Krokování…"),
                                 QStringLiteral("Tabulka přechodů…"), QStringLiteral("Ukázky…"),
                                 QStringLiteral("Proč master–slave?…"), QStringLiteral("Procvičování…"),
                                 QStringLiteral("Uložit průběh…"),
                                 QStringLiteral("Uložit obvod…"), QStringLiteral("Tisk…"), QStringLiteral("Pracovní list…"),
                                 QStringLiteral("Ukládat a tisknout černobíle"), QStringLiteral("Odkaz na tento stav…"),
                                 QStringLiteral("O programu…")}));
    QCOMPARE(f.gateClicks, 0);
    QTest::keyClick(menu, Qt::Key_Escape);
    QVERIFY(!menu->isVisible());
    QCOMPARE(f.gateClicks, 0);
    QCOMPARE(f.form->levels(), kInitialLevels);

    // The menu key's event, which the window system sends to the focused
    // push button, reaches the canvas and opens the same menu.
    const QPoint centre(8, 8);
    // A context menu event carries the position twice, in the receiver's coordinates and on the
    // screen. It is sent to the button and not to the canvas, since the point is that the button
    // lets it pass on to its parent.
    QContextMenuEvent key(QContextMenuEvent::Keyboard, centre, f.form->Button1->mapToGlobal(centre));
    QApplication::sendEvent(f.form->Button1, &key);
    QVERIFY(menu->isVisible());
    QTest::keyClick(menu, Qt::Key_Escape);
    // A press of Button1 would toggle J=K and its text with it, so the "1" still there shows that
    // the menu key opened the menu and pressed nothing.
    QCOMPARE(f.form->Button1->text(), QStringLiteral("1"));
}

void ClassroomTest::leftClicksKeepTheirRuleAfterTheMenu()
{
    FormFixture f;
    choose(f, "traceAction");
    // Opening the trace may take the activation away, so the main window is made active again
    // before clicks are counted in it.
    f.form->activateWindow();
    f.click(kGateImage2);
    QCOMPARE(f.gateClicks, 1);
    // Pressed over one gate and released over another, the mouse runs neither: the count stays at
    // the 1 from the whole click before.
    f.press(kGateImage2);
    f.release(QPoint(300, 260)); // another gate's box
    QCOMPARE(f.gateClicks, 1);
    f.click(kGround);
    QCOMPARE(f.gateClicks, 1);
}

void ClassroomTest::mainWindowIsUnchangedByTheMenu()
{
    FormFixture f;
    // The picture and the list of widgets are taken before the first right click, so whatever the
    // menu or its windows might leave behind in the main window shows in the comparisons below.
    const QImage before = f.form->grab().toImage();
    const QList<QWidget*> widgets = visibleInMainWindow(f);

    choose(f, "timingAction");
    choose(f, "traceAction");
    choose(f, "aboutAction");
    // Presses that neither hover over nor focus a button, so that only what
    // the levels draw can differ. A whole clock cycle and another bring Q back
    // to 0 and the levels to the initial ones, so the picture must be too.
    for (int press = 0; press < 4; ++press)
        f.form->Button3->click();
    // The three windows opened above may hold the activation. The focus, and whatever the style
    // draws for it, is back as in the first picture only once the main window is active, so the
    // wait has to come before the grab and before the Tab keys.
    f.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
    QCOMPARE(f.form->levels(), kInitialLevels);
    QCOMPARE(f.form->grab().toImage(), before);
    QCOMPARE(visibleInMainWindow(f), widgets);

    // Tabbing stays among the four push buttons, none of the new windows'.
    QCOMPARE(QApplication::focusWidget(), f.form->Button1);
    // The tab order is 1, 3, 2, 4, which is not the order of the buttons' numbers, and the fifth
    // stop is the first button again.
    QCOMPARE(tabCycle(), (QList<QWidget*>{f.form->Button1, f.form->Button3, f.form->Button2,
                                          f.form->Button4, f.form->Button1}));
}

void ClassroomTest::eachItemOpensOrRaisesItsWindow()
{
    FormFixture f;
    // The windows are made on first use: until an item is chosen, the accessors give null.
    QVERIFY(!f.classroom().timingWindow());
    QVERIFY(!f.classroom().traceWindow());
    QVERIFY(!f.classroom().aboutBox());

    choose(f, "timingAction");
    choose(f, "traceAction");
    choose(f, "aboutAction");
    // Guarded pointers become null if a window is destroyed. The comparisons after closing and
    // choosing again then show that the same object was hidden and shown once more; with plain
    // pointers a new window at the old address could pass for it.
    QPointer<TimingWindow> timing = f.classroom().timingWindow();
    QPointer<TraceWindow> trace = f.classroom().traceWindow();
    QPointer<QMessageBox> about = f.classroom().aboutBox();
    QVERIFY(timing && trace && about);
    QCOMPARE(timing->windowTitle(), QStringLiteral("Časový průběh"));
    QCOMPARE(trace->windowTitle(), QStringLiteral("Krokování"));
    QCOMPARE(about->windowTitle(), QStringLiteral("O programu"));
    QVERIFY(timing->isWindow() && trace->isWindow());
    // The available geometry leaves out panels and docks, and frameGeometry takes in the title
    // bar, so the whole frame must lie where the user can reach it.
    const QRect screen = f.form->screen()->availableGeometry();
    QVERIFY2(screen.contains(timing->frameGeometry()), "the timing diagram opens off the screen");
    QVERIFY2(screen.contains(trace->frameGeometry()), "the trace opens off the screen");
    QVERIFY(about->text().contains(QStringLiteral("J-K klopný obvod")));
    QVERIFY(about->text().contains(QLatin1String(JK_VERSION)));
    QVERIFY(about->informativeText().contains(QStringLiteral("GPL-3.0-or-later")));
    QVERIFY(about->informativeText().contains(QStringLiteral("sestupné hraně")));
    QCOMPARE(about->windowModality(), Qt::NonModal);

    timing->close();
    about->close();
    choose(f, "timingAction");
    choose(f, "aboutAction");
    // The trace was not closed, unlike the other two, so this covers choosing the item of a window
    // that is still open.
    choose(f, "traceAction");
    QCOMPARE(f.classroom().timingWindow(), timing.data());
    QCOMPARE(f.classroom().traceWindow(), trace.data());
    QCOMPARE(f.classroom().aboutBox(), about.data());
    QVERIFY(timing->isVisible() && trace->isVisible() && about->isVisible());
}

void ClassroomTest::windowsOpenBesideOrFallBack_data()
{
    QTest::addColumn<QRect>("main");
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<bool>("rightFirst"); // the trace's order; the timing diagram tries below first
    QTest::addColumn<QPoint>("expected");
    // The main window's right edge is 170 + 691 = 861 and its bottom edge 111 + 506 = 617. With a
    // window of 400 by 300 the right side needs 861 + 400 = 1261 pixels of width and the place
    // below needs 617 + 300 = 917 of height, which decides the four rows that follow.
    const QRect usual(170, 111, 691, 506);
    QTest::newRow("room on the right") << usual << QRect(0, 0, 1600, 1200) << true << QPoint(861, 111);
    QTest::newRow("room below") << usual << QRect(0, 0, 1600, 1200) << false << QPoint(170, 617);
    QTest::newRow("no room on the right: below") << usual << QRect(0, 0, 1024, 1200) << true
                                                 << QPoint(170, 617);
    QTest::newRow("no room below: on the right") << usual << QRect(0, 0, 1600, 768) << false
                                                 << QPoint(861, 111);
    // Neither 1261 fits into 1024 nor 917 into 768, so the window goes over the main one, moved 40
    // in each direction: 170 + 40 = 210 and 111 + 40 = 151.
    QTest::newRow("room nowhere: over it, a little in") << usual << QRect(0, 0, 1024, 768) << true
                                                        << QPoint(210, 151);
    // The same step of 40 gives 540, 440. The window then ends at 940 and 740, still inside 1024
    // by 768, so nothing is pulled back.
    QTest::newRow("room nowhere, main at the bottom right: kept on the screen")
        << QRect(500, 400, 691, 506) << QRect(0, 0, 1024, 768) << true << QPoint(540, 440);
    // The step of 40 would give 840, 640, past the edge. The position is held to the last one that
    // fits, 1024 - 400 = 624 and 768 - 300 = 468.
    QTest::newRow("main past the screen's edge: pulled back onto it")
        << QRect(800, 600, 691, 506) << QRect(0, 0, 1024, 768) << false << QPoint(624, 468);
    // The second screen begins at x = 1600 and ends at 3520. The right side at 1700 + 691 = 2391
    // needs room up to 2791, so it fits; a calculation that took every screen to start at 0 would
    // go wrong here.
    QTest::newRow("a second screen: beside on it") << QRect(1700, 100, 691, 506) << QRect(1600, 0, 1920, 1080)
                                                   << true << QPoint(2391, 100);
    // When 400 by 300 does not fit into 320 by 240 at all, the top left corner wins, which keeps
    // the title bar in view.
    QTest::newRow("a screen smaller than the window: its top left")
        << QRect(0, 0, 691, 506) << QRect(0, 0, 320, 240) << true << QPoint(0, 0);
}

// The window opened is 400 by 300 with its frame.
void ClassroomTest::windowsOpenBesideOrFallBack()
{
    QFETCH(QRect, main);
    QFETCH(QRect, screen);
    QFETCH(bool, rightFirst);
    QFETCH(QPoint, expected);
    const QSize framed(400, 300);
    // The order of the sides in the list is the order in which they are tried. The function works
    // on rectangles alone, so the rows can use screens the test machine does not have.
    const QPoint at = rightFirst ? besidePosition(main, framed, screen, {BesideSide::Right, BesideSide::Below})
                                 : besidePosition(main, framed, screen, {BesideSide::Below, BesideSide::Right});
    QCOMPARE(at, expected);
    // The second half lets through the row whose screen is narrower than the window, where no
    // position could hold it all.
    QVERIFY2(screen.contains(QRect(at, framed)) || framed.width() > screen.width(), "opens off the screen");
}

void ClassroomTest::classroomWindowsByKeyboard()
{
    FormFixture f;
    // Before any operation the trace holds its start row alone, and the Down key below would have
    // nowhere to go. One clock press gives it steps.
    f.form->Button3->click();
    choose(f, "traceAction");
    TraceWindow* trace = f.classroom().traceWindow();
    QVERIFY(QTest::qWaitForWindowActive(trace));
    QTableView* table = trace->table();
    QCOMPARE(table->accessibleName(), QStringLiteral("Vyhodnocení hradel krok za krokem"));
    table->setFocus();
    // The arrows move within the table; Tab leaves it for the step buttons.
    QTest::keyClick(table, Qt::Key_Down);
    QCOMPARE(trace->step(), std::size_t(1));
    // This Tab comes at step 1, where the back button is enabled. At step 0 it is disabled and Tab
    // would pass it by.
    QTest::keyClick(table, Qt::Key_Tab);
    QVERIFY(!table->hasFocus());
    QCOMPARE(QApplication::focusWidget(), trace->backButton());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!trace->isVisible());

    // Escape closes the other classroom windows too; each opens with focus on
    // something with a name; the menu has a name.
    choose(f, "timingAction");
    choose(f, "transitionAction");
    choose(f, "demosAction");
    // The casts give the list's members one common type, which the loop needs. Each window is
    // activated before its focus is looked at, since the application has a single focus widget, in
    // the active window.
    for (QWidget* window : {static_cast<QWidget*>(f.classroom().timingWindow()),
                            static_cast<QWidget*>(f.classroom().transitionWindow()),
                            static_cast<QWidget*>(f.classroom().demoWindow())}) {
        QVERIFY(window->isVisible());
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QWidget* first = QApplication::focusWidget();
        QVERIFY2(first && window->isAncestorOf(first), qPrintable(window->objectName()));
        QVERIFY2(!QAccessible::queryAccessibleInterface(first)->text(QAccessible::Name).isEmpty(),
                 qPrintable(first->metaObject()->className()));
        QTest::keyClick(window, Qt::Key_Escape);
        QVERIFY2(!window->isVisible(), qPrintable(window->objectName()));
    }
    QCOMPARE(f.classroom().contextMenu()->accessibleName(), QStringLiteral("Nabídka"));
    QCOMPARE(f.classroom().timingWindow()->scrollArea()->accessibleName(), QStringLiteral("Časový průběh"));
    QVERIFY(f.form->isVisible());
}

void ClassroomTest::demonstrationLeadsThroughThePresses()
{
    FormFixture f;
    f.form->Button3->click(); // the demonstration sets its own start
    choose(f, "demosAction");
    DemoWindow* window = f.classroom().demoWindow();
    QVERIFY(window && window->isVisible());
    QCOMPARE(window->windowTitle(), QStringLiteral("Ukázky"));
    QCOMPARE(window->list()->count(), int(demos().size()));
    const Demo& demo = demos()[0];
    QCOMPARE(f.form->levels(), TakeLevels(shownAfter(demo.start)));
    // Starting a demonstration replaces the record, so the clock press made beforehand is gone
    // from it and one start column remains.
    QCOMPARE(f.form->history().columns().size(), std::size_t(1)); // begun again from there
    // buttonOfKey points into kPushButtons, so subtracting the array's start gives the button's
    // index. It is wrapped in an optional because cuedButton() is empty when there is no cue, and
    // the two can then be compared directly.
    const auto row = [](char key) { return std::optional(std::size_t(buttonOfKey(key) - kPushButtons.data())); };
    QCOMPARE(f.canvas()->cuedButton(), row(demo.steps[0].key));
    // The cue is a ring in the highlight colour above the button.
    const QPoint onRing(32, 114);
    QCOMPARE(f.grab().pixel(onRing), QRgb(kHighlight));
    QVERIFY(!window->nextButton()->isEnabled() && !window->backButton()->isEnabled());

    // The window's own button presses what the step asks for.
    const TimingColumn before = f.form->history().columns().back();
    // Taken as a copy before the press, because the outcome sentence is worked out from the
    // columns on both sides of it. The first step of this demonstration asks for J=K, so that
    // level is the one expected to turn.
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
    // Back does not undo one press but sets the state the step begins with, so it mends any number
    // of wrong presses, and the cue returns for the same step.
    window->backButton()->click();
    QCOMPARE(f.form->levels(), TakeLevels(shownBeforeStep(demo, 1)));
    QCOMPARE(f.canvas()->cuedButton(), row(demo.steps[1].key));

    // Another demonstration from the list starts at its own start.
    window->list()->setCurrentRow(3);
    QCOMPARE(f.form->levels(), TakeLevels(shownAfter(demos()[3].start)));
    QCOMPARE(f.canvas()->cuedButton(), row(demos()[3].steps[0].key));

    // At the end of a demonstration, Next starts the one after.
    const Demo& fourth = demos()[3];
    // Within a demonstration each step must cue its button, take the press and then let Next
    // through. Next after the last step leads to the conclusion, which awaits no press and so
    // shows no cue.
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
    // Puts the fourth demonstration back at its first step, the place the reopened window is
    // expected to stand at below.
    window->list()->setCurrentRow(3);

    // Closed, it leaves no cue; presses meanwhile are not its own, and it
    // goes on where it stood when opened again.
    window->close();
    QVERIFY(!f.canvas()->cuedButton());
    f.form->Button3->click();
    choose(f, "demosAction");
    QCOMPARE(f.classroom().demoWindow(), window);
    QCOMPARE(f.form->levels(), TakeLevels(shownAfter(demos()[3].start)));
    QCOMPARE(f.canvas()->cuedButton(), row(demos()[3].steps[0].key));
}

void ClassroomTest::raceBesideTheFlipFlop()
{
    FormFixture f;
    const CircuitLevels mainLevels = f.form->levels();
    choose(f, "raceAction");
    RaceWindow* window = f.classroom().raceWindow();
    QVERIFY(window && window->isVisible());
    QCOMPARE(window->windowTitle(), QStringLiteral("Proč master–slave?"));
    // The simulation steps by itself while it is not paused. It has to stand still for the picture
    // grabbed and the one drawn by the core to be of the same moment.
    window->pauseButton()->click();
    QVERIFY(window->paused());
    QCOMPARE(latchDiffers(*window), std::nullopt);

    // Its own T, a few gate delays by hand: the latch and its sentences as
    // the core has them, the main window's circuit untouched.
    window->latchView()->inputButton(Signal::T)->click();
    QVERIFY(window->simulation().latch().T);
    QCOMPARE(window->latchView()->inputButton(Signal::T)->text(), QStringLiteral("1"));
    // A second simulation, given the same press and the same number of steps, serves as the
    // expected result. After each step both the levels and the pixels must agree, so a slip shows
    // at the gate delay where it happens and not just at the end.
    RaceSimulation expected;
    expected.press(Signal::T);
    for (int i = 1; i <= 6; ++i) {
        window->stepButton()->click();
        expected.step();
        QCOMPARE(window->simulation().latch(), expected.latch());
        QCOMPARE(latchDiffers(*window), std::nullopt);
    }
    QCOMPARE(window->latchSentence()->text().toStdString(), expected.latchSentence());
    QCOMPARE(window->circuitSentence()->text().toStdString(), expected.circuitSentence());
    QCOMPARE(window->latchView()->accessibleDescription().toStdString(), expected.latchSentence());
    QCOMPARE(f.form->levels(), mainLevels);

    // At zoom 2 every pixel is a block.
    f.form->setZoom(2);
    QCOMPARE(window->latchView()->scale(), 2);
    QCOMPARE(latchDiffers(*window), std::nullopt);
    f.form->setZoom(1);

    // Running again, the steps go on by themselves; J is J=K's key.
    window->pauseButton()->click();
    const std::size_t steps = window->simulation().steps();
    // Asks for at least two more steps, so that a single step left over from the click does not
    // pass for a running timer. The wait is a QTRY because the steps come from the event loop.
    QTRY_VERIFY(window->simulation().steps() > steps + 1);
    window->pauseButton()->click();
    window->activateWindow();
    QTest::keyClick(window, Qt::Key_J);
    QVERIFY(!window->simulation().latch().JK);
    // With J=K at 0 the latch has to come to rest. The limit of 40 steps makes a latch that goes
    // on for ever fail the check below instead of hanging the test.
    for (int i = 0; i < 40 && window->simulation().running(); ++i)
        window->stepButton()->click();
    QVERIFY(!window->simulation().running());
    QVERIFY(PlainLatchSettled(window->simulation().latch()));

    // The demonstration of no race-around offers it; the first does not.
    choose(f, "demosAction");
    DemoWindow* demos = f.classroom().demoWindow();
    QVERIFY(!demos->raceButton()->isVisible());
    demos->list()->setCurrentRow(2);
    QVERIFY(demos->raceButton()->isVisible());
    window->close();
    demos->raceButton()->click();
    QCOMPARE(f.classroom().raceWindow(), window);
    QVERIFY(window->isVisible());
}

void ClassroomTest::linkOpensTheStateAndViewAgain()
{
    // Without options the window is as at start-up, to the pixel.
    const QImage startUp = FormFixture().grab();
    {
        // In a scope of its own, so that this form is gone before the next one is made and the
        // windows do not compete for the activation.
        FormFixture f;
        applyOptions(*f.form, StartOptions{});
        QCOMPARE(f.grab(), startUp);
    }

    FormFixture f;
    // Four presses, of which the link below keeps two. Button1 takes J=K to 0; the two presses of
    // Button3 are then a whole clock cycle that holds the state; Button4 sets. The line therefore
    // says JS: it tells how to reach the state, not what was pressed.
    for (QPushButton* button : {f.form->Button1, f.form->Button3, f.form->Button3, f.form->Button4})
        button->click();
    f.form->setZoom(2);
    f.form->setShowsDigits(true);
    f.form->setColourBlind(true);
    choose(f, "linkAction");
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
    // The first word is the program's name and is dropped. Of the rest, digits is a switch without
    // a value and is given "1"; any other key takes the word after it and moves the index past it,
    // so "--zoom 2" becomes the key "zoom" with "2". An empty string from setOption means that it
    // was accepted.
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
    QTRY_COMPARE(again.grab(), f.grab());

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
    // Equal numbers of columns show that the run was made as presses, each leaving its column;
    // setting the last levels directly would give the right state with an empty diagram.
    QCOMPARE(checking.form->history().columns().size(), sheet.columns.size());
    QCOMPARE(checking.form->levels(), sheet.columns.back().levels);
}

void ClassroomTest::exerciseConcealsUntilTheAnswer()
{
    FormFixture f;
    f.form->setShowsDigits(true);
    // The number fixes the series of tasks, so an Exercise made with the same one asks the same
    // questions in the same order.
    f.classroom().openExercise(42);
    ExerciseWindow* window = f.classroom().exerciseWindow();
    QVERIFY(window && window->isVisible());
    QCOMPARE(window->windowTitle(), QStringLiteral("Procvičování"));
    // The same series made on the model alone.
    Exercise expected(42);
    // The expected series needs a host of its own to press on. It must be moved in step with the
    // window: one next() and one answer() here for each task there, or the two would drift apart.
    ModelHost model;
    auto* announcer = f.form->findChild<Announcer*>();
    QString said = announcer->accessibleName();
    bool setupSeen = false;
    // Four right answers and two wrong ones, mixed, so that the tally at the end can be no other
    // than 4 of 6 and both kinds of verdict are compared.
    for (bool answerRight : {true, false, true, true, false, true}) {
        expected.next(model);
        const Task& task = expected.task();
        if (!task.setup.empty()) {
            const TimingColumn& last = model.history.columns().back();
            said = QString::fromStdString(pressResult(last.cause, last.levels));
            setupSeen = true;
        }
        // The levels around the concealed presses. Until the answer, the circuit is already at the
        // later ones while the record and the classroom windows still stand at the earlier ones;
        // the checks below hold the two apart.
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
        // Looks for Q or its complement followed by "= 0" or "= 1", with the complement written in
        // words or with the combining overline.
        for (const QString& text : toldByTheMainWindow(f))
            QVERIFY2(!text.contains(QRegularExpression(QStringLiteral("(Q|Q negované|Q\u0304) = [01]"))),
                     qPrintable(text));
        // An equality of two conditions, so it fails both ways: when a hidden gate shows its digit
        // and when a gate that need not be hidden shows a question mark.
        for (std::size_t g = 0; g < kGates.size(); ++g)
            QCOMPARE(f.canvas()->digitText(g) == QStringLiteral("?"), hidden.hides(kGates[g].wiring->output));
        QCOMPARE(f.form->windowLevels(), before);
        // A screen reader last heard the setup, if any, and nothing since.
        QCOMPARE(announcer->accessibleName(), said);
        // Taken before the answer; the answer is what lets the task's presses into the record, and
        // the column count must then have grown by exactly their number.
        const std::size_t columns = f.form->history().columns().size();
        QVERIFY(!f.form->Button3->isEnabled());
        // Nor the pixels: no wire of a hidden level is red or green.
        const QImage shown = f.grab();
        // One pixel in the middle of each hidden element now on view is enough, as the colour of a
        // level is what would give it away. The alpha byte is filled in to match the core's colour
        // constants.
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
        // Answering may be announced, so the text is read again here. The next task starts from it
        // when it has no setup presses of its own to be announced.
        said = announcer->accessibleName();
        window->nextButton()->click();
    }
    // Without this the branch for setups could go untested if no task of the series had one.
    QVERIFY(setupSeen);
    QCOMPARE(expected.tally(), std::string("Správně 4 z 6"));
    // Konec procvičování: the normal view again.
    window->endButton()->click();
    QVERIFY(!window->isVisible());
    QVERIFY(!f.form->concealed());
}

void ClassroomTest::closingTheMainWindowClosesTheOthers()
{
    FormFixture f;
    choose(f, "timingAction");
    choose(f, "traceAction");
    choose(f, "aboutAction");
    QVERIFY(f.classroom().timingWindow()->isVisible());
    f.form->close();
    QVERIFY(!f.classroom().timingWindow()->isVisible());
    QVERIFY(!f.classroom().traceWindow()->isVisible());
    QVERIFY(!f.classroom().aboutBox()->isVisible());
}

void ClassroomTest::closedWindowsCatchUpWhenOpened()
{
    FormFixture f;
    choose(f, "timingAction");
    choose(f, "traceAction");
    TimingWindow* timing = f.classroom().timingWindow();
    TraceWindow* trace = f.classroom().traceWindow();
    QTest::mouseClick(f.form->Button3, Qt::LeftButton);
    // Moves away from step 0 on purpose: raising an open window must keep the step, while
    // reopening after further presses must go back to 0.
    trace->setStep(5);
    choose(f, "traceAction"); // raised, not reset
    QCOMPARE(trace->step(), std::size_t(5));

    timing->close();
    trace->close();
    QTest::mouseClick(f.form->Button3, Qt::LeftButton);
    QTest::mouseClick(f.form->Button4, Qt::LeftButton);
    choose(f, "timingAction");
    choose(f, "traceAction");
    // The start and three presses make four columns, two of those presses having come while the
    // window was closed.
    QCOMPARE(timing->chart()->width(), 4 * TimingChart::kColumnWidth);
    // The last press was of Button4, whose trace has 13 steps and the start row. A clock press
    // gives 17 rows, so a table left over from before would be noticed.
    QCOMPARE(trace->table()->model()->rowCount(), 14);
    QCOMPARE(trace->step(), std::size_t(0));
    QCOMPARE(trace->levelsShown(), f.form->lastTrace().start);
}

void ClassroomTest::timingDiagramFollowsThePresses()
{
    FormFixture f;
    choose(f, "timingAction");
    TimingWindow* window = f.classroom().timingWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window));

    // Ties a button to the cause its column should name and to the model function that does the
    // same to a set of levels, so the expected record comes from the model and not from the form.
    struct Press {
        QPushButton* button;
        Cause cause;
        Operation operation;
    };
    const Press script[] = {
        {f.form->Button3, Cause::ClockRise, ToggleT}, {f.form->Button3, Cause::ClockFall, ToggleT},
        {f.form->Button3, Cause::ClockRise, ToggleT}, {f.form->Button3, Cause::ClockFall, ToggleT},
        {f.form->Button4, Cause::SetPulse, SetPulse}, {f.form->Button1, Cause::InputJK, ToggleJK},
        {f.form->Button3, Cause::ClockRise, ToggleT}, {f.form->Button2, Cause::ResetPulse, ResetPulse},
    };
    // Begins with the start column, which no press made. From here on, column i belongs to the
    // press at i - 1 in the script.
    std::vector<CircuitLevels> expected{kInitialLevels};
    for (const Press& press : script) {
        QTest::mouseClick(press.button, Qt::LeftButton);
        expected.push_back(press.operation(expected.back()));
    }
    // The switches' ticks draw them open and add no column.
    f.form->Button5click();
    f.form->Button6click();

    const std::deque<TimingColumn>& columns = f.form->history().columns();
    QCOMPARE(columns.size(), std::size(script) + 1);
    QCOMPARE(columns[0].cause, Cause::Start);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        QCOMPARE(columns[i].index, i);
        QCOMPARE(columns[i].levels, expected[i]);
        if (i > 0)
            QCOMPARE(columns[i].cause, script[i - 1].cause);
    }
    QCOMPARE(expected[4].Q, false); // two whole clock cycles: Q back at 0
    QCOMPARE(expected[5].Q, true);  // "nastavení"

    // The drawing: each waveform at its level's height and in its colour.
    TimingChart* chart = window->chart();
    QCOMPARE(chart->width(), int(columns.size()) * TimingChart::kColumnWidth);
    const QImage image = chart->grab().toImage();
    for (std::size_t c = 0; c < columns.size(); ++c)
        for (std::size_t row = 0; row < TimingChart::kRows.size(); ++row) {
            const bool value = level(columns[c].levels, TimingChart::kRows[row]);
            // Both heights are read: the level's own must have its colour, and the other must be
            // empty, which a line drawn across the full height would fail.
            QCOMPARE(waveAt(image, c, row, value), levelColour(value));
            QCOMPARE(waveAt(image, c, row, !value), kBackground);
        }
}

void ClassroomTest::timingDiagramClearsAndKeepsTheLastThousand()
{
    FormFixture f;
    choose(f, "timingAction");
    TimingWindow* window = f.classroom().timingWindow();
    // Calls the handler directly, with no mouse events, which is enough to fill the record. With
    // the start, 1003 presses make 1004 columns numbered 0 to 1003; the last thousand begin at 4.
    for (int press = 0; press < 1003; ++press)
        f.form->Button1Click();
    QCOMPARE(f.form->history().columns().size(), std::size_t(1000));
    QCOMPARE(f.form->history().columns().front().index, std::size_t(4));
    QCOMPARE(f.form->history().columns().back().index, std::size_t(1003));
    QCOMPARE(window->findChild<QLabel*>(QStringLiteral("count"))->text(),
             QStringLiteral("Sloupců: 1000 (starší se zahazují)"));
    QCOMPARE(window->chart()->width(), 1000 * TimingChart::kColumnWidth);

    // The newest column stays in view while the view is at the end, and a
    // look back at older columns is not interrupted.
    QScrollBar* bar = window->scrollArea()->horizontalScrollBar();
    // If the chart fitted into the view, the value and the maximum would both be 0 and the checks
    // on scrolling would pass without testing anything.
    QVERIFY(bar->maximum() > 0);
    QCOMPARE(bar->value(), bar->maximum());
    bar->setValue(0);
    f.form->Button1Click();
    QCOMPARE(bar->value(), 0);
    bar->setValue(bar->maximum());
    f.form->Button1Click();
    QCOMPARE(bar->value(), bar->maximum());
    QCOMPARE(f.form->history().columns().back().index, std::size_t(1005));

    const CircuitLevels now = f.form->levels();
    QTest::mouseClick(window->clearButton(), Qt::LeftButton);
    // Clearing keeps one column with the present levels, from which the numbering starts anew: the
    // next press gets index 1.
    QCOMPARE(f.form->history().columns().size(), std::size_t(1));
    QCOMPARE(f.form->history().columns().front().levels, now);
    QCOMPARE(window->chart()->width(), TimingChart::kColumnWidth);
    QCOMPARE(f.form->levels(), now); // clearing the record changes no level

    QTest::mouseClick(f.form->Button3, Qt::LeftButton);
    QCOMPARE(f.form->history().columns().back().index, std::size_t(1));
    QCOMPARE(window->chart()->width(), 2 * TimingChart::kColumnWidth);
}

// A press repaints only the diagram's newest column and moves the rest: the
// window's own pixels must still be what painting the whole chart gives.
void ClassroomTest::timingDiagramShowsWhatAFreshPaintShows()
{
    FormFixture f;
    choose(f, "timingAction");
    TimingWindow* window = f.classroom().timingWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    TimingChart* chart = window->chart();
    // First lets the pending repaints happen, then reads the visible part of the chart from the
    // screen and paints the same part afresh with grab(). Both are brought to one format, as
    // images of different formats do not compare as equal pixels. An empty visible part counts as
    // a failure, since two empty pictures would agree.
    const auto shownIsFresh = [&] {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        const QRect visible = chart->visibleRegion().boundingRect();
        const QPoint at = chart->mapTo(window, visible.topLeft());
        const QImage shown = window->screen()
                                 ->grabWindow(window->winId(), at.x(), at.y(), visible.width(), visible.height())
                                 .toImage()
                                 .convertToFormat(QImage::Format_RGB32);
        const QImage fresh = chart->grab(visible).toImage().convertToFormat(QImage::Format_RGB32);
        return !visible.isEmpty() && shown == fresh;
    };
    // Growing, a column at a time, with presses of every kind.
    for (auto press : {&TForm1::Button3Click, &TForm1::Button1Click, &TForm1::Button3Click, &TForm1::Button2Click,
                       &TForm1::Button3Click, &TForm1::Button4Click, &TForm1::Button3Click}) {
        (f.form.get()->*press)();
        QVERIFY(shownIsFresh());
    }
    // Past the last thousand, where the oldest column goes with each press.
    while (f.form->history().columns().size() < f.form->history().capacity())
        f.form->Button3Click();
    QVERIFY(shownIsFresh());
    for (int press = 0; press < 3; ++press) {
        f.form->Button1Click();
        QVERIFY(shownIsFresh());
    }
    // Zoomed, and cleared.
    f.form->setZoom(2);
    QVERIFY(shownIsFresh());
    f.form->Button3Click();
    QVERIFY(shownIsFresh());
    QTest::mouseClick(window->clearButton(), Qt::LeftButton);
    QVERIFY(shownIsFresh());
}

void ClassroomTest::traceStepsThroughTheLastOperation()
{
    FormFixture f;
    choose(f, "traceAction");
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
    // No accessible text is given where the visible name can be read out as it stands; the screen
    // reader then falls back on the display text.
    QVERIFY(!cellData(*window, 1, 2, Qt::AccessibleTextRole).isValid());

    const Trace& trace = f.form->lastTrace();
    QCOMPARE(window->levelsShown(), trace.start);
    QCOMPARE(trace.start.T, !before.T);
    // "Změna" says whether the step changed its gate's output.
    int changed = 0;
    // Step n is kept at steps[n - 1], while levelsAfter(n) counts from the start as 0. For step 1
    // the gate's output is compared between levelsAfter(0) and levelsAfter(1).
    for (std::size_t step = 1; step <= 16; ++step) {
        const bool change = level(trace.levelsAfter(step), trace.steps[step - 1].evaluation.output) !=
                            level(trace.levelsAfter(step - 1), trace.steps[step - 1].evaluation.output);
        QCOMPARE(cellText(*window, int(step), 5), change ? QStringLiteral("ano") : QStringLiteral("–"));
        changed += change;
    }
    QVERIFY(changed > 0 && changed < 16); // both kinds of row are seen
    QVERIFY(!window->backButton()->isEnabled());
    // Walks the whole trace with the button and checks that the step, the selected row and the
    // level boxes move together. The boxes show all the signals after the step, not just the one
    // evaluated.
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
    // After the last step the trace must have arrived where the circuit stands, which ties the
    // record of steps to the operation that was really made.
    QCOMPARE(window->levelsShown(), f.form->levels());
    QVERIFY(!window->forwardButton()->isEnabled());

    QTest::mouseClick(window->backButton(), Qt::LeftButton);
    QCOMPARE(window->levelsShown(), trace.levelsAfter(15));
    // The table and the buttons drive the same step. Here the selection changes first and the step
    // follows, the reverse of the loop above.
    window->table()->setCurrentIndex(window->table()->model()->index(3, 0)); // choosing a row steps there too
    QCOMPARE(window->step(), std::size_t(3));
    QCOMPARE(window->levelsShown(), trace.levelsAfter(3));
}

void ClassroomTest::traceShowsTheHeldNode()
{
    FormFixture f;
    QTest::mouseClick(f.form->Button3, Qt::LeftButton); // clock high, Q 0
    QTest::mouseClick(f.form->Button2, Qt::LeftButton); // "nulování": unsettled
    choose(f, "traceAction");
    TraceWindow* window = f.classroom().traceWindow();
    QCOMPARE(window->table()->model()->rowCount(), 14);

    // MasterTop is held during the first pass, which ends after step 7.
    for (std::size_t step : {0, 3, 7}) {
        window->setStep(step);
        QCOMPARE(window->levelLabel(Signal::MasterTop)->shownText(), QStringLiteral("0*"));
        QCOMPARE(cellText(*window, int(step), 6), QStringLiteral("sepnut"));
    }
    // From step 8 on the switch is open: the gates drive the node again and the star must go,
    // whatever the digit is.
    window->setStep(8);
    QCOMPARE(cellText(*window, 8, 6), QStringLiteral("rozepnut"));
    QVERIFY(!window->levelLabel(Signal::MasterTop)->shownText().contains(u'*'));

    const QString verdict = window->verdict()->text();
    QVERIFY2(verdict.contains(QStringLiteral("není ustálený")), qPrintable(verdict));
    QCOMPARE(gatesNamedIn(verdict), QStringList{QStringLiteral("dolní hradlo závory masteru")});
}

void ClassroomTest::traceTableFillsItsWidthAfterAPress()
{
    FormFixture f;
    choose(f, "traceAction");
    TraceWindow* window = f.classroom().traceWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTableView* table = window->table();
    // The header's length is the sum of the column widths, so equality with the viewport means
    // neither a gap on the right nor a need to scroll.
    const auto columnsWidth = [table] { return table->horizontalHeader()->length(); };
    QCOMPARE(columnsWidth(), table->viewport()->width());
    QTest::mouseClick(f.form->Button1, Qt::LeftButton); // J=K, while the window is open
    QCOMPARE(table->model()->rowCount(), int(f.form->lastTrace().steps.size()) + 1);
    QCOMPARE(columnsWidth(), table->viewport()->width());
    window->resize(window->width() + 100, window->height());
    // The new width reaches the columns through the event loop, so the comparison is tried again
    // until it holds.
    QTRY_COMPARE(columnsWidth(), table->viewport()->width());
}

void ClassroomTest::verdictSentences_data()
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
    // J takes J=K to 0, T raises the clock, J brings J=K to 1 while the clock is high, and J takes
    // it back to 0. The master has caught the 1, so the fall of the clock turns Q from 0 to 1
    // although J=K is 0 by then.
    QTest::newRow("settled, a one caught while the clock is high")
        << startAfter("JTJJ").column
        << "Obvod je ustálený: výstup každého hradla odpovídá jeho vstupům. Master zachytil jedničku: J=K se změnilo "
           "na 1, když už byly hodiny v 1. Při T↓ se Q změní na 1, i když J=K je teď 0.";
    // The same after a whole clock cycle: TT takes Q to 1 first, so the caught 1 makes the coming
    // fall turn Q to 0.
    QTest::newRow("settled, a one caught at Q = 1")
        << startAfter("TTJTJJ").column
        << "Obvod je ustálený: výstup každého hradla odpovídá jeho vstupům. Master zachytil jedničku: J=K se změnilo "
           "na 1, když už byly hodiny v 1. Při T↓ se Q změní na 0, i když J=K je teď 0.";
    // Only the levels are kept and the presses that led there are dropped. The sentence may still
    // foretell the fall, which follows from the levels, but not say that a 1 was caught, which
    // follows from the history.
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

void ClassroomTest::verdictSentences()
{
    QFETCH(TimingColumn, column);
    QFETCH(QString, sentence);
    // Compares the beginning alone, because a remark on the real gates may follow the sentence.
    // The full comparison below applies where the record and the real gates hold the same memory
    // and no remark is due.
    QVERIFY2(settlingVerdict(column).startsWith(sentence), qPrintable(settlingVerdict(column)));
    // Real gates settled from where the record begins: where they agree,
    // nothing more is said.
    if (SameMemory(column.levels, column.real))
        QCOMPARE(settlingVerdict(column), sentence);
}

void ClassroomTest::verdictNamesTheDisagreeingGates_data()
{
    QTest::addColumn<CircuitLevels>("levels");
    // The rows come from a walk over the states the circuit can reach, so a change of the model
    // brings its new states under test by itself.
    for (const CircuitLevels& record : reachableRecords())
        QTest::newRow(notation(record).constData()) << record;
    QTest::newRow("every gate wrong") << levels("0 0 0 0 0 0 0 0 0 0 0");
}

void ClassroomTest::verdictNamesTheDisagreeingGates()
{
    QFETCH(CircuitLevels, levels);
    // A column begun at these levels has no presses before it, so whatever the verdict says must
    // follow from the levels alone and from the real gates settled from them.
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
    // The remark on the real gates is there exactly when their memory differs from the record's,
    // so neither a missing remark nor a needless one passes.
    QCOMPARE(verdict.contains(QStringLiteral("skutečná hradla")), !SameMemory(levels, column.real));
    QVERIFY(verdict.endsWith(u'.'));
}

// Makes a main function with a QApplication, which the widgets and the clipboard need. The moc
// output is included after it because the class with Q_OBJECT is defined in this source and not in
// a header.
QTEST_MAIN(ClassroomTest)
#include "tst_classroom.moc"
