// The options of a link or a shortcut: what each fragment gives and which
// parts it leaves out, the link back from a state and view, and the presses
// that reach every state.
#include "reachable.h"

#include <demos.h>
#include <options.h>
#include <overlays.h>

#include <QTest>

Q_DECLARE_METATYPE(StartOptions)

namespace {

StartOptions with(auto set)
{
    StartOptions options;
    set(options);
    return options;
}

} // namespace

class OptionsTest : public QObject {
    Q_OBJECT

private slots:
    void fragments_data();
    void fragments();
    void linkGivesBackItsOptions_data();
    void linkGivesBackItsOptions();
    void pressesReachEveryState();
};

void OptionsTest::fragments_data()
{
    QTest::addColumn<QString>("fragment");
    QTest::addColumn<StartOptions>("expected");
    QTest::addColumn<int>("notes");
    QTest::newRow("empty") << "" << StartOptions{} << 0;
    QTest::newRow("only separators") << "&&" << StartOptions{} << 0;
    QTest::newRow("presses") << "presses=JTTN" << with([](auto& o) { o.presses = "JTTN"; }) << 0;
    QTest::newRow("presses in small letters") << "presses=jts" << with([](auto& o) { o.presses = "JTS"; }) << 0;
    QTest::newRow("no presses") << "presses=" << StartOptions{} << 0;
    QTest::newRow("a letter no button has") << "presses=JTX" << StartOptions{} << 1;
    QTest::newRow("too many presses") << "presses=" + QString(201, QLatin1Char('T')) << StartOptions{} << 1;
    QTest::newRow("each language") << "lang=sk" << with([](auto& o) { o.language = "sk"; }) << 0;
    QTest::newRow("a language without a translation") << "lang=de" << StartOptions{} << 1;
    QTest::newRow("zoom 4") << "zoom=4" << with([](auto& o) { o.zoom = 4; }) << 0;
    QTest::newRow("zoom 0") << "zoom=0" << StartOptions{} << 1;
    QTest::newRow("zoom 5") << "zoom=5" << StartOptions{} << 1;
    QTest::newRow("zoom not a number") << "zoom=2x" << StartOptions{} << 1;
    QTest::newRow("colour-blind") << "palette=colour-blind" << with([](auto& o) { o.palette = 1; }) << 0;
    QTest::newRow("contrast") << "palette=contrast" << with([](auto& o) { o.palette = 2; }) << 0;
    QTest::newRow("a palette we lack") << "palette=sepia" << StartOptions{} << 1;
    QTest::newRow("digits") << "digits=1" << with([](auto& o) { o.digits = true; }) << 0;
    QTest::newRow("digits without a value") << "digits" << StartOptions{} << 1;
    QTest::newRow("the last demonstration")
        << "demo=" + QString::number(demos().size()) << with([](auto& o) { o.demo = int(demos().size()); }) << 0;
    QTest::newRow("a demonstration past the last") << "demo=" + QString::number(demos().size() + 1)
                                                   << StartOptions{} << 1;
    QTest::newRow("the largest seed") << "exercise=4294967295"
                                      << with([](auto& o) { o.exercise = 4294967295u; }) << 0;
    QTest::newRow("a seed too large") << "exercise=4294967296" << StartOptions{} << 1;
    QTest::newRow("a worksheet") << "worksheet=12" << with([](auto& o) { o.worksheet = 12u; }) << 0;
    QTest::newRow("a worksheet without its number") << "worksheet=" << StartOptions{} << 1;
    QTest::newRow("a negative seed") << "exercise=-1" << StartOptions{} << 1;
    QTest::newRow("an unknown key") << "colour=red" << StartOptions{} << 1;
    QTest::newRow("several, one bad")
        << "presses=JT&zoom=9&digits=1&bogus" << with([](auto& o) {
               o.presses = "JT";
               o.digits = true;
           })
        << 2;
    QTest::newRow("a later value wins") << "zoom=2&zoom=3" << with([](auto& o) { o.zoom = 3; }) << 0;
}

void OptionsTest::fragments()
{
    QFETCH(QString, fragment);
    QFETCH(StartOptions, expected);
    QFETCH(int, notes);
    std::vector<std::string> said;
    QVERIFY(optionsFromFragment(fragment.toStdString(), said) == expected);
    QCOMPARE(int(said.size()), notes);
    for (const std::string& note : said)
        QVERIFY2(note.find('\n') == std::string::npos && !note.empty(), note.c_str());
}

void OptionsTest::linkGivesBackItsOptions_data()
{
    QTest::addColumn<StartOptions>("options");
    QTest::addColumn<QString>("fragment");
    QTest::addColumn<QString>("commandLine");
    QTest::newRow("as at start-up") << StartOptions{} << "" << "jk-klopny-obvod";
    QTest::newRow("everything") << with([](auto& o) {
        o.presses = "JT";
        o.language = "en";
        o.zoom = 2;
        o.palette = 1;
        o.digits = true;
        o.demo = 3;
        o.exercise = 42u;
    }) << "#presses=JT&lang=en&zoom=2&palette=colour-blind&digits=1&demo=3&exercise=42"
       << "jk-klopny-obvod --presses JT --lang en --zoom 2 --palette colour-blind --digits --demo 3 --exercise 42";
}

void OptionsTest::linkGivesBackItsOptions()
{
    QFETCH(StartOptions, options);
    QFETCH(QString, fragment);
    QFETCH(QString, commandLine);
    QCOMPARE(QString::fromStdString(fragmentOf(options)), fragment);
    QCOMPARE(QString::fromStdString(commandLineOf(options, "jk-klopny-obvod")), commandLine);
    std::vector<std::string> notes;
    QVERIFY(optionsFromFragment(fragmentOf(options).substr(fragment.isEmpty() ? 0 : 1), notes) == options);
    QVERIFY(notes.empty());
    // The command line read back option by option, as the program reads it.
    StartOptions read;
    const QStringList words = commandLine.split(QLatin1Char(' ')).mid(1);
    for (int i = 0; i < words.size(); ++i) {
        const std::string key = words[i].mid(2).toStdString();
        const std::string value = key == "digits" ? "1" : words[++i].toStdString();
        QCOMPARE(QString::fromStdString(setOption(read, key, value)), QString());
    }
    QVERIFY(read == options);
}

void OptionsTest::pressesReachEveryState()
{
    QCOMPARE(pressesReaching(kInitialLevels), std::optional<std::string>(""));
    QCOMPARE(pressesReaching(TakeLevels(shownAfter("TTTT"))), std::optional<std::string>(""));
    QCOMPARE(pressesReaching(TakeLevels(shownAfter("JTT"))), std::optional<std::string>("J"));
    for (const Reached& way : reachableWays()) {
        const std::optional<std::string> presses = pressesReaching(way.levels);
        QVERIFY(presses);
        QCOMPARE(TakeLevels(shownAfter(*presses)), way.levels);
        QCOMPARE(presses->size(), way.path.size()); // as few as the shortest way
    }
    CircuitLevels unreachable = kInitialLevels;
    unreachable.T = !unreachable.T; // T without its T̄
    QCOMPARE(pressesReaching(unreachable), std::nullopt);
}

QTEST_GUILESS_MAIN(OptionsTest)
#include "tst_options.moc"
