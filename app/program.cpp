#include "program.h"

#include "classroommenu.h"
#include "rs.h"

#include <firstpaint.h>
#include <look.h>
#include <startup.h>

#include <QIcon>

int runProgram(int argc, char* argv[], const StartObserver& observe)
{
    static constexpr ProgramInfo info{
        "jk-klopny-obvod",
        QT_TRANSLATE_NOOP("startup", "Výuková pomůcka: klopný obvod J-K typu master-slave z devíti hradel NAND.")};
    std::optional<QApplication> application;
    if (const std::optional<int> done = startApplication(info, argc, argv, application))
        return *done;
    if (observe)
        observe("application", nullptr);
    // Ties the window to its menu entry and icon once installed.
    QGuiApplication::setDesktopFileName(QStringLiteral("cz.logickeobvody.jk_klopny_obvod"));
    TForm1 Form1;
    new ClassroomMenu(Form1); // the form owns its menu
    // The menus' and tooltips' fonts and the icon cost as much as the
    // window itself, and its first frame needs neither.
    afterFirstFrame(*Form1.canvas(), [] {
        loadWindowFonts();
        QIcon icon;
        for (const char* size : {"32", "64"})
            icon.addFile(QStringLiteral(":/icon/%1.png").arg(QLatin1String(size)));
        QApplication::setWindowIcon(icon);
    });
    if (observe)
        observe("window", &Form1);
    Form1.show();
    return QApplication::exec();
}
