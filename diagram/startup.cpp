#include "startup.h"

#include "language.h"
#include "look.h"

#include <colours.h>
#include <options.h>
#include <printable.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QFont>
#include <QHash>
#include <QPalette>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

constexpr int kBaseDpi = 96;

// A value as it may be shown on a terminal: short, with no control codes,
// by the rule that prints a link's values.
QString printable(const QByteArray& value)
{
    return QString::fromStdString(::printable(value.toStdString()));
}

bool isSaneFactor(const QByteArray& text)
{
    bool ok = false;
    const double factor = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(factor) && factor >= kMinScale && factor <= kMaxScale;
}

void printLine(const char* program, const QString& text)
{
    std::fprintf(stderr, "%s: %s\n", program, text.toLocal8Bit().constData());
}

void describe(QCommandLineParser& parser, const ProgramInfo& info)
{
    QCoreApplication::setApplicationName(QString::fromLatin1(info.name));
    QCoreApplication::setApplicationVersion(QStringLiteral(JK_VERSION));
    parser.setApplicationDescription(QCoreApplication::translate("startup", info.description));
    // "-platform", "-style" and the like are Qt's, one dash and a word.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addHelpOption();
    parser.addVersionOption();
    if (!info.startOptions)
        return;
    for (const OptionKey& option : kOptionKeys) {
        const QString description = QCoreApplication::translate("options", option.description);
        parser.addOption(option.valueName ? QCommandLineOption(QLatin1String(option.key), description,
                                                               QLatin1String(option.valueName))
                                          : QCommandLineOption(QLatin1String(option.key), description));
    }
}

void print(FILE* stream, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

// While the application object is being made, Qt's messages are held back:
// when it cannot reach a window system it explains in several lines and
// aborts, where one line and a plain exit say it better.
const char* g_starting = nullptr;
QtMessageHandler g_previousHandler = nullptr;
QList<QByteArray> g_heldMessages;

// Qt's words as it has them, but what they quote of the user's input (a
// -style value) without a terminal's codes; its line breaks and tabs kept.
QString printableMessage(const QString& message)
{
    QStringList lines = message.split(QLatin1Char('\n'));
    for (QString& line : lines) {
        QStringList parts = line.split(QLatin1Char('\t'));
        for (QString& part : parts)
            part = QString::fromStdString(::printable(part.toStdString(), std::string_view::npos));
        line = parts.join(QLatin1Char('\t'));
    }
    return lines.join(QLatin1Char('\n'));
}

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtFatalMsg) {
        print(stderr, noDisplayLine(g_starting) + QLatin1Char('\n'));
        std::_Exit(1);
    }
    g_heldMessages.append(qFormatLogMessage(type, context, printableMessage(message)).toLocal8Bit());
}

void forwardPrintable(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    g_previousHandler(type, context, printableMessage(message));
}

// Qt's handler back, made printable, and what it said meanwhile on stderr.
void releaseMessages()
{
    if (!std::exchange(g_starting, nullptr))
        return;
    qInstallMessageHandler(g_previousHandler ? forwardPrintable : nullptr);
    for (const QByteArray& message : std::exchange(g_heldMessages, {}))
        std::fprintf(stderr, "%s\n", message.constData());
}

} // namespace

QString refusedScale(const char* variable, const QByteArray& value)
{
    const QByteArray name(variable);
    if (value.trimmed().isEmpty())
        return {};
    QString why;
    if (name == "QT_SCALE_FACTOR") {
        if (!isSaneFactor(value))
            why = translatedEarly("startup", "měřítko musí být číslo od 0,5 do 8");
    } else if (name == "QT_SCREEN_SCALE_FACTORS") {
        // "2;1" or "HDMI-1=2;DP-1=1", as Qt reads it.
        for (const QByteArray& entry : value.split(';')) {
            const QByteArray factor = entry.mid(entry.lastIndexOf('=') + 1);
            if (!entry.trimmed().isEmpty() && !isSaneFactor(factor))
                why = translatedEarly("startup", "každé měřítko musí být číslo od 0,5 do 8");
        }
    } else if (name == "QT_FONT_DPI") {
        bool ok = false;
        const int dpi = value.trimmed().toInt(&ok);
        if (!ok || dpi < kMinScale * kBaseDpi || dpi > kMaxScale * kBaseDpi)
            why = translatedEarly("startup", "musí to být celé číslo od 48 do 768");
    }
    if (why.isEmpty())
        return {};
    return translatedEarly("startup", "%1=„%2“ se nepoužije: %3.").arg(QLatin1String(variable), printable(value), why);
}

QString noDisplayLine(const char* program)
{
    return translatedEarly("startup", "%1: není k dispozici displej, na kterém by se otevřelo okno; spusťte program "
                                      "v grafickém sezení, nebo mu displej určete proměnnou DISPLAY (například "
                                      "DISPLAY=:0).")
        .arg(QLatin1String(program));
}

namespace {

std::optional<int> beforeApplication(const ProgramInfo& info, int argc, char* argv[])
{
    for (const char* variable : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI"}) {
        const QString why = refusedScale(variable, qgetenv(variable));
        if (!why.isEmpty()) {
            printLine(info.name, why);
            qunsetenv(variable);
        }
    }

    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const QStringList answered{QStringLiteral("-h"),         QStringLiteral("--help"), QStringLiteral("-?"),
                               QStringLiteral("--help-all"), QStringLiteral("-v"),     QStringLiteral("--version")};
    const QStringList options = arguments.mid(1);
    if (std::none_of(options.begin(), options.end(),
                     [&](const QString& option) { return answered.contains(option); }))
        return std::nullopt;

    // Help and version need no display: a core application is enough.
    int justTheName = 1;
    QCoreApplication core(justTheName, argv);
    installLanguage(userLanguage()); // Qt's own words too
    QCommandLineParser parser;
    describe(parser, info);
    parser.parse(arguments); // other options are checked once Qt has taken its own
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all")))
        print(stdout, parser.helpText());
    else
        print(stdout, QStringLiteral("%1 %2\n").arg(QLatin1String(info.name), QStringLiteral(JK_VERSION)));
    return 0;
}

std::optional<int> afterApplication(const ProgramInfo& info, StartOptions* options)
{
    const CommandLine line = readCommandLine(info, QCoreApplication::arguments());
    if (!line.error.isEmpty()) {
        QCommandLineParser parser;
        describe(parser, info);
        printLine(info.name, line.error);
        print(stderr, parser.helpText());
        return 2;
    }
    for (const OptionNote& note : line.read.notes)
        printLine(info.name, QString::fromStdString(note.text));
    if (options)
        *options = line.read.options;
    return std::nullopt;
}

} // namespace

CommandLine readCommandLine(const ProgramInfo& info, const QStringList& arguments)
{
    QCommandLineParser parser;
    describe(parser, info);
    CommandLine line;
    if (!parser.parse(arguments)) {
        // Qt's words from Qt's catalogue, but what the user typed printed as
        // a value is.
        static constexpr char kParser[] = "QCommandLineParser";
        const QStringList unknown = parser.unknownOptionNames();
        line.error = unknown.isEmpty() ? parser.errorText()
                                       : QCoreApplication::translate(kParser, "Unknown option '%1'.")
                                             .arg(printable(unknown.constFirst().toUtf8()));
        return line;
    }
    if (!parser.positionalArguments().isEmpty()) {
        line.error = QCoreApplication::translate("startup", "nečekaný argument „%1“.")
                         .arg(printable(parser.positionalArguments().constFirst().toUtf8()));
        return line;
    }
    if (!info.startOptions)
        return line;
    // In the order given, each value where it stands, for the core's rule.
    std::vector<OptionPart> parts;
    QHash<QString, int> used;
    for (const QString& name : parser.optionNames()) {
        const auto option = std::find_if(kOptionKeys.begin(), kOptionKeys.end(),
                                         [&](const OptionKey& o) { return name == QLatin1String(o.key); });
        if (option == kOptionKeys.end())
            continue; // --help and the like, answered before
        const QStringList values = parser.values(name);
        const int at = used[name]++;
        const QString value = !option->valueName ? QStringLiteral("1") : at < values.size() ? values[at] : QString();
        parts.push_back({option->key, value.toStdString()});
    }
    line.read = readOptions(parts, OptionForm::CommandLine);
    for (const OptionNote& note : line.read.notes)
        if (note.refused) {
            line.error = QString::fromStdString(note.text);
            break;
        }
    return line;
}

std::optional<int> startApplication(const ProgramInfo& info, int& argc, char* argv[],
                                    std::optional<QApplication>& application, StartOptions* options)
{
    if (const std::optional<int> done = beforeApplication(info, argc, argv))
        return done;
    useWholeScaleFactors();
    g_starting = info.name;
    g_previousHandler = qInstallMessageHandler(holdMessage);
    application.emplace(argc, argv);
    releaseMessages();
    installLanguage(userLanguage());
    if (const std::optional<int> done = afterApplication(info, options))
        return done;
    if (options && !options->language.empty())
        installLanguage(QString::fromStdString(options->language));
    QApplication::setFont(windowFontUnloaded());
    // A chosen item, in the menus and tables of every window, reads at 4.5:1.
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Highlight, QColor(kHighlight));
    palette.setColor(QPalette::HighlightedText, QColor(kWhite));
    QApplication::setPalette(palette);
    return std::nullopt;
}
