// Where a classroom window opens, by the rule over rectangles alone: on a
// projector's screen and a monitor's, at every zoom, each window alone and
// all of them in turn, and a few places pinned by hand.
#include "roomfor.h"
#include <placement.h>

#include <QTest>

#include <array>

// Holds placeWindow's answers against two yardsticks: general rules and exact rectangles worked
// out by hand. sizesAt and mainAt scale the zoom-1 designs to the sizes and the main window that
// placeWindow is given, and broken names the first rule its answer breaks, or returns an empty
// string. The sweeps try the designed windows on two screens at four zooms, alone and then among a
// growing list of open ones; the pinned rows must meet both yardsticks. The metatype lets a list
// of rectangles be a test column.
Q_DECLARE_METATYPE(std::vector<QRect>)

namespace {

// Both sizes are multiplied by the zoom, so the area a wrapping text fills grows with the zoom's
// square.
struct Designed {
    const char* name;
    QSize wanted; // at zoom 1, with no frame, as without a window manager
    QSize least;
    bool wraps;   // narrower, its text needs more height
};

// The classroom windows as they are designed at zoom 1.
constexpr std::array kWindows{
    Designed{"timing", {720, 394}, {420, 366}, false},  Designed{"trace", {1080, 600}, {420, 300}, true},
    Designed{"transitions", {420, 292}, {420, 292}, false}, Designed{"demos", {620, 360}, {420, 300}, true},
    Designed{"race", {980, 560}, {420, 381}, false},    Designed{"exercise", {520, 260}, {420, 260}, true},
    Designed{"link", {528, 98}, {528, 84}, false},      Designed{"about", {312, 212}, {312, 212}, false},
};

WindowSizes sizesAt(const Designed& window, int zoom)
{
    // heightAt stays empty for a window whose text does not wrap.
    WindowSizes sizes{window.wanted * zoom, window.least * zoom, {}};
    if (window.wraps) {
        const qint64 area = qint64(sizes.wanted.width()) * sizes.wanted.height();
        // Keeps the text's area constant and rounds down: 620 by 360 is 223200, so at a width of
        // 427 the height is 522.
        sizes.heightAt = [area](int width) { return int(area / width); };
    }
    return sizes;
}

// The main window as it opens and grows with the zoom: 683 by 479 at
// (170, 111), kept on the screen.
QRect mainAt(const QRect& screen, int zoom)
{
    // Cut to the screen first, so the position below never goes negative: at zoom 2 on 1280 by
    // 720, 1366 by 958 becomes the whole screen at (0, 0).
    const QSize size = (QSize(683, 479) * zoom).boundedTo(screen.size());
    // QRect's right() and bottom() are the last pixel inside, hence the + 1 for the edge.
    return {QPoint(std::min(170, screen.right() + 1 - size.width()), std::min(111, screen.bottom() + 1 - size.height())),
            size};
}

// What the rule promises of one window's place among the open ones.
QString broken(const QRect& screen, const QRect& main, const std::vector<QRect>& open, const WindowSizes& sizes,
               const QRect& at)
{
    // A window larger than the screen is judged by what the screen can hold.
    const QSize wanted = sizes.wanted.boundedTo(screen.size());
    // Narrower than wanted, wrapping text may need more than the wanted height.
    const QSize least = QSize(std::min(sizes.least.width(), wanted.width()), sizes.least.height()).boundedTo(screen.size());
    // The main window is kept apart from the open ones because the last two rules differ: one
    // counts it as an obstacle, the other lets it be covered.
    std::vector<QRect> all{main};
    all.insert(all.end(), open.begin(), open.end());
    // Rectangles that only share an edge do not intersect, so a window flush against another
    // covers nothing.
    const auto covers = [&at](const std::vector<QRect>& rects) {
        return std::any_of(rects.begin(), rects.end(), [&](const QRect& r) { return r.intersects(at); });
    };
    if (!screen.contains(at))
        return QStringLiteral("outside the screen");
    // At its full width a window may be as low as wanted, even under the least height: 702 by 251
    // passes with a least of 627 by 293, but any narrower it would need 293.
    const int leastHeight = at.width() < wanted.width() ? least.height() : std::min(least.height(), wanted.height());
    if (at.width() < least.width() || at.height() < leastHeight)
        return QStringLiteral("smaller than it works");
    if (at.width() > wanted.width())
        return QStringLiteral("wider than wanted");
    // Shrinking is allowed only when the wanted size fits nowhere beside the main window and the
    // open ones.
    if (roomFor(screen, all, wanted) && at.size() != wanted)
        return QStringLiteral("shrunk with room for its wanted size");
    if (roomFor(screen, all, least) && covers(all))
        return QStringLiteral("covers a window with room beside them");
    // With no room beside everything, the main window may be covered, but not another classroom
    // window while the least size fits clear of those.
    if (roomFor(screen, open, least) && covers(open))
        return QStringLiteral("covers a classroom window with room elsewhere");
    return {};
}

QString described(const char* name, const QRect& at)
{
    return QStringLiteral("%1 at %2,%3 %4x%5").arg(QLatin1String(name)).arg(at.x()).arg(at.y()).arg(at.width()).arg(at.height());
}

} // namespace

class PlacementTest : public QObject {
    Q_OBJECT

private slots:
    void eachWindowAlone_data();
    void eachWindowAlone();
    // Shares the rows of the lone windows, so both sweeps run on the same screens and zooms.
    void windowsInTurn_data() { eachWindowAlone_data(); }
    void windowsInTurn();
    void pinnedPlaces_data();
    void pinnedPlaces();
};

void PlacementTest::eachWindowAlone_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<int>("zoom");
    // Two screens by four zooms make eight rows, each screen with its corner at (0, 0).
    for (QSize screen : {QSize(1280, 720), QSize(1920, 1080)})
        for (int zoom = 1; zoom <= 4; ++zoom)
            QTest::addRow("%dx%d zoom %d", screen.width(), screen.height(), zoom)
                << QRect(QPoint(), screen) << zoom;
}

void PlacementTest::eachWindowAlone()
{
    QFETCH(QRect, screen);
    QFETCH(int, zoom);
    const QRect main = mainAt(screen, zoom);
    for (const Designed& window : kWindows) {
        const WindowSizes sizes = sizesAt(window, zoom);
        const QRect at = placeWindow(screen, main, {}, sizes, {BesideSide::Right, BesideSide::Below});
        const QString fault = broken(screen, main, {}, sizes, at);
        QVERIFY2(fault.isEmpty(), qPrintable(described(window.name, at) + QStringLiteral(": ") + fault));
    }
}

// Opened one after another, in the menu's order and the other way round.
void PlacementTest::windowsInTurn()
{
    QFETCH(QRect, screen);
    QFETCH(int, zoom);
    const QRect main = mainAt(screen, zoom);
    for (bool reversed : {false, true}) {
        std::vector<QRect> open;
        for (std::size_t i = 0; i < kWindows.size(); ++i) {
            // Reversed, i = 0 takes the last entry, so each window meets different neighbours in
            // the two runs.
            const Designed& window = kWindows[reversed ? kWindows.size() - 1 - i : i];
            const WindowSizes sizes = sizesAt(window, zoom);
            const QRect at = placeWindow(screen, main, open, sizes, {BesideSide::Right, BesideSide::Below});
            const QString fault = broken(screen, main, open, sizes, at);
            QVERIFY2(fault.isEmpty(), qPrintable(described(window.name, at) + QStringLiteral(" after %1 others: ")
                                                                                    .arg(open.size())
                                                 + fault));
            // Added only after the check; otherwise the window would count as covering itself.
            open.push_back(at);
        }
    }
}

void PlacementTest::pinnedPlaces_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QRect>("main");
    QTest::addColumn<std::vector<QRect>>("open");
    QTest::addColumn<QSize>("wanted");
    QTest::addColumn<QSize>("least");
    QTest::addColumn<bool>("wraps");
    QTest::addColumn<bool>("rightFirst");
    QTest::addColumn<QRect>("expected");
    // Its right edge is at 170 + 691 = 861 and its bottom at 111 + 506 = 617, where the places
    // beside it start.
    const QRect usual(170, 111, 691, 506);
    const QRect large(0, 0, 1600, 1200);
    const QSize window(400, 300);
    QTest::newRow("room on the right") << large << usual << std::vector<QRect>{} << window << window << false << true
                                       << QRect(861, 111, 400, 300);
    QTest::newRow("room below") << large << usual << std::vector<QRect>{} << window << window << false << false
                                << QRect(170, 617, 400, 300);
    // Only 1024 - 861 = 163 pixels are left on the right, too few for 400, so the second choice is
    // taken.
    QTest::newRow("no room on the right: below") << QRect(0, 0, 1024, 1200) << usual << std::vector<QRect>{} << window
                                                 << window << false << true << QRect(170, 617, 400, 300);
    // The right side is still preferred, but the open window ends at 111 + 300 = 411, so the new
    // one starts there.
    QTest::newRow("beside the one already there")
        << large << usual << std::vector<QRect>{QRect(861, 111, 400, 300)} << window << window << false << true
        << QRect(861, 411, 400, 300);
    // Below is asked for first but has only 720 - 590 = 130 pixels. On the right 1280 - 853 = 427
    // remain, above the least 420, and the wrapped text then needs a height of 522.
    QTest::newRow("narrower and taller on the right of a projector's screen")
        << QRect(0, 0, 1280, 720) << QRect(170, 111, 683, 479) << std::vector<QRect>{} << QSize(620, 360)
        << QSize(420, 300) << true << false << QRect(853, 111, 427, 522);
    // No side holds 400 by 300. The lower left corner covers 230 by 149 pixels of the drawing,
    // less than any other corner.
    QTest::newRow("room nowhere: the least of the drawing covered")
        << QRect(0, 0, 1024, 768) << usual << std::vector<QRect>{} << window << window << false << true
        << QRect(0, 468, 400, 300);
    QTest::newRow("the drawing fills the screen: over it beside the open one")
        << QRect(0, 0, 1280, 720) << QRect(0, 0, 1280, 720) << std::vector<QRect>{QRect(0, 0, 640, 720)}
        << QSize(640, 720) << QSize(640, 720) << false << true << QRect(640, 0, 640, 720);
    // Every place covers the drawing by the window's whole area: 702 by 251 is 176202 pixels, 627
    // by 293 is 183711.
    QTest::newRow("over the drawing, text that wraps taller when narrower: the wanted size covers less")
        << QRect(0, 0, 1280, 720) << QRect(0, 0, 1280, 720) << std::vector<QRect>{} << QSize(702, 251)
        << QSize(627, 293) << false << true << QRect(578, 0, 702, 251);
    // The screen starts at x = 1600, so a place reckoned from 0 would fail here.
    QTest::newRow("a second screen: beside on it")
        << QRect(1600, 0, 1920, 1080) << QRect(1700, 100, 691, 506) << std::vector<QRect>{} << window << window
        << false << true << QRect(2391, 100, 400, 300);
    QTest::newRow("a screen smaller than the window: all of it")
        << QRect(0, 0, 320, 240) << QRect(0, 0, 691, 506) << std::vector<QRect>{} << window << window << false << true
        << QRect(0, 0, 320, 240);
}

void PlacementTest::pinnedPlaces()
{
    QFETCH(QRect, screen);
    QFETCH(QRect, main);
    QFETCH(std::vector<QRect>, open);
    QFETCH(QSize, wanted);
    QFETCH(QSize, least);
    QFETCH(bool, wraps);
    QFETCH(bool, rightFirst);
    QFETCH(QRect, expected);
    WindowSizes sizes{wanted, least, {}};
    if (wraps)
        sizes.heightAt = [wanted](int width) { return wanted.width() * wanted.height() / width; };
    // The order of the list is the preference: the first two rows differ in nothing else and
    // expect different places.
    const std::vector<BesideSide> sides = rightFirst ? std::vector{BesideSide::Right, BesideSide::Below}
                                                     : std::vector{BesideSide::Below, BesideSide::Right};
    const QRect at = placeWindow(screen, main, open, sizes, sides);
    QCOMPARE(at, expected);
    // Holds the hand-written rectangle itself to the general rules, so the two yardsticks cannot
    // drift apart.
    QCOMPARE(broken(screen, main, open, sizes, at), QString());
}

QTEST_APPLESS_MAIN(PlacementTest)
#include "tst_placement.moc"
