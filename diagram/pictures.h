// The twelve pictures the diagram is drawn from. Each is made once from its
// description; a wire is a long straight line that its element cuts to length.
#pragma once

#include "layout.h"

#include <QImage>

QImage makePicture(Picture picture);

// The picture made once and kept for the program's life; not for Picture::Label.
const QImage& picture(Picture picture);
