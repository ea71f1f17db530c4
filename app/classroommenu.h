// The right-click menu of the main window and the three windows it opens: the
// timing diagram, the gate-by-gate trace and the about box. Each is made the
// first time it is asked for, raised when asked for again, and closed with
// the main window.
#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>

class QMenu;
class QMessageBox;
class TForm1;
class TimingWindow;
class TraceWindow;

class ClassroomMenu : public QObject {
    Q_OBJECT

public:
    explicit ClassroomMenu(TForm1& form);

    void popup(QPoint global);
    void closeWindows();

    // Null until first asked for.
    QMenu* contextMenu() const { return m_menu; }
    TimingWindow* timingWindow() const;
    TraceWindow* traceWindow() const;
    QMessageBox* aboutBox() const;

public slots:
    void openTimingDiagram();
    void openTrace();
    void openAbout();

private:
    void showLastTrace();

    TForm1& m_form;
    QMenu* m_menu = nullptr;
    QPointer<TimingWindow> m_timingWindow;
    QPointer<TraceWindow> m_traceWindow;
    QPointer<QMessageBox> m_about;
};
