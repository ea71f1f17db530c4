// For start-up measurements: prints the monotonic clock in nanoseconds when
// `widget` has painted its first frame, then ends the program.
#pragma once

class QWidget;

void reportFirstFrame(QWidget& widget);
