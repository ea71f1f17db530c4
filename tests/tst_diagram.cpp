// The element table, the pictures, the overlay binding and the click rule,
// checked without a window.
#include "levelsnotation.h"

#include <colours.h>
#include <qtscene.h>
#include <operations.h>

#include <timingchart.h>

#include <QHelpEvent>
#include <QSet>
#include <QToolTip>
#include <QTest>

#include <map>

// Compares the element table, pictures and signal bindings of the diagram with lists written out
// here, then checks what is computed from them: flags from levels, levels from flags, pixels, and
// the element or chart column under a point. Each test builds its own flags, frame or history, so
// none relies on another having run first. A slot ending in _data fills the rows that its namesake
// fetches one at a time. Picture, Signal and the optional index are declared as metatypes because
// those rows carry them in QVariant form. The chart's tooltip test alone needs a shown widget.
Q_DECLARE_METATYPE(Picture)
Q_DECLARE_METATYPE(Signal)
Q_DECLARE_METATYPE(std::optional<std::size_t>)

namespace {

// These three pictures mark the overlays that follow a signal's level. By the counts in
// pictureCounts they cover 31 + 15 + 10 = 56 elements, and all but Image49 must be written by
// Refresh.
bool isRed(Picture p)
{
    return p == Picture::WireHighH || p == Picture::WireHighV || p == Picture::DotHigh;
}

// The length is passed along with the pointer, so the conversion does not depend on a terminating
// zero.
QString name(std::size_t index)
{
    return QString::fromLatin1(kElements[index].name.data(), qsizetype(kElements[index].name.size()));
}

} // namespace

// Qt Test runs the private slots in the order declared and pairs a test with its rows by name
// alone. Renaming one of a pair without the other leaves the test with no data to fetch.
class DiagramTest : public QObject {
    Q_OBJECT

private slots:
    void timingChartColumnAt_data();
    void timingChartColumnAt();
    void timingChartTooltipAndEdges();
    void tableHasEveryElementOnce();
    void pictureCounts();
    void gateTable_data();
    void gateTable();
    void hiddenAtStart();
    void everyRedElementIsBoundOnce();
    void initialFlagsShowInitialLevels();
    void pictureSizes_data();
    void pictureSizes();
    void gatePicture();
    void smallPatterns();
    void drawingRuleCutsToTheBox();
    void wiresAreNeverCutByTheirPicture();
    void takeLevels();
    void refreshWritesEveryOverlay();
    void frameBytesAreRgba_data();
    void frameBytesAreRgba();
    void frameScalesEachPixelToABlock();
    void elementAt_data();
    void elementAt();
};

// The set drops duplicates, so its size counts distinct names only. The counts in pictureCounts
// add up to 151 rows as well, and the two tests together show that no name occurs twice.
void DiagramTest::tableHasEveryElementOnce()
{
    QSet<QString> names;
    for (std::size_t i = 0; i < kElementCount; ++i)
        names.insert(name(i));
    // 141 images and 10 labels make 151.
    QCOMPARE(names.size(), 151);
    for (int n = 1; n <= 141; ++n)
        QVERIFY2(names.contains(QStringLiteral("Image%1").arg(n)), qPrintable(QString::number(n)));
    for (const LabelText& label : kLabels) {
        // The index is tested against kElementCount before it is used, because that value is the
        // answer for an unknown name and lies one past the end of the table.
        const std::size_t index = elementIndex(label.name);
        QVERIFY(index < kElementCount);
        QCOMPARE(kElements[index].picture, Picture::Label);
    }
    QCOMPARE(elementIndex("Image142"), kElementCount);
}

void DiagramTest::pictureCounts()
{
    std::map<Picture, int> counts;
    for (const Element& e : kElements)
        ++counts[e.picture];
    // The whole maps are compared, so a picture kind that is missing here fails just as a wrong
    // count does. Adding an element to the table means changing its count here and the total in
    // tableHasEveryElementOnce.
    const std::map<Picture, int> expected{
        {Picture::Gate, 9},       {Picture::Bubble, 9},     {Picture::WireLowH, 31},
        {Picture::WireLowV, 15},  {Picture::DotLow, 9},     {Picture::DotLowSquare, 1},
        {Picture::WireHighH, 31}, {Picture::WireHighV, 15}, {Picture::DotHigh, 10},
        {Picture::SourceLine, 2}, {Picture::SwitchBar, 8},  {Picture::OverBar, 1},
        {Picture::Label, 10},
    };
    QVERIFY(counts == expected);
}

void DiagramTest::gateTable_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<Signal>("output");
    // Only the two gates that drive MasterInTop and MasterInBottom take three inputs; the other
    // seven take two.
    QTest::addColumn<int>("inputs");
    // element     output                  inputs
    QTest::newRow("Image17") << "Image17" << Signal::TBar << 2;
    QTest::newRow("Image35") << "Image35" << Signal::MasterInTop << 3;
    QTest::newRow("Image34") << "Image34" << Signal::MasterInBottom << 3;
    QTest::newRow("Image2") << "Image2" << Signal::MasterTop << 2;
    QTest::newRow("Image3") << "Image3" << Signal::MasterBottom << 2;
    QTest::newRow("Image100") << "Image100" << Signal::SlaveInTop << 2;
    QTest::newRow("Image99") << "Image99" << Signal::SlaveInBottom << 2;
    QTest::newRow("Image68") << "Image68" << Signal::Q << 2;
    QTest::newRow("Image69") << "Image69" << Signal::QBar << 2;
}

void DiagramTest::gateTable()
{
    QFETCH(QString, element);
    QFETCH(Signal, output);
    QFETCH(int, inputs);
    const std::size_t index = elementIndex(element.toStdString());
    const Gate* gate = gateAt(index);
    // An element that is no gate gives a null pointer, so this check has to come before the lines
    // that follow the pointer.
    QVERIFY(gate);
    QCOMPARE(gate->wiring->output, output);
    QCOMPARE(int(gate->wiring->inputCount), inputs);
    // Pointers are compared, not contents: looking a gate up by its element and by its output must
    // lead to the same entry.
    QCOMPARE(gateDriving(output), gate);
    // The handler's name is built from the element's, as in Image17 and Image17Click.
    QCOMPARE(QString::fromLatin1(gate->handler.data(), qsizetype(gate->handler.size())), element + "Click");
    QVERIFY(!gate->name.empty());
}

// Equality of the two sets catches both an element wrongly hidden and one wrongly shown. The names
// depend on the start-up levels, so a change of kInitialLevels changes this list too.
void DiagramTest::hiddenAtStart()
{
    QSet<QString> hidden;
    for (std::size_t i = 0; i < kElementCount; ++i)
        if (!kElements[i].shownAtStart)
            hidden.insert(name(i));
    // The overlays of T, MasterTop, SlaveInBottom and Q, and the closed levers.
    const QSet<QString> expected{
        "Image49",  "Image51",  "Image50",  "Image46",  "Image47",  "Image27",  "Image62",
        "Image128", "Image61",  "Image110", "Image120", "Image20",  "Image23",  "Image28",
        "Image24",  "Image89",  "Image90",  "Image92",  "Image98",  "Image87",  "Image88",
        "Image127", "Image115", "Image117", "Image63",  "Image93",  "Image140", "Image141",
    };
    QCOMPARE(hidden, expected);
}

void DiagramTest::everyRedElementIsBoundOnce()
{
    std::map<std::size_t, int> bound;
    for (const Overlay& o : kRefreshOrder)
        ++bound[o.element];
    for (std::size_t i = 0; i < kElementCount; ++i) {
        // Elements that are not red must have a count of 0, so this also catches a refresh entry
        // pointing at a gate, a label or a green wire. Image49 is red but expects 0, because T is
        // read from it and Refresh must leave it alone.
        const int expected = isRed(kElements[i].picture) && name(i) != "Image49" ? 1 : 0;
        QVERIFY2(bound[i] == expected, qPrintable(name(i)));
    }
    // Every representative except the clock's source is refreshed under its own signal.
    for (const Overlay& r : kRepresentatives) {
        QVERIFY(isRed(kElements[r.element].picture));
        // T's representative is Image49, which has no entry in kRefreshOrder, so the search below
        // would fail for it.
        if (r.signal == Signal::T)
            continue;
        QVERIFY(std::any_of(kRefreshOrder.begin(), kRefreshOrder.end(), [&](const Overlay& o) {
            return o.element == r.element && o.signal == r.signal;
        }));
    }
}

// The start-up flags come from the table and the start-up levels from a constant. Refreshing the
// one from the other must change nothing, or the first press would alter overlays that have
// nothing to do with it.
void DiagramTest::initialFlagsShowInitialLevels()
{
    ShownFlags shown = InitialShown();
    const ShownFlags before = shown;
    Refresh(shown, kInitialLevels);
    QVERIFY(shown == before);
    // A taken record is complete: TBar follows from T.
    QCOMPARE(TakeLevels(shown), kInitialLevels);
}

// The sizes are those of the pictures, not of the elements that use them: a long wire picture
// serves many shorter elements, each cut to its own box.
void DiagramTest::pictureSizes_data()
{
    QTest::addColumn<Picture>("picture");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRgb>("colour"); // of the pixel at the centre
    QTest::newRow("gate") << Picture::Gate << QSize(33, 40) << kWhite;
    QTest::newRow("bubble") << Picture::Bubble << QSize(5, 5) << kWhite;
    QTest::newRow("green horizontal wire") << Picture::WireLowH << QSize(572, 2) << kGreen;
    QTest::newRow("green vertical wire") << Picture::WireLowV << QSize(2, 414) << kGreen;
    QTest::newRow("red horizontal wire") << Picture::WireHighH << QSize(1000, 3) << kRed;
    QTest::newRow("red vertical wire") << Picture::WireHighV << QSize(3, 1000) << kRed;
    QTest::newRow("green dot") << Picture::DotLow << QSize(5, 5) << kGreen;
    QTest::newRow("green square dot") << Picture::DotLowSquare << QSize(4, 4) << kGreen;
    QTest::newRow("red dot") << Picture::DotHigh << QSize(5, 5) << kRed;
    QTest::newRow("source line") << Picture::SourceLine << QSize(2, 1000) << kGreen;
    QTest::newRow("switch bar") << Picture::SwitchBar << QSize(4, 1000) << kBlack;
    QTest::newRow("bar over Q") << Picture::OverBar << QSize(800, 3) << kBlack;
}

void DiagramTest::pictureSizes()
{
    QFETCH(Picture, picture);
    QFETCH(QSize, size);
    QFETCH(QRgb, colour);
    const QImage image = makePicture(picture);
    QCOMPARE(image.size(), size);
    // Integer halves pick the centre, so the 33 by 40 gate is read at (16, 20) and a 5 by 5 bubble
    // at (2, 2), which smallPatterns also lists as white.
    QCOMPARE(image.pixel(size.width() / 2, size.height() / 2), colour);
    QVERIFY(!image.hasAlphaChannel());
}

void DiagramTest::gatePicture()
{
    // The black points lie on a border two pixels thick: columns 0, 1, 31 and 32, rows 0, 1, 38
    // and 39. White begins at (2, 2) and still holds at (30, 37).
    const QImage gate = makePicture(Picture::Gate);
    for (QPoint p : {QPoint(0, 0), QPoint(1, 20), QPoint(31, 20), QPoint(32, 39), QPoint(16, 1),
                     QPoint(16, 38)})
        QCOMPARE(gate.pixel(p), kBlack);
    for (QPoint p : {QPoint(2, 2), QPoint(30, 37), QPoint(16, 20), QPoint(25, 10), QPoint(16, 12)})
        QCOMPARE(gate.pixel(p), kWhite);
    // The greys are the softened edges of the ampersand. Exact values are compared, so drawing the
    // sign with a font instead of fixed pixels could fail here from one machine to the next.
    QCOMPARE(gate.pixel(18, 5), qRgb(233, 233, 233));
    QCOMPARE(gate.pixel(24, 14), qRgb(167, 167, 167));
    QCOMPARE(gate.pixel(20, 5), kBlack);
    QCOMPARE(gate.pixel(23, 10), qRgb(178, 178, 178));
}

void DiagramTest::smallPatterns()
{
    // Points are gathered row by row and left to right, and the lists are compared in order, so
    // the expected points must be written in that order too.
    auto whites = [](Picture p) {
        const QImage image = makePicture(p);
        QList<QPoint> points;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) == kWhite)
                    points << QPoint(x, y);
        return points;
    };
    QCOMPARE(whites(Picture::Bubble),
             (QList<QPoint>{{4, 0}, {1, 1}, {1, 2}, {2, 2}, {1, 3}, {4, 4}}));
    QCOMPARE(whites(Picture::DotLow), (QList<QPoint>{{0, 0}, {4, 0}, {0, 4}, {4, 4}}));
    QCOMPARE(makePicture(Picture::Bubble).pixel(0, 0), kBlack);
    QCOMPARE(whites(Picture::DotHigh), QList<QPoint>{});
}

void DiagramTest::drawingRuleCutsToTheBox()
{
    // An 81 × 9 box holding the red horizontal wire over a blue ground.
    Frame frame(1);
    constexpr Rgb kBlue = 0xff0000ff;
    frame.fill({0, 0, 100, 20}, kBlue);
    frame.drawPicture(Picture::WireHighH, 5, 4, {5, 4, 81, 9});
    // The picture is 1000 by 3 and the box 81 by 9. Its width is cut at x = 5 + 81 = 86, while its
    // height ends at y = 4 + 3 = 7, so rows 7 to 12 of the box stay blue: a picture is neither
    // stretched nor repeated.
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 100; ++x) {
            const bool red = x >= 5 && x < 86 && y >= 4 && y < 7;
            QVERIFY2(frame.pixel(x, y) == (red ? kRed : kBlue), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        }
}

// Since a picture is not repeated to fill its box, a wire longer than its picture would stop short
// on the diagram. Only the length along the wire matters here; a green horizontal wire, for
// example, may be at most 572 wide.
void DiagramTest::wiresAreNeverCutByTheirPicture()
{
    for (const Element& e : kElements) {
        if (e.picture == Picture::Label)
            continue;
        const QImage image = makePicture(e.picture);
        switch (e.picture) {
        case Picture::WireLowH:
        case Picture::WireHighH:
        case Picture::OverBar:
            QVERIFY2(e.width <= image.width(), e.name.data());
            break;
        case Picture::WireLowV:
        case Picture::WireHighV:
        case Picture::SourceLine:
        case Picture::SwitchBar:
            QVERIFY2(e.height <= image.height(), e.name.data());
            break;
        // Gates, bubbles and dots have no length to run out of; a gate's box even reaches below
        // its picture, as a row of elementAt_data shows.
        default:
            break;
        }
    }
}

void DiagramTest::takeLevels()
{
    ShownFlags shown = InitialShown();
    shown[element("Image110")] = true; // MasterTop's representative
    shown[element("Image113")] = true;
    shown[element("Image49")] = true;
    // A refreshed T overlay is not where T is read from.
    shown[element("Image51")] = false;
    QCOMPARE(TakeLevels(shown).MasterTop, true);
    QCOMPARE(TakeLevels(shown).T, true);
    QCOMPARE(TakeLevels(shown).TBar, false);
    // The second argument names a signal to be read as 0 even though its representative is shown.
    // The other master output keeps its level, which the next lines check both ways round.
    QCOMPARE(TakeLevels(shown, Signal::MasterTop).MasterTop, false);
    QCOMPARE(TakeLevels(shown, Signal::MasterTop).MasterBottom, true);
    QCOMPARE(TakeLevels(shown, Signal::MasterBottom).MasterBottom, false);
    QCOMPARE(TakeLevels(shown, Signal::MasterBottom).MasterTop, true);

    // Inverting an input flips the flag that TakeLevels reads. J=K starts at 1 and T was set to 1
    // above, so both come back as 0.
    InvertInput(shown, Signal::JK);
    QCOMPARE(TakeLevels(shown).JK, false);
    InvertInput(shown, Signal::T);
    QCOMPARE(TakeLevels(shown).T, false);
}

void DiagramTest::refreshWritesEveryOverlay()
{
    ShownFlags shown = InitialShown();
    // T goes from 0 to 1 here, so the levels differ from those the flags were made for and Refresh
    // has something to write.
    const CircuitLevels after = ToggleT(kInitialLevels);
    Refresh(shown, after);
    for (const Overlay& o : kRefreshOrder)
        QVERIFY2(shown[o.element] == level(after, o.signal), qPrintable(name(o.element)));
    // The clock's source is only ever inverted, never refreshed.
    QCOMPARE(shown[element("Image49")], false);
    // Everything that is not red, the levers included, must keep the flag it started with.
    for (std::size_t i = 0; i < kElementCount; ++i)
        if (!isRed(kElements[i].picture))
            QCOMPARE(shown[i], kElements[i].shownAtStart);
}

void DiagramTest::frameBytesAreRgba_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QByteArray>("rgba");
    // The length 4 is given because some of these colours contain zero bytes, at which a plain C
    // string would end.
    QTest::newRow("background") << QPoint(10, 10) << QByteArray("\xd4\xd0\xc8\xff", 4);
    QTest::newRow("red J=K wire") << QPoint(100, 129) << QByteArray("\xff\x00\x00\xff", 4);
    QTest::newRow("green clock wire") << QPoint(140, 200) << QByteArray("\x00\x80\x00\xff", 4);
    // The gate's corner is at (288, 117), and (18, 5) is the pixel that gatePicture expects to be
    // 233, which is e9 in hexadecimal.
    QTest::newRow("grey of the ampersand") << QPoint(288 + 18, 117 + 5) << QByteArray("\xe9\xe9\xe9\xff", 4);
}

void DiagramTest::frameBytesAreRgba()
{
    QFETCH(QPoint, point);
    QFETCH(QByteArray, rgba);
    Frame frame(1);
    drawScene(frame, InitialShown());
    // Rows follow one another without padding, four bytes a pixel, so the pixel at (x, y) starts
    // at byte (y * width + x) * 4.
    const auto* at = frame.bytes() + (std::size_t(point.y()) * std::size_t(frame.width()) + std::size_t(point.x())) * 4;
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(at), 4), rgba);
}

void DiagramTest::frameScalesEachPixelToABlock()
{
    Frame one(1), three(3);
    drawScene(one, InitialShown());
    drawScene(three, InitialShown());
    QCOMPARE(three.width(), 3 * kDiagramSize.width);
    QCOMPARE(three.height(), 3 * kDiagramSize.height);
    // Integer division finds the source pixel: (302, 10) in the large frame must equal (100, 3) in
    // the small one.
    for (int y = 0; y < three.height(); ++y)
        for (int x = 0; x < three.width(); ++x)
            if (three.pixel(x, y) != one.pixel(x / 3, y / 3))
                QFAIL(qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
}

void DiagramTest::elementAt_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<std::optional<std::size_t>>("expected");
    QTest::newRow("inside a gate") << QPoint(300, 130) << std::optional(element("Image2"));
    QTest::newRow("gate's bottom row, below its picture")
        << QPoint(300, 286) << std::optional(element("Image3"));
    // Where boxes overlap, the bubble wins over the gate beneath it, so the order in which
    // elements are searched matters.
    QTest::newRow("bubble over the right edge of a gate")
        << QPoint(320, 265) << std::optional(element("Image4"));
    // A point counts by the element's box and not by its painted pixels, which makes thin wires
    // easier to hit.
    QTest::newRow("a wire's box below its line") << QPoint(230, 135) << std::optional(element("Image19"));
    QTest::newRow("label box") << QPoint(50, 110) << std::optional(element("Label3"));
    QTest::newRow("bar over the second Q, above the label")
        << QPoint(630, 230) << std::optional(element("Image131"));
    QTest::newRow("empty ground") << QPoint(600, 400) << std::optional<std::size_t>();
    QTest::newRow("hidden overlay: the green wire beneath")
        << QPoint(200, 203) << std::optional(element("Image40"));
}

void DiagramTest::elementAt()
{
    QFETCH(QPoint, point);
    QFETCH(std::optional<std::size_t>, expected);
    // The leading colons are needed: inside the class the plain name means this test slot, which
    // takes no arguments.
    QCOMPARE(::elementAt(InitialShown(), point), expected);
}

namespace {

// Three columns: the start, T risen, T fallen (Q then 1).
TimingHistory threeColumns()
{
    // The history opens with a column for the levels it is given, so the two records below make
    // columns 0, 1 and 2.
    TimingHistory history(kInitialLevels);
    const CircuitLevels risen = ToggleT(kInitialLevels);
    history.record(Cause::ClockRise, risen);
    history.record(Cause::ClockFall, ToggleT(risen));
    return history;
}

} // namespace

void DiagramTest::timingChartColumnAt_data()
{
    constexpr int w = TimingChart::kColumnWidth;
    // Six rows, one for each level the tooltip names. This is the first y outside the chart, so
    // bottom - 1 still belongs to a column.
    constexpr int bottom = TimingChart::kHeaderHeight + 6 * TimingChart::kRowHeight; // first row below
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("column"); // -1 for none
    QTest::newRow("top-left corner") << QPoint(0, 0) << 0;
    QTest::newRow("last pixel of the first column") << QPoint(w - 1, 10) << 0;
    QTest::newRow("first pixel of the second") << QPoint(w, 10) << 1;
    QTest::newRow("last pixel of the last") << QPoint(3 * w - 1, bottom - 1) << 2;
    QTest::newRow("right of the last column") << QPoint(3 * w, 10) << -1;
    QTest::newRow("below the last row") << QPoint(10, bottom) << -1;
    // Dividing -1 by the column width gives 0 in C++, so a point left of the chart would fall into
    // the first column if its sign were not checked.
    QTest::newRow("left of the chart") << QPoint(-1, 10) << -1;
    QTest::newRow("above the chart") << QPoint(10, -1) << -1;
}

void DiagramTest::timingChartColumnAt()
{
    QFETCH(QPoint, point);
    QFETCH(int, column);
    const TimingHistory history = threeColumns();
    const TimingChart chart(history);
    const std::optional<std::size_t> found = chart.columnAt(point);
    QCOMPARE(found ? int(*found) : -1, column);
}

void DiagramTest::timingChartTooltipAndEdges()
{
    const TimingHistory history = threeColumns();
    TimingChart chart(history);
    chart.resize(chart.sizeHint());
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));

    // The tooltip of a column names it, its cause and each row's level.
    const QPoint inSecond(TimingChart::kColumnWidth + 5, 60);
    // The help event is sent directly, so the test does not wait for the hover delay or depend on
    // where the mouse is.
    QHelpEvent help(QEvent::ToolTip, inSecond, chart.mapToGlobal(inSecond));
    QApplication::sendEvent(&chart, &help);
    QVERIFY(QToolTip::isVisible());
    const QString tip = QToolTip::text();
    // Columns are numbered from 0, the start, so the second one is named 1. The cause in brackets
    // is the press that led to it.
    QCOMPARE(tip, QStringLiteral("1 (T↑): J=K = 1, T = 1, horní výstup masteru = 1, dolní výstup masteru = 0, Q = 0, Q̄ = 1"));
    QHelpEvent outside(QEvent::ToolTip, QPoint(3 * TimingChart::kColumnWidth + 5, 60), chart.mapToGlobal(QPoint()));
    QApplication::sendEvent(&chart, &outside);
    // Qt hides a tooltip after a short delay, so the check is repeated until it succeeds or times
    // out.
    QTRY_VERIFY(!QToolTip::isVisible());

    // An edge joins two columns only in the rows whose level changed there.
    const QImage image = chart.grab().toImage();
    const auto& columns = history.columns();
    int edges = 0;
    for (std::size_t c = 1; c < columns.size(); ++c)
        for (std::size_t row = 0; row < TimingChart::kRows.size(); ++row) {
            const Signal signal = TimingChart::kRows[row];
            const bool changed = level(columns[c - 1].levels, signal) != level(columns[c].levels, signal);
            // Halfway between the heights for 0 and 1 no level line passes, so only a vertical
            // edge can colour this pixel.
            const int middle = (TimingChart::levelY(row, false) + TimingChart::levelY(row, true)) / 2;
            const QRgb pixel = image.pixel(int(c) * TimingChart::kColumnWidth, middle);
            // The comparison works both ways: an edge missing where the level changed fails, and
            // so does an edge drawn where it did not.
            QVERIFY2((pixel == 0xff404040) == changed,
                     qPrintable(QStringLiteral("column %1, row %2").arg(c).arg(row)));
            edges += changed;
        }
    QVERIFY(edges >= 3); // T twice, Q once at least
}

// This main function creates a QApplication, which the chart widget and its tooltip need; a main
// without a GUI would not do.
QTEST_MAIN(DiagramTest)
#include "tst_diagram.moc"
