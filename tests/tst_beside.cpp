// The classroom windows as the menu opens them on this X server's screen,
// with no window manager to move them: at every zoom each lies inside the
// screen, beside the main window where the screen has room, and beside the
// ones already open where there is room for that; a change of zoom places
// them again. Run on a projector's screen and on a monitor's.
#include "roomfor.h"
#include "formfixture.h"

#include <classroommenu.h>
#include <demowindow.h>
#include <exercisewindow.h>
#include <racewindow.h>
#include <timingwindow.h>
#include <tracewindow.h>
#include <transitionwindow.h>

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>

#include <functional>

namespace {

struct Item {
    const char* action;
    std::function<QWidget*(const ClassroomMenu&)> window;
};

// In the menu's order. The demonstrations and the exercise close each
// other, so that only one of them is ever open.
const std::vector<Item>& items()
{
    static const std::vector<Item> all{
        {"timingAction", [](const ClassroomMenu& m) -> QWidget* { return m.timingWindow(); }},
        {"traceAction", [](const ClassroomMenu& m) -> QWidget* { return m.traceWindow(); }},
        {"transitionAction", [](const ClassroomMenu& m) -> QWidget* { return m.transitionWindow(); }},
        {"demosAction", [](const ClassroomMenu& m) -> QWidget* { return m.demoWindow(); }},
        {"raceAction", [](const ClassroomMenu& m) -> QWidget* { return m.raceWindow(); }},
        {"exerciseAction", [](const ClassroomMenu& m) -> QWidget* { return m.exerciseWindow(); }},
        {"linkAction", [](const ClassroomMenu& m) -> QWidget* { return m.linkDialog(); }},
        {"aboutAction", [](const ClassroomMenu& m) -> QWidget* { return m.aboutBox(); }},
    };
    return all;
}

QRect screenArea(const FormFixture& f) { return f.form->screen()->availableGeometry(); }

// Every classroom window open now, but `except`.
std::vector<QRect> openFrames(const FormFixture& f, const QWidget* except)
{
    std::vector<QRect> frames;
    for (const Item& item : items())
        if (QWidget* window = item.window(f.classroom()); window && window != except && window->isVisible())
            frames.push_back(window->frameGeometry());
    return frames;
}

// Whether `widget` lies in a scroll area within `window`.
bool scrolls(const QWidget& widget, const QWidget& window)
{
    for (const QWidget* up = widget.parentWidget(); up && up != &window; up = up->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(up))
            return true;
    return false;
}

// What is wrong with where and how large `window` is, given the main window
// and the other classroom windows open: empty when nothing.
QString misplaced(const FormFixture& f, const QWidget& window)
{
    const QRect screen = screenArea(f);
    const QRect frame = window.frameGeometry();
    const QRect main = f.form->frameGeometry();
    const std::vector<QRect> others = openFrames(f, &window);
    std::vector<QRect> all{main};
    all.insert(all.end(), others.begin(), others.end());
    const auto covers = [&frame](const std::vector<QRect>& rects) {
        return std::any_of(rects.begin(), rects.end(), [&](const QRect& r) { return r.intersects(frame); });
    };
    const QString at = QStringLiteral(" (%1,%2 %3x%4)").arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height());
    if (!screen.contains(frame))
        return QStringLiteral("outside the screen") + at;
    for (const QLabel* label : window.findChildren<QLabel*>())
        if (label->isVisible() && label->wordWrap() && !label->text().isEmpty() && !scrolls(*label, window)
            && label->heightForWidth(label->width()) > label->height())
            return QStringLiteral("cuts a text short: ") + label->text().left(30) + at;
    if (roomFor(screen, all, frame.size()) && covers(all))
        return QStringLiteral("covers another window where it had room beside them") + at;
    if (roomFor(screen, others, frame.size()) && covers(others))
        return QStringLiteral("covers a classroom window where it had room elsewhere") + at;
    return {};
}

// The menu's item chosen, the menu opened where the drawing's scrolling
// has no say.
void choose(const FormFixture& f, const char* action)
{
    f.classroom().popup(f.form->mapToGlobal(QPoint(10, 10)));
    QMenu* menu = f.classroom().contextMenu();
    QVERIFY(menu);
    auto* item = menu->findChild<QAction*>(QLatin1String(action));
    QVERIFY2(item, action);
    item->trigger();
    menu->hide();
}

QWidget* open(const FormFixture& f, const Item& item)
{
    choose(f, item.action);
    QWidget* window = item.window(f.classroom());
    if (window && !QTest::qWaitForWindowExposed(window))
        return nullptr;
    return window;
}

int fontPixels(const QWidget& window) { return QFontInfo(window.font()).pixelSize(); }

} // namespace

class BesideTest : public QObject {
    Q_OBJECT

private slots:
    void eachWindowAlone_data();
    void eachWindowAlone();
    void windowsInTurn_data() { eachWindowAlone_data(); }
    void windowsInTurn();
    void windowsFollowTheZoom();
    void dialogsFollowTheZoom();
};

void BesideTest::eachWindowAlone_data()
{
    QTest::addColumn<int>("zoom");
    for (int zoom = 1; zoom <= Canvas::kMaxZoom; ++zoom)
        QTest::addRow("zoom %d", zoom) << zoom;
}

void BesideTest::eachWindowAlone()
{
    QFETCH(int, zoom);
    for (const Item& item : items()) {
        FormFixture f;
        f.form->setZoom(zoom);
        QWidget* window = open(f, item);
        QVERIFY2(window, item.action);
        QVERIFY2(misplaced(f, *window).isEmpty(), qPrintable(item.action + (": " + misplaced(f, *window))));
        // Both screens have room on the right of the drawing at zoom 1.
        if (zoom == 1)
            QVERIFY2(!window->frameGeometry().intersects(f.form->frameGeometry()), item.action);
    }
}

void BesideTest::windowsInTurn()
{
    QFETCH(int, zoom);
    FormFixture f;
    f.form->setZoom(zoom);
    for (const Item& item : items()) {
        QWidget* window = open(f, item);
        QVERIFY2(window, item.action);
        QVERIFY2(misplaced(f, *window).isEmpty(), qPrintable(item.action + (": " + misplaced(f, *window))));
    }
}

// Opened at zoom 1, then zoomed up and back: inside the screen at each
// zoom, and beside it again at zoom 1.
void BesideTest::windowsFollowTheZoom()
{
    FormFixture f;
    std::vector<QWidget*> windows;
    for (const char* action : {"demosAction", "linkAction"})
        for (const Item& item : items())
            if (qstrcmp(item.action, action) == 0)
                windows.push_back(open(f, item));
    for (QWidget* window : windows) {
        QVERIFY(window);
        QVERIFY2(!window->frameGeometry().intersects(f.form->frameGeometry()), qPrintable(window->objectName()));
    }
    for (int zoom : {2, 3, 4, 1}) {
        f.form->setZoom(zoom);
        for (QWidget* window : windows) {
            QVERIFY(window->isVisible());
            const QString fault = misplaced(f, *window);
            QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("zoom %1, %2: ").arg(zoom).arg(window->objectName()) + fault));
        }
    }
    // The main window kept where the larger zooms moved it, with room
    // beside it as before.
    for (QWidget* window : windows)
        QVERIFY2(!window->frameGeometry().intersects(f.form->frameGeometry()), qPrintable(window->objectName()));
    QVERIFY(!windows[0]->frameGeometry().intersects(windows[1]->frameGeometry()));
}

// The link dialog and the about box grow with the zoom as the windows do.
void BesideTest::dialogsFollowTheZoom()
{
    FormFixture f;
    choose(f, "linkAction");
    choose(f, "aboutAction");
    QDialog* link = f.classroom().linkDialog();
    QMessageBox* about = f.classroom().aboutBox();
    QVERIFY(link && about);
    const int linkAtOne = fontPixels(*link);
    const int aboutAtOne = fontPixels(*about);
    f.form->setZoom(2);
    QCOMPARE(fontPixels(*link), 2 * linkAtOne);
    QCOMPARE(fontPixels(*about), 2 * aboutAtOne);
    link->close();
    about->close();

    // Opened first at zoom 3.
    FormFixture zoomed;
    zoomed.form->setZoom(3);
    choose(zoomed, "linkAction");
    QCOMPARE(fontPixels(*zoomed.classroom().linkDialog()), 3 * linkAtOne);
    QVERIFY(misplaced(zoomed, *zoomed.classroom().linkDialog()).isEmpty());
}

QTEST_MAIN(BesideTest)
#include "tst_beside.moc"
