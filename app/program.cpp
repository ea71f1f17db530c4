#include "program.h"

#include "classroommenu.h"
#include "rs.h"

#include <demos.h>
#include <firstpaint.h>
#include <look.h>
#include <options.h>
#include <startup.h>

#include <QIcon>
#include <QImageReader>
#include <QPixmap>

int runProgram(int argc, char* argv[], const StartObserver& observe)
{
    static constexpr ProgramInfo info{
        "jk-klopny-obvod",
        QT_TRANSLATE_NOOP("startup", "Výuková pomůcka: klopný obvod J-K typu master-slave z devíti hradel NAND."),
        true};
    std::optional<QApplication> application;
    StartOptions options;
    if (const std::optional<int> done = startApplication(info, argc, argv, application, &options))
        return *done;
    if (observe)
        observe("application", nullptr);
    // Ties the window to its menu entry and icon once installed.
    QGuiApplication::setDesktopFileName(QStringLiteral("cz.logickeobvody.jk_klopny_obvod"));
    TForm1 Form1;
    auto* menu = new ClassroomMenu(Form1); // the form owns its menu
    applyOptions(Form1, options);
    menu->setLanguageOption(options.language);
    // The menus' and tooltips' fonts and the icon cost as much as the
    // window itself, and its first frame needs neither.
    afterFirstFrame(*Form1.canvas(), [] {
        loadWindowFonts();
        // Read as PNG by the built-in reader alone: a reader that may detect
        // the format loads every image format plugin to ask it, 0.6 MiB.
        QIcon icon;
        for (const char* size : {"32", "64"}) {
            QImageReader reader(QStringLiteral(":/icon/%1.png").arg(QLatin1String(size)), "png");
            reader.setAutoDetectImageFormat(false);
            icon.addPixmap(QPixmap::fromImage(reader.read()));
        }
        QApplication::setWindowIcon(icon);
    });
    // The windows an option opens go beside the main one, once it is placed.
    if (options.demo > 0 || options.exercise || options.worksheet)
        afterFirstFrame(*Form1.canvas(), [menu, &options] { menu->openFromOptions(options); });
    if (observe)
        observe("window", &Form1);
    Form1.show();
    return QApplication::exec();
}
