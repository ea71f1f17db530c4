/*
 * Prints monotonic timestamps and quits the application after the first frame.
 */
#include "firstframe.h"

#include <firstpaint.h>

#include <QCoreApplication>

#include <cstdio>
#include <ctime>

void reportTime(const char* part)
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::printf("%s %lld\n", part, static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
    // Output to a pipe is block-buffered; flushing delivers each line immediately.
    std::fflush(stdout);
}

void reportFirstFrame(QWidget& widget)
{
    afterFirstFrame(widget, [] {
        reportTime("frame");
        QCoreApplication::quit();
    });
}
