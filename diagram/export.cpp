/*
 * Renders the timing history and the circuit to PNG, SVG, CSV and PDF bytes; the save functions
 * pick the format by the path's suffix and pass the bytes to saveFile(). A printed sheet is first
 * laid out by sheetLayout(), which printSheet() then paints and sheetPages() only counts, so both
 * need the same page area and sheet to agree. A worksheet page is painted in two steps: its SVG
 * stripped of texts, then those texts through the painter. askSavePath() only settles a path and
 * leaves the writing to its caller.
 */
#include "export.h"

#include "canvas.h"
#include "look.h"
#include "paper.h"
#include "savefile.h"
#include "timingchart.h"

#include <svg.h>
#include <timing.h>
#include <wording.h>
#include <worksheet.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <vector>

QByteArray pngBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // A buffer has no file name to take the format from, so it is named here.
    image.save(&buffer, "PNG");
    return bytes;
}

QImage timingImage(const TimingHistory& history, const QFont& font, const LevelLook& look, bool edge)
{
    // Size and painting take the same history, font and edge flag. A new QImage's pixels are
    // undefined, so the painting has to fill the whole size.
    QImage image(timingDiagramSize(history, font, edge), QImage::Format_RGB32);
    QPainter painter(&image);
    paintTimingDiagram(painter, history, font, look, edge);
    return image;
}

QByteArray timingSvg(const TimingHistory& history, const QFont& font, const LevelLook& look, bool edge)
{
    return paper().svgDrawing(timingDiagramSize(history, font, edge),
                              QCoreApplication::translate("TimingWindow", "Časový průběh"),
                              [&](QPainter& painter) { paintTimingDiagram(painter, history, font, look, edge); });
}

QByteArray timingCsvBytes(const TimingHistory& history, bool edge)
{
    return QByteArray::fromStdString(timingCsv(history, TimingChart::kRows, edge));
}

QByteArray circuitSvg(const Canvas& canvas, const LevelLook& look, const QString& fontFamily)
{
    // The labels as the window lays them out.
    SvgTexts texts;
    texts.fontFamily = fontFamily.toStdString();
    // One slot number serves the label, its text and its width, so all the arrays must keep the
    // order of kLabels.
    for (std::size_t slot = 0; slot < kLabels.size(); ++slot) {
        texts.labels[slot] = canvas.labelText(kLabelElements[slot]).toStdString();
        texts.widths[slot] = canvas.labelBox(kLabelElements[slot]).width();
    }
    texts.digits = canvas.showsDigits();
    texts.buttons = true;
    // The arguments select the core's overload, so this is no recursion.
    return QByteArray::fromStdString(::circuitSvg(canvas.shown(), look, texts));
}

namespace {

// In millimetres at both uses. printSheet() and printedArea() must share them, or the page count
// would differ from the pages printed.
const QMarginsF kSheetMargins(15, 15, 15, 15);

// Where each band of the timing diagram goes: its columns, its page and its
// top on that page, in the page's pixels.
struct SheetBand {
    std::size_t first;
    // One past the band's last column.
    std::size_t last;
    int page;
    double top;
};

struct SheetLayout {
    // Page pixels for one layout pixel.
    double scale;
    int namesWidth;
    std::vector<SheetBand> bands;
    // Bands are stored in page order, so the last one tells the count. With no bands there is
    // still the circuit's page.
    int pages() const { return bands.empty() ? 1 : bands.back().page + 1; }
};

SheetLayout sheetLayout(QSize page, const Sheet& sheet)
{
    SheetLayout layout{};
    // The circuit across the page's width, as it is saved.
    layout.scale = double(page.width()) / kDiagramSize.width;
    // The diagram in bands of columns at the circuit's scale, each band as
    // wide as the page.
    layout.namesWidth = TimingRowNames::namesWidth(sheet.font, sheet.edgeRow);
    // Only whole columns fit in a band. At least one is taken, since a step of zero would keep the
    // loop below from ending.
    const auto perBand =
        std::size_t(std::max(1, (kDiagramSize.width - layout.namesWidth) / TimingChart::kColumnWidth));
    const double bandHeight = (TimingChart::chartHeight(sheet.edgeRow) + 12) * layout.scale;
    const std::size_t count = sheet.history.columns().size();
    double top = (kDiagramSize.height + 16) * layout.scale;
    int onPage = 0;
    // With 250 columns, 100 to a band and a start at 0, the bands are 0 to 100, 100 to 200 and 200
    // to 250. A start beyond the history is cut to its end and gives no bands.
    for (std::size_t first = std::min(sheet.firstColumn, count); first < count; first += perBand) {
        // On a page 1000 high, with bands of 300 and the first top at 500, the second band would
        // end at 1100 and so opens the next page at 0. A band taller than a page is placed all the
        // same, so the loop always moves on.
        if (top + bandHeight > page.height()) {
            ++onPage;
            top = 0;
        }
        layout.bands.push_back({first, std::min(count, first + perBand), onPage, top});
        top += bandHeight;
    }
    return layout;
}

QSize printedArea(QPageLayout layout, int dpi)
{
    // The units come first, because setMargins() reads its numbers in the layout's current units.
    // The layout is a copy, so the caller's keeps its own margins.
    layout.setUnits(QPageLayout::Millimeter);
    layout.setMargins(kSheetMargins);
    return layout.paintRectPixels(dpi).size();
}

} // namespace

void printSheet(QPagedPaintDevice& device, const Sheet& sheet)
{
    // Set before the painter begins, so that the first page has these margins too. The painter's
    // origin is then the corner of the printable area.
    device.setPageMargins(kSheetMargins, QPageLayout::Millimeter);
    QPainter painter(&device);
    const QRect page(QPoint(), device.pageLayout().paintRectPixels(device.logicalDpiX()).size());
    const SheetLayout layout = sheetLayout(page.size(), sheet);
    // Qt's renderer takes a font family by its one name: the built-in one.
    paper()
        .svgPicture(circuitSvg(sheet.canvas, sheet.look, labelFont(16).families().last()))
        ->render(painter, QRectF(0, 0, page.width(), kDiagramSize.height * layout.scale));

    int onPage = 0;
    for (const SheetBand& band : layout.bands) {
        // sheetLayout() moves on by at most one page for each band, so a single newPage() is
        // enough.
        if (band.page != onPage) {
            device.newPage();
            onPage = band.page;
        }
        painter.save();
        // The top is already in page pixels, so the shift comes before the scaling.
        painter.translate(0, band.top);
        painter.scale(layout.scale, layout.scale);
        painter.setFont(sheet.font);
        TimingRowNames::paintNames(painter, layout.namesWidth, sheet.edgeRow);
        // Moves the band's first column to just right of the names. With names 60 wide and columns
        // of 10, a band from column 100 shifts by 60 - 1000 = -940, which takes x = 1000 to 60.
        painter.translate(layout.namesWidth - int(band.first) * TimingChart::kColumnWidth, 0);
        TimingChart::paintColumns(painter, sheet.history, band.first, band.last, sheet.look, sheet.edgeRow);
        painter.restore();
    }
}

int sheetPages(const QPageLayout& layout, int dpi, const Sheet& sheet)
{
    return sheetLayout(printedArea(layout, dpi), sheet).pages();
}

QByteArray sheetPdf(const QPageLayout& layout, int dpi, const QString& title, const Sheet& sheet)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer finishes the document when it is destroyed, so the block has to close before
        // the bytes are returned.
        QPdfWriter pdf(&buffer);
        pdf.setResolution(dpi);
        pdf.setPageLayout(layout);
        pdf.setTitle(title);
        pdf.setCreator(QCoreApplication::applicationName());
        printSheet(pdf, sheet);
    }
    return bytes;
}

namespace {

// A text of the sheet, where and how its SVG places it.
struct SheetText {
    QPointF at; // the baseline's start, middle or end, in the sheet's pixels
    QString text;
    qreal size = 12;
    bool bold = false;
    QString anchor;
};

// The sheet's SVG without its texts, and the texts: Qt's SVG renderer draws
// text as outlines, which a PDF can neither search nor read aloud, so they
// are drawn as text. The sheet's texts are flat: x, y, size, weight and
// anchor, no tspan.
QByteArray withoutTexts(const QByteArray& svg, std::vector<SheetText>& texts)
{
    QByteArray rest;
    QXmlStreamReader reader(svg);
    QXmlStreamWriter writer(&rest);
    // A parse error also ends the loop, with the output and texts gathered so far.
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == QLatin1String("text")) {
            const QXmlStreamAttributes a = reader.attributes();
            SheetText t;
            t.at = QPointF(a.value(QLatin1String("x")).toDouble(), a.value(QLatin1String("y")).toDouble());
            t.size = a.value(QLatin1String("font-size")).toDouble();
            t.bold = a.value(QLatin1String("font-weight")) == QLatin1String("bold");
            t.anchor = a.value(QLatin1String("text-anchor")).toString();
            // Reads on past the closing tag, so the attributes are taken before it, and neither
            // tag of the text reaches the output.
            t.text = reader.readElementText();
            texts.push_back(t);
            continue;
        }
        writer.writeCurrentToken(reader);
    }
    return rest;
}

} // namespace

void printWorksheet(QPagedPaintDevice& device, const Worksheet& sheet, const QString& check)
{
    device.setPageSize(QPageSize(QPageSize::A4));
    device.setPageMargins(QMarginsF(), QPageLayout::Millimeter);
    QPainter painter(&device);
    const QRectF page(QPointF(), device.pageLayout().fullRectPixels(device.logicalDpiX()).size());
    const QFont family = labelFont(16);
    // The first pass paints the task, the second the key on a page of its own.
    for (bool key : {false, true}) {
        if (key)
            device.newPage();
        std::vector<SheetText> texts;
        const QByteArray svg = QByteArray::fromStdString(
            worksheetSvg(sheet, key, check.toStdString(), family.families().last().toStdString()));
        // This call also fills `texts`, so it must come before the loop that draws them.
        paper().svgPicture(withoutTexts(svg, texts))->render(painter, page);
        painter.save();
        // From here on positions and font sizes are in the sheet's own units, stretched to the
        // full page in each direction.
        painter.scale(page.width() / WorksheetGeometry::kWidth, page.height() / WorksheetGeometry::kHeight);
        painter.setPen(Qt::black);
        for (const SheetText& t : texts) {
            QFont font = family;
            // Qt rejects a pixel size of zero or less, which a missing or tiny font-size would
            // give.
            font.setPixelSize(std::max(1, qRound(t.size)));
            font.setBold(t.bold);
            painter.setFont(font);
            const qreal width = QFontMetricsF(font).horizontalAdvance(t.text);
            // drawText() starts at the left end of the baseline. A text 40 wide anchored at x =
            // 100 therefore starts at 80 for "middle" and at 60 for "end".
            const qreal shift = t.anchor == QLatin1String("middle") ? width / 2 : t.anchor == QLatin1String("end") ? width : 0;
            painter.drawText(t.at - QPointF(shift, 0), t.text);
        }
        painter.restore();
    }
}

QString withPdfSuffix(const QString& path)
{
    // "list.PDF" stays as it is, while "list.txt" becomes "list.txt.pdf".
    return QFileInfo(path).suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0 ? path
                                                                                            : path + QStringLiteral(".pdf");
}

QByteArray worksheetPdf(const Worksheet& sheet, const QString& check)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        pdf.setResolution(300);
        pdf.setTitle(QCoreApplication::translate("worksheet", "Pracovní list"));
        pdf.setCreator(QCoreApplication::applicationName());
        printWorksheet(pdf, sheet, check);
    }
    return bytes;
}

QString saveTiming(const QString& path, const TimingHistory& history, const QFont& font, const LevelLook& look,
                   bool edge)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("csv"))
        return saveFile(path, timingCsvBytes(history, edge));
    if (suffix == QLatin1String("svg"))
        return saveFile(path, timingSvg(history, font, look, edge));
    // Any other suffix, or none, is written as PNG.
    return saveFile(path, pngBytes(timingImage(history, font, look, edge)));
}

QString saveCircuit(const QString& path, Canvas& canvas, const LevelLook& look)
{
    if (QFileInfo(path).suffix().toLower() == QLatin1String("svg"))
        return saveFile(path, circuitSvg(canvas, look));
    return saveFile(path, pngBytes(canvas.drawingImage(look)));
}

namespace {

// "png" for "Obrázek PNG (*.png)".
QString filterSuffix(const QString& filter)
{
    // Takes what stands between "*." and the next bracket, so a filter should hold a single
    // pattern. One without "*." gives an empty suffix.
    const qsizetype star = filter.indexOf(QStringLiteral("*."));
    return star < 0 ? QString() : filter.mid(star + 2, filter.indexOf(QLatin1Char(')'), star) - star - 2);
}

// The name written: one without a suffix of `filters` takes `chosen`'s.
QString settledPath(const QString& path, const QStringList& filters, const QString& chosen)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    const bool known = !suffix.isEmpty() && std::any_of(filters.begin(), filters.end(), [&](const QString& filter) {
        return filterSuffix(filter) == suffix;
    });
    // With PNG chosen, "obvod.PNG" is kept, and "obvod.v2" becomes "obvod.v2.png" because "v2"
    // belongs to no filter. The suffix is compared in lower case, so the filters must be written
    // so.
    return known ? path : path + QLatin1Char('.') + filterSuffix(chosen);
}

bool confirmReplace(QWidget* parent, const QString& title, const QString& path)
{
    const QString question = QCoreApplication::translate("export", "Soubor „%1“ už existuje. Chcete ho nahradit?")
                                 .arg(shortFileName(QFileInfo(path).fileName()));
    return QMessageBox::question(parent, title, question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
           QMessageBox::Yes;
}

} // namespace

QString askSavePath(QWidget* parent, const QString& title, const QString& name, const QStringList& filters)
{
    QFileDialog dialog(parent, title, QString(), filters.join(QStringLiteral(";;")));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Asked once the suffix is settled, and so about the file written.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    auto follow = [&dialog](const QString& filter) { dialog.setDefaultSuffix(filterSuffix(filter)); };
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, follow);
    // The signal reports only later changes, so the first filter is applied by hand; `filters`
    // must not be empty.
    follow(filters.front());
    dialog.selectFile(name);
    // Refusing to replace a file opens the dialog again with that name; cancelling it leaves the
    // loop with an empty path.
    while (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
        QString path = settledPath(dialog.selectedFiles().front(), filters, dialog.selectedNameFilter());
        if (!QFileInfo::exists(path) || confirmReplace(parent, title, path))
            return path;
        dialog.selectFile(path);
    }
    return {};
}
