// A main window shown offscreen with its right-click menu, with gate clicks
// counted instead of starting the companion program, and the levers' ticks
// given by the test alone.
#pragma once

#include <classroommenu.h>
#include <rs.h>

#include <QAction>
#include <QMenu>
#include <QScrollArea>
#include <QTest>

#include <memory>

// Keeps a timer's own ticks from arriving: it stays armed and counts down,
// but only tick() ends its second, so no test depends on how busy the
// machine is.
class HeldTicks : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::Timer; }
};

// One tick of a lever's timer, delivered as the timer delivers it.
inline void tick(SwitchTimer& lever)
{
    QVERIFY(QMetaObject::invokeMethod(&lever.timer(), "timeout", Qt::DirectConnection));
}

struct FormFixture {
    HeldTicks heldTicks; // outlives the form, whose timers it watches
    std::unique_ptr<TForm1> form = std::make_unique<TForm1>();
    ClassroomMenu* menu = new ClassroomMenu(*form); // owned by the form
    int gateClicks = 0;

    FormFixture()
    {
        for (SwitchTimer* lever : {&form->Timer1, &form->Timer2})
            lever->timer().installEventFilter(&heldTicks);
        form->launchGate = [this] { ++gateClicks; };
        form->show();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }

    Canvas* canvas() const { return form->canvas(); }
    ClassroomMenu& classroom() const { return *menu; }

    // A real click through the window system, at a point of the canvas.
    void click(QPoint point) const
    {
        QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, canvasToWindow(point));
    }
    void press(QPoint point) const
    {
        QTest::mousePress(form->windowHandle(), Qt::LeftButton, {}, canvasToWindow(point));
    }
    void release(QPoint point) const
    {
        QTest::mouseRelease(form->windowHandle(), Qt::LeftButton, {}, canvasToWindow(point));
    }
    void rightClick(QPoint point) const
    {
        QTest::mouseClick(form->windowHandle(), Qt::RightButton, {}, canvasToWindow(point));
    }
    void doubleClick(QPoint point) const
    {
        QTest::mouseDClick(form->windowHandle(), Qt::LeftButton, {}, canvasToWindow(point));
    }
    QPoint canvasToWindow(QPoint point) const { return canvas()->mapTo(form.get(), point); }

    QString readout(const char* label) const
    {
        return canvas()->labelText(elementIndex(label));
    }
    bool shown(const char* name) const { return canvas()->isShown(elementIndex(name)); }
    QImage grab() const { return canvas()->grab().toImage(); }

    // Each switch's second over, as its timer's tick ends it.
    void reopenLevers() const
    {
        for (SwitchTimer* lever : {&form->Timer1, &form->Timer2})
            if (lever->armed())
                tick(*lever);
    }

    // The right-click menu, opened over `point`; null if it did not show.
    QMenu* openMenu(QPoint point) const
    {
        rightClick(point);
        QMenu* shown = classroom().contextMenu();
        return shown && QTest::qWaitForWindowExposed(shown) ? shown : nullptr;
    }
    // The menu's item `action` chosen over bare ground.
    void choose(const char* action) const
    {
        QMenu* shown = openMenu(QPoint(600, 400));
        QVERIFY(shown);
        auto* item = shown->findChild<QAction*>(QLatin1String(action));
        QVERIFY2(item, action);
        item->trigger();
        shown->hide();
    }
};
