// The circuit and the timing diagram as files and on paper: PNG, SVG and CSV
// written whole or not at all, and a printed sheet of both.
#pragma once

#include <colours.h>
#include <history.h>

#include <QByteArray>
#include <QImage>
#include <QString>

class Canvas;
class QFont;
class QWidget;
class QPagedPaintDevice;

// Writes `bytes` to `path` through a temporary file that replaces it only
// once everything is written: an empty string when done, else what went
// wrong, in a sentence. A failed write leaves nothing behind.
QString saveFile(const QString& path, const QByteArray& bytes);

QByteArray pngBytes(const QImage& image);

// The timing diagram, its row names at its left.
QImage timingImage(const TimingHistory& history, const QFont& font, const LevelLook& look);
QByteArray timingSvg(const TimingHistory& history, const QFont& font, const LevelLook& look);
QByteArray timingCsvBytes(const TimingHistory& history);

// The circuit as the window shows it: the core's drawing in layout pixels,
// with the window's label texts and the inputs' buttons, the texts in the
// font the window draws them in, or the closest a viewer has.
inline const QString kSvgLabelFonts = QStringLiteral("JK Sans, Liberation Sans, Arial, sans-serif");
QByteArray circuitSvg(const Canvas& canvas, const LevelLook& look, const QString& fontFamily = kSvgLabelFonts);

// What the menu's saving writes, in the format the name's suffix says (PNG,
// SVG, or for the timing diagram CSV): an empty string when done, else what
// went wrong.
QString saveTiming(const QString& path, const TimingHistory& history, const QFont& font, const LevelLook& look);
QString saveCircuit(const QString& path, Canvas& canvas, const LevelLook& look);

// Asks where to save, offering `name` and the formats of `filters` ("Obrázek
// PNG (*.png)"); a name typed without a known suffix takes the chosen
// filter's. Empty when the user cancels.
QString askSavePath(QWidget* parent, const QString& title, const QString& name, const QStringList& filters);

// The circuit at the top of the first page, fitted to its width, and below
// it the timing diagram in bands of columns, as many pages as they need.
void printSheet(QPagedPaintDevice& device, const Canvas& canvas, const TimingHistory& history, const QFont& font,
                const LevelLook& look);
