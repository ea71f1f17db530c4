// Where the classroom windows open: beside the main window, so that the
// drawing stays in view while a window follows it.
#pragma once

#include <QPoint>
#include <QRect>

#include <initializer_list>

class QWidget;

enum class BesideSide { Right, Below };

// Where a window of the framed size opens: beside the main window's frame on
// the first of the sides where the screen has room for it; otherwise a
// little below the main window's top left, kept on the screen.
QPoint besidePosition(const QRect& main, QSize framed, const QRect& screen,
                      std::initializer_list<BesideSide> sides);

// Moves `window`, not yet shown, beside `main`; its frame is taken to be
// like the main window's, which is known.
void placeBeside(QWidget& window, const QWidget& main, std::initializer_list<BesideSide> sides);

// Shows `window` on top, with the keyboard.
void present(QWidget& window);
