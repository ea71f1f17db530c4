// The region a press asks to be painted again: boxes joined where that
// wastes little, never into a label neither part touches, and always every
// box covered.
#include <repaintplanner.h>

#include <QTest>

Q_DECLARE_METATYPE(std::vector<QRect>)

class RepaintPlannerTest : public QObject {
    Q_OBJECT

private slots:
    void plan_data();
    void plan();
    void layoutRegion_data();
    void layoutRegion();
};

void RepaintPlannerTest::plan_data()
{
    using Boxes = std::vector<QRect>;
    QTest::addColumn<Boxes>("boxes");
    QTest::addColumn<Boxes>("planned"); // the rectangles of the region asked for
    QTest::newRow("one box") << Boxes{{10, 10, 10, 10}} << Boxes{{10, 10, 10, 10}};
    QTest::newRow("far apart, kept apart") << Boxes{{10, 10, 10, 10}, {400, 300, 10, 10}}
                                           << Boxes{{10, 10, 10, 10}, {400, 300, 10, 10}};
    QTest::newRow("near, joined") << Boxes{{10, 10, 10, 10}, {25, 10, 10, 10}} << Boxes{{10, 10, 25, 10}};
    QTest::newRow("overlapping, joined") << Boxes{{0, 0, 20, 20}, {10, 10, 20, 20}} << Boxes{{0, 0, 30, 30}};
    // Either side of the label J=K (48, 104, 34 × 20), which neither touches.
    QTest::newRow("not across a label") << Boxes{{40, 110, 5, 5}, {90, 110, 5, 5}}
                                        << Boxes{{40, 110, 5, 5}, {90, 110, 5, 5}};
    QTest::newRow("into a label one part touches") << Boxes{{40, 110, 10, 5}, {90, 110, 5, 5}}
                                                   << Boxes{{40, 110, 55, 5}};
    // The third joins the first two's joint, which neither could join alone.
    QTest::newRow("a chain") << Boxes{{500, 10, 60, 60}, {500, 100, 60, 60}, {500, 70, 60, 30}}
                             << Boxes{{500, 10, 60, 150}};
    QTest::newRow("wasting too much: bands") << Boxes{{200, 300, 100, 10}, {200, 300, 10, 100}}
                                             << Boxes{{200, 300, 100, 10}, {200, 310, 10, 90}};
}

void RepaintPlannerTest::plan()
{
    QFETCH(std::vector<QRect>, boxes);
    QFETCH(std::vector<QRect>, planned);
    RepaintPlanner planner;
    planner.boxes() = boxes;
    const QRegion region = planner.plan();
    QRegion expected;
    for (const QRect& r : planned)
        expected += r;
    QCOMPARE(region, expected);
    for (const QRect& box : boxes)
        QVERIFY(region.contains(box));
    QVERIFY(planner.boxes().empty());
    // The next plan starts afresh.
    planner.boxes().push_back({1, 1, 1, 1});
    QCOMPARE(planner.plan(), QRegion(1, 1, 1, 1));
}

void RepaintPlannerTest::layoutRegion_data()
{
    QTest::addColumn<int>("zoom");
    QTest::addColumn<QRect>("widget");
    QTest::addColumn<QRect>("layout");
    QTest::newRow("at 100 %") << 1 << QRect(3, 5, 7, 9) << QRect(3, 5, 7, 9);
    QTest::newRow("whole blocks at 200 %") << 2 << QRect(4, 6, 8, 2) << QRect(2, 3, 4, 1);
    QTest::newRow("parts of blocks at 200 %") << 2 << QRect(1, 1, 2, 2) << QRect(0, 0, 2, 2);
    QTest::newRow("one pixel at 300 %") << 3 << QRect(5, 5, 1, 1) << QRect(1, 1, 1, 1);
}

void RepaintPlannerTest::layoutRegion()
{
    QFETCH(int, zoom);
    QFETCH(QRect, widget);
    QFETCH(QRect, layout);
    QCOMPARE(::layoutRegion(QRegion(widget), zoom), QRegion(layout));
}

QTEST_APPLESS_MAIN(RepaintPlannerTest)
#include "tst_repaint_planner.moc"
