// Both real programs started as a broken desktop or a curious user would:
// bad scale settings, no display, --help, --version, unknown options; with
// the exit code, what they print and, where a window opens, its size on a
// private X server. Then the main window against a script that asks the X
// server for an enormous size, and a companion that must end with the main
// window, however that ends.
#include <startup.h>

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

namespace {

// Must match the size given to the private X server, since the window is later expected to stop at
// exactly this.
constexpr QSize kScreen{1600, 1200};
// Sizes in X pixels at scale 1; the row with a factor of 2 expects double.
constexpr QSize kMainWindow{683, 479};
constexpr QSize kNandWindow{312, 304};
// Stands in the exitCode column for a program that should open its window and stay. No process can
// exit with -1, so it cannot be mistaken for a real code.
constexpr int kKeepsRunning = -1;

QString binDir() { return QStringLiteral(JK_BIN_DIR); }

// Runs `command` to its end and returns its standard output.
QString output(const QString& command, const QStringList& arguments, const QProcessEnvironment& environment)
{
    // A command that cannot start or takes over 15 seconds gives an empty string, and the QProcess
    // kills it on leaving scope. The exit code is not looked at, so callers judge by the text
    // alone.
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(command, arguments);
    if (!process.waitForFinished(15000))
        return {};
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

} // namespace

class StartupTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void refusedScale_data();
    void refusedScale();
    void programs_data();
    void programs();
    void windowNeverOutgrowsTheScreen();
    void nandEndsWithItsStarter_data();
    void nandEndsWithItsStarter();

private:
    QProcessEnvironment environment(const QStringList& changes) const;
    // The first window `pid` shows, once it shows one; empty if none comes.
    QString windowOf(qint64 pid) const;
    QSize sizeOf(const QString& window) const;

    // Serves as XDG_RUNTIME_DIR for the started programs and is removed with the test object.
    QTemporaryDir m_runtime;
    QString m_display;
};

void StartupTest::initTestCase()
{
    QVERIFY(m_runtime.isValid());
    // Qt warns on stderr about a runtime directory that others may enter, and that line would
    // spoil each row that expects an empty output.
    QFile::setPermissions(m_runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The X server is the test's own, with a screen of kScreen.
    m_display = qEnvironmentVariable("DISPLAY");
    // Without a display nearly every row would fail for the same reason, so the whole test stops
    // here with a hint on how to run it.
    QVERIFY2(!m_display.isEmpty(), "run under tests/private-x.sh 1600x1200x24");
}

QProcessEnvironment StartupTest::environment(const QStringList& changes) const
{
    // Starts from the test's own environment, so that PATH and the like survive, then removes
    // whatever on the developer's desktop could change the platform, the scale or the language.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI"})
        environment.remove(QLatin1String(name));
    environment.insert(QStringLiteral("DISPLAY"), m_display);
    // The C locale, so Czech, unless a row asks for a language.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        environment.remove(QLatin1String(name));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    // Else Qt says on stderr that it made one.
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
    // Applied last, so a row can override the defaults set above, LANG and DISPLAY included.
    for (const QString& change : changes) {
        // "-DISPLAY" unsets DISPLAY. Otherwise the text is split at the first "=" only, so a value
        // may hold more of them, as in a list of screens by name.
        if (change.startsWith(QLatin1Char('-')))
            environment.remove(change.mid(1));
        else
            environment.insert(change.section(QLatin1Char('='), 0, 0), change.section(QLatin1Char('='), 1));
    }
    return environment;
}

// `timeout` gives up after 10 seconds, before the 15 that output() allows, so a window that never
// comes ends in an empty string. If several windows match, the first line is taken.
QString StartupTest::windowOf(qint64 pid) const
{
    // Waiting on the server's events rather than asking again and again:
    // a stream of short-lived clients can make the program's own connection
    // fail.
    return output(QStringLiteral("timeout"),
                  {QStringLiteral("10"), QStringLiteral("xdotool"), QStringLiteral("search"), QStringLiteral("--sync"),
                   QStringLiteral("--onlyvisible"), QStringLiteral("--pid"), QString::number(pid)},
                  environment({}))
        .section(QLatin1Char('\n'), 0, 0);
}

QSize StartupTest::sizeOf(const QString& window) const
{
    // No window, no size: the invalid QSize returned equals none of the expected sizes, so the
    // caller's comparison fails.
    if (window.isEmpty())
        return {};
    // With --shell the answer comes as lines such as WIDTH=683 and HEIGHT=479, which the two
    // patterns pick out.
    const QString geometry = output(QStringLiteral("xdotool"),
                                    {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), window},
                                    environment({}));
    const QRegularExpressionMatch width = QRegularExpression(QStringLiteral("WIDTH=(\\d+)")).match(geometry);
    const QRegularExpressionMatch height = QRegularExpression(QStringLiteral("HEIGHT=(\\d+)")).match(geometry);
    if (!width.hasMatch() || !height.hasMatch())
        return {};
    return {width.captured(1).toInt(), height.captured(1).toInt()};
}

// These rows call the checking function directly, without starting a program. Both ends of each
// range are accepted and values just outside are refused: 0.5 to 8 for a factor, and 48 to 768 for
// the dpi, which is 96 times the same limits.
void StartupTest::refusedScale_data()
{
    QTest::addColumn<QByteArray>("variable");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("refused");
    const QByteArray factor = "QT_SCALE_FACTOR";
    const QByteArray screens = "QT_SCREEN_SCALE_FACTORS";
    const QByteArray dpi = "QT_FONT_DPI";
    QTest::newRow("factor 1") << factor << QByteArray("1") << false;
    QTest::newRow("factor 0.5, the least") << factor << QByteArray("0.5") << false;
    QTest::newRow("factor 8, the most") << factor << QByteArray("8") << false;
    QTest::newRow("factor 1.25 with spaces") << factor << QByteArray(" 1.25 ") << false;
    QTest::newRow("factor empty, as if unset") << factor << QByteArray("") << false;
    QTest::newRow("factor 0.49") << factor << QByteArray("0.49") << true;
    QTest::newRow("factor 8.01") << factor << QByteArray("8.01") << true;
    QTest::newRow("factor 0") << factor << QByteArray("0") << true;
    QTest::newRow("factor -2") << factor << QByteArray("-2") << true;
    QTest::newRow("factor nan") << factor << QByteArray("nan") << true;
    // Like "nan" and "1e308", this is text that a number parser may well accept, so the range has
    // to be what refuses it.
    QTest::newRow("factor inf") << factor << QByteArray("inf") << true;
    QTest::newRow("factor 1e308") << factor << QByteArray("1e308") << true;
    QTest::newRow("factor with a comma") << factor << QByteArray("1,5") << true;
    QTest::newRow("factor a word") << factor << QByteArray("big") << true;
    QTest::newRow("screens, plain list") << screens << QByteArray("2;1") << false;
    QTest::newRow("screens, by name") << screens << QByteArray("HDMI-1=2;DP-1=1.5") << false;
    // One bad entry refuses the whole list, though the 2 before it would do by itself.
    QTest::newRow("screens, one too large") << screens << QByteArray("HDMI-1=2;DP-1=9") << true;
    QTest::newRow("screens, zero") << screens << QByteArray("0") << true;
    QTest::newRow("dpi 96") << dpi << QByteArray("96") << false;
    QTest::newRow("dpi 48, the least") << dpi << QByteArray("48") << false;
    QTest::newRow("dpi 768, the most") << dpi << QByteArray("768") << false;
    QTest::newRow("dpi 10000") << dpi << QByteArray("10000") << true;
    QTest::newRow("dpi 47") << dpi << QByteArray("47") << true;
    QTest::newRow("dpi not whole") << dpi << QByteArray("96.5") << true;
    // The name only begins like a checked one. "0" is refused for QT_SCALE_FACTOR but must pass
    // here, so names have to be compared whole.
    QTest::newRow("another variable") << QByteArray("QT_SCALE_FACTOR_ROUNDING_POLICY") << QByteArray("0") << false;
}

void StartupTest::refusedScale()
{
    QFETCH(QByteArray, variable);
    QFETCH(QByteArray, value);
    QFETCH(bool, refused);
    // The leading :: is needed: inside the class, the plain name means this test method.
    const QString why = ::refusedScale(variable.constData(), value);
    // An empty answer means the value is accepted. A refusal has to open with the variable's name
    // and "=", so that the user can see which setting is meant.
    QCOMPARE(!why.isEmpty(), refused);
    if (refused)
        QVERIFY2(why.startsWith(QString::fromLatin1(variable + "=")), qPrintable(why));
}

// Each row is one start of a program: its arguments, the changes to its environment, how it should
// end, what it should print and the window it should show. Rows without a window leave the size
// invalid, and it is not compared.
void StartupTest::programs_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("changes"); // VAR=value, or -VAR to unset
    QTest::addColumn<int>("exitCode");        // or kKeepsRunning with a window
    QTest::addColumn<QString>("printed");     // a pattern for what it prints, stdout then stderr
    QTest::addColumn<QSize>("window");

    const QString main = QStringLiteral("jk-klopny-obvod");
    const QString nand = QStringLiteral("nand");
    const QStringList none;
    const QStringList noDisplay{QStringLiteral("-DISPLAY")};
    // Qt's own words in Czech, from its catalogue.
    const QString usage = QStringLiteral("Použití: \\S*%1 \\[volby\\]\n");
    // Anchored at both ends, so this one line must be all that is printed. The setting is escaped
    // because it may hold characters special to a pattern; the reason after the colon is left
    // open.
    const auto refused = [](const QString& program, const QString& setting) {
        return QStringLiteral("^%1: %2 se nepoužije: [^\n]*\\.\n$")
            .arg(program, QRegularExpression::escape(setting));
    };
    const auto noDisplayLine = [](const QString& program) {
        return QStringLiteral("^%1: není k dispozici displej, [^\n]*\\(například DISPLAY=:0\\)\\.\n$").arg(program);
    };

    // Both programs must answer the same situations the same way, so these rows are made once for
    // each; the program's name in front keeps the row names distinct.
    for (const QString& program : {main, nand}) {
        const QByteArray name = program.toLatin1();
        const QSize window = program == main ? kMainWindow : kNandWindow;
        // "^$" is the pattern for an empty output: a normal start has nothing to say on either
        // stream.
        QTest::newRow(name + " opens its window")
            << program << none << none << kKeepsRunning << QStringLiteral("^$") << window;
        // With DISPLAY unset this can succeed only if the version is answered before a display is
        // needed. The same goes for --help below.
        QTest::newRow(name + " --version, with no display")
            << program << QStringList{QStringLiteral("--version")} << noDisplay << 0
            << QStringLiteral("^%1 %2\n$").arg(program, QRegularExpression::escape(QStringLiteral(JK_VERSION)))
            << QSize();
        QTest::newRow(name + " -v") << program << QStringList{QStringLiteral("-v")} << none << 0
                                    << QStringLiteral("^%1 \\d").arg(program) << QSize();
        QTest::newRow(name + " --help, with no display")
            << program << QStringList{QStringLiteral("--help")} << noDisplay << 0
            << QStringLiteral("^") + usage.arg(program) + QStringLiteral("[^\n]*NAND[^\n]*\n\nVolby:\n")
            << QSize();
        // Qt's own option and its value come first, and must not be taken for an unknown option or
        // a stray argument.
        QTest::newRow(name + " --help after a Qt option")
            << program << QStringList{QStringLiteral("-style"), QStringLiteral("fusion"), QStringLiteral("--help")}
            << none << 0 << QStringLiteral("^") + usage.arg(program) << QSize();
        // Exit code 2 marks a command line the program does not accept, 1 a missing display.
        // Scripts can tell the two apart, so the rows keep them distinct.
        QTest::newRow(name + " with an unknown option")
            << program << QStringList{QStringLiteral("--bogus")} << none << 2
            << QStringLiteral("^%1: Neznámá volba 'bogus'\\.\n").arg(program) + usage.arg(program) << QSize();
        QTest::newRow(name + " with an argument it does not take")
            << program << QStringList{QStringLiteral("extra")} << none << 2
            << QStringLiteral("^%1: [^\n]*„extra“\\.\n").arg(program) + usage.arg(program) << QSize();
        QTest::newRow(name + " with no DISPLAY") << program << none << noDisplay << 1 << noDisplayLine(program)
                                                 << QSize();
        // Here DISPLAY is set and good, but the option names another server. The failed connection
        // must end in the same line and code as no display at all, not in an abort.
        QTest::newRow(name + " on a display nobody serves")
            << program << QStringList{QStringLiteral("-display"), QStringLiteral(":999")} << none << 1
            << noDisplayLine(program) << QSize();
        QTest::newRow(name + " on a platform that does not exist")
            << program << QStringList{QStringLiteral("-platform"), QStringLiteral("bogus")} << none << 1
            << noDisplayLine(program) << QSize();
        // A refused scale does not stop the program: it says so in one line and opens at its
        // normal size.
        QTest::newRow(name + " with QT_SCALE_FACTOR=nan")
            << program << none << QStringList{QStringLiteral("QT_SCALE_FACTOR=nan")} << kKeepsRunning
            << refused(program, QStringLiteral("QT_SCALE_FACTOR=„nan“")) << window;
    }
    // Zero, infinity and two values far above the limit of 8; each must leave the window at 683 by
    // 479.
    for (const char* factor : {"0", "inf", "1e308", "1000"}) {
        const QString setting = QStringLiteral("QT_SCALE_FACTOR=%1").arg(QLatin1String(factor));
        QTest::newRow(qPrintable(QStringLiteral("jk-klopny-obvod with ") + setting))
            << main << none << QStringList{setting} << kKeepsRunning
            << refused(main, QStringLiteral("QT_SCALE_FACTOR=„%1“").arg(QLatin1String(factor))) << kMainWindow;
    }
    // The options of a link: a good one opens the window, a bad value is
    // answered as an unknown option is; nand takes none of them.
    const auto arguments = [](const char* line) { return QString::fromUtf8(line).split(QLatin1Char(' ')); };
    QTest::newRow("jk-klopny-obvod with every option of a link")
        << main << arguments("--presses JTTN --zoom 1 --palette contrast --digits --lang en") << none
        << kKeepsRunning << QStringLiteral("^$") << kMainWindow;
    // What is left out, a line each, and the program goes on.
    QTest::newRow("jk-klopny-obvod with presses and a lesson")
        << main << arguments("--presses JT --exercise 007 --zoom 2 --zoom 1") << none << kKeepsRunning
        << QStringLiteral("^jk-klopny-obvod: --zoom=„2“ se nepoužije: platí pozdější --zoom=„1“\\.\n"
                          "jk-klopny-obvod: --presses=„JT“ se nepoužije: --exercise=„007“ nastaví obvod po svém\\.\n$")
        << kMainWindow;
    // What the user typed is printed short and without a terminal's codes.
    QTest::newRow("jk-klopny-obvod with a terminal's escapes in a value")
        << main << QStringList{QStringLiteral("--lang"), QStringLiteral("\x1b]0;TITLE\a\x1b[2J")} << none << 2
        << QStringLiteral("^jk-klopny-obvod: --lang=„\\?\\]0;TITLE\\?\\?\\[2J“ se nepoužije: [^\n\x1b\a]*\\.\n") +
               usage.arg(main)
        << QSize();
    // The name is cut to its first 40 letters and an ellipsis, so a huge argument cannot flood the
    // terminal.
    QTest::newRow("jk-klopny-obvod with an unknown option of 100,000 letters")
        << main << QStringList{QStringLiteral("--") + QString(100000, QLatin1Char('x'))} << none << 2
        << QStringLiteral("^jk-klopny-obvod: Neznámá volba 'x{40}…'\\.\n") + usage.arg(main) << QSize();
    // The later good value does not excuse the earlier bad one. Compare the row above with --zoom
    // 2 and --zoom 1, where both are valid and the later simply wins.
    QTest::newRow("jk-klopny-obvod with a bad value before a good one")
        << main << arguments("--exercise JT --exercise 5") << none << 2
        << QStringLiteral("^jk-klopny-obvod: --exercise=„JT“ se nepoužije: [^\n]*\\.\n") + usage.arg(main) << QSize();
    // 4294967296 is 2 to the 32nd, one more than 32 unsigned bits hold; cut to that width it would
    // turn into 0, so it has to be refused by its full value.
    for (const auto& [line, shown] : {std::pair{"--presses JTX", "--presses=„JTX“"}, std::pair{"--zoom 5", "--zoom=„5“"},
                                      std::pair{"--zoom two", "--zoom=„two“"}, std::pair{"--palette red", "--palette=„red“"},
                                      std::pair{"--lang de", "--lang=„de“"}, std::pair{"--demo 0", "--demo=„0“"},
                                      std::pair{"--demo 99", "--demo=„99“"},
                                      std::pair{"--exercise 4294967296", "--exercise=„4294967296“"}})
        QTest::newRow(qPrintable(QStringLiteral("jk-klopny-obvod ") + QLatin1String(line)))
            << main << arguments(line) << none << 2
            << QStringLiteral("^jk-klopny-obvod: %1 se nepoužije: [^\n]*\.\n").arg(QRegularExpression::escape(QString::fromUtf8(shown))) +
                   usage.arg(main)
            << QSize();
    // Only the start of the message and the option's name are pinned down here, not the wording.
    QTest::newRow("jk-klopny-obvod --zoom with no value")
        << main << arguments("--zoom") << none << 2 << QStringLiteral("^jk-klopny-obvod: [^\n]*zoom") << QSize();
    QTest::newRow("nand takes no option of a link")
        << nand << arguments("--presses J") << none << 2
        << QStringLiteral("^nand: Neznámá volba 'presses'\.\n") + usage.arg(nand) << QSize();
    QTest::newRow("jk-klopny-obvod with QT_FONT_DPI=10000")
        << main << none << QStringList{QStringLiteral("QT_FONT_DPI=10000")} << kKeepsRunning
        << refused(main, QStringLiteral("QT_FONT_DPI=„10000“")) << kMainWindow;
    QTest::newRow("jk-klopny-obvod with QT_SCREEN_SCALE_FACTORS=0")
        << main << none << QStringList{QStringLiteral("QT_SCREEN_SCALE_FACTORS=0")} << kKeepsRunning
        << refused(main, QStringLiteral("QT_SCREEN_SCALE_FACTORS=„0“")) << kMainWindow;
    // In the user's language: the programs' texts, and Qt's where its
    // catalogue has them (its Slovak one lacks the command line's).
    const QStringList english{QStringLiteral("LANGUAGE=en"), QStringLiteral("-DISPLAY")};
    // Chooses the language through LANG, where the English rows use LANGUAGE, so both ways are
    // covered. Both lists also unset DISPLAY, so they suit only rows that open no window.
    const QStringList slovak{QStringLiteral("LANG=sk_SK.UTF-8"), QStringLiteral("-DISPLAY")};
    QTest::newRow("jk-klopny-obvod --help in English")
        << main << QStringList{QStringLiteral("--help")} << english << 0
        << QStringLiteral("^Usage: \\S*jk-klopny-obvod \\[options\\]\nA teaching aid: a master-slave J-K flip-flop "
                          "of nine NAND gates\\.\n\nOptions:\n")
        << QSize();
    QTest::newRow("nand --help in Slovak")
        << nand << QStringList{QStringLiteral("--help")} << slovak << 0
        << QStringLiteral("^Usage: \\S*nand \\[options\\]\nPrieskumník jedného hradla NAND: vstupy, výstup a "
                          "pravdivostná tabuľka\\.\n\nOptions:\n")
        << QSize();
    QTest::newRow("nand with no DISPLAY, in English")
        << nand << none << english << 1
        << QStringLiteral("^nand: there is no display to open a window on; [^\n]*\\(for example DISPLAY=:0\\)\\.\n$")
        << QSize();
    // Two troubles at once: the scale is reported first, then the display, and the missing display
    // decides the exit code.
    QTest::newRow("nand with QT_SCALE_FACTOR=0 and no display, in Slovak")
        << nand << none << (slovak + QStringList{QStringLiteral("QT_SCALE_FACTOR=0")}) << 1
        << QStringLiteral("^nand: QT_SCALE_FACTOR=„0“ sa nepoužije: mierka musí byť číslo od 0,5 do 8\\.\n"
                          "nand: nie je k dispozícii displej, ")
        << QSize();
    QTest::newRow("nand with an argument it does not take, in English")
        << nand << QStringList{QStringLiteral("extra")} << QStringList{QStringLiteral("LANGUAGE=en")} << 2
        << QStringLiteral("^nand: unexpected argument “extra”\\.\nUsage: ") << QSize();
    // An accepted factor takes effect without a word: 683 by 479 becomes 1366 by 958 X pixels,
    // which still fits the screen.
    QTest::newRow("jk-klopny-obvod with a sane QT_SCALE_FACTOR=2")
        << main << none << QStringList{QStringLiteral("QT_SCALE_FACTOR=2")} << kKeepsRunning << QStringLiteral("^$")
        << kMainWindow * 2;
    QTest::newRow("jk-klopny-obvod with Qt's -style option")
        << main << QStringList{QStringLiteral("-style"), QStringLiteral("fusion")} << none << kKeepsRunning
        << QStringLiteral("^$") << kMainWindow;
    // Qt's own message quotes what was typed: its words kept, the codes not.
    QTest::newRow("jk-klopny-obvod with a terminal's escapes in Qt's -style")
        << main << QStringList{QStringLiteral("-style"), QStringLiteral("x\x1b]0;TITLE\a\x1b[2J")} << none << kKeepsRunning
        << QStringLiteral("^[^\x1b\a]*'x\\?\\]0;TITLE\\?\\?\\[2J'[^\x1b\a]*\n\t[^\x1b\a]*$")
        << kMainWindow;
}

// Starts the program and, if it should stay, measures its window and ends it. Output is compared
// only after the end, so late messages count too.
void StartupTest::programs()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, changes);
    QFETCH(int, exitCode);
    QFETCH(QString, printed);
    QFETCH(QSize, window);

    QProcess process;
    process.setProcessEnvironment(environment(changes));
    process.start(QDir(binDir()).filePath(program), arguments);
    QVERIFY(process.waitForStarted());
    if (exitCode == kKeepsRunning) {
        const QSize shown = sizeOf(windowOf(process.processId()));
        QCOMPARE(shown, window);
        // A program that showed its window and then fell over would still have passed the size
        // check.
        QCOMPARE(process.state(), QProcess::Running);
        process.terminate();
    }
    // For rows with an exit code this is also the check that the program ends by itself, as
    // nothing here asks it to.
    QVERIFY(process.waitForFinished(15000));
    // Standard output comes first and stderr after it, whatever order they were written in; the
    // patterns are built on that.
    const QString said = QString::fromLocal8Bit(process.readAllStandardOutput() + process.readAllStandardError());
    QVERIFY2(QRegularExpression(printed).match(said).hasMatch(), qPrintable(said));
    // Programs that kept running were ended by this test, so their exit code says nothing about
    // the row.
    if (exitCode != kKeepsRunning) {
        // An exit, not a crash with a core dump.
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), exitCode);
    }
}

void StartupTest::windowNeverOutgrowsTheScreen()
{
    QProcess process;
    process.setProcessEnvironment(environment({}));
    process.start(QDir(binDir()).filePath(QStringLiteral("jk-klopny-obvod")), {});
    QVERIFY(process.waitForStarted());
    const QString window = windowOf(process.processId());
    // The normal size is checked first, so that the size found after the request is known to be a
    // change.
    QCOMPARE(sizeOf(window), kMainWindow);
    // No window manager stands between: the X server takes the size as asked.
    output(QStringLiteral("xdotool"), {QStringLiteral("windowsize"), window, QStringLiteral("32767"),
                                       QStringLiteral("32767")},
           environment({}));
    // The program answers the resize in its own time, so the size is asked for repeatedly until it
    // settles at 1600 by 1200 or the wait runs out.
    QTRY_COMPARE(sizeOf(window), kScreen);
    QCOMPARE(process.state(), QProcess::Running);
    process.terminate();
    QVERIFY(process.waitForFinished(15000));
}

void StartupTest::nandEndsWithItsStarter_data()
{
    // Four rows end a running starter, each by a different signal. SIGKILL cannot be caught, so
    // there the starter has no chance to tell its companion anything.
    QTest::addColumn<int>("signal"); // that ends the starter; 0: it has ended before
    QTest::newRow("closed by the desktop") << int(SIGTERM);
    QTest::newRow("its terminal closed") << int(SIGHUP);
    QTest::newRow("Ctrl+C in its terminal") << int(SIGINT);
    QTest::newRow("killed") << int(SIGKILL);
    QTest::newRow("gone before the companion starts") << 0;
}

// The test starts both programs itself and links them only through JK_STARTED_BY. The companion is
// thus no child of the starter and has to notice its end through that process id.
void StartupTest::nandEndsWithItsStarter()
{
    QFETCH(int, signal);
    QProcess starter;
    starter.setProcessEnvironment(environment({}));
    starter.start(QDir(binDir()).filePath(QStringLiteral("jk-klopny-obvod")), {});
    QVERIFY(starter.waitForStarted());
    const qint64 starterPid = starter.processId();
    if (signal == 0) {
        starter.kill();
        // Waiting also collects the ended process, so by the time the companion starts, the id no
        // longer stands for the starter.
        QVERIFY(starter.waitForFinished(15000));
    } else {
        // A window shows that the starter is up; a signal sent earlier could hit it halfway
        // through its start.
        QVERIFY(!windowOf(starterPid).isEmpty());
    }

    QProcess nand;
    nand.setProcessEnvironment(environment({QStringLiteral("JK_STARTED_BY=%1").arg(starterPid)}));
    nand.start(QDir(binDir()).filePath(QStringLiteral("nand")), {});
    QVERIFY(nand.waitForStarted());
    if (signal != 0) {
        // The companion must first be seen alive beside its starter, or one that quit at once for
        // another reason would pass.
        QVERIFY(!windowOf(nand.processId()).isEmpty());
        QCOMPARE(nand.state(), QProcess::Running);
        ::kill(pid_t(starterPid), signal);
        // Collects the starter as above: until then an ended child still holds its process id, and
        // the companion could take it for running.
        QVERIFY(starter.waitForFinished(15000));
    }
    QVERIFY2(nand.waitForFinished(15000), "the companion outlived its starter");
    // The companion has to close in the ordinary way with code 0, not crash or be killed along
    // with its starter.
    QCOMPARE(nand.exitStatus(), QProcess::NormalExit);
    QCOMPARE(nand.exitCode(), 0);
}

// The test opens no window of its own, so a core application is enough; the windows it measures
// belong to the programs it starts.
QTEST_GUILESS_MAIN(StartupTest)
#include "tst_startup.moc"
