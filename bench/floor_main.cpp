// The floors the start-up is measured against: a bare window of the same
// size with four push buttons and nothing drawn; with "text", the same
// window painting one line in a TrueType font besides, as the program's
// first frame draws its labels.
//   startup-floor [text]
#include "firstframe.h"

#include <QApplication>
#include <QFont>
#include <QPainter>
#include <QPushButton>
#include <QWidget>

#include <cstring>
#include <memory>

namespace {

class TextWindow : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPixelSize(16);
        font.setBold(true);
        painter.setFont(font);
        painter.drawText(20, 40, QStringLiteral("J=K T Q nulování nastavení"));
    }
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    reportTime("application");
    const bool text = argc > 1 && std::strcmp(argv[1], "text") == 0;
    const std::unique_ptr<QWidget> shown = text ? std::make_unique<TextWindow>() : std::make_unique<QWidget>();
    QWidget& window = *shown;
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
