/*
 * Keeps an armed flag beside the QTimer, so only the first arm() before a disarm() reaches
 * start().
 */
#include "switchtimer.h"

SwitchTimer::SwitchTimer(QObject* owner, int periodMs)
    : m_timer(new QTimer(owner))
{
    m_timer->setInterval(periodMs);
    m_timer->setTimerType(Qt::PreciseTimer);
}

bool SwitchTimer::arm()
{
    if (m_armed)
        return true;
    m_armed = true;
    return start(*m_timer);
}

void SwitchTimer::disarm()
{
    m_armed = false;
    m_timer->stop();
}
