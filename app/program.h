// The program's start, once for the program and for the start-up
// benchmark's probe: the application with its checks of options and
// settings, then the window with its menu.
#pragma once

#include <functional>

class TForm1;

// Told of each part of the start as it ends: "application" once the
// application object exists, "window" once the window and its menu exist,
// just before the window is shown (`form` is null before that).
using StartObserver = std::function<void(const char* part, TForm1* form)>;

// Runs the program.
int runProgram(int argc, char* argv[], const StartObserver& observe = {});
