// The circuit and the timing diagram as files and on paper: PNG, SVG and CSV
// written whole or not at all, and a printed sheet of both.
#pragma once

#include <colours.h>
#include <history.h>

#include <QByteArray>
#include <QFont>
#include <QImage>
#include <QString>

#include <cstddef>

class Canvas;
class QPageLayout;
class QWidget;
class QPagedPaintDevice;

QByteArray pngBytes(const QImage& image);

// The timing diagram, its row names at its left; the edge-triggered
// comparison's row too when `edge` is set.
QImage timingImage(const TimingHistory& history, const QFont& font, const LevelLook& look, bool edge = false);
QByteArray timingSvg(const TimingHistory& history, const QFont& font, const LevelLook& look, bool edge = false);
QByteArray timingCsvBytes(const TimingHistory& history, bool edge = false);

// The circuit as the window shows it: the core's drawing in layout pixels,
// with the window's label texts and the inputs' buttons, the texts in the
// font the window draws them in, or the closest a viewer has.
inline const QString kSvgLabelFonts = QStringLiteral("JK Sans, Liberation Sans, Arial, sans-serif");
QByteArray circuitSvg(const Canvas& canvas, const LevelLook& look, const QString& fontFamily = kSvgLabelFonts);

// What the menu's saving writes, in the format the name's suffix says (PNG,
// SVG, or for the timing diagram CSV): an empty string when done, else what
// went wrong.
QString saveTiming(const QString& path, const TimingHistory& history, const QFont& font, const LevelLook& look,
                   bool edge = false);
QString saveCircuit(const QString& path, Canvas& canvas, const LevelLook& look);

// Asks where to save, offering `name` and the formats of `filters` ("Obrázek
// PNG (*.png)"); a name typed without a known suffix takes the chosen
// filter's, and only then is the user asked whether to replace a file of
// that name. Empty when the user cancels.
QString askSavePath(QWidget* parent, const QString& title, const QString& name, const QStringList& filters);

// What a printed sheet shows: at the top of the first page the circuit,
// fitted to the page's width, and below it the timing diagram from column
// `firstColumn` on, in bands of columns, on as many pages as they need.
struct Sheet {
    const Canvas& canvas;
    const TimingHistory& history;
    QFont font;
    LevelLook look;
    std::size_t firstColumn = 0;
    bool edgeRow = false; // the edge-triggered comparison's row
};

void printSheet(QPagedPaintDevice& device, const Sheet& sheet);
// The pages the sheet takes on pages of `layout` at `dpi` dots per inch.
int sheetPages(const QPageLayout& layout, int dpi, const Sheet& sheet);
// The sheet as a PDF document's bytes.
QByteArray sheetPdf(const QPageLayout& layout, int dpi, const QString& title, const Sheet& sheet);

struct Worksheet;

// The worksheet's two pages, the task and the key, each filling an A4 page
// without margins; `check`, on the key only, is the command line that opens its run.
void printWorksheet(QPagedPaintDevice& device, const Worksheet& sheet, const QString& check);
// The PDF file a print dialog named, with ".pdf" added unless it ends so,
// as every save adds its suffix.
QString withPdfSuffix(const QString& path);
QByteArray worksheetPdf(const Worksheet& sheet, const QString& check);
