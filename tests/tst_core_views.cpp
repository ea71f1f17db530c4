// What the core hands a front end as a whole: JSON as the page reads it, the
// NAND explorer's picture, whose parts must meet where a student looks, and
// where the arrow keys go in the drawing, and the colours that must read.
#include <arrows.h>
#include <colours.h>
#include <json.h>
#include <nand.h>

#include <QJsonDocument>
#include <QTest>

#include <cmath>

// Holds four data-driven checks, none of which needs a window. Each slot named with _data fills a
// table, and QTest then runs the slot of the same name once per row, so a new case is a new row.
// The JSON, NAND and arrow checks compare what the core computes with exact expected values, while
// the colour check asks for a least contrast. The checks share no state, so their order does not
// matter.
class CoreViewsTest : public QObject {
    Q_OBJECT

private slots:
    void jsonIsWellFormed_data();
    void jsonIsWellFormed();
    void nandPartsMeet_data();
    void nandPartsMeet();
    void arrowsGoToTheNeighbourThatWay_data();
    void arrowsGoToTheNeighbourThatWay();
    void coloursReadAgainstTheirBackground_data();
    void coloursReadAgainstTheirBackground();
};

void CoreViewsTest::jsonIsWellFormed_data()
{
    // The writer already runs while the table is filled; the test itself gets two finished strings
    // to compare.
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("expected");
    // The two end() calls close the array first and the object second, so the order of opening is
    // undone from the inside out.
    QTest::newRow("empty containers") << QString::fromStdString(Json().object().key("a").array().end().end().take())
                                      << R"({"a":[]})";
    QTest::newRow("members and values") << QString::fromStdString(Json()
                                                                      .object()
                                                                      .member("n", 3)
                                                                      .member("t", true)
                                                                      .member("s", "x")
                                                                      .key("l")
                                                                      .array()
                                                                      .value(1)
                                                                      .value(2)
                                                                      .end()
                                                                      .end()
                                                                      .take())
                                        << R"({"n":3,"t":true,"s":"x","l":[1,2]})";
    // A comma is due after a closed container too: the writer has to remember, on leaving {"a":1},
    // that the outer array already holds an element. raw("null") goes in without quotes.
    QTest::newRow("nested, then a member after")
        << QString::fromStdString(
               Json().array().object().member("a", 1).end().object().end().raw("null").value(-4).end().take())
        << R"([{"a":1},{},null,-4])";
    QTest::newRow("escapes") << QString::fromStdString(
                                    Json().array().value(std::string_view("\"\\\n\x01 Q\u0304")).end().take())
                             << QString::fromUtf8(R"(["\"\\\u000a\u0001 Q̄"])");
}

void CoreViewsTest::jsonIsWellFormed()
{
    QFETCH(QString, written);
    QFETCH(QString, expected);
    // The exact text is compared first, so the parser below also judges the expected string: a row
    // that expected malformed JSON would fail there.
    QCOMPARE(written, expected);
    QJsonParseError error{};
    QJsonDocument::fromJson(written.toUtf8(), &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
}

void CoreViewsTest::nandPartsMeet_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("row");
    // The shift binds tighter than the comparison, so two inputs give rows 0 to 3 and three inputs
    // rows 0 to 7, twelve in all.
    for (int count : {2, 3})
        for (int row = 0; row < 1 << count; ++row)
            QTest::addRow("%d inputs, row %d", count, row) << count << row;
}

// Each used input's button sits on its wire's line, left of it; the wires
// end at the gate and the output wire starts at the bubble; each name stands
// above its wire; the output's digit is its level.
void CoreViewsTest::nandPartsMeet()
{
    QFETCH(int, count);
    QFETCH(int, row);
    const NandGate gate = nandTableRow(count, row);
    QCOMPARE(gate.row(), row);
    // A NAND gives 0 only when all its inputs are 1, which is the last row: row 3 of two inputs,
    // row 7 of three.
    QCOMPARE(gate.output(), row != (1 << count) - 1);
    const NandPicture picture = nandPicture(gate);
    // One wire per used input, in input order, and then the output's wire as the last.
    QCOMPARE(int(picture.wires.size()), count + 1);
    const auto [gatePicture, bubble] = picture.pictures;
    QCOMPARE(gatePicture.picture, Picture::Gate);
    QCOMPARE(bubble.picture, Picture::Bubble);
    const auto middle = [](const Rect& r) { return r.top + r.height / 2; };
    // Goes over all three inputs even for a gate of two, to see that the third is hidden. It must
    // stop there for a hidden one: with two inputs, wires[2] is already the output's wire.
    for (int i = 0; i < 3; ++i) {
        const NandPicture::Input& input = picture.inputs[std::size_t(i)];
        QCOMPARE(input.shown, i < count);
        if (!input.shown)
            continue;
        const NandPicture::Wire& wire = picture.wires[std::size_t(i)];
        QCOMPARE(wire.level, gate.inputs[std::size_t(i)]);
        // Equal vertical middles put the button on the wire's line whatever the heights of the two
        // are.
        QCOMPARE(middle(input.button), middle(wire.box));
        QVERIFY(input.button.right() <= wire.box.left);
        QCOMPARE(wire.box.right(), gatePicture.left);
        const NandPicture::Text& name = picture.texts[std::size_t(i)];
        QCOMPARE(name.text, std::string(kNandInputNames[std::size_t(i)]));
        QVERIFY(name.box.bottom() <= wire.box.top);
        QVERIFY(!input.button.intersects(name.box));
    }
    const NandPicture::Wire& output = picture.wires.back();
    QCOMPARE(output.level, gate.output());
    // Pictures are drawn kScale times their own size, so the gate's left plus its scaled width
    // must be the bubble's left, and the same sum from the bubble gives the wire's start. A change
    // of scale or picture that left a gap would fail here.
    QCOMPARE(output.box.left, bubble.left + pictureSize(Picture::Bubble).width * NandPicture::kScale);
    QCOMPARE(bubble.left, gatePicture.left + pictureSize(Picture::Gate).width * NandPicture::kScale);
    QCOMPARE(picture.texts.back().text, std::string(gate.output() ? "1" : "0"));
    QVERIFY(picture.texts.back().box.left >= output.box.right());
    // A box cut to the drawing's area stays the same only if it lay wholly inside, so no text may
    // be clipped at an edge.
    for (const NandPicture::Text& text : picture.texts)
        QVERIFY(Rect({0, 0, NandPicture::kSize.width, NandPicture::kSize.height}).intersected(text.box) == text.box);
}

// Makes a main() with no application object. The slots are found through the class's meta-object,
// so the tests defined below this line run as well.
QTEST_APPLESS_MAIN(CoreViewsTest)
void CoreViewsTest::arrowsGoToTheNeighbourThatWay_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("arrow");
    QTest::addColumn<QString>("to");
    // The arrow travels as an int, a type QTest can store without registering Arrow, and the test
    // casts it back.
    const auto row = [](const char* name, const char* from, Arrow arrow, const char* to) {
        QTest::newRow(name) << QString::fromLatin1(from) << int(arrow) << QString::fromLatin1(to);
    };
    row("J=K's button to the master's upper input gate", "Button1", Arrow::Right, "Image35");
    row("down the master's inputs", "Image35", Arrow::Down, "Image34");
    row("to the clock's inverter below", "Image34", Arrow::Down, "Image17");
    row("from nulování down to the slave", "Button2", Arrow::Down, "Image100");
    row("along the master into the slave", "Image2", Arrow::Right, "Image100");
    row("from Q's gate down to Q̄'s", "Image68", Arrow::Down, "Image69");
    row("back to the button", "Image35", Arrow::Left, "Button1");
    // With no neighbour that way the expected stop is the start itself, so a key press never
    // leaves the drawing without a selected stop.
    row("nothing right of the outputs: stays", "Image68", Arrow::Right, "Image68");
    row("nothing left of J=K: stays", "Button1", Arrow::Left, "Button1");
}

void CoreViewsTest::arrowsGoToTheNeighbourThatWay()
{
    QFETCH(QString, from);
    QFETCH(int, arrow);
    QFETCH(QString, to);
    const std::size_t start = stopNamed(from.toStdString());
    // Catches a misspelt or renamed element before its index goes to arrowStop().
    QVERIFY(start < kStopCount);
    const std::size_t end = arrowStop(start, Arrow(arrow));
    const std::string_view name = stopElement(end);
    // The length is passed along because a string_view need not end in a zero byte.
    QCOMPARE(QString::fromLatin1(name.data(), qsizetype(name.size())), to);
}

namespace {

// The contrast ratio of two colours, as WCAG 2 works it out from their
// relative luminance.
double contrast(Rgb a, Rgb b)
{
    // Takes red from bits 16 to 23, green from 8 to 15 and blue from 0 to 7. The weights add up to
    // 1, so white has luminance 1 and black 0.
    const auto luminance = [](Rgb c) {
        const auto linear = [](unsigned channel) {
            const double v = channel / 255.0;
            return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(c >> 16 & 0xff) + 0.7152 * linear(c >> 8 & 0xff) + 0.0722 * linear(c & 0xff);
    };
    const double la = luminance(a), lb = luminance(b);
    // Taking the larger over the smaller makes the order of the arguments irrelevant, and 0.05
    // keeps the divisor above zero. Black and white give 1.05 / 0.05 = 21; two equal colours give
    // 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

void CoreViewsTest::coloursReadAgainstTheirBackground_data()
{
    QTest::addColumn<Rgb>("colour");
    QTest::addColumn<Rgb>("background");
    QTest::addColumn<double>("least"); // 4.5 for text, 3 for lines and marks
    for (const bool level : {false, true}) {
        const QByteArray name = level ? "a digit 1" : "a digit 0";
        QTest::newRow(name + " on a table's white") << levelTextColour(level) << kWhite << 4.5;
        QTest::newRow(name + " on a panel's grey") << levelTextColour(level) << kBackground << 4.5;
        QTest::newRow(name + " on a header's face") << levelTextColour(level) << kButtonFace << 4.5;
        // One side has to be a QByteArray, since two plain character literals cannot be joined
        // with +.
        QTest::newRow((level ? "a wire at 1" : "a wire at 0") + QByteArray(" in high contrast"))
            << kHighContrastLevels.colour(level) << kHighContrastLevels.background << 3.0;
    }
    QTest::newRow("a chosen menu item") << kWhite << kHighlight << 4.5;
    QTest::newRow("the focus mark") << kBlack << kBackground << 3.0;
}

void CoreViewsTest::coloursReadAgainstTheirBackground()
{
    QFETCH(Rgb, colour);
    QFETCH(Rgb, background);
    QFETCH(double, least);
    // The ratio is compared unrounded but printed with two decimals, so a failing 4.497 appears as
    // 4.50.
    QVERIFY2(contrast(colour, background) >= least, qPrintable(QString::number(contrast(colour, background), 'f', 2)));
}

#include "tst_core_views.moc"
