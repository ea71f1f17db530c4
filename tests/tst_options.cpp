// The options of a link or a shortcut: what each fragment and the same
// command line give and which parts they leave out, saying so; what is shown
// of what the user typed; the link back from a state and view; and the
// presses that reach every state.
#include "reachable.h"

#include <demos.h>
#include <options.h>
#include <overlays.h>
#include <printable.h>
#include <startup.h>

#include <QRegularExpression>
#include <QTest>

// Lets a test data column hold a StartOptions, as the columns keep their values in QVariant.
Q_DECLARE_METATYPE(StartOptions)

namespace {

// Starts from the defaults and lets the given function change them, so a row states only what
// differs. The function has to take its argument by reference; a copy would be changed and lost.
StartOptions with(auto set)
{
    StartOptions options;
    set(options);
    return options;
}

// A note as the command line names its options: "--zoom=„2“" for "zoom=„2“".
QString onTheCommandLine(QString note)
{
    // The name must stand at the start or after white space and be followed by =„, so the same
    // word elsewhere in a note is left as it is. The captured space is put back by the first
    // group. A new option with a value has to be added to this list.
    static const QRegularExpression named(QStringLiteral("(^|\\s)(presses|lang|zoom|palette|digits|demo|exercise|worksheet)=„"));
    return note.replace(named, QStringLiteral("\\1--\\2=„"));
}

QStringList texts(const std::vector<OptionNote>& notes)
{
    QStringList said;
    for (const OptionNote& note : notes)
        said << QString::fromStdString(note.text);
    return said;
}

const ProgramInfo kProgram{"jk-klopny-obvod", "", true};

} // namespace

// The same expectations serve both ways in: a row of fragments_data is read as a link and, where
// it has arguments, as a command line too. The link test then goes the other way, from options to
// text and back.
class OptionsTest : public QObject {
    Q_OBJECT

private slots:
    void fragments_data();
    void fragments();
    void commandLineErrors_data();
    void commandLineErrors();
    void printableText_data();
    void printableText();
    void linkGivesBackItsOptions_data();
    void linkGivesBackItsOptions();
    void pressesReachEveryState();
};

// StartOptions{} as the expected value means that nothing was taken over: a refused value leaves
// its option at the default. The notes are compared word for word and in order.
void OptionsTest::fragments_data()
{
    QTest::addColumn<QString>("fragment");
    QTest::addColumn<QStringList>("arguments"); // the same on the command line; none where it has no such form
    QTest::addColumn<StartOptions>("expected");
    QTest::addColumn<QStringList>("notes");
    const QStringList none;
    // Splits at every space and knows no quoting; rows with control characters or generated values
    // list their arguments themselves.
    const auto words = [](const char* line) { return QString::fromUtf8(line).split(QLatin1Char(' ')); };
    const auto presses = [](const char* keys) { return with([=](auto& o) { o.presses = keys; }); };
    const auto zoom = [](int z) { return with([=](auto& o) { o.zoom = z; }); };
    const auto exercise = [](std::uint32_t seed) { return with([=](auto& o) { o.exercise = seed; }); };
    // The local name hides the function, hence ::demos() further down. Taking the number from the
    // list keeps the rows right when a demonstration is added.
    const QString demos = QString::number(::demos().size());

    QTest::newRow("empty") << "" << none << StartOptions{} << none;
    // Empty parts between separators are passed over without a note.
    QTest::newRow("only separators") << "&&" << none << StartOptions{} << none;
    QTest::newRow("presses") << "presses=JTTN" << words("--presses JTTN") << presses("JTTN") << none;
    QTest::newRow("presses in small letters") << "presses=jts" << words("--presses jts") << presses("JTS") << none;
    // An empty value here simply means no presses and is not refused, unlike an empty digits or
    // worksheet below.
    QTest::newRow("no presses") << "presses=" << QStringList{"--presses", ""} << StartOptions{} << none;
    QTest::newRow("a letter no button has")
        << "presses=JTX" << words("--presses JTX") << StartOptions{}
        << QStringList{"presses=„JTX“ se nepoužije: stisky jsou jen písmena J, T, N a S."};
    // One press over the limit of 200. The note shows only the first 40 characters and an
    // ellipsis, so a long value cannot flood the message.
    QTest::newRow("too many presses, shown cut")
        << "presses=" + QString(201, QLatin1Char('T')) << QStringList{"--presses", QString(201, QLatin1Char('T'))}
        << StartOptions{}
        << QStringList{"presses=„" + QString(40, QLatin1Char('T')) + "…“ se nepoužije: stisků je víc než 200."};
    for (const char* language : {"cs", "sk", "en"})
        QTest::newRow(qPrintable(QStringLiteral("each language: ") + QLatin1String(language)))
            << "lang=" + QLatin1String(language) << QStringList{"--lang", QLatin1String(language)}
            << with([=](auto& o) { o.language = language; }) << none;
    QTest::newRow("a language without a translation")
        << "lang=de" << words("--lang de") << StartOptions{} << QStringList{"lang=„de“ se nepoužije: jazyk je cs, sk nebo en."};
    QTest::newRow("zoom 4") << "zoom=4" << words("--zoom 4") << zoom(4) << none;
    QTest::newRow("zoom 0") << "zoom=0" << words("--zoom 0") << StartOptions{}
                            << QStringList{"zoom=„0“ se nepoužije: zvětšení je celé číslo od 1 do 4."};
    QTest::newRow("zoom 5") << "zoom=5" << words("--zoom 5") << StartOptions{}
                            << QStringList{"zoom=„5“ se nepoužije: zvětšení je celé číslo od 1 do 4."};
    QTest::newRow("zoom not a number") << "zoom=2x" << words("--zoom 2x") << StartOptions{}
                                       << QStringList{"zoom=„2x“ se nepoužije: zvětšení je celé číslo od 1 do 4."};
    QTest::newRow("leading zeros") << "zoom=02" << words("--zoom 02") << zoom(2) << none;
    // The largest seed has ten digits, so a check on the length of the text alone would wrongly
    // refuse this 1 written with eleven.
    QTest::newRow("leading zeros past ten digits")
        << "exercise=00000000001" << words("--exercise 00000000001") << exercise(1) << none;
    QTest::newRow("leading zeros before the largest seed")
        << "exercise=0004294967295" << words("--exercise 0004294967295") << exercise(4294967295u) << none;
    // Zero is a seed like the others and must not be taken for a missing or unreadable number.
    QTest::newRow("seed 0") << "exercise=0" << words("--exercise 0") << exercise(0) << none;
    // The options hold a palette as a number: colour-blind is 1 and contrast is 2.
    QTest::newRow("colour-blind") << "palette=colour-blind" << words("--palette colour-blind")
                                  << with([](auto& o) { o.palette = 1; }) << none;
    QTest::newRow("contrast") << "palette=contrast" << words("--palette contrast")
                              << with([](auto& o) { o.palette = 2; }) << none;
    QTest::newRow("a palette we lack")
        << "palette=sepia" << words("--palette sepia") << StartOptions{}
        << QStringList{"palette=„sepia“ se nepoužije: barvy jsou colour-blind nebo contrast."};
    // On the command line this is a bare switch, while the link needs a value. So the rows with
    // digits=0 or without a value have no command line to compare.
    QTest::newRow("digits") << "digits=1" << words("--digits") << with([](auto& o) { o.digits = true; }) << none;
    QTest::newRow("digits without a value") << "digits" << none << StartOptions{}
                                            << QStringList{"digits=„“ se nepoužije: číslice zapne 1 a vypne 0."};
    // Demonstrations are counted from 1, so the number of the last equals the size of the list and
    // the next row goes one past it.
    QTest::newRow("the last demonstration") << "demo=" + demos << QStringList{"--demo", demos}
                                            << with([](auto& o) { o.demo = int(::demos().size()); }) << none;
    QTest::newRow("a demonstration past the last")
        << "demo=" + QString::number(::demos().size() + 1) << QStringList{"--demo", QString::number(::demos().size() + 1)}
        << StartOptions{}
        << QStringList{"demo=„" + QString::number(::demos().size() + 1) + "“ se nepoužije: ukázky mají čísla od 1 do " +
                       demos + "."};
    const QString seeds = "se nepoužije: číslo řady je celé číslo od 0 do 4294967295.";
    QTest::newRow("the largest seed") << "exercise=4294967295" << words("--exercise 4294967295")
                                      << exercise(4294967295u) << none;
    // One more than 32 bits can hold; it must be refused and not wrap round to seed 0.
    QTest::newRow("a seed too large") << "exercise=4294967296" << words("--exercise 4294967296") << StartOptions{}
                                      << QStringList{"exercise=„4294967296“ " + seeds};
    QTest::newRow("a worksheet") << "worksheet=12" << words("--worksheet 12")
                                 << with([](auto& o) { o.worksheet = 12u; }) << none;
    QTest::newRow("a worksheet without its number") << "worksheet=" << QStringList{"--worksheet", ""} << StartOptions{}
                                                    << QStringList{"worksheet=„“ " + seeds};
    QTest::newRow("a negative seed") << "exercise=-1" << QStringList{"--exercise=-1"} << StartOptions{}
                                     << QStringList{"exercise=„-1“ " + seeds};
    // No command line is given, because there an unknown name is refused in the words of Qt's
    // parser; commandLineErrors covers that.
    QTest::newRow("an unknown key") << "colour=red" << none << StartOptions{} << QStringList{"neznámá volba „colour“."};
    // One bad value costs only itself in a link: presses and digits still take effect. The command
    // line reports the same note as an error.
    QTest::newRow("several, one bad")
        << "presses=JT&zoom=9&digits=1" << words("--presses JT --zoom 9 --digits") << with([](auto& o) {
               o.presses = "JT";
               o.digits = true;
           })
        << QStringList{"zoom=„9“ se nepoužije: zvětšení je celé číslo od 1 do 4."};

    // Given twice: the later value counts, and the earlier is named.
    QTest::newRow("a later value wins") << "zoom=2&zoom=3" << words("--zoom 2 --zoom 3") << zoom(3)
                                        << QStringList{"zoom=„2“ se nepoužije: platí pozdější zoom=„3“."};
    // Nothing is lost when both values agree, so there is no note.
    QTest::newRow("the same value twice") << "zoom=3&zoom=3" << words("--zoom 3 --zoom 3") << zoom(3) << none;
    // The result equals the defaults, but the earlier value was overruled and is still named.
    QTest::newRow("digits on, then off") << "digits=1&digits=0" << none << StartOptions{}
                                         << QStringList{"digits=„1“ se nepoužije: platí pozdější digits=„0“."};
    // A bad value is refused wherever it stands; the command line then
    // refuses it all.
    QTest::newRow("a bad value, then a good one") << "exercise=JT&exercise=5" << words("--exercise JT --exercise 5")
                                                  << exercise(5) << QStringList{"exercise=„JT“ " + seeds};
    // The later value wins only if it is valid: JT is refused and the earlier 5 stays.
    QTest::newRow("a good value, then a bad one") << "exercise=5&exercise=JT" << words("--exercise 5 --exercise JT")
                                                  << exercise(5) << QStringList{"exercise=„JT“ " + seeds};

    // Each part decoded alone: one that does not decode is left out, named.
    const QString malformed = "“ se nepoužije: jeho znaky nejsou správně zapsané.";
    // The malformed rows below all expect this, which shows that the parts before and after the
    // broken one are still read.
    const StartOptions jtZoom2 = with([](auto& o) {
        o.presses = "JT";
        o.zoom = 2;
    });
    // The note quotes the whole part as it was written, undecoded. The key x is unknown as well,
    // but the failed decoding is what gets reported.
    QTest::newRow("a lone %") << "presses=JT&zoom=2&x=%" << none << jtZoom2 << QStringList{"„x=%" + malformed};
    // The last escape has one hexadecimal digit where two are needed.
    QTest::newRow("an escape cut short") << "presses=JT&lang=%E0%A4%A&zoom=2" << none << jtZoom2
                                         << QStringList{"„lang=%E0%A4%A" + malformed};
    // Both escapes are well formed, but E0 opens a three-byte UTF-8 character and only two bytes
    // are there.
    QTest::newRow("a character cut short") << "presses=JT&lang=%E0%A4&zoom=2" << none << jtZoom2
                                           << QStringList{"„lang=%E0%A4" + malformed};
    QTest::newRow("a byte that is no UTF-8") << "lang=%FF&presses=JT&zoom=2" << none << jtZoom2
                                             << QStringList{"„lang=%FF" + malformed};
    QTest::newRow("a malformed key") << "zo%zm=2&presses=JT&zoom=2" << none << jtZoom2
                                     << QStringList{"„zo%zm=2" + malformed};
    // %7A is the letter z: keys are decoded before they are looked up, just as values are.
    QTest::newRow("an encoded key") << "%7Aoom=2" << none << zoom(2) << none;
    QTest::newRow("an encoded character") << "lang=%65%6E" << none << with([](auto& o) { o.language = "en"; }) << none;
    // %26 is & and %3D is =. The fragment is split before it is decoded, so all of this is one
    // value for presses and zoom stays at its default.
    QTest::newRow("an encoded separator stays in its value")
        << "presses=J%26zoom%3D3" << QStringList{"--presses", "J&zoom=3"} << StartOptions{}
        << QStringList{"presses=„J&zoom=3“ se nepoužije: stisky jsou jen písmena J, T, N a S."};
    const QString control = "“ se nepoužije: v hodnotě je řídicí nebo neplatný znak.";
    // The text must not end at the NUL, or the value would pass as a plain 2. A command-line
    // argument cannot contain a NUL, so there is only the link.
    QTest::newRow("a NUL") << "zoom=2%00junk" << none << StartOptions{} << QStringList{"zoom=„2?junk" + control};
    // The note speaks of the control character and not of an unsupported language, so this check
    // comes first. Each control character is shown as a question mark: two escapes and a bell make
    // three.
    QTest::newRow("a terminal's escapes")
        << "presses=JT&lang=%1B%5D0%3BTITLE%07%1B%5B2J" << QStringList{"--presses", "JT", "--lang", "\x1b]0;TITLE\a\x1b[2J"}
        << presses("JT") << QStringList{"lang=„?]0;TITLE??[2J" + control};
    // U+202E takes three bytes but is one character, so a single question mark replaces it.
    QTest::newRow("a direction mark") << "presses=J%E2%80%AET" << QStringList{"--presses", "J\u202eT"} << StartOptions{}
                                      << QStringList{"presses=„J?T" + control};

    // Too long: refused whole, never cut.
    QTest::newRow("longer than the page reads")
        << "digits=1&exercise=5&" + QString(4100, QLatin1Char('x')) << none << StartOptions{}
        << QStringList{"Z odkazu se nepoužije nic: je delší než 4096 bajtů."};
    // The unknown key of 1000 letters is only shortened in its note; the exercise after it is
    // still read in full.
    QTest::newRow("long, within what the page reads")
        << "digits=1&" + QString(1000, QLatin1Char('x')) + "&exercise=4294967295" << none << with([](auto& o) {
               o.digits = true;
               o.exercise = 4294967295u;
           })
        << QStringList{"neznámá volba „" + QString(40, QLatin1Char('x')) + "…“."};

    // A demonstration, an exercise and a worksheet each open a lesson: the
    // one given last counts, and presses give way to it.
    const QString together = " se nepoužije: ukázka, procvičování a pracovní list se neotevírají spolu; platí pozdější ";
    QTest::newRow("an exercise, then a demonstration")
        << "exercise=1&demo=3" << words("--exercise 1 --demo 3") << with([](auto& o) { o.demo = 3; })
        << QStringList{"exercise=„1“" + together + "demo=„3“."};
    // The same pair as above in the other order, so the position decides and not the kind of
    // lesson.
    QTest::newRow("a demonstration, then an exercise")
        << "demo=3&exercise=1" << words("--demo 3 --exercise 1") << exercise(1)
        << QStringList{"demo=„3“" + together + "exercise=„1“."};
    QTest::newRow("presses and a worksheet") << "presses=JT&worksheet=5" << words("--presses JT --worksheet 5")
                                             << with([](auto& o) { o.worksheet = 5u; })
                                             << QStringList{"presses=„JT“ se nepoužije: worksheet=„5“ nastaví obvod po svém."};
    // Presses give way to a lesson even when they are given after it.
    QTest::newRow("a demonstration, then presses")
        << "demo=2&presses=JT" << words("--demo 2 --presses JT") << with([](auto& o) { o.demo = 2; })
        << QStringList{"presses=„JT“ se nepoužije: demo=„2“ nastaví obvod po svém."};
    // Each lesson is named with the one that directly follows it: demo gives way to exercise, and
    // exercise to worksheet. The zoom between them is no lesson and stays.
    QTest::newRow("three lessons and presses")
        << "demo=1&exercise=2&zoom=2&worksheet=3&presses=J" << words("--demo 1 --exercise 2 --zoom 2 --worksheet 3 --presses J")
        << with([](auto& o) {
               o.zoom = 2;
               o.worksheet = 3u;
           })
        << QStringList{"demo=„1“" + together + "exercise=„2“.", "exercise=„2“" + together + "worksheet=„3“.",
                       "presses=„J“ se nepoužije: worksheet=„3“ nastaví obvod po svém."};
    // Repeating the same exercise is no conflict, but the presses between the two still give way.
    QTest::newRow("the same exercise twice, with presses")
        << "exercise=4&presses=J&exercise=4" << words("--exercise 4 --presses J --exercise 4") << exercise(4)
        << QStringList{"presses=„J“ se nepoužije: exercise=„4“ nastaví obvod po svém."};
}

// The fragment, and the same options on the command line, as the program
// reads them.
void OptionsTest::fragments()
{
    QFETCH(QString, fragment);
    QFETCH(QStringList, arguments);
    QFETCH(StartOptions, expected);
    QFETCH(QStringList, notes);
    // readFragment takes the text without its leading #.
    const ReadOptions read = readFragment(fragment.toStdString());
    QCOMPARE(texts(read.notes), notes);
    QVERIFY(read.options == expected);
    if (arguments.isEmpty())
        return;
    // The first argument stands for the program's own name, as in an ordinary argument list.
    const CommandLine line = readCommandLine(kProgram, QStringList{QStringLiteral("jk-klopny-obvod")} + arguments);
    QStringList commandNotes;
    for (const QString& note : notes)
        commandNotes << onTheCommandLine(note);
    QCOMPARE(texts(line.read.notes), commandNotes);
    // A refused value refuses the command line; one left out only says so.
    const auto refused = std::find_if(read.notes.begin(), read.notes.end(), [](const OptionNote& n) { return n.refused; });
    // The first refused note becomes the error. For presses=JT&zoom=9 that is the one about
    // --zoom; for zoom=2&zoom=3 nothing is refused, the error is empty and the options are
    // compared below.
    QCOMPARE(line.error, refused == read.notes.end() ? QString() : onTheCommandLine(QString::fromStdString(refused->text)));
    if (line.error.isEmpty())
        QVERIFY(line.read.options == expected);
}

// What Qt's parser refuses, printed as a value is.
void OptionsTest::commandLineErrors_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error");
    QTest::newRow("an unknown option") << QStringList{"--bogus"} << "Unknown option 'bogus'.";
    // The name is cut to 40 characters inside the message, and the rest of the sentence stays
    // whole.
    QTest::newRow("an unknown option of 100,000 letters")
        << QStringList{"--" + QString(100000, QLatin1Char('x'))} << "Unknown option '" + QString(40, QLatin1Char('x')) + "…'.";
    QTest::newRow("an unknown option with a terminal's escape")
        << QStringList{"--\x1b[2J"} << "Unknown option '?[2J'.";
    // The text has 41 characters, so the 40 shown end with one whole č. As č takes two bytes in
    // UTF-8, a limit of 40 bytes would have split it.
    QTest::newRow("an argument cut inside a character")
        << QStringList{QString(39, QLatin1Char('a')) + "čč"} << "nečekaný argument „" + QString(39, QLatin1Char('a')) + "č…“.";
    QTest::newRow("a missing value") << QStringList{"--zoom"} << "Missing value after '--zoom'.";
}

void OptionsTest::commandLineErrors()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    QCOMPARE(readCommandLine(kProgram, QStringList{QStringLiteral("jk-klopny-obvod")} + arguments).error, error);
}

// The text column holds raw bytes, since several rows are no valid UTF-8 and could not pass
// through a QString unchanged. Whether the text is valid is a separate column: a control character
// is replaced though its bytes are valid.
void OptionsTest::printableText_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("utf8");
    QTest::newRow("plain") << QByteArray("JTTN") << "JTTN" << true;
    QTest::newRow("forty characters, whole") << QByteArray(40, 'x') << QString(40, QLatin1Char('x')) << true;
    QTest::newRow("forty-one, cut") << QByteArray(41, 'x') << QString(40, QLatin1Char('x')) + "…" << true;
    // Each character is two bytes, 82 in all; the limit counts characters, not bytes.
    QTest::newRow("cut after a whole character")
        << QString(41, QChar(0x10d)).toUtf8() << QString(40, QChar(0x10d)) + "…" << true;
    // The literal is split because a hexadecimal escape takes in every hexadecimal digit that
    // follows: written together, the d would belong to \x7f.
    QTest::newRow("control characters") << QByteArray("a\tb\nc\x7f" "d\x1b") << "a?b?c?d?" << true;
    // C2 9B is valid UTF-8 for U+009B, so two bytes give one question mark; bytes that do not form
    // a character get one each.
    QTest::newRow("a C1 control") << QByteArray("a\xc2\x9b" "b") << "a?b" << true;
    QTest::newRow("a line separator") << QByteArray("a\xe2\x80\xa8" "b") << "a?b" << true;
    QTest::newRow("four bytes") << QByteArray("\xf0\x9f\x98\x80") << QString::fromUtf8("\xf0\x9f\x98\x80") << true;
    QTest::newRow("a byte that is no UTF-8") << QByteArray("a\xff" "b") << "a?b" << false;
    // Two bytes that would spell the slash, which needs only one; UTF-8 allows only the shortest
    // form.
    QTest::newRow("an overlong slash") << QByteArray("\xc0\xaf") << "??" << false;
    // These bytes would give U+D800, a surrogate half, which UTF-8 does not allow.
    QTest::newRow("a surrogate") << QByteArray("\xed\xa0\x80") << "???" << false;
    // Decoded, this would be U+110000, the first number after the Unicode range.
    QTest::newRow("past U+10FFFF") << QByteArray("\xf4\x90\x80\x80") << "????" << false;
    QTest::newRow("a character cut short") << QByteArray("a\xe0\xa4") << "a??" << false;
}

void OptionsTest::printableText()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, shown);
    QFETCH(bool, utf8);
    QCOMPARE(QString::fromStdString(printable(text.toStdString())), shown);
    QCOMPARE(isUtf8(text.toStdString()), utf8);
}

// The column opens differs from options only where a lesson is set, because the presses are then
// left out of the link.
void OptionsTest::linkGivesBackItsOptions_data()
{
    QTest::addColumn<StartOptions>("options");
    QTest::addColumn<QString>("fragment");
    QTest::addColumn<QString>("commandLine");
    QTest::addColumn<StartOptions>("opens"); // what the link opens
    // Options at their defaults are not written, so the fragment is empty and has no # either.
    QTest::newRow("as at start-up") << StartOptions{} << "" << "jk-klopny-obvod" << StartOptions{};
    const StartOptions view = with([](auto& o) {
        o.presses = "JT";
        o.language = "en";
        o.zoom = 2;
        o.palette = 1;
        o.digits = true;
    });
    QTest::newRow("a state and its view")
        << view << "#presses=JT&lang=en&zoom=2&palette=colour-blind&digits=1"
        << "jk-klopny-obvod --presses JT --lang en --zoom 2 --palette colour-blind --digits" << view;
    // A lesson sets the circuit itself: the presses are not written.
    for (const auto& [name, lesson, text] :
         {std::tuple{"a demonstration", with([](auto& o) { o.demo = 3; }), "demo 3"},
          std::tuple{"an exercise", with([](auto& o) { o.exercise = 42u; }), "exercise 42"},
          std::tuple{"a worksheet", with([](auto& o) { o.worksheet = 7u; }), "worksheet 7"}}) {
        StartOptions given = lesson;
        given.presses = "JT";
        given.zoom = 3;
        // What comes back is the lesson and the zoom; the presses given above must be missing from
        // both texts.
        StartOptions opens = lesson;
        opens.zoom = 3;
        // The text is in command-line form; replacing its space with = gives the form used in the
        // link.
        const QString option = QString::fromLatin1(text);
        QTest::newRow(name) << given << "#zoom=3&" + QString(option).replace(QLatin1Char(' '), QLatin1Char('='))
                            << "jk-klopny-obvod --zoom 3 --" + option << opens;
    }
}

void OptionsTest::linkGivesBackItsOptions()
{
    QFETCH(StartOptions, options);
    QFETCH(QString, fragment);
    QFETCH(QString, commandLine);
    QFETCH(StartOptions, opens);
    QCOMPARE(QString::fromStdString(fragmentOf(options)), fragment);
    QCOMPARE(QString::fromStdString(commandLineOf(options, "jk-klopny-obvod")), commandLine);
    // fragmentOf puts a # in front unless the result is empty, and that # has to go before
    // reading.
    const ReadOptions read = readFragment(fragmentOf(options).substr(fragment.isEmpty() ? 0 : 1));
    // A link the program writes must be read back without complaint. Had the presses been written
    // beside a lesson, a note would appear here.
    QCOMPARE(texts(read.notes), QStringList());
    QVERIFY(read.options == opens);
    // The command line read back as the program reads it.
    const CommandLine line = readCommandLine(kProgram, commandLine.split(QLatin1Char(' ')));
    QCOMPARE(line.error, QString());
    QCOMPARE(texts(line.read.notes), QStringList());
    QVERIFY(line.read.options == opens);
}

void OptionsTest::pressesReachEveryState()
{
    QCOMPARE(pressesReaching(kInitialLevels), std::optional<std::string>(""));
    // Four clock presses come back to the initial levels, so the answer is again the empty string
    // and not the presses that were made.
    QCOMPARE(pressesReaching(TakeLevels(shownAfter("TTTT"))), std::optional<std::string>(""));
    // With J=K at 0 a full clock pulse changes nothing in the end, so J alone reaches the same
    // levels.
    QCOMPARE(pressesReaching(TakeLevels(shownAfter("JTT"))), std::optional<std::string>("J"));
    for (const Reached& way : reachableWays()) {
        const std::optional<std::string> presses = pressesReaching(way.levels);
        QVERIFY(presses);
        QCOMPARE(TakeLevels(shownAfter(*presses)), way.levels);
        // Only the lengths are compared, as two different ways may be equally short.
        QCOMPARE(presses->size(), way.path.size()); // as few as the shortest way
    }
    CircuitLevels unreachable = kInitialLevels;
    // No operation leaves T and TBar both at 1. The answer must then be nullopt, which is
    // different from the empty string for the initial levels.
    unreachable.T = !unreachable.T; // T without its T̄
    QCOMPARE(pressesReaching(unreachable), std::nullopt);
}

// This main creates a QCoreApplication only, so the tests run without a display.
QTEST_GUILESS_MAIN(OptionsTest)
#include "tst_options.moc"
