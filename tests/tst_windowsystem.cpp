// The classroom windows on a real X server, under what a desktop does to
// them: a window manager of the test's own (its own X client) iconifies the
// exercise and restores it; a clipboard manager comes and goes; and the
// link dialog follows what is pressed and chosen while it is open.
#include "formfixture.h"

#include <demowindow.h>
#include <exercisewindow.h>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace {

// A connection of the test's own to the X server, doing what a window
// manager and a clipboard manager do.
class Desktop {
public:
    Desktop()
        : m_connection(xcb_connect(nullptr, nullptr))
    {
    }
    ~Desktop() { xcb_disconnect(m_connection); }
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    bool connected() const { return xcb_connection_has_error(m_connection) == 0; }

    // As ICCCM has a window manager iconify a window: unmapped, its WM_STATE
    // iconic; restored: WM_STATE normal, mapped again.
    void iconify(WId window, bool iconic)
    {
        const auto id = xcb_window_t(window);
        const xcb_atom_t state = atom("WM_STATE");
        const std::uint32_t value[2] = {iconic ? 3u : 1u, XCB_WINDOW_NONE};
        if (iconic)
            xcb_unmap_window(m_connection, id);
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, id, state, state, 32, 2, value);
        if (!iconic)
            xcb_map_window(m_connection, id);
        xcb_flush(m_connection);
    }

    // Takes the CLIPBOARD_MANAGER selection, as a clipboard manager does.
    void manageClipboard()
    {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
        const xcb_window_t window = xcb_generate_id(m_connection);
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, screen->root_visual, 0, nullptr);
        xcb_set_selection_owner(m_connection, window, atom("CLIPBOARD_MANAGER"), XCB_CURRENT_TIME);
        xcb_flush(m_connection);
    }

private:
    xcb_atom_t atom(const char* name)
    {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, 0, std::uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return atom;
    }

    xcb_connection_t* m_connection;
};

void trigger(const FormFixture& f, const char* action)
{
    f.rightClick(QPoint(2, 2));
    QMenu* menu = f.classroom().contextMenu();
    QVERIFY(menu);
    auto* item = menu->findChild<QAction*>(QLatin1String(action));
    QVERIFY(item);
    item->trigger();
    menu->hide();
}

} // namespace

class WindowSystemTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void iconifiedExerciseKeepsItsTask();
    void linkFollowsWhatIsDoneWhileOpen();
    void copySaysHowLongTheLinkLasts();
};

void WindowSystemTest::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
}

void WindowSystemTest::iconifiedExerciseKeepsItsTask()
{
    Desktop desktop;
    QVERIFY(desktop.connected());
    FormFixture f;
    f.classroom().openExercise(42);
    ExerciseWindow* window = f.classroom().exerciseWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QString question = window->question()->text();
    QVERIFY(window->exercise() && window->exercise()->waiting());
    QVERIFY(f.form->concealed());

    desktop.iconify(window->winId(), true);
    QTRY_VERIFY(window->isMinimized());
    QVERIFY(window->exercise() && window->exercise()->waiting());
    QVERIFY(f.form->concealed());
    QCOMPARE(f.classroom().currentOptions().exercise, std::optional<std::uint32_t>(42u));

    desktop.iconify(window->winId(), false);
    QTRY_VERIFY(!window->isMinimized());
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->question()->text(), question);
    QVERIFY(window->answerButton(true)->isEnabled());
    QVERIFY(!window->nextButton()->isEnabled());
    // The task answers as if the window had stayed.
    const bool truth = window->exercise()->truth();
    window->answerButton(truth)->click();
    QCOMPARE(window->tally()->text(), QStringLiteral("Správně 1 z 1"));
    QVERIFY(!f.form->concealed());
    QVERIFY(window->nextButton()->isEnabled());

    // Closed, it ends.
    window->endButton()->click();
    QVERIFY(!window->exercise());
}

void WindowSystemTest::linkFollowsWhatIsDoneWhileOpen()
{
    FormFixture f;
    trigger(f, "linkAction");
    QDialog* dialog = f.classroom().linkDialog();
    QVERIFY(dialog && dialog->isVisible());
    auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("linkText"));
    QCOMPARE(field->text(), QStringLiteral("jk-klopny-obvod"));
    for (QPushButton* button : {f.form->Button1, f.form->Button3, f.form->Button3})
        button->click();
    QCOMPARE(field->text(), QStringLiteral("jk-klopny-obvod --presses J"));
    QCOMPARE(field->selectedText(), field->text()); // chosen whole, to be copied
    f.form->setZoom(2);
    trigger(f, "digitsAction");
    f.form->setHighContrast(true);
    QCOMPARE(field->text(), QStringLiteral("jk-klopny-obvod --presses J --zoom 2 --palette contrast --digits"));
    // A demonstration opened and closed, and an exercise.
    trigger(f, "demosAction");
    QTRY_COMPARE(field->text(), QStringLiteral("jk-klopny-obvod --zoom 2 --palette contrast --digits --demo 1"));
    f.classroom().demoWindow()->close();
    f.classroom().openExercise(7);
    QTRY_COMPARE(field->text(), QStringLiteral("jk-klopny-obvod --zoom 2 --palette contrast --digits --exercise 7"));
    f.classroom().exerciseWindow()->close();
    QTRY_VERIFY(!field->text().contains(QStringLiteral("--exercise")));
    // Copy takes what the field shows now.
    dialog->findChild<QPushButton*>(QStringLiteral("linkCopy"))->click();
    QCOMPARE(QGuiApplication::clipboard()->text(), field->text());
}

void WindowSystemTest::copySaysHowLongTheLinkLasts()
{
    FormFixture f;
    trigger(f, "linkAction");
    QDialog* dialog = f.classroom().linkDialog();
    auto* copy = dialog->findChild<QPushButton*>(QStringLiteral("linkCopy"));
    auto* said = dialog->findChild<QLabel*>(QStringLiteral("linkSaid"));
    QVERIFY(said->text().isEmpty());
    copy->click();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("jk-klopny-obvod"));
    QCOMPARE(said->text(), QStringLiteral("Odkaz je ve schránce, dokud program běží: tato plocha nemá správce "
                                          "schránky, který by ho uchoval i potom."));
    // Its two lines, and the legend's, shown whole: the dialog grows for them.
    dialog->layout()->activate();
    for (auto* label : dialog->findChildren<QLabel*>())
        QVERIFY2(label->height() >= label->heightForWidth(label->width()),
                 qPrintable(QStringLiteral("%1: %2 of %3").arg(label->text()).arg(label->height())
                                .arg(label->heightForWidth(label->width()))));
    {
        Desktop desktop;
        desktop.manageClipboard();
        copy->click();
        QCOMPARE(said->text(), QStringLiteral("Odkaz je ve schránce."));
    } // the manager gone, the program need not wait for it at its end
    // A press changes the link, and what was said of the old one goes.
    f.form->Button1->click();
    QVERIFY(said->text().isEmpty());
}

QTEST_MAIN(WindowSystemTest)
#include "tst_windowsystem.moc"
