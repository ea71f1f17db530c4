/*
 * Builds the main window's context menu and opens the windows and dialogs behind it. A window is
 * made when first asked for, scaled from zoom 1 to the present zoom, given its place beside the
 * form, and from then on presented again. The form's signals drive the rest: a request pops the
 * menu up, and changes of zoom or look and the form's closing are passed on to the windows that
 * exist. Saving and printing read the form's canvas, history and paper look and return an error
 * text, empty on success, which the choosing methods show.
 */
#include "classroommenu.h"

#include "aboutbox.h"
#include "beside.h"
#include "demowindow.h"
#include "exercisewindow.h"
#include "linkdialog.h"
#include "racewindow.h"
#include "rs.h"
#include "timingwindow.h"
#include "tracewindow.h"
#include "transitionwindow.h"

#include <demos.h>
#include <export.h>
#include <look.h>
#include <options.h>
#include <paper.h>
#include <savefile.h>
#include <seeded.h>
#include <transition.h>
#include <worksheet.h>

#include <QActionGroup>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScreen>



// A child of the form, deleted with it. No menu and no window is made here, so the slots must cope
// with windows that are still null.
ClassroomMenu::ClassroomMenu(TForm1& form)
    : QObject(&form)
    , m_form(form)
{
    connect(&m_form, &TForm1::menuRequested, this, &ClassroomMenu::popup);
    connect(&m_form, &TForm1::closing, this, &ClassroomMenu::closeWindows);
    connect(&m_form, &TForm1::zoomChanged, this, &ClassroomMenu::followZoom);
    connect(&m_form, &TForm1::lookChanged, this, &ClassroomMenu::followLook);
}

// These return null until the window concerned has been opened for the first time, so a caller has
// to test the result.
TimingWindow* ClassroomMenu::timingWindow() const { return m_timingWindow; }
TraceWindow* ClassroomMenu::traceWindow() const { return m_traceWindow; }
TransitionWindow* ClassroomMenu::transitionWindow() const { return m_transitionWindow; }
DemoWindow* ClassroomMenu::demoWindow() const { return m_demoWindow; }
RaceWindow* ClassroomMenu::raceWindow() const { return m_raceWindow; }
ExerciseWindow* ClassroomMenu::exerciseWindow() const { return m_exerciseWindow; }
QMessageBox* ClassroomMenu::aboutBox() const { return m_about; }
QDialog* ClassroomMenu::linkDialog() const { return m_link; }

// Runs once, at the first popup(). The object names given here are what popup() later finds the
// actions by, so a name changed here must be changed there too.
void ClassroomMenu::buildMenu()
{
    m_menu = new QMenu(&m_form);
    m_menu->setObjectName(QStringLiteral("contextMenu"));
    m_menu->setAccessibleName(tr("Nabídka"));
    auto add = [this](QMenu* menu, const QString& text, const char* name, auto slot) {
        QAction* action = menu->addAction(text, this, slot);
        action->setObjectName(QLatin1String(name));
        return action;
    };
    // The setter hangs on toggled, which setChecked() emits as well as a click; popup() therefore
    // blocks the signals while it brings the checks up to date.
    auto addCheck = [](QMenu* menu, const QString& text, const char* name, auto set) {
        QAction* action = menu->addAction(text);
        action->setObjectName(QLatin1String(name));
        action->setCheckable(true);
        QObject::connect(action, &QAction::toggled, menu, set);
        return action;
    };

    QMenu* zoom = m_menu->addMenu(tr("Zvětšení"));
    zoom->setObjectName(QStringLiteral("zoomMenu"));
    // An action group is exclusive by default: checking one zoom unchecks the one before.
    m_zooms = new QActionGroup(zoom);
    for (int z = 1; z <= Canvas::kMaxZoom; ++z) {
        // The number serves the text and the name alike: z = 2 gives "200 %" and zoom200Action.
        QAction* action = zoom->addAction(QStringLiteral("%1 %").arg(z * 100));
        action->setObjectName(QStringLiteral("zoom%1Action").arg(z * 100));
        action->setCheckable(true);
        // Read back in popup() to find the action that matches the form's zoom.
        action->setData(z);
        m_zooms->addAction(action);
        // On triggered, not toggled: setChecked() in popup() does not emit it, so showing the
        // present zoom does not set it again.
        connect(action, &QAction::triggered, this, [this, z] { m_form.setZoom(z); });
    }
    QMenu* view = m_menu->addMenu(tr("Zobrazení"));
    view->setObjectName(QStringLiteral("viewMenu"));
    addCheck(view, tr("Úrovně číslicemi"), "digitsAction", [this](bool on) {
        m_form.setShowsDigits(on);
        followLink();
    });
    addCheck(view, tr("Kdo poslouchá"), "listeningAction", [this](bool on) { m_form.setShowsListening(on); });
    addCheck(view, tr("Barvy pro barvoslepé"), "colourBlindAction",
             [this](bool on) { m_form.setColourBlind(on); });
    addCheck(view, tr("Vysoký kontrast"), "highContrastAction", [this](bool on) { m_form.setHighContrast(on); });
    addCheck(view, tr("Klávesy J, T, N, S"), "letterKeysAction", [this](bool on) { m_form.setLetterKeys(on); });
    m_menu->addSeparator();
    add(m_menu, tr("Časový průběh…"), "timingAction", &ClassroomMenu::openTimingDiagram);
    add(m_menu, tr("Krokování…"), "traceAction", &ClassroomMenu::openTrace);
    add(m_menu, tr("Tabulka přechodů…"), "transitionAction", &ClassroomMenu::openTransitions);
    add(m_menu, tr("Ukázky…"), "demosAction", &ClassroomMenu::openDemos);
    add(m_menu, tr("Proč master–slave?…"), "raceAction", &ClassroomMenu::openRace);
    // Without a seed, a series already going is shown again and not replaced.
    add(m_menu, tr("Procvičování…"), "exerciseAction", [this] { openExercise(std::nullopt); });
    m_menu->addSeparator();
    add(m_menu, tr("Uložit průběh…"), "saveTimingAction", &ClassroomMenu::chooseTimingFile);
    add(m_menu, tr("Uložit obvod…"), "saveCircuitAction", &ClassroomMenu::chooseCircuitFile);
    add(m_menu, tr("Tisk…"), "printAction", &ClassroomMenu::choosePrinter);
    add(m_menu, tr("Pracovní list…"), "worksheetAction", &ClassroomMenu::chooseWorksheetPrinter);
    addCheck(m_menu, tr("Ukládat a tisknout černobíle"), "monochromeAction",
             [this](bool on) { m_form.setMonochrome(on); });
    m_menu->addSeparator();
    add(m_menu, tr("Odkaz na tento stav…"), "linkAction", &ClassroomMenu::openLink);
    add(m_menu, tr("O programu…"), "aboutAction", &ClassroomMenu::openAbout);
}

void ClassroomMenu::popup(QPoint global)
{
    if (!m_menu)
        buildMenu();
    // The checks show the state, however it was reached (keys or menu).
    for (QAction* action : m_zooms->actions())
        action->setChecked(action->data().toInt() == m_form.zoom());
    // The names must match those in buildMenu(): findChild() returns null for an unknown one, and
    // the action is used without a test.
    for (auto [name, on] : {std::pair{"digitsAction", m_form.showsDigits()},
                            std::pair{"listeningAction", m_form.showsListening()},
                            std::pair{"colourBlindAction", m_form.colourBlind()},
                            std::pair{"highContrastAction", m_form.highContrast()},
                            std::pair{"letterKeysAction", m_form.letterKeys()},
                            std::pair{"monochromeAction", m_form.monochrome()}}) {
        QAction* action = m_menu->findChild<QAction*>(QLatin1String(name));
        // Unblocked, setChecked() would emit toggled on a difference and send the form the state
        // it has just reported.
        const QSignalBlocker quiet(action);
        action->setChecked(on);
    }
    // Saved or printed, a question's answer would show.
    for (const char* name : {"saveTimingAction", "saveCircuitAction", "printAction"})
        m_menu->findChild<QAction*>(QLatin1String(name))->setEnabled(!m_form.concealed());
    // Returns at once, without waiting for a choice; the chosen action reaches its slot through
    // its connection.
    m_menu->popup(global);
}

// Scales closed windows too, as long as they exist, so that they have the right size when opened
// again. The timing and race windows scale through their own setZoom(), the others through the
// common zoomWindow().
void ClassroomMenu::followZoom(int from, int to)
{
    for (QWidget* window : {static_cast<QWidget*>(m_traceWindow), static_cast<QWidget*>(m_transitionWindow),
                            static_cast<QWidget*>(m_demoWindow), static_cast<QWidget*>(m_exerciseWindow),
                            static_cast<QWidget*>(m_link), static_cast<QWidget*>(m_about)})
        if (window)
            zoomWindow(*window, from, to);
    if (m_timingWindow)
        m_timingWindow->setZoom(from, to);
    if (m_raceWindow)
        m_raceWindow->setZoom(from, to);
    // Last, because placing measures the windows' contents, which must have their new scale by
    // then.
    placeBesideAgain(m_form);
}

// A timing window not made yet misses nothing: openTimingDiagram() gives it the look of the moment
// when it makes it.
void ClassroomMenu::followLook()
{
    if (m_timingWindow)
        m_timingWindow->setLevelLook(m_form.screenLook());
    if (m_raceWindow)
        m_raceWindow->followLook();
}

void ClassroomMenu::closeWindows()
{
    for (QWidget* window : {static_cast<QWidget*>(m_timingWindow), static_cast<QWidget*>(m_traceWindow),
                            static_cast<QWidget*>(m_transitionWindow), static_cast<QWidget*>(m_demoWindow),
                            static_cast<QWidget*>(m_raceWindow), static_cast<QWidget*>(m_link),
                            static_cast<QWidget*>(m_exerciseWindow),
                            static_cast<QWidget*>(m_about)})
        if (window)
            window->close();
}

// A closed window does not follow the presses; it catches up when opened.
void ClassroomMenu::openTimingDiagram()
{
    if (!m_timingWindow) {
        m_timingWindow = new TimingWindow(m_form.history(), &m_form);
        // Visibility is tested at each signal, not when connecting, so one connection serves
        // through every closing and reopening.
        auto follow = [this] {
            if (m_timingWindow->isVisible())
                m_timingWindow->historyChanged();
        };
        connect(&m_form, &TForm1::recorded, m_timingWindow, follow);
        connect(&m_form, &TForm1::historyCleared, m_timingWindow, follow);
        // The window asks and the form clears, as the history is the form's; historyCleared then
        // leads back to the window.
        connect(m_timingWindow, &TimingWindow::clearRequested, &m_form, &TForm1::clearHistory);
        m_timingWindow->setLevelLook(m_form.screenLook());
        // Before placeBeside(), which divides the window's present size by the zoom and keeps that
        // as the size wanted. At zoom 2 a window scaled to 1200 wide is remembered as 600; one
        // still 600 wide would be remembered as 300.
        m_timingWindow->setZoom(1, m_form.zoom());
        placeBeside(*m_timingWindow, m_form, {BesideSide::Below, BesideSide::Right});
    }
    // An open window has followed all along. A closed one catches up before present(), which
    // places it by what its content needs.
    if (!m_timingWindow->isVisible())
        m_timingWindow->historyChanged();
    present(*m_timingWindow);
}

void ClassroomMenu::openTrace()
{
    if (!m_traceWindow) {
        m_traceWindow = new TraceWindow(&m_form);
        // The window is the connection's context, so the connection ends with it and
        // showLastTrace() is not reached without a window.
        connect(&m_form, &TForm1::recorded, m_traceWindow, [this] {
            if (m_traceWindow->isVisible())
                showLastTrace();
        });
        zoomWindow(*m_traceWindow, 1, m_form.zoom());
        placeBeside(*m_traceWindow, m_form, {BesideSide::Right, BesideSide::Below});
    }
    // Raising an open trace keeps the step the user is at.
    if (!m_traceWindow->isVisible())
        showLastTrace();
    present(*m_traceWindow);
}

void ClassroomMenu::openTransitions()
{
    if (!m_transitionWindow) {
        m_transitionWindow = new TransitionWindow(&m_form);
        auto follow = [this] {
            if (m_transitionWindow->isVisible())
                m_transitionWindow->showLevels(m_form.history().columns().back());
        };
        connect(&m_form, &TForm1::recorded, m_transitionWindow, follow);
        zoomWindow(*m_transitionWindow, 1, m_form.zoom());
        placeBeside(*m_transitionWindow, m_form, {BesideSide::Right, BesideSide::Below});
    }
    // Refreshed on each opening, even when already visible: unlike the trace, this window is given
    // just the latest levels and has no step to lose. The history must hold a column, since back()
    // of an empty container is undefined.
    m_transitionWindow->showLevels(m_form.history().columns().back());
    present(*m_transitionWindow);
}

// The first opening starts the first demonstration, setting the circuit to
// its start; a later one goes on where it stood.
void ClassroomMenu::openDemos()
{
    // Closed before the demonstrations are placed: the placing goes round visible windows, so the
    // exercise's room is free again.
    if (m_exerciseWindow)
        m_exerciseWindow->close();
    if (!m_demoWindow) {
        m_demoWindow = new DemoWindow(m_form, &m_form);
        connect(m_demoWindow, &DemoWindow::raceRequested, this, &ClassroomMenu::openRace);
        zoomWindow(*m_demoWindow, 1, m_form.zoom());
        placeBeside(*m_demoWindow, m_form, {BesideSide::Right, BesideSide::Below});
    }
    present(*m_demoWindow);
}

// Read afresh from the form's session at each call; nothing is kept here that could fall behind
// it.
StartOptions ClassroomMenu::currentOptions() const { return m_form.session().link(); }

void ClassroomMenu::setLanguageOption(std::string language) { m_form.session().setLanguage(std::move(language)); }


// The command line that opens the program as it is now; while the dialog
// is open it follows the session.
void ClassroomMenu::openLink()
{
    if (!m_link) {
        m_link = new LinkDialog(m_form);
        zoomWindow(*m_link, 1, m_form.zoom());
        placeBeside(*m_link, m_form, {BesideSide::Below, BesideSide::Right});
    }
    // Filled in before present(), so that the window is placed with its text already in it.
    m_link->showLink();
    present(*m_link);
    // After present(), which shows and activates the window; the focus is then set inside it.
    m_link->takeFocus();
}

// Called when the digits are switched in the menu; does nothing until the link dialog has been
// made.
void ClassroomMenu::followLink()
{
    if (m_link)
        m_link->follow();
}

// A series of its own unless a seed is given; the demonstrations close, as
// they would say what the task hides.
void ClassroomMenu::openExercise(std::optional<std::uint32_t> seed)
{
    if (m_demoWindow)
        m_demoWindow->close();
    if (!m_exerciseWindow) {
        m_exerciseWindow = new ExerciseWindow(m_form, &m_form);
        zoomWindow(*m_exerciseWindow, 1, m_form.zoom());
        placeBeside(*m_exerciseWindow, m_form, {BesideSide::Right, BesideSide::Below});
    }
    // Noted before the window is presented, so that it tells what this call found.
    const bool going = m_form.session().exercise() != nullptr;
    present(*m_exerciseWindow);
    // A given seed starts its series even over one that is going. Without a seed, a new one is
    // drawn from 0 to kNewSeries - 1, and only when no exercise is going.
    if (seed || !going)
        m_exerciseWindow->start(seed.value_or(QRandomGenerator::global()->bounded(kNewSeries)));
}

// The lesson the options ask for, begun by the session, in its window.
void ClassroomMenu::openFromOptions(const StartOptions& options)
{
    const Lesson lesson = lessonOf(options);
    // Without a lesson the session is left alone, whatever else the options hold.
    if (lesson != Lesson::None)
        m_form.session().apply(options);
    switch (lesson) {
    case Lesson::None: break;
    case Lesson::Worksheet: openTimingDiagram(); break;
    // No seed is passed: the session has already begun the exercise, so openExercise() finds it
    // going and shows it without drawing another.
    case Lesson::Exercise: openExercise(std::nullopt); break;
    case Lesson::Demos: openDemos(); break;
    }
}

// Reached from the menu and from the demonstrations' raceRequested signal, so it may open beside a
// demonstration, which stays open.
void ClassroomMenu::openRace()
{
    if (!m_raceWindow) {
        m_raceWindow = new RaceWindow(m_form, &m_form);
        m_raceWindow->setZoom(1, m_form.zoom());
        placeBeside(*m_raceWindow, m_form, {BesideSide::Below, BesideSide::Right});
    }
    present(*m_raceWindow);
}

// The leading :: picks the free function; the plain name would find this method. The row of edges
// follows the timing window's setting, also while that window is closed, and is left out if it was
// never made.
QString ClassroomMenu::saveTiming(const QString& path) const
{
    return ::saveTiming(path, m_form.history(), windowFont(), m_form.paperLook(),
                        m_timingWindow && m_timingWindow->edgeRow());
}

QString ClassroomMenu::saveCircuit(const QString& path) const
{
    return ::saveCircuit(path, *m_form.canvas(), m_form.paperLook());
}

// Gathers what both ways of printing need, so that paper and PDF get the same content. A
// firstColumn above 0 leaves out the earlier part of the history.
Sheet ClassroomMenu::sheet(std::size_t firstColumn) const
{
    return {*m_form.canvas(), m_form.history(), windowFont(), m_form.paperLook(), firstColumn,
            m_timingWindow && m_timingWindow->edgeRow()};
}

QString ClassroomMenu::print(Printer& printer, std::size_t firstColumn) const
{
    // A printer is the print system's; a file is written whole, as a save is.
    if (printer.pdfFile().isEmpty()) {
        // Nothing is reported back from the device, so this way returns the empty text that
        // callers take for success.
        printSheet(printer.device(), sheet(firstColumn));
        return {};
    }
    // Laid out with the printer's own page layout and resolution, the same that printChosen()
    // counts the pages with.
    return saveFile(withPdfSuffix(printer.pdfFile()), sheetPdf(printer.device().pageLayout(), printer.resolution(),
                                                               printer.documentName(), sheet(firstColumn)));
}

// Asks before a long print, then prints and shows an error if there is one. The question is put
// only where cutting helps: with many pages and more columns than would be kept.
void ClassroomMenu::printChosen(Printer& printer)
{
    std::size_t first = 0;
    const std::size_t columns = m_form.history().columns().size();
    const int pages = sheetPages(printer.device().pageLayout(), printer.resolution(), sheet());
    if (pages > kFewPages && columns > kLastColumns) {
        QMessageBox question(QMessageBox::Question, tr("Tisk"), tr("Počet stran: %1").arg(pages),
                             QMessageBox::Cancel, &m_form);
        question.setInformativeText(tr("Časový průběh má %1 sloupců; lze vytisknout jen posledních %2.")
                                        .arg(columns)
                                        .arg(kLastColumns));
        QPushButton* all = question.addButton(tr("Vytisknout vše"), QMessageBox::AcceptRole);
        QPushButton* last =
            question.addButton(tr("Jen posledních %1 sloupců").arg(kLastColumns), QMessageBox::AcceptRole);
        // Enter takes the shorter print.
        question.setDefaultButton(last);
        question.exec();
        // The condition above guarantees columns > kLastColumns, so this unsigned subtraction
        // cannot wrap. With five columns more than kLastColumns, first is 5 and columns 0 to 4 are
        // left out. Cancel or Escape matches neither button and returns without printing.
        if (question.clickedButton() == last)
            first = columns - kLastColumns;
        else if (question.clickedButton() != all)
            return;
    }
    const QString error = print(printer, first);
    if (!error.isEmpty())
        QMessageBox::warning(&m_form, tr("Tisk"), error);
}

// The common course of both saves: the method to run comes as a member pointer and must return an
// error text, empty when the file was written. An empty path means that no file was chosen, and
// ends it without a message.
void ClassroomMenu::chooseFile(const QString& title, const QString& name, const QStringList& filters,
                               QString (ClassroomMenu::*save)(const QString&) const)
{
    const QString path = askSavePath(&m_form, title, name, filters);
    if (path.isEmpty())
        return;
    const QString error = (this->*save)(path);
    if (!error.isEmpty())
        QMessageBox::warning(&m_form, title, error);
}

void ClassroomMenu::chooseTimingFile()
{
    //: The file name offered, without its extension; plain letters travel best.
    const QString name = tr("prubeh") + QStringLiteral(".png");
    // The PNG filter stands first, matching the extension of the name offered. CSV is offered here
    // alone, as the history can be written as a table.
    chooseFile(tr("Uložit průběh"), name,
               {tr("Obrázek PNG (*.png)"), tr("Kresba SVG (*.svg)"),
                tr("Tabulka CSV (*.csv)")},
               &ClassroomMenu::saveTiming);
}

void ClassroomMenu::chooseCircuitFile()
{
    //: The file name offered, without its extension; plain letters travel best.
    const QString name = tr("obvod") + QStringLiteral(".png");
    chooseFile(tr("Uložit obvod"), name,
               {tr("Obrázek PNG (*.png)"), tr("Kresba SVG (*.svg)")},
               &ClassroomMenu::saveCircuit);
}

void ClassroomMenu::choosePrinter()
{
    // The printer lives to the end of this statement, through the question and the printing; a
    // null one means there is nothing to print to.
    if (const std::unique_ptr<Printer> printer = paper().choosePrinter(&m_form, tr("Tisk"), tr("J-K klopný obvod")))
        printChosen(*printer);
}

// The seed is the only option set, so the line depends on nothing in the present session, and the
// same seed gives the same line.
QString ClassroomMenu::worksheetCheck(std::uint32_t seed)
{
    StartOptions options;
    options.worksheet = seed;
    return QString::fromStdString(commandLineOf(options, "jk-klopny-obvod"));
}

// A new run each time, its number on the sheet; printed, or saved as PDF
// where the dialog offers a file.
void ClassroomMenu::chooseWorksheetPrinter()
{
    // Drawn before the dialog opens, because the document's title already carries the number.
    const std::uint32_t seed = QRandomGenerator::global()->bounded(kNewSeries);
    const std::unique_ptr<Printer> printer =
        paper().choosePrinter(&m_form, tr("Pracovní list"), tr("Pracovní list %1").arg(seed));
    if (!printer)
        return;
    if (const QString error = printWorksheet(*printer, seed); !error.isEmpty())
        QMessageBox::warning(&m_form, tr("Pracovní list"), error);
}

// The sheet and its check line come from the same seed and must stay together. As in print(), a
// PDF goes through saveFile() and can return an error, while a printer is drawn on directly and
// returns none.
QString ClassroomMenu::printWorksheet(Printer& printer, std::uint32_t seed)
{
    const Worksheet sheet = makeWorksheet(seed);
    if (!printer.pdfFile().isEmpty())
        return saveFile(withPdfSuffix(printer.pdfFile()), worksheetPdf(sheet, worksheetCheck(seed)));
    ::printWorksheet(printer.device(), sheet, worksheetCheck(seed));
    return {};
}

// The window must exist: openTrace() makes it before calling this. Cause, trace and last column
// are read in one go, so that they belong to the same recorded step.
void ClassroomMenu::showLastTrace()
{
    m_traceWindow->showTrace(m_form.lastCause(), m_form.lastTrace(), m_form.history().columns().back());
}

void ClassroomMenu::openAbout()
{
    if (!m_about) {
        m_about = makeAboutBox(m_form);
        zoomWindow(*m_about, 1, m_form.zoom());
        placeBeside(*m_about, m_form, {BesideSide::Right, BesideSide::Below});
    }
    // The text is fixed when the box is made, so reopening it needs no refreshing first.
    present(*m_about);
}
