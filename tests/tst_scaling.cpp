// The frame as a screen shows it at any scale: at a whole scale exactly the
// frame the core draws at that scale, at any other the area-weighted mean of
// the pixels under each screen pixel.
#include <gates.h>
#include <render.h>
#include <scaling.h>

#include <QTest>

#include <cmath>
#include <vector>

namespace {

// Scales the box `screen` of the frame and hands the result back as bytes, four to a pixel, rows
// of screen.width with no gap. `scale` counts in kScaleUnit, so a caller wanting 3 passes 3 *
// kScaleUnit.
std::vector<std::uint8_t> scaled(const Frame& frame, int scale, Rect screen)
{
    // The filler makes a pixel that scaledPixels leaves unwritten come out as 0xEE in each
    // channel, which the comparisons can notice; zeros could pass for black.
    std::vector<std::uint32_t> words(std::size_t(screen.width) * std::size_t(screen.height), 0xEEEEEEEE);
    scaledPixels(frame.bytes(), {frame.width(), frame.height()}, scale, screen, words.data());
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(words.data());
    return {bytes, bytes + words.size() * 4};
}

Frame drawn(int scale)
{
    Frame frame(scale);
    ShownFlags shown = InitialShown();
    drawScene(frame, shown);
    return frame;
}

// The mean a screen pixel shows, in doubles: an independent reckoning of
// each frame pixel's share.
double meanOf(const Frame& frame, double k, int sx, int sy, int channel)
{
    // The screen pixel's edges in frame coordinates. At k = 2.5, pixel 1 covers 0.4 to 0.8, all
    // inside frame pixel 0; at k = 0.3, pixel 0 covers 0 to 3.33 and so touches four.
    const double x0 = sx / k, x1 = (sx + 1) / k, y0 = sy / k, y1 = (sy + 1) / k;
    double sum = 0;
    for (int y = int(std::floor(y0)); y < y1; ++y)
        for (int x = int(std::floor(x0)); x < x1; ++x) {
            // Overlap in width times overlap in height, so a frame pixel only partly covered
            // counts only for that part.
            const double w =
                (std::min(x1, x + 1.0) - std::max(x0, double(x))) * (std::min(y1, y + 1.0) - std::max(y0, double(y)));
            // Past the frame's edge the last column and row repeat. At about 1.775 the drawing is
            // 1170 screen pixels wide, and the last one reaches to frame column 659.15, beyond the
            // last index, 658.
            const int cx = std::min(x, frame.width() - 1), cy = std::min(y, frame.height() - 1);
            sum += w *
                frame.bytes()[(std::size_t(cy) * std::size_t(frame.width()) + std::size_t(cx)) * 4 +
                              std::size_t(channel)];
        }
    // A screen pixel covers 1/k² of frame area, so multiplying by k² makes the weights add up to
    // 1.
    return sum * k * k;
}

} // namespace

// Lets QTest carry a Rect in a data column. The macro specialises a Qt template, so it has to
// stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Rect)

class TestScaling : public QObject {
    Q_OBJECT

private slots:
    void wholeScalesAreTheCoresOwnFrame_data()
    {
        QTest::addColumn<int>("scale");
        QTest::addColumn<Rect>("screen");
        QTest::newRow("2, whole") << 2 << Rect{0, 0, 659 * 2, 449 * 2};
        // 301 is 3 * 100 + 1 and 170 is 3 * 56 + 2, so the box begins inside a 3 by 3 block both
        // ways.
        QTest::newRow("3, a box off the blocks' grid") << 3 << Rect{301, 170, 401, 333};
        QTest::newRow("7, one column") << 7 << Rect{2000, 0, 1, 449 * 7};
    }
    void wholeScalesAreTheCoresOwnFrame()
    {
        QFETCH(int, scale);
        QFETCH(Rect, screen);
        const Frame one = drawn(1), big = drawn(scale);
        const std::vector<std::uint8_t> out = scaled(one, scale * kScaleUnit, screen);
        for (int y = 0; y < screen.height; ++y)
            for (int x = 0; x < screen.width; ++x)
                for (int c = 0; c < 4; ++c) {
                    // `big` is indexed from the drawing's corner and `out` from the box's, hence
                    // the offset by screen.left and screen.top on this side only.
                    const std::size_t at =
                        (std::size_t(screen.top + y) * std::size_t(big.width()) + std::size_t(screen.left + x)) * 4;
                    if (out[(std::size_t(y) * std::size_t(screen.width) + std::size_t(x)) * 4 + std::size_t(c)] !=
                        big.bytes()[at + std::size_t(c)])
                        QFAIL(qPrintable(
                            QStringLiteral("screen pixel %1,%2 differs").arg(screen.left + x).arg(screen.top + y)));
                }
    }

    void otherScalesShowTheMeanUnderEachPixel_data()
    {
        QTest::addColumn<double>("scale");
        QTest::newRow("a phone's 1.775") << 1.775;
        QTest::newRow("just over 1") << 1.02;
        QTest::newRow("a narrow frame's 0.6") << 0.6;
        QTest::newRow("a thumbnail's 0.3") << 0.3;
        QTest::newRow("2.5") << 2.5;
    }
    void otherScalesShowTheMeanUnderEachPixel()
    {
        QFETCH(double, scale);
        const Frame one = drawn(1);
        // The scaler gets a whole number of units, so k is worked back from that number. Checking
        // against the decimal itself would count its rounding as the scaler's error.
        const int fixed = int(std::lround(scale * kScaleUnit));
        const double k = double(fixed) / kScaleUnit;
        // The whole drawing, its last row and column cut at the frame's edge.
        const Rect screen{0, 0, int(std::ceil(659 * k)), int(std::ceil(449 * k))};
        const std::vector<std::uint8_t> out = scaled(one, fixed, screen);
        int worst = 0;
        for (int y = 0; y < screen.height; ++y)
            for (int x = 0; x < screen.width; ++x)
                for (int c = 0; c < 4; ++c) {
                    const double want = meanOf(one, k, x, y, c);
                    const int got =
                        out[(std::size_t(y) * std::size_t(screen.width) + std::size_t(x)) * 4 + std::size_t(c)];
                    // Rounded up, so a difference of 2.1 already counts as 3.
                    worst = std::max(worst, int(std::ceil(std::abs(got - want))));
                }
        // Shares are whole 256ths of a pixel each way.
        QVERIFY2(worst <= 3, qPrintable(QStringLiteral("off by %1").arg(worst)));
    }

    void aPlainFrameStaysPlain()
    {
        Frame frame(Size{5, 3}, 1, PixelOrder::Rgba);
        // The mean of equal bytes is that byte, so here no tolerance is given. At 0.37 the box of
        // 12 by 9 reaches far past the 5 by 3 frame, so the pixels beyond its edge are held to the
        // same value.
        std::fill_n(frame.bytes(), std::size_t(5 * 3 * 4), std::uint8_t(0x9D));
        for (const double k : {0.37, 1.0, 1.3, 2.0, 3.14}) {
            const int fixed = int(std::lround(k * kScaleUnit));
            const std::vector<std::uint8_t> out = scaled(frame, fixed, {0, 0, 12, 9});
            QVERIFY2(std::all_of(out.begin(), out.end(), [](std::uint8_t b) { return b == 0x9D; }),
                     qPrintable(QString::number(k)));
        }
    }
};

QTEST_APPLESS_MAIN(TestScaling)
#include "tst_scaling.moc"
