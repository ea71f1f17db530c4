// The plugin of paper.h: what uses Qt's SVG and print support.
#include "paper.h"

#include <QBuffer>
#include <QObject>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSvgGenerator>
#include <QSvgRenderer>

namespace {

class QtSvgPicture : public SvgPicture {
public:
    explicit QtSvgPicture(const QByteArray& svg)
        : m_renderer(svg)
    {
    }
    void render(QPainter& painter, const QRectF& bounds) override { m_renderer.render(&painter, bounds); }

private:
    QSvgRenderer m_renderer;
};

class QtPrinter : public Printer {
public:
    // To the print system, or to the PDF file `pdf` when one is named.
    QtPrinter(const QString& document, const QString& pdf = {})
        : m_printer(QPrinter::HighResolution)
    {
        if (!pdf.isEmpty()) {
            // The format is set outright, so that a path without a .pdf ending gives a PDF too;
            // with no path the printer keeps its native output.
            m_printer.setOutputFormat(QPrinter::PdfFormat);
            m_printer.setOutputFileName(pdf);
        }
        m_printer.setPageSize(QPageSize(QPageSize::A4));
        m_printer.setDocName(document);
    }
    // The print dialog needs the QPrinter itself, into which it writes the user's choices.
    QPrinter& printer() { return m_printer; }
    QPagedPaintDevice& device() override { return m_printer; }
    int resolution() const override { return m_printer.resolution(); }
    QString pdfFile() const override
    {
        // Asked of the printer and not remembered from the constructor, because the print dialog
        // can switch the output to a PDF file as well.
        return m_printer.outputFormat() == QPrinter::PdfFormat ? m_printer.outputFileName() : QString();
    }
    QString documentName() const override { return m_printer.docName(); }

private:
    QPrinter m_printer;
};

} // namespace

class PaperPlugin : public QObject, public Paper {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID JK_PAPER_IID)
    Q_INTERFACES(Paper)

public:
    QByteArray svgDrawing(QSize size, const QString& title, const std::function<void(QPainter&)>& paint) override
    {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(size);
        // The view box starts at the origin and has the drawing's own size, so one painter unit is
        // one pixel: 300 by 200 gives 0 0 300 200.
        svg.setViewBox(QRect(QPoint(), size));
        svg.setTitle(title);
        QPainter painter(&svg);
        paint(painter);
        // The generator writes the document to the buffer when painting ends, so `bytes` is
        // complete only after this.
        painter.end();
        return bytes;
    }

    std::unique_ptr<SvgPicture> svgPicture(const QByteArray& svg) override
    {
        return std::make_unique<QtSvgPicture>(svg);
    }

    std::unique_ptr<Printer> choosePrinter(QWidget* parent, const QString& title, const QString& document) override
    {
        auto chosen = std::make_unique<QtPrinter>(document);
        // The dialog works on the printer inside `chosen`, which is declared first and so outlives
        // it; a cancelled dialog frees both on return.
        QPrintDialog dialog(&chosen->printer(), parent);
        dialog.setWindowTitle(title);
        if (dialog.exec() != QDialog::Accepted)
            return nullptr;
        return chosen;
    }

    std::unique_ptr<Printer> pdfPrinter(const QString& path, const QString& document) override
    {
        return std::make_unique<QtPrinter>(document, path);
    }
};

#include "paperplugin.moc"
