#include "nandwindow.h"

#include <processwatch.h>
#include <startup.h>

int main(int argc, char* argv[])
{
    static constexpr ProgramInfo info{
        "nand", QT_TRANSLATE_NOOP("startup", "Průzkumník jednoho hradla NAND: vstupy, výstup a pravdivostní tabulka.")};
    std::optional<QApplication> application;
    if (const std::optional<int> done = startApplication(info, argc, argv, application))
        return *done;
    // Started from a gate of the main window, it closes with it.
    quitWithStarter();
    NandWindow window;
    window.show();
    return QApplication::exec();
}
