// Finding and starting the companion program "nand".
#include <rs.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

#include <algorithm>
#include <csignal>

namespace {

// A stand-in for "nand" running the shell lines `script`.
QString writeNand(const QString& dir, const QByteArray& script, bool executable = true)
{
    // Returns the path of the script, or an empty string if it could not be written. The file is
    // always called "nand", so a folder holds one at most and a second call replaces the first.
    QString path = QDir(dir).filePath(QStringLiteral("nand"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    // The first line lets the system run the file as a program through the shell; without it a
    // direct start would fail.
    file.write("#!/bin/sh\n" + script + "\n");
    // Closed before it is made executable and started: Linux refuses to run a file that is still
    // open for writing.
    file.close();
    if (executable)
        file.setPermissions(file.permissions() | QFile::ExeOwner);
    return path;
}

// One that leaves one line in `marker` each time it runs.
QString writeFakeNand(const QString& dir, const QString& marker, bool executable = true)
{
    // Appending with >> makes the number of lines equal the number of runs. The quotes keep a
    // marker path with spaces in one piece.
    return writeNand(dir, "echo started >> '" + marker.toUtf8() + "'", executable);
}

// One that stays open, as a real one does until closed, and notes its
// process, its arguments, where its output goes and whom it is to end with.
void writeSleepingNand(const QString& dir, const QString& marker)
{
    // $$ stays the main shell's process number even inside $( ), where /proc/self would be another
    // process. exec then turns that same process into sleep, so the noted number is the one to
    // signal. QVERIFY returns from the function it stands in, so a failure here is recorded but
    // does not stop the calling test.
    QVERIFY(!writeNand(dir, "echo \"$$ $* out=$(readlink /proc/$$/fd/1) err=$(readlink /proc/$$/fd/2) "
                            "by=$JK_STARTED_BY\" >> '" +
                                marker.toUtf8() + "'\nexec sleep 60")
                 .isEmpty());
}

QStringList readLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The text ends in a newline, so a plain split would leave an empty last piece: "a\nb\n" has
    // to count as two lines. A marker that does not exist yet counts as none, which lets callers
    // poll before the first start.
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

int lines(const QString& path) { return int(readLines(path).size()); }

} // namespace

// Each test puts scripts named "nand" into folders of a temporary tree, points the launcher at
// them through besideDir and PATH, and judges by the lines the scripts leave in the marker file.
// The scripts are separate processes, so their lines arrive some time after the click and are
// waited for with QTRY_COMPARE.
class LauncherTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void findCompanion_data();
    void findCompanion();
    void eachGateStartsItOnce();
    void bubbleOverAGateStartsNothing();
    void missingCompanionDoesNothing();
    void companionPosition_data();
    void companionPosition();
    void atMostFourRunAtOnceEachInItsPlace();

private:
    QTemporaryDir m_dir;
    QString m_marker;
    // PATH and the current folder belong to the whole process, so their values are kept here for
    // cleanup() to put back.
    QByteArray m_path;
    QString m_cwd;
};

// Runs before each test function and each data row. The folders outlive a single test, and mkpath
// also succeeds for one that exists. The old marker is removed so that counting starts at zero.
void LauncherTest::init()
{
    QVERIFY(m_dir.isValid());
    for (const char* sub : {"beside", "path", "work", "empty"})
        QVERIFY(QDir(m_dir.path()).mkpath(QLatin1String(sub)));
    m_marker = m_dir.filePath(QStringLiteral("marker"));
    QFile::remove(m_marker);
    m_path = qgetenv("PATH");
    m_cwd = QDir::currentPath();
}

// Also runs after a failed test, so a script, PATH or current folder left by one row cannot decide
// the next. Nothing is written to "empty", so it is not in the list.
void LauncherTest::cleanup()
{
    qputenv("PATH", m_path);
    QDir::setCurrent(m_cwd);
    for (const char* sub : {"beside", "path", "work"})
        QFile::remove(QDir(m_dir.filePath(QLatin1String(sub))).filePath(QStringLiteral("nand")));
}

void LauncherTest::findCompanion_data()
{
    QTest::addColumn<QStringList>("placed");    // folders holding an executable nand
    QTest::addColumn<QString>("beside");        // folder searched first
    QTest::addColumn<QString>("path");          // PATH, folders relative to the temporary root
    QTest::addColumn<QString>("expected");      // folder it is found in, or empty
    QTest::newRow("beside the executable wins over PATH")
        << QStringList{"beside", "path"} << "beside" << "path" << "beside";
    QTest::newRow("on PATH only") << QStringList{"path"} << "beside" << "empty:path" << "path";
    // In PATH an empty entry traditionally means the current folder. The row expects nothing to be
    // found although an executable nand lies right there.
    QTest::newRow("only in the current folder, named by an empty PATH entry")
        << QStringList{"work"} << "beside" << ":empty" << "";
    QTest::newRow("only in the current folder, named by '.'")
        << QStringList{"work"} << "beside" << ".:empty" << "";
    QTest::newRow("only in the current folder, no beside folder")
        << QStringList{"work"} << "" << "empty" << "";
    QTest::newRow("missing everywhere") << QStringList{} << "beside" << "empty:path" << "";
}

void LauncherTest::findCompanion()
{
    QFETCH(QStringList, placed);
    QFETCH(QString, beside);
    QFETCH(QString, path);
    QFETCH(QString, expected);
    for (const QString& folder : placed)
        QVERIFY(!writeFakeNand(m_dir.filePath(folder), m_marker).isEmpty());
    // Set for each row, so a search that fell back to the current folder would find the script in
    // "work" and fail the row.
    QDir::setCurrent(m_dir.filePath(QStringLiteral("work")));

    QStringList entries;
    // An empty entry and "." are passed on as they are, since they are the cases under test; other
    // names become folders under the temporary root. ":empty" thus becomes an empty entry followed
    // by the full path of "empty".
    for (const QString& entry : path.split(QLatin1Char(':')))
        entries << (entry.isEmpty() || entry == QLatin1String(".") ? entry : m_dir.filePath(entry));
    const QString besideDir = beside.isEmpty() ? QString() : m_dir.filePath(beside);
    // The leading :: reaches the free function, which the test method of the same name would
    // otherwise hide.
    const QString found = ::findCompanion(QStringLiteral("nand"), besideDir, entries.join(QLatin1Char(':')));
    QCOMPARE(found, expected.isEmpty() ? QString() : QDir(m_dir.filePath(expected)).filePath("nand"));
}

void LauncherTest::eachGateStartsItOnce()
{
    writeFakeNand(m_dir.filePath(QStringLiteral("beside")), m_marker);
    // Not executable: a file called nand that cannot run is passed over.
    writeFakeNand(m_dir.filePath(QStringLiteral("path")), m_marker + "-wrong", false);
    qputenv("PATH", m_dir.filePath(QStringLiteral("path")).toUtf8());
    TForm1 form;
    form.gateLauncher.besideDir = m_dir.filePath(QStringLiteral("beside"));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    int started = 0;
    for (const Element& e : kElements) {
        if (e.picture != Picture::Gate)
            continue;
        // Sent to the native window and not to the canvas, so Qt itself works out which widget is
        // hit. windowHandle() exists only once the form has been shown.
        QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {},
                          form.canvas()->mapTo(&form, QPoint(e.left + 12, e.top + 30)));
        ++started;
        // Waiting after each click ties one new line to one gate; a gate that started nothing
        // would time out here.
        QTRY_COMPARE(lines(m_marker), started);
    }
    // Guards against a loop that finds too few gates and so passes without testing them.
    QCOMPARE(started, 9);
    QCOMPARE(lines(m_marker + "-wrong"), 0);
}

void LauncherTest::bubbleOverAGateStartsNothing()
{
    writeFakeNand(m_dir.filePath(QStringLiteral("beside")), m_marker);
    TForm1 form;
    form.gateLauncher.besideDir = m_dir.filePath(QStringLiteral("beside"));
    int launches = 0;
    const auto launch = form.launchGate;
    // Wraps the form's own action: the count is known as soon as the click returns, and the saved
    // copy still does the real start.
    form.launchGate = [&] { ++launches; launch(); };
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Image4 lies over the right edge of Image3.
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, form.canvas()->mapTo(&form, QPoint(320, 265)));
    QCOMPARE(launches, 0);
    // Two pixels further left at the same height the gate is no longer covered, so the same kind
    // of click now starts the program.
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, form.canvas()->mapTo(&form, QPoint(318, 265)));
    QCOMPARE(launches, 1);
    QTRY_COMPARE(lines(m_marker), 1);
}

void LauncherTest::missingCompanionDoesNothing()
{
    // A runnable nand lies in the current folder only, while besideDir and PATH both name the
    // empty one. An empty program() therefore shows that the current folder is not used.
    writeFakeNand(m_dir.filePath(QStringLiteral("work")), m_marker);
    QDir::setCurrent(m_dir.filePath(QStringLiteral("work")));
    qputenv("PATH", m_dir.filePath(QStringLiteral("empty")).toUtf8());
    TForm1 form;
    form.gateLauncher.besideDir = m_dir.filePath(QStringLiteral("empty"));
    QCOMPARE(form.gateLauncher.program(), QString());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, form.canvas()->mapTo(&form, QPoint(300, 130)));
    QCOMPARE(form.levels(), kInitialLevels);
    QCOMPARE(lines(m_marker), 0);
}

void LauncherTest::companionPosition_data()
{
    QTest::addColumn<QRect>("window");
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QPoint>("first"); // where the first of the cascade opens
    // The main window's frame at its usual place; its buttons end 395 pixels in.
    const QRect usual(170, 111, 691, 506);
    // The window covers 691 columns from 170, so 861 is the first one past it; a gap of 8 gives
    // 869.
    QTest::newRow("room on the right") << usual << QRect(0, 0, 1600, 1200) << QPoint(869, 111);
    // On the right, 600 + 691 + 8 = 1299 leaves only 301 columns of the 1600. On the left, 600 - 8
    // - 392 = 200.
    QTest::newRow("room on the left only") << QRect(600, 50, 691, 506) << QRect(0, 0, 1600, 1200)
                                           << QPoint(200, 50);
    // 869 leaves 155 columns on the right and the left has 170, too few on both sides. The place
    // is then counted from the end of the buttons: 170 + 395 + 8 = 573.
    QTest::newRow("room on neither side: over the part with no button")
        << usual << QRect(0, 0, 1024, 768) << QPoint(573, 111);
    // Coordinates are those of the whole desktop, so the screen's own left edge of 1600 counts:
    // 1700 + 691 + 8 = 2399.
    QTest::newRow("a second screen to the right") << QRect(1700, 100, 691, 506) << QRect(1600, 0, 1920, 1080)
                                                  << QPoint(2399, 100);
    // Past the buttons would be 395 + 8 = 403, which leaves 237 columns. The position is pulled
    // back to 640 - 392 = 248.
    QTest::newRow("a screen too small for any: kept on it")
        << QRect(0, 0, 691, 506) << QRect(0, 0, 640, 480) << QPoint(248, 0);
}

void LauncherTest::companionPosition()
{
    QFETCH(QRect, window);
    QFETCH(QRect, screen);
    QFETCH(QPoint, first);
    const int clearOfX = window.left() + 395;
    // Each place is 24 pixels right of and below the one before, and the side chosen must be the
    // same for all of them. In the first row, place 2 is expected at 917, 159.
    for (int place = 0; place < GateLauncher::kMaxRunning; ++place)
        QCOMPARE(::companionPosition(window, clearOfX, screen, place), first + QPoint(24, 24) * place);
}

void LauncherTest::atMostFourRunAtOnceEachInItsPlace()
{
    writeSleepingNand(m_dir.filePath(QStringLiteral("beside")), m_marker);
    TForm1 form;
    form.gateLauncher.besideDir = m_dir.filePath(QStringLiteral("beside"));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QList<QPoint> gates;
    for (const Element& e : kElements)
        if (e.picture == Picture::Gate)
            gates << form.canvas()->mapTo(&form, QPoint(e.left + 12, e.top + 30));
    const auto clickGate = [&](int i) { QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, gates[i]); };

    struct Started {
        qint64 pid;
        QPoint at;
    };
    const auto started = [this] {
        QList<Started> all;
        // One marker line must match as a whole: process number, the geometry argument, both
        // outputs sent to /dev/null and this test's own process number. A coordinate may be
        // negative, as in "+-5".
        static const QRegularExpression line(
            QStringLiteral("^(\\d+) -qwindowgeometry \\+(-?\\d+)\\+(-?\\d+) out=/dev/null err=/dev/null by=%1$")
                .arg(QCoreApplication::applicationPid()));
        for (const QString& text : readLines(m_marker)) {
            const QRegularExpressionMatch m = line.match(text);
            // A line that does not match still gets an entry, with process 0, so the list stays as
            // long as the file and the check further down can report it.
            all.append({m.hasMatch() ? m.captured(1).toLongLong() : 0,
                        m.hasMatch() ? QPoint(m.captured(2).toInt(), m.captured(3).toInt()) : QPoint(-1, -1)});
        }
        return all;
    };
    // A failing check returns from the test early, and the guard still ends the sleeping
    // processes. It reads the marker again at that moment, so later starts are included. Process 0
    // must be skipped, because kill(0) would signal the test's whole process group.
    const auto stopAll = qScopeGuard([&] {
        for (const Started& s : started())
            if (s.pid > 0)
                ::kill(pid_t(s.pid), SIGTERM);
    });

    for (int i = 0; i < 6; ++i)
        clickGate(i);
    // The launcher's count is right as soon as the clicks return, while the lines written by the
    // scripts have to be waited for.
    QCOMPARE(form.gateLauncher.running(), 4);
    QTRY_COMPARE(lines(m_marker), 4);
    // The two clicks too many say why, and start nothing.
    QVERIFY(QToolTip::isVisible());
    QVERIFY2(QToolTip::text().contains(QStringLiteral("čtyři")), qPrintable(QToolTip::text()));
    QList<Started> four = started(); // in the order they got going
    // The processes race to write their lines, so the file's order need not be the order of the
    // clicks. Sorting by x recovers the places, since each lies further right.
    std::sort(four.begin(), four.end(), [](const Started& a, const Started& b) { return a.at.x() < b.at.x(); });
    for (int i = 0; i < 4; ++i) {
        QVERIFY2(four[i].pid > 0, qPrintable(readLines(m_marker).value(i)));
        QCOMPARE(four[i].at, four[0].at + QPoint(24, 24) * i);
    }
    QVERIFY2(four[0].at.x() > form.Button4->mapToGlobal(QPoint(17, 0)).x(), "over the buttons");

    // One closed: the next click starts one again, in the place it left.
    ::kill(pid_t(four[1].pid), SIGTERM);
    // The wait keeps the event loop running, so the launcher can notice that the process has
    // ended.
    QTRY_COMPARE(form.gateLauncher.running(), 3);
    clickGate(7);
    QCOMPARE(form.gateLauncher.running(), 4);
    QTRY_COMPARE(lines(m_marker), 5);
    // The other four lines were already in the file, so the last one belongs to the new process.
    // It must reopen at place 1, not at the end of the cascade.
    QCOMPARE(started().constLast().at, four[1].at);
}

QTEST_MAIN(LauncherTest)
#include "tst_launcher.moc"
