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

#include <algorithm>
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

// A call as the page's script makes it: its line in the input, whole.
const char* call(const char* (*entry)(), const QByteArray& line)
{
    char* input = jk_input(int(line.size()) + 1);
    std::memcpy(input, line.constData(), std::size_t(line.size()) + 1);
    return entry();
}
const char* act(const QByteArray& line) { return call(jk_act, line); }
const char* viewOf(const QByteArray& line) { return call(jk_view, line); }

void pressButton(int button) { act("press " + QByteArray::number(button)); }
void setLever(int lever, int closed) { act("lever " + QByteArray::number(lever) + ' ' + QByteArray::number(closed)); }

// The layout's button of `key`, as the keyboard presses it.
int buttonOf(char key)
{
    for (std::size_t b = 0; b < kPushButtons.size(); ++b)
        if (kPushButtons[b].key == key)
            return int(b);
    qFatal("no button has the key %c", key);
}

} // namespace

class PageViewsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void layoutIsTheCoresTables();
    void stateFollowsThePresses_data();
    void stateFollowsThePresses();
    void changesAreToldOnce();
    void labelsGrowToTheirMeasuredWidth();
    void clickRule_data();
    void clickRule();
    void traceAndNand();

private:
    // Presses `keys` on the page and on the core's own flags alike.
    void pressKeys(const char* keys);

    ShownFlags m_shown = InitialShown(); // the core's own, pressed alike
};

void PageViewsTest::initTestCase()
{
    QCOMPARE(view(act("languages\ncs-CZ"))["value"].toObject()["language"].toString(), QStringLiteral("cs"));
    QVERIFY(jk_pixels(view(jk_layout())["pixels"].toObject()["frame"].toInt(), 1));
}

// Each test and row from the start-up levels with both levers open, the
// labels at their tables' widths, nothing left to draw again.
void PageViewsTest::init()
{
    setLever(0, 0);
    setLever(1, 0);
    act("start-presses\n");
    act("fit\n" + QByteArray(qsizetype(kLabels.size()), '0').replace("0", "0,"));
    view(viewOf("state"));
    m_shown = InitialShown();
    const QJsonArray levels = view(viewOf("state"))["levels"].toArray();
    for (std::size_t s = 0; s < kSignalCount; ++s)
        QCOMPARE(levels[qsizetype(s)].toInt(), int(level(kInitialLevels, Signal(s))));
}

void PageViewsTest::pressKeys(const char* keys)
{
    for (; *keys; ++keys) {
        const int button = buttonOf(*keys);
        pressButton(button);
        press(m_shown, kPushButtons[std::size_t(button)]);
        // A switch's lever closes with its press; the page's timer opens it.
        if (const std::optional<std::size_t> lever = kPushButtons[std::size_t(button)].pulses)
            setLever(int(*lever), 0);
    }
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
    QTest::addColumn<QByteArray>("before"); // presses from the start, by key
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("said");
    QTest::newRow("T up from the start") << QByteArray() << 1 << "T = 1, Q = 0";
    QTest::newRow("T down: Q toggles to 1") << QByteArray("T") << 1 << "T = 0, Q = 1";
    QTest::newRow("J=K to 0 at Q = 1") << QByteArray("TT") << 0 << "J=K = 0, Q = 1";
    QTest::newRow("nulování at Q = 1") << QByteArray("TTJ") << 2 << "nulování, Q = 0";
    QTest::newRow("nastavení at Q = 0") << QByteArray("TTJN") << 3 << "nastavení, Q = 1";
}

void PageViewsTest::stateFollowsThePresses()
{
    QFETCH(QByteArray, before);
    QFETCH(int, button);
    QFETCH(QString, said);
    pressKeys(before.constData());
    pressButton(button);
    const CircuitLevels levels = press(m_shown, kPushButtons[std::size_t(button)]).levels;
    const QJsonObject state = view(viewOf("state"));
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
    pressKeys("TTJNS"); // a settled Q = 1
    view(viewOf("state"));
    const QJsonObject quiet = view(viewOf("state"));
    QVERIFY(quiet["dirty"].isNull());
    QVERIFY(quiet["labels"].toArray().isEmpty());

    const ShownFlags before = m_shown;
    pressButton(1);
    press(m_shown, kPushButtons[1]);
    const QJsonObject state = view(viewOf("state"));
    std::vector<Rect> dirty;
    for (const auto& box : state["dirty"].toArray())
        dirty.push_back(boxOf(box));
    const auto redrawn = [&](const Rect& r) {
        return std::any_of(dirty.begin(), dirty.end(), [&](const Rect& d) { return d.intersects(r); });
    };
    // Each changed element lies whole in one box, and the boxes together
    // are less than the one box that holds them all.
    int area = 0;
    Rect all = dirty.front();
    for (const Rect& d : dirty) {
        area += d.width * d.height;
        const int left = std::min(all.left, d.left), top = std::min(all.top, d.top);
        all = {left, top, std::max(all.right(), d.right()) - left, std::max(all.bottom(), d.bottom()) - top};
    }
    QVERIFY2(area < all.width * all.height / 2, qPrintable(QString::number(area)));
    for (std::size_t i = 0; i < kElementCount; ++i)
        if (before[i] != m_shown[i])
            QVERIFY2(std::any_of(dirty.begin(), dirty.end(),
                                 [&](const Rect& d) { return d.intersected(kDrawnBoxes[i]) == kDrawnBoxes[i]; }),
                     kElements[i].name.data());
    QStringList labels;
    for (const auto& label : state["labels"].toArray())
        labels << QString::fromLatin1(kLabels[std::size_t(label.toObject()["slot"].toInt())].name);
    // T up from a settled Q = 1: the readouts keep their texts, and only the
    // labels under the redrawn part come again.
    for (std::size_t slot = 0; slot < kLabels.size(); ++slot)
        QCOMPARE(labels.contains(QString::fromLatin1(kLabels[slot].name)), redrawn(kDrawnBoxes[kLabelElements[slot]]));

    // Closing a lever is a change of its own.
    setLever(0, 1);
    const QJsonObject closed = view(viewOf("state"));
    QCOMPARE(closed["closed"].toArray(), (QJsonArray{true, false}));
    const QJsonArray closedBoxes = closed["dirty"].toArray();
    QVERIFY(std::any_of(closedBoxes.begin(), closedBoxes.end(), [](const QJsonValue& box) {
        return boxOf(box).intersects(kDrawnBoxes[kSwitches[0].closedLever]);
    }));
    setLever(0, 0);
    QCOMPARE(view(viewOf("state"))["closed"].toArray(), (QJsonArray{false, false}));
}

void PageViewsTest::labelsGrowToTheirMeasuredWidth()
{
    // Every label a pixel wide, but "nulování", measured wider than its box.
    act("fit\n1,1,1,1,1,1,1,1,90,1");
    const QJsonArray labels = view(viewOf("state"))["labels"].toArray();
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
    QCOMPARE(view(viewOf("click " + QByteArray::number(down.x()) + ' ' + QByteArray::number(down.y()) + ' ' +
                       QByteArray::number(up.x()) + ' ' + QByteArray::number(up.y())))["gate"].toBool(), click);
}

void PageViewsTest::traceAndNand()
{
    pressKeys("TTJNST"); // clock high at Q = 1
    pressButton(3); // "nastavení": thirteen evaluations
    const QJsonObject trace = view(viewOf("trace"));
    const QJsonArray rows = trace["rows"].toArray();
    QCOMPARE(rows.size(), 13);
    QCOMPARE(trace["levels"].toArray().size(), rows.size() + 1);
    QCOMPARE(trace["held"].toInt(), int(Signal::MasterBottom));
    QVERIFY(rows[0].toObject()["holding"].toBool());
    QCOMPARE(rows[0].toObject()["gate"].toString(), QStringLiteral("Image2"));

    for (int count : {2, 3}) {
        const QJsonObject nand = view(viewOf("nand " + QByteArray::number(count) + " 5"));
        QCOMPARE(nand["rows"].toArray().size(), 1 << count);
        QCOMPARE(nand["head"].toArray().size(), count + 1);
        QCOMPARE(nand["current"].toInt(), count == 2 ? 0b10 : 0b101);
    }
}

QTEST_APPLESS_MAIN(PageViewsTest)
#include "tst_page_views.moc"
