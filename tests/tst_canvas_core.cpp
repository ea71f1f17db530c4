// The desktop canvas shows exactly the drawing core's pixels, at scale 1 and
// 2, through a walk over every state the circuit reaches, with the levers
// closed as well: only the label texts are the canvas's own. The core's SVG
// draws the same pixels.
#include "levelsnotation.h"
#include "reachable.h"

#include <canvas.h>
#include <gates.h>
#include <listening.h>
#include <svg.h>

#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>
#include <QTest>
#include <QXmlStreamReader>

namespace {

struct State {
    QByteArray name;
    ShownFlags shown;
};

std::vector<State> states()
{
    std::vector<State> all{{"start-up", InitialShown()}};
    for (const CircuitLevels& levels : reachableRecords()) {
        ShownFlags shown = InitialShown();
        Refresh(shown, levels);
        shown[element("Image49")] = levels.T;
        all.push_back({notation(levels), shown});
    }
    ShownFlags closed = all.back().shown;
    for (const char* lever : {"Image134", "Image135"})
        closed[elementIndex(lever)] = false;
    for (const char* lever : {"Image140", "Image141"})
        closed[elementIndex(lever)] = true;
    all.push_back({"both levers closed", closed});
    return all;
}

// Where a label's text may be: its box, but for what later elements draw over it.
bool labelText(const ShownFlags& shown, int x, int y)
{
    for (std::size_t label : kLabelElements) {
        if (!boxOf(kElements[label]).contains(x, y))
            continue;
        for (const Rect& over : coverOfLabel(shown, label))
            if (over.contains(x, y))
                return false;
        return true;
    }
    return false;
}

} // namespace

Q_DECLARE_METATYPE(ShownFlags)
Q_DECLARE_METATYPE(LevelLook)

class CanvasCoreTest : public QObject {
    Q_OBJECT

private slots:
    void samePixelsAsTheCore_data();
    void samePixelsAsTheCore();
    void svgDrawsTheCorePixels_data();
    void svgDrawsTheCorePixels();
    void svgLabelsAreTextInTheirBoxes();
};

void CanvasCoreTest::samePixelsAsTheCore_data()
{
    QTest::addColumn<int>("scale");
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("listening"); // the closed latch drawn pale
    // What the window shows after its own repaints, which draw only what
    // changed; a grab, which draws the core's frame and copies it; and a
    // paint into an image, which the core draws straight into.
    QTest::newRow("scale 1, on screen") << 1 << "screen" << false;
    QTest::newRow("zoom 2, on screen") << 2 << "screen" << false;
    QTest::newRow("scale 1, grabbed") << 1 << "grab" << false;
    QTest::newRow("scale 1, into an image") << 1 << "image" << false;
    QTest::newRow("scale 2, into an image") << 2 << "image" << false;
    QTest::newRow("who listens, on screen") << 1 << "screen" << true;
    QTest::newRow("who listens, grabbed") << 1 << "grab" << true;
}

void CanvasCoreTest::samePixelsAsTheCore()
{
    QFETCH(int, scale);
    QFETCH(QString, how);
    QFETCH(bool, listening);
    Canvas canvas;
    canvas.setShowsListening(listening);
    // On screen, the scale is the canvas's zoom: each layout pixel a block.
    const int zoom = how == "screen" ? scale : 1;
    canvas.setZoom(zoom);
    canvas.resize(kDiagramSize.width * zoom, kDiagramSize.height * zoom);
    canvas.show();
    QVERIFY(QTest::qWaitForWindowExposed(&canvas));

    // One canvas through every state in turn: what it shows after each step
    // is what the core draws of those flags from nothing.
    for (const State& state : states()) {
        canvas.setShown(state.shown);
        QImage shown;
        if (how == "image") {
            shown = QImage(canvas.size() * scale, QImage::Format_RGB32);
            shown.setDevicePixelRatio(scale);
            canvas.render(&shown);
        } else if (how == "grab") {
            shown = canvas.grab().toImage().convertToFormat(QImage::Format_RGB32);
        } else {
            // The window's own pixels, as its repaint left them.
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
            shown = canvas.screen()->grabWindow(canvas.winId()).toImage().convertToFormat(QImage::Format_RGB32);
        }
        QCOMPARE(shown.width(), kDiagramSize.width * scale);

        Frame core(scale);
        core.setSubdued(subduedElements(state.shown, listening));
        drawScene(core, state.shown);
        int differing = 0, text = 0;
        for (int y = 0; y < core.height(); ++y)
            for (int x = 0; x < core.width(); ++x) {
                const QRgb pixel = shown.pixel(x, y);
                if (labelText(state.shown, x / scale, y / scale))
                    text += pixel != kBackground ? 1 : 0;
                else if (pixel != core.pixel(x, y) && differing++ == 0)
                    qWarning("%s: first difference at %d,%d", state.name.constData(), x, y);
            }
        QVERIFY2(differing == 0, state.name.constData());
        QVERIFY2(text > 0, "the labels show their texts");
    }
}

void CanvasCoreTest::svgDrawsTheCorePixels_data()
{
    QTest::addColumn<ShownFlags>("shown");
    QTest::addColumn<LevelLook>("look");
    for (const State& state : states()) {
        QTest::newRow(state.name + " in colour") << state.shown << kClassicLevels;
        QTest::newRow(state.name + " colour-blind") << state.shown << kColourBlindLevels;
        QTest::newRow(state.name + " in black and white") << state.shown << kMonochromeLevels;
    }
}

// Rendered by a second renderer, with the label texts left out, the SVG is
// the core's frame pixel for pixel.
void CanvasCoreTest::svgDrawsTheCorePixels()
{
    QFETCH(ShownFlags, shown);
    QFETCH(LevelLook, look);
    QSvgRenderer renderer(QByteArray::fromStdString(circuitSvg(shown, look, SvgTexts{{}, "sans-serif"})));
    QVERIFY(renderer.isValid());
    QCOMPARE(renderer.defaultSize(), QSize(kDiagramSize.width, kDiagramSize.height));
    QImage image(renderer.defaultSize(), QImage::Format_RGB32);
    image.fill(Qt::magenta);
    {
        QPainter painter(&image);
        renderer.render(&painter);
    }
    Frame core(1);
    core.setLevels(look);
    drawScene(core, shown);
    for (int y = 0; y < core.height(); ++y)
        for (int x = 0; x < core.width(); ++x)
            if (image.pixel(x, y) != core.pixel(x, y))
                QFAIL(qPrintable(QStringLiteral("first difference at %1,%2: %3 where the core has %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(image.pixel(x, y), 8, 16)
                                     .arg(core.pixel(x, y), 8, 16)));
}

// Each label is text, cut to its box, with its top at the box's top.
void CanvasCoreTest::svgLabelsAreTextInTheirBoxes()
{
    SvgTexts texts{{}, "JK Label, sans-serif"};
    for (std::size_t label = 0; label < kLabels.size(); ++label)
        texts.labels[label] = std::string(kLabels[label].text) + " <&>";
    QXmlStreamReader svg(QByteArray::fromStdString(circuitSvg(InitialShown(), kClassicLevels, texts)));
    std::size_t label = 0;
    while (!svg.atEnd()) {
        if (svg.readNext() != QXmlStreamReader::StartElement || svg.name() != QLatin1String("text"))
            continue;
        QVERIFY(label < kLabels.size());
        const Element& e = kElements[kLabelElements[label]];
        const QXmlStreamAttributes attributes = svg.attributes();
        QCOMPARE(attributes.value("x").toInt(), e.left);
        // The baseline one ascent below the top, as the page draws it.
        QCOMPARE(attributes.value("y").toInt(), e.top + (kLabels[label].pixelSize == 16 ? 15 : 12));
        QCOMPARE(attributes.value("font-size").toInt(), kLabels[label].pixelSize);
        QCOMPARE(attributes.value("font-family").toString(), QStringLiteral("JK Label, sans-serif"));
        QCOMPARE(attributes.value("clip-path").toString(), QStringLiteral("url(#label%1)").arg(label));
        QCOMPARE(svg.readElementText(), QString::fromStdString(texts.labels[label]));
        ++label;
    }
    QVERIFY2(!svg.hasError(), qPrintable(svg.errorString()));
    QCOMPARE(label, kLabels.size());
}

QTEST_MAIN(CanvasCoreTest)
#include "tst_canvas_core.moc"
