// The program's start, once for the program and for the start-up
// benchmark's probe: the application with its checks of options and
// settings, then the window with its menu.
#pragma once

#include <functional>

class TForm1;

// Runs the program; `beforeShow` sees the window just before it is shown.
int runProgram(int argc, char* argv[], const std::function<void(TForm1&)>& beforeShow = {});
