#include "look.h"

#include "colours.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPalette>
#include <QWidget>

namespace {

// The fonts are built into the program, so that every machine draws the
// same text whatever it has installed. Registered on first use.
void loadEmbeddedFonts()
{
    static const bool loaded = [] {
        const QDir fonts(QStringLiteral(":/fonts"));
        for (const QString& file : fonts.entryList({QStringLiteral("*.ttf")}))
            QFontDatabase::addApplicationFont(fonts.filePath(file));
        return true;
    }();
    (void)loaded;
}

// Light hinting, as Debian configures it, whatever the machine's font
// configuration says, so the text is drawn alike everywhere.
void useOwnHinting(QFont& font) { font.setHintingPreference(QFont::PreferVerticalHinting); }

} // namespace

QFont labelFont(int pixelSize)
{
    loadEmbeddedFonts();
    QFont font;
    // The layout was made for MS Sans Serif; JK Sans, built in, is Liberation
    // Sans, which is metric-close.
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("JK Sans")});
    font.setPixelSize(pixelSize);
    font.setBold(true);
    useOwnHinting(font);
    return font;
}

QFont windowFont()
{
    loadEmbeddedFonts();
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans")});
    font.setPixelSize(12);
    useOwnHinting(font);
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
    window.setFont(windowFont());
    useClassicGrey(window);
}
