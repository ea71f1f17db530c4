// What leaves the program: the timing diagram as PNG, SVG and CSV, the
// circuit as PNG and SVG, and a printed sheet, each in colour and in black
// and white.
#include "formfixture.h"

#include <colours.h>
#include <export.h>
#include <gates.h>
#include <language.h>
#include <look.h>
#include <paper.h>
#include <timingchart.h>
#include <timingwindow.h>
#include <wording.h>
#include <worksheet.h>

#include <operations.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTransform>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <map>
#include <numeric>

namespace {

// A history with every cause and each row at both levels.
void pressAFew(const FormFixture& f)
{
    // The first press has to stay Button3: timingCsvIsTheHistory expects the row after the start
    // to have the cause T↑.
    for (QPushButton* b : {f.form->Button3, f.form->Button3, f.form->Button1, f.form->Button3, f.form->Button4,
                           f.form->Button3, f.form->Button2})
        b->click();
}

// A file that can't be opened gives an empty array and no failure here. The caller's own check on
// the contents then fails, such as the one for the leading bytes of the table.
QByteArray read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The end points are already mapped through the transform of the enclosing group, so they are in
// the drawing's own coordinates. The width is the stroke-width attribute as written, which the
// transform doesn't scale.
struct SvgLine {
    QLineF line;
    QString stroke;
    double width;
    bool dashed;
};

// Every straight line of an SVG drawing with the stroke it is drawn in.
std::vector<SvgLine> svgLines(const QByteArray& svg)
{
    std::vector<SvgLine> lines;
    QXmlStreamReader xml(svg);
    // What one open g element hands down to the polylines inside it.
    struct Stroke {
        QString colour;
        double width;
        bool dashed;
        QTransform transform;
    };
    // The bottom entry stands for the drawing outside every group, so back() is valid before the
    // first g. Each start of a g pushes one entry and each end pops one, which keeps the stack as
    // deep as the nesting.
    std::vector<Stroke> strokes{{QString(), 1, false, {}}};
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("g")) {
            // Starting from a copy of the enclosing group's entry lets a group without these
            // attributes inherit them. A stroke attribute replaces colour, width and dashing
            // together, so a group that names a stroke but no dasharray is solid even inside a
            // dashed one; only the transform is carried over.
            Stroke s = strokes.back();
            const QXmlStreamAttributes a = xml.attributes();
            if (a.hasAttribute(QLatin1String("stroke")))
                s = {a.value(QLatin1String("stroke")).toString(), a.value(QLatin1String("stroke-width")).toDouble(),
                     a.hasAttribute(QLatin1String("stroke-dasharray")), s.transform};
            // matrix(m11,m12,m21,m22,dx,dy), as the generator writes it.
            const QString matrix = a.value(QLatin1String("transform")).toString();
            if (matrix.startsWith(QLatin1String("matrix("))) {
                // mid(7) drops the seven characters of "matrix(" and chopped(1) the closing
                // bracket, so "matrix(1,0,0,1,5,0)" leaves the six numbers 1, 0, 0, 1, 5 and 0, a
                // shift of 5 to the right.
                const QStringList m = matrix.mid(7).chopped(1).split(QLatin1Char(','));
                s.transform = QTransform(m[0].toDouble(), m[1].toDouble(), m[2].toDouble(), m[3].toDouble(),
                                         m[4].toDouble(), m[5].toDouble());
            }
            strokes.push_back(s);
        } else if (xml.isEndElement() && xml.name() == QLatin1String("g")) {
            strokes.pop_back();
        } else if (xml.isStartElement() && xml.name() == QLatin1String("polyline")) {
            // Points are written as "x,y" pairs with spaces between; skipping empty parts keeps a
            // trailing space from making a point without coordinates.
            const QStringList points =
                xml.attributes().value(QLatin1String("points")).toString().split(QLatin1Char(' '), Qt::SkipEmptyParts);
            // Each point is joined to the one before it, so "0,10 37,10 37,30" gives two lines,
            // and a single point gives none.
            for (qsizetype i = 1; i < points.size(); ++i) {
                const QStringList a = points[i - 1].split(QLatin1Char(',')), b = points[i].split(QLatin1Char(','));
                const QLineF line(a[0].toDouble(), a[1].toDouble(), b[0].toDouble(), b[1].toDouble());
                lines.push_back({strokes.back().transform.map(line), strokes.back().colour, strokes.back().width,
                                 strokes.back().dashed});
            }
        }
    }
    // A parse error ends the loop above as well. The lines read so far are still returned, so the
    // warning explains why a caller's count then falls short.
    if (xml.hasError())
        qWarning() << xml.errorString();
    return lines;
}

// QColor::name() gives "#rrggbb" in lower case without the alpha, the form in which the strokes of
// the SVG are compared.
QString hex(Rgb colour) { return QColor(colour).name(); }

} // namespace

// Each test builds its own window with FormFixture, saves or prints through the same calls as the
// program, and reads the file back. The functions ending in _data supply the rows for the test of
// the same name, which then runs once per row.
class ExportTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before each test and each of its rows; without a temporary directory the
    // test fails here and not at its first save.
    void init() { QVERIFY(m_dir.isValid()); }
    void timingPngHasEachLevelWhereTheChartDrawsIt();
    void timingSvgHasALinePerColumnAndRow_data();
    void timingSvgHasALinePerColumnAndRow();
    void timingCsvIsTheHistory();
    void edgeRowIsSavedAndMarked();
    void circuitPngIsTheWindowAtItsZoom();
    void circuitSvgAndMonochrome();
    void circuitSvgIsTheCorePixels_data();
    void circuitSvgIsTheCorePixels();
    void printedPageShowsTheCircuit();
    void worksheetKeyIsTheModel_data();
    void worksheetKeyIsTheModel();
    void printedPdfTakesItsSuffix_data();
    void printedPdfTakesItsSuffix();
    void rowNamesKeepToTheirColumn_data();
    void rowNamesKeepToTheirColumn();
    // rowNamesKeepToTheirColumn installs one language after another and ends with English. This
    // runs once, after the last test, not between rows.
    void cleanupTestCase() { installLanguage(QStringLiteral("cs")); }

private:
    // One directory serves the whole run and is removed with the object. Rows of the same test
    // write to the same names, so a later row overwrites the files of an earlier one.
    QTemporaryDir m_dir;
    QString path(const char* name) const { return m_dir.filePath(QLatin1String(name)); }
};

// The expected picture is worked out from the history and the chart's own geometry, then sampled
// at two points per column and row. The saves return a text that is empty on success, hence the
// comparison with QString() here and in the other tests.
void ExportTest::timingPngHasEachLevelWhereTheChartDrawsIt()
{
    FormFixture f;
    pressAFew(f);
    QCOMPARE(f.classroom().saveTiming(path("p.png")), QString());
    const QImage image(path("p.png"));
    const auto& columns = f.form->history().columns();
    // The names' column is as wide as the window font makes it, so it is measured and not a fixed
    // number; every x below counts from its right edge.
    const int names = TimingRowNames::namesWidth(windowFont());
    QCOMPARE(image.size(), QSize(names + int(columns.size()) * TimingChart::kColumnWidth, TimingChart::chartHeight()));
    for (std::size_t c = 0; c < columns.size(); ++c)
        for (std::size_t row = 0; row < TimingChart::kRows.size(); ++row) {
            const bool value = level(columns[c].levels, TimingChart::kRows[row]);
            // The middle of the column keeps the sample away from the borders, where a signal
            // changes level. Column 2 is sampled two and a half column widths to the right of the
            // names.
            const int x = names + int(c) * TimingChart::kColumnWidth + TimingChart::kColumnWidth / 2;
            QCOMPARE(image.pixel(x, TimingChart::levelY(row, value)), levelColour(value));
            // The other level has to show plain background, or a chart with lines at both heights
            // would pass.
            QCOMPARE(image.pixel(x, TimingChart::levelY(row, !value)), kBackground);
        }
}

void ExportTest::timingSvgHasALinePerColumnAndRow_data()
{
    QTest::addColumn<bool>("monochrome");
    QTest::newRow("colour") << false;
    QTest::newRow("black and white") << true;
}

// Counts the level lines found in the file by row and level, and compares the counts with those
// the history calls for. The stroke of each line is checked on the way.
void ExportTest::timingSvgHasALinePerColumnAndRow()
{
    QFETCH(bool, monochrome);
    FormFixture f;
    pressAFew(f);
    f.form->setMonochrome(monochrome);
    QCOMPARE(f.classroom().saveTiming(path("p.svg")), QString());
    const std::vector<SvgLine> lines = svgLines(read(path("p.svg")));
    const LevelLook& look = monochrome ? kMonochromeLevels : kClassicLevels;

    // The level lines: horizontal, one column wide, at a row's 0 or 1.
    std::map<std::pair<std::size_t, bool>, int> drawn, expected;
    const int names = TimingRowNames::namesWidth(windowFont());
    for (const SvgLine& l : lines) {
        // Level lines are told from the rest by shape alone: exactly horizontal and three units
        // shorter than a column. Changing the gap between the lines of neighbouring columns in the
        // chart means changing this 3 too, or no line is counted.
        if (l.line.dy() != 0 || qRound(l.line.dx()) != TimingChart::kColumnWidth - 3)
            continue;
        for (std::size_t row = 0; row < TimingChart::kRows.size(); ++row)
            for (bool value : {false, true})
                if (qRound(l.line.y1()) == TimingChart::levelY(row, value)) {
                    // The entry comes into being with its first line, so a level a row doesn't
                    // take has no entry in either map. A row at 1 in three columns and at 0 in
                    // five gives 3 for {row, true} and 5 for {row, false}.
                    ++drawn[{row, value}];
                    QCOMPARE(l.stroke, hex(look.colour(value)));
                    QCOMPARE(l.dashed, monochrome && !value);
                    // Only a 0 in black and white is thin and dashed; a 1 there, and both levels
                    // in colour, are solid and 3 wide.
                    QCOMPARE(l.width, monochrome && !value ? 1.0 : 3.0);
                }
        QVERIFY(l.line.x1() > names);
    }
    for (const TimingColumn& column : f.form->history().columns())
        for (std::size_t row = 0; row < TimingChart::kRows.size(); ++row)
            ++expected[{row, level(column.levels, TimingChart::kRows[row])}];
    // Comparing whole maps catches a line too many as well as one too few.
    QCOMPARE(drawn, expected);
}

void ExportTest::timingCsvIsTheHistory()
{
    FormFixture f;
    pressAFew(f);
    QCOMPARE(f.classroom().saveTiming(path("p.csv")), QString());
    const QByteArray csv = read(path("p.csv"));
    // The table opens with the three-byte UTF-8 byte order mark. It is cut off before decoding, or
    // the first heading would not equal "index".
    QVERIFY(csv.startsWith("\xEF\xBB\xBF"));
    const QStringList rows = QString::fromUtf8(csv.mid(3)).split(QStringLiteral("\r\n"));
    QCOMPARE(rows.front(), QStringLiteral("index,cause,J=K,T,horní výstup masteru,dolní výstup masteru,Q,Q̄"));
    QCOMPARE(rows.back(), QString()); // the last line ends too
    const auto& columns = f.form->history().columns();
    // The two extra pieces are the heading and the empty one after the final line break: a history
    // of 8 columns splits into 10.
    QCOMPARE(rows.size(), qsizetype(columns.size()) + 2);
    for (std::size_t c = 0; c < columns.size(); ++c) {
        QStringList expected{QString::number(columns[c].index), QString::fromStdString(captionOf(columns[c].cause))};
        for (Signal s : TimingChart::kRows)
            expected << QString::number(int(level(columns[c].levels, s)));
        // Row 0 is the heading, so column c stands in row c + 1. Splitting at each comma works as
        // long as no caption holds one.
        QCOMPARE(rows[qsizetype(c) + 1].split(QLatin1Char(',')), expected);
    }
    // The loop takes its causes from captionOf, so a wrong caption could agree with itself; these
    // two are held to written-out words.
    QCOMPARE(rows[1].section(QLatin1Char(','), 1, 1), QStringLiteral("začátek"));
    QCOMPARE(rows[2].section(QLatin1Char(','), 1, 1), QStringLiteral("T↑"));
}

// With the comparison on in the timing window, the saved picture and table
// carry the edge-triggered flip-flop's row, its differing columns shaded.
void ExportTest::edgeRowIsSavedAndMarked()
{
    // J=K goes to 0, T rises, J=K goes to 1 and back to 0, and T falls. The 1 is there only while
    // T is 1: the master keeps it and Q changes on the last press, but an edge-triggered flip-flop
    // sees 0 at the edge and stays.
    FormFixture f;
    for (QPushButton* b : {f.form->Button1, f.form->Button3, f.form->Button1, f.form->Button1, f.form->Button3})
        b->click(); // ones catching: only the last column differs
    f.classroom().openTimingDiagram();
    // The choice is made by a click in the timing window, so that window has to be opened first;
    // the save that follows is expected to go by it.
    f.classroom().timingWindow()->edgeBox()->click();
    QVERIFY(f.classroom().timingWindow()->edgeRow());

    QCOMPARE(f.classroom().saveTiming(path("e.png")), QString());
    const QImage image(path("e.png"));
    const auto& columns = f.form->history().columns();
    // The flag true asks for the size with the added row in it; the width of the names' column is
    // measured with that row's name as well.
    const int names = TimingRowNames::namesWidth(windowFont(), true);
    QCOMPARE(image.size(),
             QSize(names + int(columns.size()) * TimingChart::kColumnWidth, TimingChart::chartHeight(true)));
    int differing = 0;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const bool value = columns[c].edgeQ;
        const int x = names + int(c) * TimingChart::kColumnWidth + TimingChart::kColumnWidth / 2;
        QCOMPARE(image.pixel(x, TimingChart::levelY(kEdgeRow, value)), levelColour(value));
        const bool differs = value != columns[c].levels.Q;
        // Shading is looked for at the height of the level the row doesn't have, where no line
        // covers it. With edgeQ at 0 and Q at 1, the point at height 1 must have the shading
        // colour; where the two agree it is background.
        QCOMPARE(image.pixel(x, TimingChart::levelY(kEdgeRow, !value)),
                 differs ? TimingGeometry::kDiffers : kBackground);
        differing += differs;
    }
    // The count proves that the presses did reach a differing column, without which the shading
    // above would go unchecked.
    QCOMPARE(differing, 1);

    QCOMPARE(f.classroom().saveTiming(path("e.csv")), QString());
    const QStringList rows = QString::fromUtf8(read(path("e.csv")).mid(3)).split(QStringLiteral("\r\n"));
    QVERIFY(rows.front().endsWith(QStringLiteral(",Q̄,Q řízený hranou")));
    for (std::size_t c = 0; c < columns.size(); ++c)
        QCOMPARE(rows[qsizetype(c) + 1].section(QLatin1Char(','), -1), QString::number(int(columns[c].edgeQ)));

    // Off again, the files are as before.
    f.classroom().timingWindow()->edgeBox()->click();
    QCOMPARE(f.classroom().saveTiming(path("plain.png")), QString());
    QCOMPARE(QImage(path("plain.png")).height(), TimingChart::chartHeight());
}

void ExportTest::circuitPngIsTheWindowAtItsZoom()
{
    FormFixture f;
    f.form->Button3->click();
    f.form->setZoom(2);
    QCOMPARE(f.classroom().saveCircuit(path("c.png")), QString());
    // Both pictures are brought to one pixel format, so that the comparison is about colours. The
    // window may be larger than the drawing, so only its top left part of the saved size is taken.
    const QImage saved = QImage(path("c.png")).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(saved.size(), TForm1::kContentSize * 2);
    const QImage window = f.grab().convertToFormat(QImage::Format_RGB32).copy(saved.rect());
    QCOMPARE(saved, window);
    // Point 100,130 of the drawing is at 200,260 at zoom 2. The check also rules out two pictures
    // that are equal because both are blank.
    QCOMPARE(saved.pixel(100 * 2, 130 * 2), kRed); // J=K at 1
}

void ExportTest::circuitSvgAndMonochrome()
{
    FormFixture f;
    f.form->setMonochrome(true);
    QCOMPARE(f.classroom().saveCircuit(path("c.png")), QString());
    const QImage mono = QImage(path("c.png")).convertToFormat(QImage::Format_RGB32);
    // Only black, white and the greys of text: no colour outside the
    // buttons, which the style draws.
    QRegion buttons;
    for (const QPushButton* b : {f.form->Button1, f.form->Button2, f.form->Button3, f.form->Button4})
        buttons += b->geometry();
    for (int y = 0; y < mono.height(); ++y)
        for (int x = 0; x < mono.width(); ++x) {
            const QColor c(mono.pixel(x, y));
            // Saturation runs from 0 for any grey to 255 for pure red. The limit of 40 lets a
            // faint tint pass but no wire in red or green.
            if (c.hsvSaturation() > 40 && !buttons.contains(QPoint(x, y)))
                QFAIL(qPrintable(QStringLiteral("colour at %1,%2").arg(x).arg(y)));
        }
    // J=K at 1 is a thick solid line; T at 0 a thin dashed one.
    for (int x = 50; x < 110; ++x)
        QCOMPARE(mono.pixel(x, 129), kBlack);
    // Of the 50 pixels from 130 to 179, a solid line would make all black and no line none; 21 to
    // 39 can only be a broken one. The white pixel one row below shows that it is thin.
    int on = 0;
    for (int x = 130; x < 180; ++x)
        on += mono.pixel(x, 200) == kBlack;
    QVERIFY2(on > 20 && on < 40, qPrintable(QString::number(on)));
    QCOMPARE(mono.pixel(150, 201), kWhite);

    QCOMPARE(f.classroom().saveCircuit(path("c.svg")), QString());
    const QByteArray svg = read(path("c.svg"));
    QXmlStreamReader xml(svg);
    // The reader also reports its end on an error, so the loop stops on a damaged file and
    // hasError() is asked afterwards. Further texts besides the labels are allowed.
    int texts = 0;
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("text"))
            ++texts;
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QVERIFY(texts >= int(kLabels.size()));
    QVERIFY(svg.contains("J-K klopný obvod"));
    QVERIFY(svg.contains("stroke-dasharray"));
}

void ExportTest::circuitSvgIsTheCorePixels_data()
{
    QTest::addColumn<bool>("monochrome");
    QTest::addColumn<bool>("digits");
    QTest::newRow("in colour") << false << false;
    QTest::newRow("in black and white") << true << false;
    QTest::newRow("with the digits") << false << true;
}

// Rendered by a second renderer, the saved drawing is the core's frame pixel
// for pixel, but for the texts the window lays out: the labels, the digits
// and the inputs' captions, which are there.
void ExportTest::circuitSvgIsTheCorePixels()
{
    QFETCH(bool, monochrome);
    QFETCH(bool, digits);
    FormFixture f;
    pressAFew(f);
    f.form->setMonochrome(monochrome);
    f.form->setShowsDigits(digits);
    QCOMPARE(f.classroom().saveCircuit(path("c.svg")), QString());
    // In the built-in label font: Qt's renderer takes a family by its one name.
    QByteArray svg = read(path("c.svg"));
    // Without this check a changed font attribute would make the replacement below do nothing, and
    // the labels would be drawn in whatever font the renderer falls back on.
    QVERIFY(svg.contains("font-family=\"" + kSvgLabelFonts.toUtf8() + '"'));
    svg.replace(kSvgLabelFonts.toUtf8(), labelFont(16).families().last().toUtf8());
    QSvgRenderer renderer(svg);
    QVERIFY(renderer.isValid());
    QImage image(kDiagramSize.width, kDiagramSize.height, QImage::Format_RGB32);
    // Magenta shows up any pixel the drawing leaves uncovered. Its qGray is 127, above the limit
    // of 100 used below, so an uncovered text box doesn't count as inked either.
    image.fill(Qt::magenta);
    {
        // The painter has a block of its own so that it has finished with the image before the
        // pixels are read.
        QPainter painter(&image);
        renderer.render(&painter);
    }
    Frame core(1);
    core.setLevels(f.form->paperLook());
    drawScene(core, f.form->canvas()->shown());

    std::vector<QRect> texts;
    texts.reserve(kLabelElements.size() + kGates.size() + 2);
    for (std::size_t label : kLabelElements)
        texts.push_back(f.form->canvas()->labelBox(label));
    if (digits)
        for (const Gate& gate : kGates) {
            const Rect box = outputDigitBox(gate);
            texts.emplace_back(box.left, box.top, box.width, box.height);
        }
    // Only these two buttons are excepted. Whatever is drawn at the places of Button2 and Button4
    // has to match the core exactly.
    for (const QPushButton* b : {f.form->Button1, f.form->Button3})
        texts.push_back(b->geometry());
    const QRegion textArea = std::accumulate(texts.begin(), texts.end(), QRegion(),
                                             [](const QRegion& r, const QRect& box) { return r + box; });
    for (int y = 0; y < core.height(); ++y)
        for (int x = 0; x < core.width(); ++x)
            if (!textArea.contains(QPoint(x, y)) && image.pixel(x, y) != core.pixel(x, y))
                QFAIL(qPrintable(QStringLiteral("first difference at %1,%2: %3 where the core has %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(image.pixel(x, y), 8, 16)
                                     .arg(core.pixel(x, y), 8, 16)));
    // The boxes were left out of the comparison, so each must show at least 4 dark pixels, or a
    // text that isn't drawn would go unnoticed. bottom() and right() of a QRect are still inside
    // it, hence the <=.
    for (const QRect& box : texts) {
        int inked = 0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                inked += qGray(image.pixel(x, y)) < 100;
        QVERIFY2(inked > 3, qPrintable(QStringLiteral("no text at %1,%2").arg(box.x()).arg(box.y())));
    }
}

void ExportTest::printedPageShowsTheCircuit()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        QSKIP("pdftoppm (poppler-utils) is not installed");
    FormFixture f;
    pressAFew(f);
    // The printer is a temporary that is destroyed at the end of this statement, so the file is
    // finished before the next line reads it.
    f.classroom().print(*paper().pdfPrinter(path("sheet.pdf"), QStringLiteral("sheet")));
    QVERIFY(read(path("sheet.pdf")).startsWith("%PDF"));

    QProcess render;
    // At 50 dots per inch an A4 page is about 413 by 585 pixels, enough to count colours. With
    // -singlefile the picture is page.png, with no page number in its name.
    render.start(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("50"),
                                              QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-singlefile"),
                                              path("sheet.pdf"), path("page")});
    QVERIFY(render.waitForFinished(30000));
    QCOMPARE(render.exitCode(), 0);
    const QImage page(path("page.png"));
    QVERIFY(!page.isNull());
    // An A4 page, portrait; the circuit's grey across the top, with red and
    // green wires in it, and the diagram below.
    QVERIFY(page.height() > page.width());
    int red = 0, green = 0, grey = 0;
    const int circuitBottom = page.height() / 3;
    for (int y = 0; y < circuitBottom; ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QColor c(page.pixel(x, y));
            // Each condition adds 0 or 1. The ranges are wide because thin wires blend with their
            // surroundings at this resolution.
            red += c.red() > 200 && c.green() < 80 && c.blue() < 80;
            green += c.green() > 90 && c.red() < 60 && c.blue() < 60;
            grey += qAbs(c.red() - 212) < 6 && qAbs(c.green() - 208) < 6 && qAbs(c.blue() - 200) < 6;
        }
    QVERIFY2(red > 100 && green > 100, qPrintable(QStringLiteral("red %1, green %2").arg(red).arg(green)));
    // The grey has to fill more than a third of the area searched: for 413 by 195 pixels, more
    // than 26845 of them.
    QVERIFY(grey > page.width() * circuitBottom / 3);
}

void ExportTest::worksheetKeyIsTheModel_data()
{
    QTest::addColumn<std::uint32_t>("seed");
    QTest::newRow("seed 1") << 1u;
    QTest::newRow("seed 777") << 777u;
}

// Checks the worksheet in three steps: its columns against the model, its words as taken out of
// the PDF, and its level lines on both pages as rendered.
void ExportTest::worksheetKeyIsTheModel()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        QSKIP("pdftoppm (poppler-utils) is not installed");
    QFETCH(std::uint32_t, seed);
    const Worksheet sheet = makeWorksheet(seed);
    // One seed must give one series, since the sheet prints its seed for checking the answers in
    // the program.
    QCOMPARE(makeWorksheet(seed).presses, sheet.presses);
    // Its columns are the model's levels after each press, and a pulse
    // catches a one: J=K is 0 at both edges, yet Q changes.
    CircuitLevels model = kInitialLevels;
    // Column 0 is the state before any press, so column i + 1 is the one after press i.
    QCOMPARE(sheet.columns.size(), sheet.presses.size() + 1);
    QCOMPARE(sheet.columns[0].levels, model);
    for (std::size_t i = 0; i < sheet.presses.size(); ++i) {
        model = sheet.presses[i] == 'J' ? ToggleJK(model) : ToggleT(model);
        QCOMPARE(sheet.columns[i + 1].levels, model);
    }
    bool caught = false;
    // Adding 3 to i, not taking it from the unsigned size, keeps a series shorter than four
    // presses from wrapping round. Columns i and i + 4 are the states before and after the four
    // presses; J=K starts at 0 and its two presses bring it back to 0 before the last T.
    for (std::size_t i = 0; i + 3 < sheet.presses.size(); ++i)
        if (sheet.presses.substr(i, 4) == "TJJT" && !sheet.columns[i].levels.JK &&
            sheet.columns[i + 4].levels.Q != sheet.columns[i].levels.Q)
            caught = true;
    QVERIFY(caught);

    const QString pdf = path("worksheet.pdf");
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(worksheetPdf(sheet, ClassroomMenu::worksheetCheck(seed)));
    // Closing writes out what is still buffered, so that the size is the full one and the programs
    // started below find a whole file.
    file.close();
    // Its words are text, to be searched and read aloud, and the file small.
    QVERIFY2(file.size() < 300 * 1024LL, qPrintable(QString::number(file.size())));
    QProcess words;
    // The final "-" sends the text to standard output, and -layout keeps words that share a line
    // on the page together.
    words.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    QVERIFY(words.waitForFinished(30000));
    QCOMPARE(words.exitCode(), 0);
    // From here to the end of the test this name hides the function read() above.
    const QString read = QString::fromUtf8(words.readAllStandardOutput());
    for (const QString& said : {QStringLiteral("Pracovní list: klopný obvod J-K master–slave"),
                                QStringLiteral("Klíč řešení: klopný obvod J-K master–slave"),
                                QStringLiteral("Řada %1.").arg(seed), QStringLiteral("Q před T↑"),
                                QStringLiteral("Kontrola v programu: jk-klopny-obvod --worksheet %1").arg(seed)})
        QVERIFY2(read.contains(said), qPrintable(said + QStringLiteral(" not in:\n") + read));
    QProcess render;
    // At 96 dots per inch one pixel is one unit of WorksheetGeometry, so its coordinates are used
    // on the pictures as they are. Each page gets its own numbered file.
    render.start(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("96"),
                                              pdf, path("sheet")});
    QVERIFY(render.waitForFinished(30000));
    QCOMPARE(render.exitCode(), 0);
    QVERIFY(!QFileInfo::exists(path("sheet-3.png"))); // two pages
    using G = WorksheetGeometry;
    for (bool key : {false, true}) {
        const QImage page = QImage(path(key ? "sheet-2.png" : "sheet-1.png")).convertToFormat(QImage::Format_Grayscale8);
        QVERIFY(!page.isNull());
        QVERIFY(qAbs(page.width() - G::kWidth) <= 1 && qAbs(page.height() - G::kHeight) <= 1); // A4 at 96 dpi
        for (std::size_t c = 0; c < sheet.columns.size(); ++c)
            for (std::size_t row = 0; row < G::kRows; ++row) {
                const int x = G::columnLeft(c) + G::kColumnWidth / 2;
                const bool level = rowLevel(sheet.columns[c], row);
                const bool drawn = key || row < 2; // J=K and T on the task, everything on the key
                const auto darkAt = [&](bool at) { return qGray(page.pixel(x, G::levelY(row, at))) < 100; };
                const QString where = QStringLiteral("%1, column %2, row %3").arg(key ? "key" : "task").arg(c).arg(row);
                // A line is wanted at the true level just where the page shows that row, and never
                // at the opposite one. On the task page the rows from 2 on must therefore be light
                // at both heights, so that the answer isn't given away.
                QVERIFY2(darkAt(level) == drawn, qPrintable(where));
                QVERIFY2(!darkAt(!level), qPrintable(where));
            }
    }
}

void ExportTest::printedPdfTakesItsSuffix_data()
{
    QTest::addColumn<bool>("worksheet");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    for (bool worksheet : {false, true}) {
        const QByteArray what = worksheet ? "the worksheet, " : "the timing diagram, ";
        QTest::newRow(what + "a name without a suffix") << worksheet << "list" << "list.pdf";
        // Another suffix counts as part of the name and stays, with .pdf added after it; only .pdf
        // itself, in capitals or not, is left as typed.
        QTest::newRow(what + "a name with another suffix") << worksheet << "list.png" << "list.png.pdf";
        QTest::newRow(what + "a name with its suffix") << worksheet << "list.pdf" << "list.pdf";
        QTest::newRow(what + "its suffix in capitals") << worksheet << "LIST.PDF" << "LIST.PDF";
    }
}

// As the print dialog names a PDF file, the saves add their suffix.
void ExportTest::printedPdfTakesItsSuffix()
{
    QFETCH(bool, worksheet);
    QFETCH(QString, typed);
    QFETCH(QString, written);
    FormFixture f;
    // A fresh directory for each row, unlike m_dir, holds nothing but what this print writes, so
    // the list of its files can be compared whole.
    QTemporaryDir dir;
    const std::unique_ptr<Printer> printer = paper().pdfPrinter(dir.filePath(typed), QStringLiteral("list"));
    // The worksheet is printed without a window, from the seed 12 alone; the timing diagram needs
    // the classroom of the window.
    QCOMPARE(worksheet ? ClassroomMenu::printWorksheet(*printer, 12) : f.classroom().print(*printer), QString());
    // The exact list also rules out a second file left under the name as typed.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{written});
    QFile file(dir.filePath(written));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.read(5) == "%PDF-");
}

void ExportTest::rowNamesKeepToTheirColumn_data()
{
    QTest::addColumn<QString>("language");
    for (const char* language : {"cs", "sk", "en"})
        QTest::newRow(language) << language;
}

// The rows' names stand in their own column, in every language: on the page,
// whose column has a fixed width, in the font the page draws them in; and on
// the worksheet, out of the first column's way, as its pages are printed.
void ExportTest::rowNamesKeepToTheirColumn()
{
    QFETCH(QString, language);
    // The language comes first, because the names and the worksheet drawn below take their words
    // from it.
    QVERIFY(installLanguage(language));
    const QString pageFont = windowFont().family(); // the page's text is DejaVu Sans too
    // Draws on white, so that only ink is dark. The callers pass the size the drawing itself has,
    // which makes one unit of it one pixel.
    const auto rendered = [](const QByteArray& svg, QSize size) {
        QImage image(size, QImage::Format_Grayscale8);
        image.fill(Qt::white);
        QPainter painter(&image);
        QSvgRenderer(svg).render(&painter);
        return image;
    };
    const auto dark = [](const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 128; };

    using T = TimingGeometry;
    // The 60 pixels beyond the column give a name that is too long somewhere to show; in a picture
    // just as wide as the column it would be cut off unseen.
    const QSize names(T::kPageNamesWidth + 60, T::height(true));
    const QImage column = rendered("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                                       QByteArray::number(names.width()) + "\" height=\"" +
                                       QByteArray::number(names.height()) + "\" font-family=\"" +
                                       pageFont.toUtf8() + "\" font-size=\"" + QByteArray::number(T::kFontSize) +
                                       "\">" + QByteArray::fromStdString(timingNamesSvg(true)) + "</svg>",
                                   names);
    int inked = 0;
    for (int y = 0; y < column.height(); ++y)
        for (int x = 0; x < column.width(); ++x)
            if (dark(column, x, y)) {
                ++inked;
                QVERIFY2(x < T::kPageNamesWidth, qPrintable(QStringLiteral("ink at %1,%2").arg(x).arg(y)));
            }
    // An empty picture would pass the loop above, so there has to be some ink.
    QVERIFY(inked > 0);

    using G = WorksheetGeometry;
    const Worksheet sheet = makeWorksheet(12);
    // As the window prints it, and as a browser without the label font may.
    for (const QString& family : {labelFont(16).families().last(), pageFont}) {
        const QImage key = rendered(QByteArray::fromStdString(worksheetSvg(sheet, true, "", family.toStdString())),
                                    QSize(G::kWidth, G::kHeight));
        // Only the level lines in the first half of column 0, and its grid, which is light.
        for (std::size_t row = 0; row < G::kRows; ++row) {
            const int top = G::kDiagramTop + G::kHeaderHeight + int(row) * G::kRowHeight;
            for (int y = top; y < top + G::kRowHeight; ++y) {
                // Leaves out the level line with two pixels on either side, at both heights: for a
                // line at 100, the rows 98 to 102. Any other dark pixel in this half column can
                // only come from a name that reaches too far.
                if (std::abs(y - G::levelY(row, true)) <= 2 || std::abs(y - G::levelY(row, false)) <= 2)
                    continue;
                for (int x = G::columnLeft(0); x < G::columnLeft(0) + G::kColumnWidth / 2; ++x)
                    QVERIFY2(!dark(key, x, y),
                             qPrintable(QStringLiteral("%1: row %2 reaches %3,%4").arg(family).arg(row).arg(x).arg(y)));
            }
        }
    }
}

QTEST_MAIN(ExportTest)
#include "tst_export.moc"
