// The floor the start-up is measured against: a bare window of the same
// size with four push buttons and nothing drawn.
#include "firstframe.h"

#include <QApplication>
#include <QPushButton>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    reportTime("application");
    QWidget window;
    window.setWindowTitle(QStringLiteral("floor"));
    window.move(170, 111);
    window.resize(683, 479);
    for (QPoint at : {QPoint(24, 122), QPoint(104, 192), QPoint(376, 56), QPoint(376, 400)})
        (new QPushButton(&window))->setGeometry(QRect(at, QSize(17, 17)));
    reportTime("window");
    reportFirstFrame(window);
    window.show();
    return application.exec();
}
