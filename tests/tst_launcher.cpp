// Finding and starting the companion program "nand".
#include <rs.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A stand-in for "nand" that leaves one line in `marker` each time it runs.
QString writeFakeNand(const QString& dir, const QString& marker, bool executable = true)
{
    QString path = QDir(dir).filePath(QStringLiteral("nand"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write("#!/bin/sh\necho started >> '" + marker.toUtf8() + "'\n");
    file.close();
    if (executable)
        file.setPermissions(file.permissions() | QFile::ExeOwner);
    return path;
}

int lines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return int(file.readAll().count('\n'));
}

} // namespace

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

private:
    QTemporaryDir m_dir;
    QString m_marker;
    QByteArray m_path;
    QString m_cwd;
};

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
    QDir::setCurrent(m_dir.filePath(QStringLiteral("work")));

    QStringList entries;
    for (const QString& entry : path.split(QLatin1Char(':')))
        entries << (entry.isEmpty() || entry == QLatin1String(".") ? entry : m_dir.filePath(entry));
    const QString besideDir = beside.isEmpty() ? QString() : m_dir.filePath(beside);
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
        QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {},
                          form.canvas()->mapTo(&form, QPoint(e.left + 12, e.top + 30)));
        ++started;
        QTRY_COMPARE(lines(m_marker), started);
    }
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
    form.launchGate = [&] { ++launches; launch(); };
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Image4 lies over the right edge of Image3.
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, form.canvas()->mapTo(&form, QPoint(320, 265)));
    QCOMPARE(launches, 0);
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, form.canvas()->mapTo(&form, QPoint(318, 265)));
    QCOMPARE(launches, 1);
    QTRY_COMPARE(lines(m_marker), 1);
}

void LauncherTest::missingCompanionDoesNothing()
{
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

QTEST_MAIN(LauncherTest)
#include "tst_launcher.moc"
