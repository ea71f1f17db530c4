// How both programs start: scale settings that would make an unusable window
// are dropped, --help and --version answer without a display, a missing
// display ends the program with one line instead of a crash.
#pragma once

#include <options.h>

#include <QApplication>
#include <QString>
#include <QStringList>

#include <optional>

struct ProgramInfo {
    const char* name;        // as on the command line, "nand"
    const char* description; // one sentence for --help, translated in context "startup"
    bool startOptions = false; // takes the options of a link: --presses, --zoom and the rest
};

// The scale a setting may ask for; outside it a window is a dot or a
// memory hog.
inline constexpr double kMinScale = 0.5;
inline constexpr double kMaxScale = 8.0;

// Why `variable` set to `value` is refused, or empty when it is sane:
// QT_SCALE_FACTOR and each factor of QT_SCREEN_SCALE_FACTORS must be finite
// numbers from kMinScale to kMaxScale, QT_FONT_DPI a whole number of dots
// per inch in the same range times 96. Other variables are never refused.
QString refusedScale(const char* variable, const QByteArray& value);

// Makes the application object both programs run in. Before it exists,
// refused scale settings are dropped with a line each on stderr and --help
// or --version are answered; while it is being made, a window system that
// cannot be reached ends the program with one line and exit code 1; once it
// exists, an option Qt did not take prints a line and the usage. The exit
// code when the program is done, else nothing, with `application` made,
// the window font set (its faces are registered on the window font's first
// use, or by loadWindowFonts()) and a chosen item's highlight that reads.
// With info.startOptions, the link's options are read into `options` by
// readCommandLine: a bad value is answered as an unknown option is, what is
// left out has a line on stderr, and --lang chooses the language.
std::optional<int> startApplication(const ProgramInfo& info, int& argc, char* argv[],
                                    std::optional<QApplication>& application, StartOptions* options = nullptr);

// The options of a link on the command line `arguments` (the program's name
// first), in the order given, read by the core's rule (readOptions); or the
// line that refuses them, when Qt's parser does (an unknown option, a
// missing value, an argument) or a value is refused. What the user typed is
// printed as printable() shows it.
struct CommandLine {
    ReadOptions read;
    QString error;
};
CommandLine readCommandLine(const ProgramInfo& info, const QStringList& arguments);

// The line printed when there is no display; tests compare it.
QString noDisplayLine(const char* program);
