#include "export.h"

#include "canvas.h"
#include "look.h"
#include "timingchart.h"

#include <svg.h>
#include <timing.h>
#include <wording.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <QSvgRenderer>

#include <algorithm>

QString saveFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    const QString name = QFileInfo(path).fileName();
    if (!file.open(QIODevice::WriteOnly))
        return QCoreApplication::translate("export", "Soubor „%1“ nelze vytvořit: %2").arg(name, file.errorString());
    // The bytes may still sit in the file's buffer: a full disk shows only
    // when they are flushed, and commit() would not say so.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const QString error = file.errorString();
        file.cancelWriting();
        return QCoreApplication::translate("export", "Soubor „%1“ se nepodařilo zapsat: %2").arg(name, error);
    }
    if (!file.commit())
        return QCoreApplication::translate("export", "Soubor „%1“ se nepodařilo uložit: %2")
            .arg(name, file.errorString());
    return {};
}

QByteArray pngBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QImage timingImage(const TimingHistory& history, const QFont& font, const LevelLook& look)
{
    QImage image(timingDiagramSize(history, font), QImage::Format_RGB32);
    QPainter painter(&image);
    paintTimingDiagram(painter, history, font, look);
    return image;
}

namespace {

// An SVG drawing of `size` pixels, drawn by `paint`.
template <typename Paint>
QByteArray svgOf(QSize size, const QString& title, Paint paint)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(), size));
    svg.setTitle(title);
    QPainter painter(&svg);
    paint(painter);
    painter.end();
    return bytes;
}

} // namespace

QByteArray timingSvg(const TimingHistory& history, const QFont& font, const LevelLook& look)
{
    return svgOf(timingDiagramSize(history, font), QCoreApplication::translate("TimingWindow", "Časový průběh"),
                 [&](QPainter& painter) { paintTimingDiagram(painter, history, font, look); });
}

QByteArray timingCsvBytes(const TimingHistory& history)
{
    return QByteArray::fromStdString(timingCsv(history, TimingChart::kRows));
}

QByteArray circuitSvg(const Canvas& canvas, const LevelLook& look, const QString& fontFamily)
{
    // The labels as the window lays them out.
    SvgTexts texts;
    texts.fontFamily = fontFamily.toStdString();
    for (std::size_t slot = 0; slot < kLabels.size(); ++slot) {
        texts.labels[slot] = canvas.labelText(kLabelElements[slot]).toStdString();
        texts.widths[slot] = canvas.labelBox(kLabelElements[slot]).width();
    }
    texts.digits = canvas.showsDigits();
    texts.buttons = true;
    return QByteArray::fromStdString(::circuitSvg(canvas.shown(), look, texts));
}

void printSheet(QPagedPaintDevice& device, const Canvas& canvas, const TimingHistory& history, const QFont& font,
                const LevelLook& look)
{
    device.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    QPainter painter(&device);
    const QRect page(QPoint(), device.pageLayout().paintRectPixels(device.logicalDpiX()).size());
    // The circuit across the page's width, as it is saved.
    const double scale = double(page.width()) / kDiagramSize.width;
    // Qt's renderer takes a font family by its one name: the built-in one.
    QSvgRenderer circuit(circuitSvg(canvas, look, labelFont(16).families().last()));
    circuit.render(&painter, QRectF(0, 0, page.width(), kDiagramSize.height * scale));

    // The diagram in bands of columns at the circuit's scale, each band as
    // wide as the page.
    const int names = TimingRowNames::namesWidth(font);
    const int perBand = std::max(1, (kDiagramSize.width - names) / TimingChart::kColumnWidth);
    const int bandHeight = TimingChart::chartHeight() + 12;
    const std::size_t count = history.columns().size();
    double top = (kDiagramSize.height + 16) * scale;
    for (std::size_t first = 0; first < count; first += std::size_t(perBand)) {
        if (top + bandHeight * scale > page.height()) {
            device.newPage();
            top = 0;
        }
        const std::size_t last = std::min(count, first + std::size_t(perBand));
        painter.save();
        painter.translate(0, top);
        painter.scale(scale, scale);
        painter.setFont(font);
        TimingRowNames::paintNames(painter, names);
        painter.translate(names - int(first) * TimingChart::kColumnWidth, 0);
        TimingChart::paintColumns(painter, history, first, last, look);
        painter.restore();
        top += bandHeight * scale;
    }
}

QString saveTiming(const QString& path, const TimingHistory& history, const QFont& font, const LevelLook& look)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("csv"))
        return saveFile(path, timingCsvBytes(history));
    if (suffix == QLatin1String("svg"))
        return saveFile(path, timingSvg(history, font, look));
    return saveFile(path, pngBytes(timingImage(history, font, look)));
}

QString saveCircuit(const QString& path, Canvas& canvas, const LevelLook& look)
{
    if (QFileInfo(path).suffix().toLower() == QLatin1String("svg"))
        return saveFile(path, circuitSvg(canvas, look));
    return saveFile(path, pngBytes(canvas.drawingImage(look)));
}

QString askSavePath(QWidget* parent, const QString& title, const QString& name, const QStringList& filters)
{
    QString filter = filters.front();
    QString path = QFileDialog::getSaveFileName(parent, title, name, filters.join(QStringLiteral(";;")), &filter);
    if (path.isEmpty())
        return {};
    const QString suffix = QFileInfo(path).suffix().toLower();
    const bool known = std::any_of(filters.begin(), filters.end(), [&](const QString& f) {
        return f.contains(QStringLiteral("*.") + suffix + QLatin1Char(')'));
    });
    if (!known || suffix.isEmpty()) {
        const qsizetype star = filter.indexOf(QStringLiteral("*."));
        path += filter.mid(star + 1, filter.indexOf(QLatin1Char(')'), star) - star - 1);
    }
    return path;
}
