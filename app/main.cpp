#include "rs.h"

#include <look.h>

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    useWholeScaleFactors();
    QApplication application(argc, argv);
    // Ties the window to its menu entry and icon once installed.
    QGuiApplication::setDesktopFileName(QStringLiteral("cz.logickeobvody.jk_klopny_obvod"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("cz.logickeobvody.jk_klopny_obvod")));
    TForm1 Form1;
    Form1.show();
    return application.exec();
}
