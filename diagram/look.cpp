#include "look.h"

#include "colours.h"

#include <QFont>
#include <QGuiApplication>
#include <QPalette>
#include <QWidget>

QFont labelFont(int pixelSize)
{
    QFont font;
    // The layout was made for MS Sans Serif; Liberation Sans is metric-close.
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")});
    font.setPixelSize(pixelSize);
    font.setBold(true);
    return font;
}

void useWholeScaleFactors()
{
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
}

namespace {

void useClassicGrey(QWidget& window)
{
    QPalette classic = window.palette();
    classic.setColor(QPalette::Window, QColor(kBackground));
    classic.setColor(QPalette::Button, QColor(kBackground));
    window.setPalette(classic);
}

} // namespace

void applyClassicLook(QWidget& window)
{
    QFont font = labelFont(11);
    font.setBold(false);
    window.setFont(font);
    useClassicGrey(window);
}

void applyCompanionLook(QWidget& window)
{
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans")});
    font.setPixelSize(12);
    window.setFont(font);
    useClassicGrey(window);
}
