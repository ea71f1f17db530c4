#include "nandwindow.h"

#include <look.h>

#include <QApplication>

int main(int argc, char* argv[])
{
    useWholeScaleFactors();
    QApplication application(argc, argv);
    NandWindow window;
    window.show();
    return application.exec();
}
