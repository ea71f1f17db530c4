#include "classroommenu.h"

#include "rs.h"
#include "timingwindow.h"
#include "tracewindow.h"

#include <QMenu>
#include <QMessageBox>
#include <QScreen>

QPoint besidePosition(const QRect& main, QSize framed, const QRect& screen,
                      std::initializer_list<BesideSide> sides)
{
    for (BesideSide side : sides) {
        const QPoint at = side == BesideSide::Right ? QPoint(main.right() + 1, main.top())
                                                    : QPoint(main.left(), main.bottom() + 1);
        if (screen.contains(QRect(at, framed)))
            return at;
    }
    QPoint at = main.topLeft() + QPoint(40, 40);
    at.setX(std::max(screen.left(), std::min(at.x(), screen.right() + 1 - framed.width())));
    at.setY(std::max(screen.top(), std::min(at.y(), screen.bottom() + 1 - framed.height())));
    return at;
}

namespace {

// The frame of a window not yet shown is not known; the main window's is alike.
void placeBeside(QWidget& window, const QWidget& main, std::initializer_list<BesideSide> sides)
{
    const QSize framed = window.size() + (main.frameGeometry().size() - main.size());
    window.move(besidePosition(main.frameGeometry(), framed, main.screen()->availableGeometry(), sides));
}

void present(QWidget& window)
{
    window.show();
    window.raise();
    window.activateWindow();
}

} // namespace

ClassroomMenu::ClassroomMenu(TForm1& form)
    : QObject(&form)
    , m_form(form)
{
}

TimingWindow* ClassroomMenu::timingWindow() const { return m_timingWindow; }
TraceWindow* ClassroomMenu::traceWindow() const { return m_traceWindow; }
QMessageBox* ClassroomMenu::aboutBox() const { return m_about; }

void ClassroomMenu::popup(QPoint global)
{
    if (!m_menu) {
        m_menu = new QMenu(&m_form);
        m_menu->setObjectName(QStringLiteral("contextMenu"));
        m_menu->addAction(QStringLiteral("Časový průběh…"), this, &ClassroomMenu::openTimingDiagram)
            ->setObjectName(QStringLiteral("timingAction"));
        m_menu->addAction(QStringLiteral("Krokování…"), this, &ClassroomMenu::openTrace)
            ->setObjectName(QStringLiteral("traceAction"));
        m_menu->addSeparator();
        m_menu->addAction(QStringLiteral("O programu…"), this, &ClassroomMenu::openAbout)
            ->setObjectName(QStringLiteral("aboutAction"));
    }
    m_menu->popup(global);
}

void ClassroomMenu::closeWindows()
{
    for (QWidget* window : {static_cast<QWidget*>(m_timingWindow), static_cast<QWidget*>(m_traceWindow),
                            static_cast<QWidget*>(m_about)})
        if (window)
            window->close();
}

// A closed window does not follow the presses; it catches up when opened.
void ClassroomMenu::openTimingDiagram()
{
    if (!m_timingWindow) {
        m_timingWindow = new TimingWindow(m_form.history(), &m_form);
        auto follow = [this] {
            if (m_timingWindow->isVisible())
                m_timingWindow->historyChanged();
        };
        connect(&m_form, &TForm1::recorded, m_timingWindow, follow);
        connect(&m_form, &TForm1::historyCleared, m_timingWindow, follow);
        connect(m_timingWindow, &TimingWindow::clearRequested, &m_form, &TForm1::clearHistory);
        // As wide as the diagram above it, so that it clears the trace beside.
        m_timingWindow->resize(m_form.width(), m_timingWindow->height());
        placeBeside(*m_timingWindow, m_form, {BesideSide::Below, BesideSide::Right});
    }
    if (!m_timingWindow->isVisible())
        m_timingWindow->historyChanged();
    present(*m_timingWindow);
}

void ClassroomMenu::openTrace()
{
    if (!m_traceWindow) {
        m_traceWindow = new TraceWindow(&m_form);
        connect(&m_form, &TForm1::recorded, m_traceWindow, [this] {
            if (m_traceWindow->isVisible())
                showLastTrace();
        });
        placeBeside(*m_traceWindow, m_form, {BesideSide::Right, BesideSide::Below});
    }
    // Raising an open trace keeps the step the user is at.
    if (!m_traceWindow->isVisible())
        showLastTrace();
    present(*m_traceWindow);
}

void ClassroomMenu::showLastTrace()
{
    m_traceWindow->showTrace(m_form.lastCause(), m_form.lastTrace());
}

void ClassroomMenu::openAbout()
{
    if (!m_about) {
        m_about = new QMessageBox(QMessageBox::NoIcon, QStringLiteral("O programu"),
                                  QStringLiteral("J-K klopný obvod, verze %1").arg(QLatin1String(JK_VERSION)),
                                  QMessageBox::Close, &m_form);
        m_about->setObjectName(QStringLiteral("aboutBox"));
        m_about->setInformativeText(QStringLiteral(
            "Učební pomůcka: klopný obvod J-K typu master–slave z devíti hradel NAND. Master "
            "přebírá vstup, dokud je T = 1; výstup Q se mění na sestupné hraně hodin a při "
            "J=K = 1 se s každým taktem překlopí.\n\n"
            "Licence: GNU General Public License verze 3 nebo pozdější (GPL-3.0-or-later). "
            "Program je bez jakékoli záruky."));
        m_about->setIconPixmap(m_form.windowIcon().pixmap(64));
        m_about->setWindowModality(Qt::NonModal);
    }
    present(*m_about);
}
