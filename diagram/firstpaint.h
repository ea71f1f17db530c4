// What a window's first frame does not need waits until that frame is on
// the screen. Apart from the rest of diagram/, so that the start-up
// benchmark's bare window can wait the same way.
#pragma once

#include <functional>

class QWidget;

// Runs `then` once `widget`'s first frame has been painted and sent to the
// screen.
void afterFirstFrame(QWidget& widget, std::function<void()> then);
