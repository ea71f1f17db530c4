// The twelve pictures the diagram is drawn from. Each is made once from its
// description; a wire is a long straight line that its element cuts to length.
#pragma once

#include "layout.h"

#include <QImage>

#include <optional>

class QPainter;
class QRect;

QImage makePicture(Picture picture);
QSize pictureSize(Picture picture);

// The one colour of a picture that has no other, for drawing it as a fill.
std::optional<QRgb> solidColour(Picture picture);

// The picture made once and kept for the program's life; not for Picture::Label.
const QImage& picture(Picture picture);

// Draws `picture` at natural size from the box's top-left, cut to the box,
// every pixel opaque; the rest of the box is left as it was.
void drawPicture(QPainter& painter, Picture picture, const QRect& box);
