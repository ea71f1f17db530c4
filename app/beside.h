// Where the classroom windows open: beside the main window, so that the
// drawing stays in view while a window follows it, by the rule of
// placement.h. A window too large for the place it gets scrolls inside.
#pragma once

#include "placement.h"

#include <initializer_list>

class QWidget;
class TForm1;

// Keeps `window` beside `main`: placed now, at its present size as the one
// wanted at this zoom, and again each time `present` opens it.
void placeBeside(QWidget& window, const TForm1& main, std::initializer_list<BesideSide> sides);

// After a change of zoom: the open windows kept beside `main` at their
// wanted size for the new zoom, placed again in the order they opened.
void placeBesideAgain(const TForm1& main);

// Shows `window` on top, with the keyboard; one kept beside the main window
// and closed opens where the rule puts it now.
void present(QWidget& window);
