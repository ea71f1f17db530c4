// The classic look both windows share: the grey of an active window border
// behind everything, and fonts at the pixel sizes the layout was made for.
#pragma once

class QFont;
class QWidget;

// Bold, as every label of the diagram is drawn.
QFont labelFont(int pixelSize);

// The grey background and button faces, and the 11-pixel window font.
void applyClassicLook(QWidget& window);
