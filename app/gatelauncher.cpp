#include "gatelauncher.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

namespace {

QString executableIn(const QString& dir, const QString& name)
{
    if (dir.isEmpty() || QDir::isRelativePath(dir))
        return {};
    const QFileInfo file(QDir(dir).filePath(name));
    return file.isFile() && file.isExecutable() ? file.absoluteFilePath() : QString();
}

} // namespace

QString findCompanion(const QString& name, const QString& besideDir, const QString& path)
{
    if (QString found = executableIn(besideDir, name); !found.isEmpty())
        return found;
    for (const QString& dir : path.split(QDir::listSeparator()))
        if (QString found = executableIn(dir, name); !found.isEmpty())
            return found;
    return {};
}

GateLauncher::GateLauncher()
    : besideDir(QCoreApplication::applicationDirPath())
{
}

QString GateLauncher::program() const
{
    return findCompanion(QStringLiteral("nand"), besideDir,
                         QProcessEnvironment::systemEnvironment().value(QStringLiteral("PATH")));
}

void GateLauncher::launch() const
{
    // Nothing is reported when "nand" is missing or cannot start.
    if (const QString found = program(); !found.isEmpty())
        QProcess::startDetached(found, {});
}
