#include "savefile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qsizetype kLongestName = 48;
constexpr qsizetype kNameEnd = 20;

// Not a system error: the file is there and is marked read-only, which
// binds even an administrator, who could write it anyway.
constexpr int kReadOnlyFile = -1;

QString cause(int error)
{
    switch (error) {
    case ENOSPC:
        return QCoreApplication::translate("export", "na disku už není volné místo");
    case EDQUOT:
        return QCoreApplication::translate("export", "vaše místo na disku (kvóta) je vyčerpáno");
    case EROFS:
        return QCoreApplication::translate("export", "disk je jen pro čtení");
    case kReadOnlyFile:
        return QCoreApplication::translate("export", "soubor je jen pro čtení");
    case EACCES:
    case EPERM:
        return QCoreApplication::translate("export", "do této složky nemáte právo zapisovat");
    case ENAMETOOLONG:
        return QCoreApplication::translate("export", "název je příliš dlouhý");
    case ENOENT:
    case ENOTDIR:
        return QCoreApplication::translate("export", "složka neexistuje");
    case EISDIR:
        return QCoreApplication::translate("export", "pod tímto názvem je složka");
    default:
        // The system's own words, in the language it is set to.
        return QString::fromLocal8Bit(std::strerror(error));
    }
}

QString failure(const QString& path, int error)
{
    return QCoreApplication::translate("export", "Soubor „%1“ nelze uložit: %2.")
        .arg(shortFileName(QFileInfo(path).fileName()), cause(error));
}

// The file a save replaces: through links, the one they point to.
QString replacedFile(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isSymLink())
        return info.absoluteFilePath();
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.symLinkTarget() : canonical;
}

mode_t newFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

bool writeAll(int fd, const QByteArray& bytes)
{
    const char* at = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, at, std::size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            if (written == 0)
                errno = EIO;
            return false;
        }
        at += written;
        left -= written;
    }
    return true;
}

} // namespace

QString saveFile(const QString& path, const QByteArray& bytes)
{
    const QString target = replacedFile(path);
    const QByteArray targetName = QFile::encodeName(target);
    struct stat existing {};
    const bool exists = ::stat(targetName.constData(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode))
        return failure(path, EISDIR);
    if (exists && (existing.st_mode & 0222) == 0)
        return failure(path, kReadOnlyFile);
    if (exists && ::access(targetName.constData(), W_OK) != 0)
        return failure(path, errno == EROFS ? EROFS : kReadOnlyFile);

    // A short name of its own, so that a name at the length limit fails only
    // where it is given, and a dot, so that folders do not show it meanwhile.
    QByteArray temporary = QFile::encodeName(QFileInfo(target).absolutePath()) + "/.jk-save-XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return failure(path, errno);
    bool done = ::fchmod(fd, exists ? existing.st_mode & 07777 : newFileMode()) == 0 && writeAll(fd, bytes) &&
                ::fsync(fd) == 0;
    int error = errno;
    // Some file systems report a full disk or quota only on closing.
    if (::close(fd) != 0 && done) {
        done = false;
        error = errno;
    }
    if (done && ::rename(temporary.constData(), targetName.constData()) == 0)
        return {};
    if (done)
        error = errno;
    ::unlink(temporary.constData());
    return failure(path, error);
}

QString shortFileName(const QString& name)
{
    if (name.size() <= kLongestName)
        return name;
    qsizetype head = kLongestName - kNameEnd - 1;
    qsizetype tail = name.size() - kNameEnd;
    // Never half of a character that takes two.
    if (name.at(head - 1).isHighSurrogate())
        --head;
    if (name.at(tail).isLowSurrogate())
        ++tail;
    return name.left(head) + QStringLiteral("…") + name.mid(tail);
}
