// The page's views, read natively as the page's script reads them: the state
// follows the core's presses, what to draw again is told once and covers
// every change, a click is the click rule's, and the other views hold what
// their windows hold.
#include <jk.h>

#include <buttons.h>
#include <gates.h>
#include <render.h>
#include <wording.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <cstring>

namespace {

QJsonObject view(const char* json)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray(json), &error);
    if (error.error != QJsonParseError::NoError)
        qWarning() << error.errorString() << json;
    return document.object();
}

Rect boxOf(const QJsonValue& value)
{
    const QJsonArray a = value.toArray();
    return {a[0].toInt(), a[1].toInt(), a[2].toInt(), a[3].toInt()};
}

void write(const char* text)
{
    char* input = jk_input(256);
    std::strncpy(input, text, 255);
}

} // namespace

class PageViewsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void layoutIsTheCoresTables();
    void stateFollowsThePresses_data();
    void stateFollowsThePresses();
    void changesAreToldOnce();
    void labelsGrowToTheirMeasuredWidth();
    void clickRule_data();
    void clickRule();
    void traceAndNand();

private:
    ShownFlags m_shown = InitialShown(); // the core's own, pressed alike
};

void PageViewsTest::initTestCase()
{
    write("cs-CZ");
    QCOMPARE(view(jk_set_languages())["language"].toString(), QStringLiteral("cs"));
    QVERIFY(jk_frame());
}

void PageViewsTest::layoutIsTheCoresTables()
{
    const QJsonObject layout = view(jk_layout());
    QCOMPARE(layout["size"].toArray(), (QJsonArray{kDiagramSize.width, kDiagramSize.height}));
    const QJsonArray buttons = layout["buttons"].toArray();
    QCOMPARE(buttons.size(), qsizetype(kPushButtons.size()));
    for (std::size_t b = 0; b < kPushButtons.size(); ++b) {
        const QJsonObject button = buttons[qsizetype(b)].toObject();
        QCOMPARE(button["id"].toString(), QString::fromLatin1(kPushButtons[b].element));
        QCOMPARE(button["input"].toBool(), kPushButtons[b].inverts.has_value());
        QCOMPARE(button.contains("lever"), kPushButtons[b].pulses.has_value());
        QVERIFY(button["help"].toString().endsWith(QStringLiteral("Klávesa %1.").arg(kPushButtons[b].key)));
    }
    const QJsonArray gates = layout["gates"].toArray();
    QCOMPARE(gates.size(), qsizetype(kGates.size()));
    for (std::size_t g = 0; g < kGates.size(); ++g)
        QCOMPARE(boxOf(gates[qsizetype(g)].toObject()["box"]), ::boxOf(kElements[elementIndex(kGates[g].element)]));
    QCOMPARE(layout["signals"].toArray().size(), qsizetype(kSignalCount));
    QCOMPARE(layout["labels"].toArray().size(), qsizetype(kLabels.size()));
}

void PageViewsTest::stateFollowsThePresses_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("said");
    // From the start: T up, T down, J=K, both switches.
    QTest::newRow("T up") << 1 << "T = 1, Q = 0";
    QTest::newRow("T down") << 1 << "T = 0, Q = 1";
    QTest::newRow("J=K") << 0 << "J=K = 0, Q = 1";
    QTest::newRow("nulování") << 2 << "nulování, Q = 0";
    QTest::newRow("nastavení") << 3 << "nastavení, Q = 1";
}

void PageViewsTest::stateFollowsThePresses()
{
    QFETCH(int, button);
    QFETCH(QString, said);
    jk_press(button);
    const CircuitLevels levels = press(m_shown, kPushButtons[std::size_t(button)]).levels;
    const QJsonObject state = view(jk_state());
    const QJsonArray shown = state["levels"].toArray();
    for (std::size_t s = 0; s < kSignalCount; ++s)
        QCOMPARE(shown[qsizetype(s)].toInt(), int(level(levels, Signal(s))));
    QCOMPARE(state["said"].toString(), said);
    const QJsonArray readouts = state["readouts"].toArray();
    QCOMPARE(readouts[0].toString(), QStringLiteral("Q = %1").arg(int(levels.Q)));
    QCOMPARE(readouts[1].toString(), QStringLiteral("Q negované = %1").arg(int(levels.QBar)));
    const QJsonArray buttons = state["buttons"].toArray();
    QCOMPARE(buttons[0].toObject()["caption"].toString(), QString::number(int(levels.JK)));
    QCOMPARE(buttons[1].toObject()["name"].toString(), QStringLiteral("T, úroveň %1").arg(int(levels.T)));
    QCOMPARE(buttons[2].toObject()["caption"].toString(), QString());
}

// A change is drawn again once: the next state asks for nothing more. What
// it asks for covers every element that changed, and the labels it crosses.
void PageViewsTest::changesAreToldOnce()
{
    view(jk_state());
    const QJsonObject quiet = view(jk_state());
    QVERIFY(quiet["dirty"].isNull());
    QVERIFY(quiet["labels"].toArray().isEmpty());

    const ShownFlags before = m_shown;
    jk_press(1);
    press(m_shown, kPushButtons[1]);
    const QJsonObject state = view(jk_state());
    const Rect dirty = boxOf(state["dirty"]);
    for (std::size_t i = 0; i < kElementCount; ++i)
        if (before[i] != m_shown[i])
            QVERIFY2(dirty.intersected(kDrawnBoxes[i]) == kDrawnBoxes[i], kElements[i].name.data());
    QStringList labels;
    for (const auto& label : state["labels"].toArray())
        labels << QString::fromLatin1(kLabels[std::size_t(label.toObject()["slot"].toInt())].name);
    // T up from a settled Q = 1: the readouts keep their texts, and only the
    // labels under the redrawn part come again.
    for (std::size_t slot = 0; slot < kLabels.size(); ++slot)
        QCOMPARE(labels.contains(QString::fromLatin1(kLabels[slot].name)),
                 dirty.intersects(kDrawnBoxes[kLabelElements[slot]]));

    // Closing a lever is a change of its own.
    jk_lever(0, 1);
    const QJsonObject closed = view(jk_state());
    QCOMPARE(closed["closed"].toArray(), (QJsonArray{true, false}));
    QVERIFY(boxOf(closed["dirty"]).intersects(kDrawnBoxes[kSwitches[0].closedLever]));
    jk_lever(0, 0);
    QCOMPARE(view(jk_state())["closed"].toArray(), (QJsonArray{false, false}));
}

void PageViewsTest::labelsGrowToTheirMeasuredWidth()
{
    // Every label a pixel wide, but "nulování", measured wider than its box.
    write("1,1,1,1,1,1,1,1,90,1");
    jk_fit_labels();
    const QJsonArray labels = view(jk_state())["labels"].toArray();
    QCOMPARE(labels.size(), qsizetype(kLabels.size()));
    for (const auto& value : labels) {
        const QJsonObject label = value.toObject();
        const std::size_t slot = std::size_t(label["slot"].toInt());
        const Rect table = kDrawnBoxes[kLabelElements[slot]];
        const Rect box = boxOf(label["box"]);
        QCOMPARE(box.width, slot == 8 ? 90 : table.width);
        QCOMPARE(box.left, table.left);
    }
}

void PageViewsTest::clickRule_data()
{
    QTest::addColumn<QPoint>("down");
    QTest::addColumn<QPoint>("up");
    QTest::addColumn<bool>("click");
    QTest::newRow("inside a gate") << QPoint(300, 130) << QPoint(301, 131) << true;
    QTest::newRow("released outside it") << QPoint(300, 130) << QPoint(330, 170) << false;
    QTest::newRow("the bubble over its edge") << QPoint(320, 265) << QPoint(320, 265) << false;
    QTest::newRow("a wire") << QPoint(100, 130) << QPoint(100, 130) << false;
    QTest::newRow("outside the drawing") << QPoint(-5, 700) << QPoint(-5, 700) << false;
}

void PageViewsTest::clickRule()
{
    QFETCH(QPoint, down);
    QFETCH(QPoint, up);
    QFETCH(bool, click);
    QCOMPARE(jk_click(down.x(), down.y(), up.x(), up.y()) != 0, click);
}

void PageViewsTest::traceAndNand()
{
    jk_press(3); // "nastavení": thirteen evaluations
    const QJsonObject trace = view(jk_trace());
    const QJsonArray rows = trace["rows"].toArray();
    QCOMPARE(rows.size(), 13);
    QCOMPARE(trace["levels"].toArray().size(), rows.size() + 1);
    QCOMPARE(trace["held"].toInt(), int(Signal::MasterBottom));
    QVERIFY(rows[0].toObject()["holding"].toBool());
    QCOMPARE(rows[0].toObject()["gate"].toString(), QStringLiteral("Image2"));

    for (int count : {2, 3}) {
        const QJsonObject nand = view(jk_nand(count, 0b101));
        QCOMPARE(nand["rows"].toArray().size(), 1 << count);
        QCOMPARE(nand["head"].toArray().size(), count + 1);
        QCOMPARE(nand["current"].toInt(), count == 2 ? 0b10 : 0b101);
    }
}

QTEST_APPLESS_MAIN(PageViewsTest)
#include "tst_page_views.moc"
