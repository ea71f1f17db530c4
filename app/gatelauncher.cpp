#include "gatelauncher.h"

#include <processwatch.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

#include <algorithm>

namespace {

// About the companion window's outer size, for finding it room.
constexpr QSize kCompanionSize{320, 340};
constexpr int kCascadeStep = 24;
constexpr int kGap = 8;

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

QPoint companionPosition(const QRect& window, int clearOfX, const QRect& screen, int place)
{
    // Room for the whole cascade, so that its windows keep their steps.
    const int spread = kCascadeStep * (GateLauncher::kMaxRunning - 1);
    const QSize extent = kCompanionSize + QSize(spread, spread);
    const QPoint step(kCascadeStep * place, kCascadeStep * place);
    for (const QPoint corner : {QPoint(window.right() + 1 + kGap, window.top()),
                                QPoint(window.left() - kGap - extent.width(), window.top()),
                                QPoint(clearOfX + kGap, window.top())}) {
        const QRect cascade(corner, extent);
        if (screen.contains(cascade))
            return corner + step;
    }
    // A screen too small for any: over the right part, kept on the screen.
    const int x = std::max(screen.left(), std::min(clearOfX + kGap, screen.right() + 1 - extent.width()));
    const int y = std::max(screen.top(), std::min(window.top(), screen.bottom() + 1 - extent.height()));
    return QPoint(x, y) + step;
}

GateLauncher::GateLauncher()
    : besideDir(QCoreApplication::applicationDirPath())
{
}

GateLauncher::~GateLauncher() = default;

QString GateLauncher::program() const
{
    return findCompanion(QStringLiteral("nand"), besideDir,
                         QProcessEnvironment::systemEnvironment().value(QStringLiteral("PATH")));
}

int GateLauncher::running() const
{
    return int(std::count_if(m_places.begin(), m_places.end(), [](const auto& watch) { return bool(watch); }));
}

GateLauncher::Outcome GateLauncher::launch(const QRect& window, int clearOfX, const QRect& screen)
{
    const auto free = std::find_if(m_places.begin(), m_places.end(), [](const auto& watch) { return !watch; });
    if (free == m_places.end())
        return Outcome::TooMany;
    const QString found = program();
    if (found.isEmpty())
        return Outcome::NotFound;

    const int place = int(free - m_places.begin());
    const QPoint at = companionPosition(window, clearOfX, screen, place);
    QProcess process;
    process.setProgram(found);
    // Qt's own option, which every Qt program understands.
    process.setArguments({QStringLiteral("-qwindowgeometry"), QStringLiteral("+%1+%2").arg(at.x()).arg(at.y())});
    // However much it writes, none of it reaches our terminal.
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    // It ends when we do, however we end.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(kStarterVariable), QString::number(QCoreApplication::applicationPid()));
    process.setProcessEnvironment(environment);
    qint64 pid = 0;
    // Nothing is reported when it cannot start, as when it is missing.
    if (!process.startDetached(&pid))
        return Outcome::NotFound;
    *free = std::make_unique<ProcessWatch>(pid, [this, place] { ended(place); });
    return Outcome::Started;
}

void GateLauncher::ended(int place)
{
    // Called from the watch itself, so it goes once control has left it.
    m_places[std::size_t(place)].release()->deleteLater();
}
