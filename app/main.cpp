#include "classroommenu.h"
#include "rs.h"

#include <startup.h>

#include <QIcon>

int main(int argc, char* argv[])
{
    static constexpr ProgramInfo info{
        "jk-klopny-obvod",
        QT_TRANSLATE_NOOP("startup", "Výuková pomůcka: klopný obvod J-K typu master-slave z devíti hradel NAND.")};
    std::optional<QApplication> application;
    if (const std::optional<int> done = startApplication(info, argc, argv, application))
        return *done;
    // Ties the window to its menu entry and icon once installed.
    QGuiApplication::setDesktopFileName(QStringLiteral("cz.logickeobvody.jk_klopny_obvod"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("cz.logickeobvody.jk_klopny_obvod")));
    TForm1 Form1;
    new ClassroomMenu(Form1); // the form owns its menu
    Form1.show();
    return QApplication::exec();
}
