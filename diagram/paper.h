// Drawings in SVG and printing, which need Qt's SVG and print support: they
// come from a plugin of the program's own, loaded the first time one is
// used, so that the start neither loads nor relocates those libraries.
#pragma once

#include <QByteArray>
#include <QPagedPaintDevice>
#include <QSize>
#include <QString>
#include <QtPlugin>

#include <functional>
#include <memory>

class QPainter;
class QRectF;
class QWidget;

// An SVG drawing read once, to be painted again and again.
class SvgPicture {
public:
    virtual ~SvgPicture() = default;
    virtual void render(QPainter& painter, const QRectF& bounds) = 0;
};

// What the print dialog chose: a printer of the print system's, or a PDF
// file, which is written whole as a save is.
class Printer {
public:
    virtual ~Printer() = default;
    virtual QPagedPaintDevice& device() = 0;
    virtual int resolution() const = 0;
    // Empty for a printer.
    virtual QString pdfFile() const = 0;
    virtual QString documentName() const = 0;
};

class Paper {
public:
    virtual ~Paper() = default;
    // An SVG drawing of `size` pixels, drawn by `paint`.
    virtual QByteArray svgDrawing(QSize size, const QString& title, const std::function<void(QPainter&)>& paint) = 0;
    virtual std::unique_ptr<SvgPicture> svgPicture(const QByteArray& svg) = 0;
    // Qt's print dialog, for A4 pages at the printer's high resolution, of a
    // document named `document`: null when cancelled.
    virtual std::unique_ptr<Printer> choosePrinter(QWidget* parent, const QString& title, const QString& document) = 0;
    // What the dialog gives when it prints to the PDF file `path`.
    virtual std::unique_ptr<Printer> pdfPrinter(const QString& path, const QString& document) = 0;
};

#define JK_PAPER_IID "cz.logickeobvody.jk_klopny_obvod.Paper/1"
Q_DECLARE_INTERFACE(Paper, JK_PAPER_IID)

// The plugin, loaded on the first call; a program without it stops, as it
// would without any other of its libraries.
Paper& paper();
