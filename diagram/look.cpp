#include "look.h"

#include "colours.h"
#include "firstpaint.h"
#include "screenlimit.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QKeySequence>
#include <QPalette>
#include <QResource>
#include <QShortcut>
#include <QWidget>

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

namespace {

// The fonts are built into the program, so that every machine draws the
// same text whatever it has installed. Each family is registered on its
// first use, as registering one costs about as much as the rest of the
// window's start.
// The files are named, not listed: a listing's wildcard would bring in the
// regular expression library at start. They are stored uncompressed and
// handed over in place, so that no copy of them is made.
void loadEmbeddedFonts(std::initializer_list<const char*> files)
{
    for (const char* file : files)
        QFontDatabase::addApplicationFontFromData(
            QResource(QStringLiteral(":/fonts/") + QLatin1String(file)).uncompressedData());
}

void loadLabelFonts()
{
    static const bool loaded = (loadEmbeddedFonts({"JKSans-Bold.ttf"}), true);
    (void)loaded;
}

// The same family's regular face, of the windows' classic font.
void loadClassicFont()
{
    static const bool loaded = (loadEmbeddedFonts({"JKSans-Regular.ttf"}), true);
    (void)loaded;
}

// Light hinting, as Debian configures it, whatever the machine's font
// configuration says, so the text is drawn alike everywhere.
void useOwnHinting(QFont& font) { font.setHintingPreference(QFont::PreferVerticalHinting); }

} // namespace

QFont labelFont(int pixelSize)
{
    loadLabelFonts();
    QFont font;
    // The layout was made for MS Sans Serif; JK Sans, built in, is Liberation
    // Sans, which is metric-close. Named alone, it is found at once, without
    // asking fontconfig for a family no machine here has.
    font.setFamilies({QStringLiteral("JK Sans")});
    font.setPixelSize(pixelSize);
    font.setBold(true);
    useOwnHinting(font);
    return font;
}

void loadWindowFonts()
{
    static const bool loaded = (loadEmbeddedFonts({"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"}), true);
    (void)loaded;
}

QFont windowFont()
{
    loadWindowFonts();
    return windowFontUnloaded();
}

QFont windowFontUnloaded()
{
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

void applyClassicLook(QWidget& window, QWidget* firstFrame)
{
    if (firstFrame)
        afterFirstFrame(*firstFrame, loadClassicFont);
    else
        loadClassicFont();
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

void zoomWindow(QWidget& window, int from, int to)
{
    if (from == to || from < 1 || to < 1)
        return;
    auto scaled = [&](QFont font) {
        if (font.pixelSize() > 0)
            font.setPixelSize(std::max(1, font.pixelSize() * to / from));
        else
            font.setPointSizeF(font.pointSizeF() * to / from);
        return font;
    };
    // Children that inherit follow the window; those with a font of their
    // own are scaled from what they had, before the window's change reaches
    // them.
    std::vector<std::pair<QWidget*, QFont>> own;
    for (QWidget* child : window.findChildren<QWidget*>())
        if (child->testAttribute(Qt::WA_SetFont) && !child->isWindow())
            own.emplace_back(child, scaled(child->font()));
    window.setFont(scaled(window.font()));
    for (auto& [child, font] : own)
        child->setFont(font);
    window.resize((window.size() * to / from).boundedTo(window.maximumSize()));
}

void setUpClassroomWindow(QWidget& window, const char* objectName, const QString& title)
{
    window.setObjectName(QLatin1String(objectName));
    window.setWindowTitle(title);
    applyCompanionLook(window);
    limitToScreen(window);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), &window);
    QObject::connect(escape, &QShortcut::activated, &window, &QWidget::close);
}
