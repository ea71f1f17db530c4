/*
 * Picks a catalogue for the user's language and puts it behind Qt's translations.
 * installLanguage() keeps its translators in function statics, so a later call can take the
 * earlier ones out, and it hands throughQt() to the core for languages other than Czech.
 * translatedEarly() loads a catalogue of its own without installing it, so it does not depend on
 * installLanguage() having run.
 */
#include "language.h"

#include <translate.h>

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

QString chooseLanguage(const QStringList& uiLanguages)
{
    std::vector<std::string> languages;
    languages.reserve(std::size_t(uiLanguages.size()));
    for (const QString& language : uiLanguages)
        languages.push_back(language.toStdString());
    return QString::fromStdString(::chooseLanguage(languages));
}

QString userLanguage() { return chooseLanguage(QLocale::system().uiLanguages()); }

namespace {

// The core's sentences through the same catalogues as the windows' texts;
// Qt picks a counting text's form by the catalogue's own rule.
std::string throughQt(const char* context, const char* source, int n)
{
    return QCoreApplication::translate(context, source, nullptr, n).toStdString();
}

} // namespace

bool installLanguage(const QString& language)
{
    static std::unique_ptr<QTranslator> programs;
    static std::unique_ptr<QTranslator> qt;
    for (auto* installed : {&programs, &qt})
        if (*installed) {
            // The application lets go of a translator before it is destroyed.
            QCoreApplication::removeTranslator(installed->get());
            installed->reset();
        }
    setTranslator(language == QLatin1String("cs") ? nullptr : throughQt);
    bool complete = true;
    // Czech is the source: it needs only Qt's own catalogue.
    if (language != QLatin1String("cs")) {
        programs = std::make_unique<QTranslator>();
        complete = programs->load(QStringLiteral(":/i18n/jk_%1.qm").arg(language)) &&
                   QCoreApplication::installTranslator(programs.get());
    }
    qt = std::make_unique<QTranslator>();
    // A failure here changes only the result; the programs' catalogue installed above stays in
    // use.
    if (qt->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt.get());
    else
        complete = false;
    return complete;
}

QString translatedEarly(const char* context, const char* source)
{
    // Loaded on the first call and kept; null for Czech or after a failed load.
    static const std::unique_ptr<QTranslator> catalogue = [] {
        const QString language = userLanguage();
        auto loaded = std::make_unique<QTranslator>();
        if (language == QLatin1String("cs") || !loaded->load(QStringLiteral(":/i18n/jk_%1.qm").arg(language)))
            loaded.reset();
        return loaded;
    }();
    const QString text = catalogue ? catalogue->translate(context, source) : QString();
    // A text missing from the catalogue comes back empty, and its source is used.
    return text.isEmpty() ? QString::fromUtf8(source) : text;
}
