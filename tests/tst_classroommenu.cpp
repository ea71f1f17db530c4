// The right-click menu and the classroom windows it opens, driven through
// the real main window: its items, that it runs no gate and leaves the main
// window as it was, which window each item opens or raises, the keyboard
// among them, and closing with the main window.
#include "formfixture.h"

#include <aboutbox.h>
#include <demowindow.h>
#include <timingchart.h>
#include <timingwindow.h>
#include <tracewindow.h>
#include <transitionwindow.h>

#include <QAccessible>
#include <QContextMenuEvent>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTableView>

namespace {

// A left click here counts as one gate click, as leftClicksKeepTheirRuleAfterTheMenu shows. The
// right click at the same point is therefore a real test that opening the menu runs no gate.
constexpr QPoint kGateImage2{300, 130};
// A point outside the gates: a click here must leave gateClicks as it was.
constexpr QPoint kGround{600, 400};

// findChildren searches the whole object tree, which can include separate windows that have the
// form as their parent. Comparing window() with the form drops those, so just the widgets shown
// inside the main window remain. The order is that of the object tree, so comparing two results
// also notices a reordering.
QList<QWidget*> visibleInMainWindow(const FormFixture& f)
{
    QList<QWidget*> widgets;
    for (QWidget* w : f.form->findChildren<QWidget*>())
        if (w->window() == f.form.get() && w->isVisible())
            widgets << w;
    return widgets;
}

// Notes the focused widget before each Tab, so five entries cover four stops and the return to the
// first. The fifth Tab is still sent, which leaves the focus one stop past the last entry. Some
// widget must have the focus on entry, because the keys are sent to it.
QList<QWidget*> tabCycle()
{
    QList<QWidget*> order;
    for (int i = 0; i < 5; ++i) {
        order << QApplication::focusWidget();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    return order;
}

} // namespace

// Each test builds its own FormFixture, so no levels, click counts or open windows carry over from
// one slot to the next.
class ClassroomMenuTest : public QObject {
    Q_OBJECT

private slots:
    void rightClickOpensTheMenuAndRunsNoGate();
    void leftClicksKeepTheirRuleAfterTheMenu();
    void mainWindowIsUnchangedByTheMenu();
    void eachItemOpensOrRaisesItsWindow();
    void closingTheMainWindowClosesTheOthers();
    void classroomWindowsByKeyboard();
    void closedWindowsCatchUpWhenOpened();
};

void ClassroomMenuTest::rightClickOpensTheMenuAndRunsNoGate()
{
    FormFixture f;
    QMenu* menu = f.openMenu(kGateImage2);
    QVERIFY(menu);
    QVERIFY(menu->isVisible());
    QStringList items;
    // Separators are left out, so they may move freely, while a renamed, added or reordered item
    // fails the comparison. Submenus appear by their title alone.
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
    // Checked with the menu open and again after Escape, so that neither the right click nor the
    // dismissal may count as a gate click.
    QCOMPARE(f.gateClicks, 0);
    QTest::keyClick(menu, Qt::Key_Escape);
    QVERIFY(!menu->isVisible());
    QCOMPARE(f.gateClicks, 0);
    QCOMPARE(f.form->levels(), kInitialLevels);

    // The menu key's event, which the window system sends to the focused
    // push button, reaches the canvas and opens the same menu.
    const QPoint centre(8, 8);
    // The event carries the position twice, relative to the button and on the screen. sendEvent
    // delivers it before returning, so the menu can be checked at once.
    QContextMenuEvent key(QContextMenuEvent::Keyboard, centre, f.form->Button1->mapToGlobal(centre));
    QApplication::sendEvent(f.form->Button1, &key);
    QVERIFY(menu->isVisible());
    QTest::keyClick(menu, Qt::Key_Escape);
    QCOMPARE(f.form->Button1->text(), QStringLiteral("1"));
}

void ClassroomMenuTest::leftClicksKeepTheirRuleAfterTheMenu()
{
    FormFixture f;
    f.choose("traceAction");
    // The trace window may have taken the activation, so the main window is made active again
    // before the clicks.
    f.form->activateWindow();
    f.click(kGateImage2);
    QCOMPARE(f.gateClicks, 1);
    // A press on one gate released over another is no click, so the count stays at 1.
    f.press(kGateImage2);
    f.release(QPoint(300, 260)); // another gate's box
    QCOMPARE(f.gateClicks, 1);
    f.click(kGround);
    QCOMPARE(f.gateClicks, 1);
}

void ClassroomMenuTest::mainWindowIsUnchangedByTheMenu()
{
    FormFixture f;
    const QImage before = f.form->grab().toImage();
    // Taken before any classroom window exists, so a widget that the menu or a window adds to the
    // main window shows up as a difference later.
    const QList<QWidget*> widgets = visibleInMainWindow(f);

    f.choose("timingAction");
    f.choose("traceAction");
    f.choose("aboutAction");
    // Presses that neither hover over nor focus a button, so that only what
    // the levels draw can differ. A whole clock cycle and another bring Q back
    // to 0 and the levels to the initial ones, so the picture must be too.
    for (int press = 0; press < 4; ++press)
        f.form->Button3->click();
    f.form->activateWindow();
    // Activation arrives asynchronously. Without the wait the picture could be grabbed in the
    // inactive state, and focusWidget() below might not yet belong to this window.
    QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
    QCOMPARE(f.form->levels(), kInitialLevels);
    QCOMPARE(f.form->grab().toImage(), before);
    QCOMPARE(visibleInMainWindow(f), widgets);

    // Tabbing stays among the four push buttons, none of the new windows'.
    QCOMPARE(QApplication::focusWidget(), f.form->Button1);
    QCOMPARE(tabCycle(), (QList<QWidget*>{f.form->Button1, f.form->Button3, f.form->Button2,
                                          f.form->Button4, f.form->Button1}));
}

void ClassroomMenuTest::eachItemOpensOrRaisesItsWindow()
{
    FormFixture f;
    // The windows are made on demand: the getters return null until the item is first chosen.
    QVERIFY(!f.classroom().timingWindow());
    QVERIFY(!f.classroom().traceWindow());
    QVERIFY(!f.classroom().aboutBox());

    f.choose("timingAction");
    f.choose("traceAction");
    f.choose("aboutAction");
    // A QPointer turns null when its object is deleted. The comparisons at the end thus prove that
    // the same windows survived closing, which a plain pointer could not show.
    QPointer<TimingWindow> timing = f.classroom().timingWindow();
    QPointer<TraceWindow> trace = f.classroom().traceWindow();
    QPointer<QMessageBox> about = f.classroom().aboutBox();
    QVERIFY(timing && trace && about);
    QCOMPARE(timing->windowTitle(), QStringLiteral("Časový průběh"));
    QCOMPARE(trace->windowTitle(), QStringLiteral("Krokování"));
    QCOMPARE(about->windowTitle(), QStringLiteral("O programu"));
    QVERIFY(timing->isWindow() && trace->isWindow());
    const QRect screen = f.form->screen()->availableGeometry();
    // frameGeometry includes the title bar and borders, so these must fit on the screen as well.
    QVERIFY2(screen.contains(timing->frameGeometry()), "the timing diagram opens off the screen");
    QVERIFY2(screen.contains(trace->frameGeometry()), "the trace opens off the screen");
    QVERIFY(about->text().contains(QStringLiteral("J-K klopný obvod")));
    QVERIFY(about->text().contains(QLatin1String(JK_VERSION)));
    QVERIFY(about->informativeText().contains(QStringLiteral("GPL-3.0-or-later")));
    QVERIFY(about->informativeText().contains(QStringLiteral("sestupné hraně")));
    QCOMPARE(about->windowModality(), Qt::NonModal);

    // The trace stays open, so the choices below cover both cases: two closed windows are shown
    // again and one open window is raised.
    timing->close();
    about->close();
    f.choose("timingAction");
    f.choose("aboutAction");
    f.choose("traceAction");
    QCOMPARE(f.classroom().timingWindow(), timing.data());
    QCOMPARE(f.classroom().traceWindow(), trace.data());
    QCOMPARE(f.classroom().aboutBox(), about.data());
    QVERIFY(timing->isVisible() && trace->isVisible() && about->isVisible());
}

void ClassroomMenuTest::closingTheMainWindowClosesTheOthers()
{
    FormFixture f;
    f.choose("timingAction");
    f.choose("traceAction");
    f.choose("aboutAction");
    QVERIFY(f.classroom().timingWindow()->isVisible());
    f.form->close();
    // The getters are used after the main window has closed, so the other windows must be hidden
    // by then but not yet deleted.
    QVERIFY(!f.classroom().timingWindow()->isVisible());
    QVERIFY(!f.classroom().traceWindow()->isVisible());
    QVERIFY(!f.classroom().aboutBox()->isVisible());
}

void ClassroomMenuTest::classroomWindowsByKeyboard()
{
    FormFixture f;
    f.form->Button3->click();
    f.choose("traceAction");
    TraceWindow* trace = f.classroom().traceWindow();
    QVERIFY(QTest::qWaitForWindowActive(trace));
    QTableView* table = trace->table();
    QCOMPARE(table->accessibleName(), QStringLiteral("Vyhodnocení hradel krok za krokem"));
    table->setFocus();
    // The arrows move within the table; Tab leaves it for the step buttons.
    QTest::keyClick(table, Qt::Key_Down);
    // Moving the table's current row also moves the window's step. QCOMPARE wants the same type on
    // both sides, hence std::size_t.
    QCOMPARE(trace->step(), std::size_t(1));
    // A QTableView by default uses Tab to go from cell to cell, so this fails if that default
    // comes back.
    QTest::keyClick(table, Qt::Key_Tab);
    QVERIFY(!table->hasFocus());
    QCOMPARE(QApplication::focusWidget(), trace->backButton());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!trace->isVisible());

    // Escape closes the other classroom windows too; each opens with focus on
    // something with a name; the menu has a name.
    f.choose("timingAction");
    f.choose("transitionAction");
    f.choose("demosAction");
    // The casts give the list one element type, without which the loop could not deduce it.
    for (QWidget* window : {static_cast<QWidget*>(f.classroom().timingWindow()),
                            static_cast<QWidget*>(f.classroom().transitionWindow()),
                            static_cast<QWidget*>(f.classroom().demoWindow())}) {
        QVERIFY(window->isVisible());
        // The three windows were opened in a row, and just one can be active. Each is activated in
        // turn so that focusWidget() reports its own focus.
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
    // Escape in a classroom window must not reach as far as closing the main window.
    QVERIFY(f.form->isVisible());
}

void ClassroomMenuTest::closedWindowsCatchUpWhenOpened()
{
    FormFixture f;
    f.choose("timingAction");
    f.choose("traceAction");
    TimingWindow* timing = f.classroom().timingWindow();
    TraceWindow* trace = f.classroom().traceWindow();
    QTest::mouseClick(f.form->Button3, Qt::LeftButton);
    // A step other than 0, so that a reset on raising would be noticed.
    trace->setStep(5);
    f.choose("traceAction"); // raised, not reset
    QCOMPARE(trace->step(), std::size_t(5));

    timing->close();
    trace->close();
    // These two presses happen while both windows are closed.
    QTest::mouseClick(f.form->Button3, Qt::LeftButton);
    QTest::mouseClick(f.form->Button4, Qt::LeftButton);
    f.choose("timingAction");
    f.choose("traceAction");
    // The test made three presses, one with the window open and two with it closed, and the chart
    // must be four columns wide. A chart that missed the presses made while closed would be
    // narrower.
    QCOMPARE(timing->chart()->width(), 4 * TimingChart::kColumnWidth);
    QCOMPARE(trace->table()->model()->rowCount(), 14);
    // Reopening after new presses drops the old step 5 and begins at 0, where the levels shown are
    // those at the start of the latest trace.
    QCOMPARE(trace->step(), std::size_t(0));
    QCOMPARE(trace->levelsShown(), f.form->lastTrace().start);
}

// Supplies main() with a QApplication, which widgets need. The moc include follows because the
// Q_OBJECT class is defined in this source file rather than in a header.
QTEST_MAIN(ClassroomMenuTest)
#include "tst_classroommenu.moc"
