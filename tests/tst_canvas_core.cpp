// The desktop canvas shows exactly the drawing core's pixels, at scale 1 and
// 2, through a walk over every state the circuit reaches, with the levers
// closed as well: only the label texts are the canvas's own.
#include "levelsnotation.h"
#include "reachable.h"

#include <canvas.h>
#include <gates.h>

#include <QScreen>
#include <QTest>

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

class CanvasCoreTest : public QObject {
    Q_OBJECT

private slots:
    void samePixelsAsTheCore_data();
    void samePixelsAsTheCore();
};

void CanvasCoreTest::samePixelsAsTheCore_data()
{
    QTest::addColumn<int>("scale");
    QTest::addColumn<QString>("how");
    // What the window shows after its own repaints, which draw only what
    // changed; a grab, which draws the core's frame and copies it; and a
    // paint into an image, which the core draws straight into.
    QTest::newRow("scale 1, on screen") << 1 << "screen";
    QTest::newRow("scale 1, grabbed") << 1 << "grab";
    QTest::newRow("scale 1, into an image") << 1 << "image";
    QTest::newRow("scale 2, into an image") << 2 << "image";
}

void CanvasCoreTest::samePixelsAsTheCore()
{
    QFETCH(int, scale);
    QFETCH(QString, how);
    Canvas canvas;
    canvas.resize(kDiagramSize.width, kDiagramSize.height);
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

QTEST_MAIN(CanvasCoreTest)
#include "tst_canvas_core.moc"
