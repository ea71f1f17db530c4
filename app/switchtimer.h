// The one-second timer of a pulse switch. Arming an armed timer leaves its
// running second alone (QTimer::start() would restart it). A timer the
// platform could not start still counts as armed, so it is never tried again
// and never ticks.
#pragma once

#include <QTimer>

#include <functional>

class SwitchTimer {
public:
    SwitchTimer(QObject* owner, int periodMs);

    QTimer& timer() { return *m_timer; }
    const QTimer& timer() const { return *m_timer; }
    bool armed() const { return m_armed; }

    // False when the platform could not start the timer.
    bool arm();
    void disarm();

    // How the timer is started; replaced only to make it fail in tests.
    std::function<bool(QTimer&)> start = [](QTimer& timer) {
        timer.start();
        return timer.isActive();
    };

private:
    QTimer* m_timer;
    bool m_armed = false;
};
