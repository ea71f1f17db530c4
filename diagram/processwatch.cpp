/*
 * Reports the end of one process a single time. The constructor picks one of three ways to wait,
 * each leading to end(), which runs the stored callback; quitWithStarter() builds on this to quit
 * the application.
 */
#include "processwatch.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <sys/syscall.h>
#include <unistd.h>

#include <utility>

// A process descriptor becomes readable when its process ends; where the
// kernel has none, the process is looked for twice a second.
ProcessWatch::ProcessWatch(qint64 pid, std::function<void()> ended, QObject* parent)
    : QObject(parent)
    , m_pid(pid)
    , m_ended(std::move(ended))
{
    m_fd = int(::syscall(SYS_pidfd_open, pid_t(m_pid), 0));
    if (m_fd >= 0) {
        m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, &ProcessWatch::end);
    } else if (errno == ESRCH) {
        QTimer::singleShot(0, this, &ProcessWatch::end);
    } else {
        auto* poll = new QTimer(this);
        connect(poll, &QTimer::timeout, this, [this] {
            // Signal 0 only tests: a failure such as EPERM means the process still exists.
            if (::kill(pid_t(m_pid), 0) != 0 && errno == ESRCH)
                end();
        });
        poll->start(500);
    }
}

ProcessWatch::~ProcessWatch()
{
    // Deleted here, not left to QObject, so that it goes before its descriptor is closed.
    delete m_notifier;
    if (m_fd >= 0)
        ::close(m_fd);
}

void ProcessWatch::end()
{
    if (m_notifier)
        m_notifier->setEnabled(false);
    // Emptied before the call, so later ticks of the poll find nothing to run.
    if (m_ended)
        std::exchange(m_ended, nullptr)();
}

void quitWithStarter()
{
    bool ok = false;
    const qint64 starter = qEnvironmentVariable(kStarterVariable).toLongLong(&ok);
    if (!ok || starter <= 0)
        return;
    new ProcessWatch(starter, [] { QCoreApplication::quit(); }, QCoreApplication::instance());
}
