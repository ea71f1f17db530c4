// A main window shown offscreen with its right-click menu, with gate clicks
// counted instead of starting the companion program.
#pragma once

#include <classroommenu.h>
#include <rs.h>

#include <QScrollArea>
#include <QTest>

#include <memory>

struct FormFixture {
    std::unique_ptr<TForm1> form = std::make_unique<TForm1>();
    ClassroomMenu* menu = new ClassroomMenu(*form); // owned by the form
    int gateClicks = 0;

    FormFixture()
    {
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
};
