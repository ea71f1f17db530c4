// The right-click menu of the main window and the windows it opens: the
// timing diagram, the gate-by-gate trace, the table of the flip-flop, the
// demonstrations and the about box. It follows the main window's signals: each window is made the
// first time it is asked for, raised when asked for again, and closed with
// the main window, which owns the menu.
#pragma once

#include <options.h>

#include <QDialog>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

class DemoWindow;
class ExerciseWindow;
class LinkDialog;
class RaceWindow;
class QActionGroup;
class QMenu;
class QMessageBox;
class Printer;
struct Sheet;
class TForm1;
class TimingWindow;
class TraceWindow;
class TransitionWindow;

class ClassroomMenu : public QObject {
    Q_OBJECT

public:
    explicit ClassroomMenu(TForm1& form);

public slots:
    void popup(QPoint global);
    void closeWindows();

public:

    // Null until first asked for.
    QMenu* contextMenu() const { return m_menu; }
    TimingWindow* timingWindow() const;
    TraceWindow* traceWindow() const;
    TransitionWindow* transitionWindow() const;
    DemoWindow* demoWindow() const;
    RaceWindow* raceWindow() const;
    ExerciseWindow* exerciseWindow() const;
    QMessageBox* aboutBox() const;

    // What the menu's saving writes, in the format the name's suffix says:
    // an empty string when done, else what went wrong.
    QString saveTiming(const QString& path) const;
    QString saveCircuit(const QString& path) const;
    // Prints on `printer`, the timing diagram from column `firstColumn`; a
    // PDF file is written whole, as a save is: empty when done, else what
    // went wrong.
    QString print(Printer& printer, std::size_t firstColumn = 0) const;
    // After the print dialog: a print of more than a few pages is first
    // offered with the last columns only, then printed.
    void printChosen(Printer& printer);

    static constexpr int kFewPages = 3;
    static constexpr std::size_t kLastColumns = 50;

public slots:
    void openTimingDiagram();
    void openTrace();
    void openTransitions();
    void openDemos();
    void openRace();
    void openLink();
    // "Procvičování": the tasks of `seed`, or of a seed of its own.
    void openExercise(std::optional<std::uint32_t> seed);
    void chooseWorksheetPrinter();
    // The worksheet of `seed` on `printer`, a PDF file written whole: empty
    // when done, else what went wrong.
    static QString printWorksheet(Printer& printer, std::uint32_t seed);
    // The command line that makes the worksheet's run, printed on its key.
    static QString worksheetCheck(std::uint32_t seed);
    // The demonstration or the exercise that start-up options ask for.
    void openFromOptions(const StartOptions& options);
    // The options that open the program in the present state and view.
    StartOptions currentOptions() const;
    QDialog* linkDialog() const;
    // The open link dialog's command line, after a change of the state or
    // the view.
    void followLink();
    // The language an option chose, which a link passes on.
    void setLanguageOption(std::string language);
    void openAbout();
    void chooseTimingFile();
    void chooseCircuitFile();
    void choosePrinter();

private:
    Sheet sheet(std::size_t firstColumn = 0) const;
    void showLastTrace();
    void buildMenu();
    void followZoom(int from, int to);
    void followLook();
    void chooseFile(const QString& title, const QString& name, const QStringList& filters,
                    QString (ClassroomMenu::*save)(const QString&) const);

    TForm1& m_form;
    QMenu* m_menu = nullptr;
    QPointer<TimingWindow> m_timingWindow;
    QPointer<TraceWindow> m_traceWindow;
    QPointer<TransitionWindow> m_transitionWindow;
    QPointer<DemoWindow> m_demoWindow;
    QPointer<RaceWindow> m_raceWindow;
    QPointer<LinkDialog> m_link;
    QPointer<ExerciseWindow> m_exerciseWindow;
    QActionGroup* m_zooms = nullptr;
    QPointer<QMessageBox> m_about;
};
