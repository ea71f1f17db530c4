#include "nandwindow.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    NandWindow window;
    window.show();
    return application.exec();
}
