// Tells when another process ends, whoever started it: the companions
// started by the main window watch it, and it watches them.
#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

class ProcessWatch : public QObject {
public:
    // Calls `ended` once, from the event loop, when process `pid` has ended
    // (at once if it already has).
    ProcessWatch(qint64 pid, std::function<void()> ended, QObject* parent = nullptr);
    ~ProcessWatch() override;
    ProcessWatch(const ProcessWatch&) = delete;
    ProcessWatch& operator=(const ProcessWatch&) = delete;

private:
    void end();

    qint64 m_pid;
    int m_fd = -1;
    QSocketNotifier* m_notifier = nullptr;
    std::function<void()> m_ended;
};

// The variable that tells a companion which process started it.
inline constexpr char kStarterVariable[] = "JK_STARTED_BY";

// In a companion: quits the application when the process that started it,
// as kStarterVariable names it, ends; nothing when the variable is not set.
void quitWithStarter();
