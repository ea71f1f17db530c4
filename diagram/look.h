// The classic look both windows share: the grey of an active window border
// behind everything, and fonts at the pixel sizes the layout was made for.
#pragma once

class QFont;
class QString;
class QWidget;

// Bold, as every label of the diagram is drawn.
QFont labelFont(int pixelSize);

// The font of the windows beside the diagram, of menus and tooltips: one
// that draws the bar of Q̄ and T̄ above the letter.
QFont windowFont();
// The same font before its faces are registered, and their registration,
// for a window whose first frame draws none of it: the faces can wait until
// that frame is on the screen.
QFont windowFontUnloaded();
void loadWindowFonts();

// Call before the application object exists: scales the windows by whole
// factors only (1.5 becomes 2, 1.25 becomes 1), so that every pixel of the
// drawing becomes a square block of device pixels, with no seams and no
// blurred wires.
void useWholeScaleFactors();

// The grey background and button faces, and the 11-pixel window font. Its
// face waits until `firstFrame`, where one is given, has painted its first
// frame: for a window whose first frame draws nothing in it, as the main
// window's draws only bold labels.
void applyClassicLook(QWidget& window, QWidget* firstFrame = nullptr);

// The same grey for the windows beside the diagram, in the window font.
void applyCompanionLook(QWidget& window);

// Scales every font the window and its children set by `to` / `from`, the
// two zooms, and the window's size with them, within its screen.
void zoomWindow(QWidget& window, int from, int to);

// A window beside the main one (the timing diagram, the trace, the table of
// the flip-flop): its name and title, the companion look, no larger than
// its screen, and closed by Escape as a dialog is.
void setUpClassroomWindow(QWidget& window, const char* objectName, const QString& title);
