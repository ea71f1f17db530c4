// For start-up measurements: lines of a part's name and the monotonic clock
// in nanoseconds when it ended, the last "frame" once `widget` has painted
// its first frame, which ends the program.
#pragma once

class QWidget;

void reportTime(const char* part);
void reportFirstFrame(QWidget& widget);
