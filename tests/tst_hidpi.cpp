// The window at a whole scale factor is the 96 dpi window with every pixel
// of the drawing turned into a square block. Run once per screen setting;
// EXPECTED_SCALE says what factor that setting must give.
#include <rs.h>

#include <colours.h>
#include <qtscene.h>
#include <look.h>

#include <QApplication>
#include <QScrollBar>
#include <QScrollArea>
#include <QTest>

class HiDpiTest : public QObject {
    Q_OBJECT

private slots:
    void wholeScaleFactor();
    void drawingIsThe96DpiDrawingScaled();
    void labelsAndButtonsScaleWithIt();
    void sameScrollThresholdInLogicalPixels();
};

namespace {

int expectedScale() { return qEnvironmentVariableIntValue("EXPECTED_SCALE"); }

// Text is drawn afresh at each resolution, and the native buttons have their
// own style: those boxes are compared by other means.
QRegion textAndButtons(const TForm1& form)
{
    QRegion region;
    for (const LabelText& label : kLabels)
        region += elementBox(kElements[elementIndex(label.name)]);
    for (const QPushButton* b : {form.Button1, form.Button2, form.Button3, form.Button4})
        region += b->geometry();
    return region;
}

} // namespace

void HiDpiTest::wholeScaleFactor()
{
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.devicePixelRatioF(), qreal(expectedScale()));
}

void HiDpiTest::drawingIsThe96DpiDrawingScaled()
{
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    Canvas* canvas = form.canvas();
    const int k = expectedScale();

    // The core's own frame at scale 1, drawn without Qt's painter, so that
    // at 96 dpi too the window is compared with something else than itself.
    Frame frame(1, PixelOrder::NativeArgb);
    drawScene(frame, canvas->shown());
    const QImage reference = frameImage(frame).convertToFormat(QImage::Format_RGB32);
    const QImage scaled = canvas->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(scaled.size(), canvas->size() * k);

    const QRegion skip = textAndButtons(form);
    int compared = 0;
    for (int y = 0; y < TForm1::kContentSize.height(); ++y)
        for (int x = 0; x < TForm1::kContentSize.width(); ++x) {
            if (skip.contains(QPoint(x, y)))
                continue;
            const QRgb expected = reference.pixel(x, y);
            for (int dy = 0; dy < k; ++dy)
                for (int dx = 0; dx < k; ++dx)
                    if (scaled.pixel(x * k + dx, y * k + dy) != expected)
                        QFAIL(qPrintable(QStringLiteral("block %1,%2 differs").arg(x).arg(y)));
            ++compared;
        }
    QVERIFY(compared > 280000);
}

void HiDpiTest::labelsAndButtonsScaleWithIt()
{
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const int k = expectedScale();
    const QImage scaled = form.canvas()->grab().toImage();
    // Each label's text is inside its scaled box, on the background grey.
    for (const LabelText& label : kLabels) {
        const QRect box = elementBox(kElements[elementIndex(label.name)]);
        int dark = 0;
        for (int y = box.top() * k; y < (box.bottom() + 1) * k; ++y)
            for (int x = box.left() * k; x < (box.right() + 1) * k; ++x)
                dark += qGray(scaled.pixel(x, y)) < 100;
        QVERIFY2(dark > 4 * k * k, label.name.data());
    }
    QCOMPARE(form.Button1->size(), QSize(17, 17));
    QCOMPARE(form.Button1->grab().size(), QSize(17, 17) * k);
}

void HiDpiTest::sameScrollThresholdInLogicalPixels()
{
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QScrollArea* area = form.scrollArea();
    form.resize(TForm1::kContentSize);
    QCoreApplication::processEvents();
    QVERIFY(!area->horizontalScrollBar()->isVisible());
    QVERIFY(!area->verticalScrollBar()->isVisible());
    form.resize(TForm1::kContentSize - QSize(1, 1));
    QCoreApplication::processEvents();
    QVERIFY(area->horizontalScrollBar()->isVisible());
    QVERIFY(area->verticalScrollBar()->isVisible());
}

int main(int argc, char* argv[])
{
    useWholeScaleFactors();
    QApplication application(argc, argv);
    HiDpiTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_hidpi.moc"
