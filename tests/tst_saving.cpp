// Saving and printing to a file, written whole or not at all: on full,
// nearly full and read-only disks, into folders that are not there, over
// files that may not be replaced, through links; the question before a file
// is replaced, and before a long print.
#include "formfixture.h"

#include <export.h>
#include <look.h>
#include <paper.h>
#include <savefile.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <optional>

namespace {

// An empty result can mean an empty file, a missing one, a folder or one that won't open, so two
// equal reads also hold where there was no file before or after.
QByteArray read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// True only when the file opened and took every byte. Callers put it in QVERIFY, so that no test
// goes on with a file of its setup missing.
bool write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Hidden entries are listed so that a leftover temporary file with a leading dot is seen, and
// system ones so that a dangling link is too. Sorted by name, two listings can be compared as they
// are.
QStringList entries(const QString& dir)
{
    return QDir(dir).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden | QDir::System, QDir::Name);
}

// A small file system of its own, so that a disk can be full or read-only
// for real. Mounting needs root, as the tests have in CI.
class SmallDisk {
public:
    // Mounts over `dir`, which must exist: what is written there afterwards lands in the small
    // disk. Where mounting isn't possible the object is still made, and the caller has to ask
    // mounted().
    explicit SmallDisk(const QString& dir)
        : m_dir(dir)
    {
        m_mounted = ::geteuid() == 0
            && ::mount("tmpfs", QFile::encodeName(dir).constData(), "tmpfs", 0, "size=256k,mode=0755") == 0;
    }
    // Unmounts only what the constructor mounted. The detaching kind of unmount works even while a
    // file on the disk is still open. It has to run before the folder beneath is removed, so the
    // folder's owner must outlive this object.
    ~SmallDisk()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_dir).constData(), MNT_DETACH);
    }
    // A copy would unmount the same folder a second time.
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return m_mounted; }

    // Fills the disk until no more than `left` bytes fit.
    bool fill(qint64 left) const
    {
        QFile filler(QDir(m_dir).filePath(QStringLiteral("filler")));
        // Unbuffered, so that each write's result is the disk's own answer and not that of a
        // buffer with room left.
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray block(4096, 'f');
        // Stops at the first block not taken whole. On 256 KB that is after at most 64 blocks of
        // 4096 bytes, fewer when the disk already holds files.
        while (filler.write(block) == block.size()) { }
        // With 16384 bytes to leave, the filler is cut by four blocks of 4096; with 0 it keeps its
        // size. The lower bound of 0 is for a filler shorter than the room asked for.
        filler.close();
        // Room again for `left`, in whole blocks as the disk counts them.
        return filler.resize(std::max<qint64>(0, filler.size() - left));
    }

    bool makeReadOnly() const
    {
        // A remount changes the flags and keeps the contents, so an old file put there before
        // stays readable. It is refused while a file on the disk is open for writing.
        return ::mount(nullptr, QFile::encodeName(m_dir).constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }

private:
    QString m_dir;
    bool m_mounted = false;
};

// The state of the disk at the moment of saving. Roomy is the plain temporary folder with nothing
// mounted, so those rows run without root.
enum class Disk { Roomy, Full, NearlyFull, ReadOnly };
// What lies at the chosen path before the save; the test's switch sets up each one.
enum class Target { NewFile, OldFile, MissingFolder, FileForFolder, Folder, ReadOnlyFile, Link, LongName };
// Picks the suffix, the call that saves and the check of the result. A new kind needs a case in
// suffix(), save() and whole().
enum class Written { TimingCsv, TimingPng, TimingSvg, CircuitPng, CircuitSvg, PrintPdf };

// A press of each kind, for a history with something in it.
void pressAFew(const FormFixture& f)
{
    for (QPushButton* b : { f.form->Button3, f.form->Button3, f.form->Button1, f.form->Button3, f.form->Button2 })
        b->click();
}

// The value pdfinfo prints after the field's name, so a line "Pages:   3" gives "3". Empty when
// the program can't be started, takes over 30 seconds, fails on the file or prints no such field.
QString pdfInfo(const QString& path, const QString& field)
{
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), { path });
    if (!info.waitForFinished(30000) || info.exitCode() != 0)
        return {};
    // The colon belongs to the match, so that a field "Page" would not take the line "Page size:".
    for (const QString& line : QString::fromUtf8(info.readAllStandardOutput()).split(QLatin1Char('\n')))
        if (line.startsWith(field + QLatin1Char(':')))
            return line.mid(field.size() + 1).trimmed();
    return {};
}

// Whether `bytes` is a whole file of its kind.
bool whole(const FormFixture& f, Written written, const QString& path, const QByteArray& bytes)
{
    switch (written) {
    case Written::TimingCsv:
        // The expected bytes are made afresh from the form's history, so nothing may be pressed
        // between the save and this check.
        return bytes == timingCsvBytes(f.form->history());
    case Written::TimingPng:
    case Written::CircuitPng:
        return !QImage::fromData(bytes, "PNG").isNull();
    case Written::TimingSvg:
    case Written::CircuitSvg:
        return QSvgRenderer(bytes).isValid();
    case Written::PrintPdf:
        // pdfinfo reads the file itself, hence the path here and not the bytes; a file it can't
        // read gives no page count.
        return !pdfInfo(path, QStringLiteral("Pages")).isEmpty();
    }
    return false;
}

// Returns the error's text, empty on success. The path is all that tells the formats of one
// picture apart here, so its suffix must be the one suffix() gives.
QString save(const FormFixture& f, Written written, const QString& path)
{
    switch (written) {
    case Written::TimingCsv:
    case Written::TimingPng:
    case Written::TimingSvg:
        return f.classroom().saveTiming(path);
    case Written::CircuitPng:
    case Written::CircuitSvg:
        return f.classroom().saveCircuit(path);
    case Written::PrintPdf: {
        // The printer is a temporary that lives to the end of this statement, so it outlasts the
        // printing.
        return f.classroom().print(*paper().pdfPrinter(path, QStringLiteral("sheet")));
    }
    }
    return {};
}

const char* suffix(Written written)
{
    switch (written) {
    case Written::TimingCsv:
        return "csv";
    case Written::TimingPng:
    case Written::CircuitPng:
        return "png";
    case Written::TimingSvg:
    case Written::CircuitSvg:
        return "svg";
    case Written::PrintPdf:
        return "pdf";
    }
    return "";
}

// Answers the dialogs a call opens, one after another, from inside their
// own event loops: each is handed to the next of `answers`, and one more
// than those is counted and closed, so that a test fails where it would hang.
class Answerer : public QObject {
public:
    using Answer = std::function<void(QWidget*)>;
    // Must be made before the call that opens the dialogs, since that call returns only once they
    // are closed. The timer ticks inside the dialogs' own event loops.
    explicit Answerer(std::vector<Answer> answers)
        : m_answers(std::move(answers))
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            // A dialog is answered once each time it comes to the front. When a question opens
            // over the file dialog, the question becomes the last one seen; once it is declined,
            // the file dialog counts as new again and gets the next answer.
            if (modal != m_last)
                m_last = nullptr; // closed, or under another: it may come again
            if (!modal || modal == m_last)
                return;
            m_last = modal;
            // Out of this timer's call: an answer may open the next dialog.
            if (m_next < m_answers.size()) {
                // The answer is counted when handed out, not when it has run. With the dialog as
                // context, the call is dropped if the dialog is destroyed first.
                QTimer::singleShot(0, modal, [answer = m_answers[m_next++], modal] { answer(modal); });
            } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
                // Rejecting ends the dialog's event loop, so the call under test returns and the
                // count can be checked.
                ++m_unexpected;
                dialog->reject();
            }
        });
        m_timer.start(10);
    }
    std::size_t answered() const { return m_next; }
    int unexpected() const { return m_unexpected; }

private:
    std::vector<Answer> m_answers;
    std::size_t m_next = 0;
    int m_unexpected = 0;
    // Turns null when the dialog is destroyed, so a later one at the same address is not taken for
    // it.
    QPointer<QWidget> m_last;
    QTimer m_timer;
};

} // namespace

// Lets the enums be columns of test data. The macro specializes a Qt template and so has to stand
// outside the unnamed namespace.
Q_DECLARE_METATYPE(Disk)
Q_DECLARE_METATYPE(Target)
Q_DECLARE_METATYPE(Written)

class SavingTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs a slot once for each row that the slot of the same name with _data adds, so the
    // two names must stay in step.
    void eachTargetIsWrittenWholeOrLeftAsItWas_data();
    void eachTargetIsWrittenWholeOrLeftAsItWas();
    void aFileTooBigForTheUsersLimitLeavesTheOldOne();
    void longNamesAreShortenedInTheMiddle_data();
    void longNamesAreShortenedInTheMiddle();
    void theQuestionNamesTheFileWritten_data();
    void theQuestionNamesTheFileWritten();
    void aLongPrintOffersTheLastColumns_data();
    void aLongPrintOffersTheLastColumns();
};

// Four rows for each of the six kinds of file, then eight single cases that need only one kind
// each. A cause is part of the expected message, not all of it.
void SavingTest::eachTargetIsWrittenWholeOrLeftAsItWas_data()
{
    QTest::addColumn<Disk>("disk");
    QTest::addColumn<Target>("target");
    QTest::addColumn<Written>("written");
    QTest::addColumn<QString>("cause"); // empty when the save succeeds

    const QString noRoom = QStringLiteral("na disku už není volné místo");
    for (Written w : { Written::TimingCsv, Written::TimingPng, Written::TimingSvg, Written::CircuitPng,
             Written::CircuitSvg, Written::PrintPdf }) {
        // Timing and circuit share the suffixes png and svg; the added words keep the rows' names
        // apart, as "svg" and "svg of the circuit".
        const QByteArray kind
            = suffix(w) + QByteArray(w == Written::CircuitPng || w == Written::CircuitSvg ? " of the circuit" : "");
        QTest::newRow("full disk, new " + kind) << Disk::Full << Target::NewFile << w << noRoom;
        QTest::newRow("full disk, over an old " + kind) << Disk::Full << Target::OldFile << w << noRoom;
        QTest::newRow("read-only disk, " + kind)
            << Disk::ReadOnly << Target::OldFile << w << QStringLiteral("disk je jen pro čtení");
        QTest::newRow("roomy disk, over an old " + kind) << Disk::Roomy << Target::OldFile << w << QString();
    }
    // 16 KB free: more than Qt buffers, less than a printed sheet.
    QTest::newRow("nearly full, a PDF too big") << Disk::NearlyFull << Target::OldFile << Written::PrintPdf << noRoom;
    QTest::newRow("nearly full, a CSV that fits")
        << Disk::NearlyFull << Target::OldFile << Written::TimingCsv << QString();
    QTest::newRow("missing folder") << Disk::Roomy << Target::MissingFolder << Written::TimingPng
                                    << QStringLiteral("složka neexistuje");
    QTest::newRow("a file where the folder is")
        << Disk::Roomy << Target::FileForFolder << Written::CircuitSvg << QStringLiteral("složka neexistuje");
    QTest::newRow("a folder of that name")
        << Disk::Roomy << Target::Folder << Written::TimingCsv << QStringLiteral("pod tímto názvem je složka");
    // Root may write to a file whatever its permission bits say, so this row wants the refusal to
    // come from looking at them, not from a failed write.
    QTest::newRow("read-only file") << Disk::Roomy << Target::ReadOnlyFile << Written::PrintPdf
                                    << QStringLiteral("soubor je jen pro čtení");
    QTest::newRow("through a link") << Disk::Roomy << Target::Link << Written::CircuitPng << QString();
    QTest::newRow("name too long") << Disk::Roomy << Target::LongName << Written::TimingSvg
                                   << QStringLiteral("název je příliš dlouhý");
}

// Sets up the target, then the disk, notes what is there, saves, and compares. A row with no cause
// must leave a whole new file; one with a cause must leave the old bytes and a message naming both
// cause and file.
void SavingTest::eachTargetIsWrittenWholeOrLeftAsItWas()
{
    QFETCH(Disk, disk);
    QFETCH(Target, target);
    QFETCH(Written, written);
    QFETCH(QString, cause);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Declared after the folder and so destroyed before it: the disk is unmounted first, and then
    // the folder can be removed.
    std::optional<SmallDisk> small;
    if (disk != Disk::Roomy) {
        small.emplace(dir.path());
        if (!small->mounted())
            QSKIP("a full or read-only disk needs root, to mount a small one");
    }
    const QByteArray old = "the old file, which must survive " + QByteArray(3000, 'o');
    QString name = QStringLiteral("file.") + QLatin1String(suffix(written));
    // 252 letters, a dot and a suffix of three make 256, one more than the 255 bytes a Linux file
    // name may have.
    if (target == Target::LongName)
        name = QString(252, QLatin1Char('n')) + QStringLiteral(".") + QLatin1String(suffix(written));
    QString path = dir.filePath(name);
    // The file whose bytes are at stake. It differs from the path for a link, where it is the file
    // linked to, and for the two folder cases, where nothing exists under it and both reads are
    // empty.
    QString replaced = path;
    switch (target) {
    case Target::NewFile:
    case Target::LongName:
        break;
    case Target::OldFile:
        QVERIFY(write(path, old));
        break;
    case Target::MissingFolder:
        path = dir.filePath(QStringLiteral("missing/") + name);
        break;
    case Target::FileForFolder:
        QVERIFY(write(dir.filePath(QStringLiteral("notes")), old));
        path = dir.filePath(QStringLiteral("notes/") + name);
        break;
    case Target::Folder:
        QVERIFY(QDir(dir.path()).mkdir(name));
        break;
    case Target::ReadOnlyFile:
        QVERIFY(write(path, old));
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        break;
    case Target::Link:
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("real")));
        replaced = dir.filePath(QStringLiteral("real/") + name);
        QVERIFY(write(replaced, old));
        // The link's target is relative and is resolved from the link's own folder, which is the
        // temporary one.
        QVERIFY(QFile::link(QStringLiteral("real/") + name, path));
        break;
    }
    // The disk is filled or locked only now, since the old file, folder or link could not be made
    // on it afterwards.
    if (disk == Disk::Full)
        QVERIFY(small->fill(0));
    if (disk == Disk::NearlyFull)
        QVERIFY(small->fill(qint64(16) * 1024));
    if (disk == Disk::ReadOnly)
        QVERIFY(small->makeReadOnly());
    // Taken after the disk is prepared, so that the filler is in the list too.
    const QStringList before = entries(dir.path());
    const QByteArray bytesBefore = read(replaced);

    FormFixture f;
    pressAFew(f);
    const QString error = save(f, written, path);

    if (cause.isEmpty()) {
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(whole(f, written, replaced, read(replaced)));
        QVERIFY(read(replaced) != bytesBefore);
    } else {
        QVERIFY2(error.contains(cause), qPrintable(error));
        // The message shows the name as shortFileName() cuts it, which matters for the name of 256
        // characters.
        QVERIFY2(error.contains(shortFileName(name)), qPrintable(error));
        QCOMPARE(read(replaced), bytesBefore);
    }
    // The save must replace the file behind the link and not put a plain file in the link's place.
    if (target == Target::Link)
        QVERIFY(QFileInfo(path).isSymLink());
    // Nothing left beside it, whichever way it went.
    QStringList after = before;
    // A save that succeeds may add its own name to the folder and nothing else; one that fails may
    // add nothing.
    if (cause.isEmpty() && !after.contains(name))
        after.append(name);
    after.sort();
    QCOMPARE(entries(dir.path()), after);
}

// As where a user's files may not grow past a limit: a file smaller than
// Qt's write buffer fails only when it is flushed, or synced.
void SavingTest::aFileTooBigForTheUsersLimitLeavesTheOldOne()
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("c.csv"));
    const QByteArray before(3000, 'x');
    QCOMPARE(saveFile(target, before), QString());
    QString error;
    {
        rlimit unlimited {};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &unlimited), 0);
        // By default a write past the limit raises SIGXFSZ, which ends the process. With the
        // signal ignored, the write fails with an error instead.
        const auto ignoreSignal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = unlimited;
        // Only the soft limit is lowered. The hard one stays, so the old value can be set again
        // without privileges.
        small.rlim_cur = 1024;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        // 2000 bytes against a limit of 1024: the new content can't be written whole, though the
        // old 3000 bytes were, before the limit was set.
        error = saveFile(target, QByteArray(2000, 'y'));
        // The limit and the signal's handling belong to the whole process, so both are put back
        // before the checks, which leave the function when they fail.
        setrlimit(RLIMIT_FSIZE, &unlimited);
        std::signal(SIGXFSZ, ignoreSignal);
    }
    QVERIFY2(error.contains(QStringLiteral("„c.csv“")), qPrintable(error));
    QCOMPARE(read(target), before);
    // No half-written temporary file may remain beside the old one.
    QCOMPARE(entries(dir.path()), QStringList { "c.csv" });
}

void SavingTest::longNamesAreShortenedInTheMiddle_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");
    QTest::newRow("short") << QStringLiteral("obvod.png") << QStringLiteral("obvod.png");
    QTest::newRow("at the limit") << QString(48, QLatin1Char('a')) << QString(48, QLatin1Char('a'));
    // 64 characters become 48: the first 27, the ellipsis, and the last 20, which here are 16
    // letters and the suffix.
    QTest::newRow("long") << QString(60, QLatin1Char('a')) + QStringLiteral(".png")
                          << QString(27, QLatin1Char('a')) + QStringLiteral("…") + QString(16, QLatin1Char('a'))
            + QStringLiteral(".png");
    // A character outside the basic plane is two in a QString: never halved.
    const QString clef = QString::fromUtf8("\xF0\x9D\x84\x9E");
    // The first 27 would end in the middle of the clef, so the cut moves back to 26 and the result
    // has 47: 26, the ellipsis and 20.
    QTest::newRow("two-part character at the cut")
        << QString(26, QLatin1Char('b')) + clef + QString(40, QLatin1Char('c'))
        << QString(26, QLatin1Char('b')) + QStringLiteral("…") + QString(20, QLatin1Char('c'));
}

void SavingTest::longNamesAreShortenedInTheMiddle()
{
    QFETCH(QString, name);
    QFETCH(QString, shown);
    QCOMPARE(shortFileName(name), shown);
}

void SavingTest::theQuestionNamesTheFileWritten_data()
{
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("typed");
    // An index into the types given to askSavePath(): 0 is PNG, 1 is SVG, 2 is CSV.
    QTest::addColumn<int>("filter");
    QTest::addColumn<QString>("asked"); // the name the question names, or none
    QTest::addColumn<bool>("replace");
    QTest::addColumn<QString>("saved"); // empty when nothing is saved

    const QStringList report { "report.png" };
    QTest::newRow("no suffix beside a file with one")
        << report << "report" << 0 << "report.png" << true << "report.png";
    QTest::newRow("declined, then cancelled") << report << "report" << 0 << "report.png" << false << "";
    // The name saved is passwd.png, which doesn't exist, so the file passwd is in no danger and
    // nothing is asked.
    QTest::newRow("no suffix beside a file without one")
        << QStringList { "passwd" } << "passwd" << 0 << "" << false << "passwd.png";
    QTest::newRow("the chosen type's suffix")
        << QStringList { "diagram.png" } << "diagram" << 1 << "" << false << "diagram.svg";
    // "v2" is none of the offered types, so the PNG suffix is added after it and the question is
    // about the full name.
    QTest::newRow("an unknown suffix keeps its own")
        << QStringList { "notes.v2.png" } << "notes.v2" << 0 << "notes.v2.png" << true << "notes.v2.png";
    // A suffix that is one of the offered types wins over the type chosen in the box, here CSV
    // over PNG.
    QTest::newRow("a known suffix of another type")
        << QStringList { "table.csv" } << "table.csv" << 0 << "table.csv" << true << "table.csv";
}

void SavingTest::theQuestionNamesTheFileWritten()
{
    QFETCH(QStringList, existing);
    QFETCH(QString, typed);
    QFETCH(int, filter);
    QFETCH(QString, asked);
    QFETCH(bool, replace);
    QFETCH(QString, saved);

    QTemporaryDir dir;
    for (const QString& name : existing)
        QVERIFY(write(dir.filePath(name), "old"));
    QWidget parent;
    QString question;
    auto typeName = [&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        QVERIFY(dialog);
        // These object names are those of the widgets in Qt's own file dialog; a native dialog of
        // the platform would not have them.
        auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        QVERIFY(types);
        // As a user's choice: the box emits both.
        types->setCurrentIndex(filter);
        emit types->activated(filter);
        emit types->textActivated(types->currentText());
        // The name goes in after the type, so that nothing the dialog does on a change of type can
        // alter it.
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(typed);
        // accept() is protected in QFileDialog, so it is called by its name as a slot.
        QMetaObject::invokeMethod(dialog, "accept");
    };
    auto answer = [&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        question = box->text();
        box->button(replace ? QMessageBox::Yes : QMessageBox::No)->click();
    };
    auto cancel = [](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); };
    // One answer when nothing is asked, two when the question is accepted, and three when it is
    // declined, as the file dialog then comes back and has to be cancelled.
    std::vector<Answerer::Answer> answers { typeName };
    if (!asked.isEmpty())
        answers.push_back(answer);
    if (!asked.isEmpty() && !replace)
        answers.push_back(cancel);
    // Counted before the move, which hands the list over.
    const std::size_t expected = answers.size();
    Answerer answerer(std::move(answers));

    const QString path = askSavePath(&parent, QStringLiteral("Uložit"), dir.filePath(QStringLiteral("prubeh.png")),
        { QStringLiteral("Obrázek PNG (*.png)"), QStringLiteral("Kresba SVG (*.svg)"),
            QStringLiteral("Tabulka CSV (*.csv)") });
    // Together the two counts prove that exactly the expected dialogs came, neither fewer nor
    // more.
    QCOMPARE(answerer.answered(), expected);
    QCOMPARE(answerer.unexpected(), 0);
    QCOMPARE(path, saved.isEmpty() ? QString() : dir.filePath(saved));
    if (asked.isEmpty())
        QCOMPARE(question, QString());
    else
        QVERIFY2(question.contains(QStringLiteral("„") + asked + QStringLiteral("“")), qPrintable(question));
    // Asking writes nothing.
    for (const QString& name : existing)
        QCOMPARE(read(dir.filePath(name)), QByteArray("old"));
}

void SavingTest::aLongPrintOffersTheLastColumns_data()
{
    QTest::addColumn<int>("presses");
    // Must equal the button's text without its "&". The word "cancel" is no label but stands for
    // the button with the rejecting role.
    QTest::addColumn<QString>("choice"); // the button pressed, or none
    QTest::addColumn<bool>("printed");
    QTest::newRow("a short lesson prints at once") << 20 << "" << true;
    QTest::newRow("a long one, all of it") << 600 << "Vytisknout vše" << true;
    QTest::newRow("a long one, the last columns") << 600 << "Jen posledních 50 sloupců" << true;
    QTest::newRow("a long one, cancelled") << 600 << "cancel" << false;
}

void SavingTest::aLongPrintOffersTheLastColumns()
{
    QFETCH(int, presses);
    QFETCH(QString, choice);
    QFETCH(bool, printed);
    if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
        QSKIP("pdfinfo (poppler-utils) is not installed");

    FormFixture f;
    for (int i = 0; i < presses; ++i)
        f.form->Button3->click();
    QTemporaryDir dir;
    // Made before the page counts below, which need its page layout and resolution to come out as
    // the print will.
    const std::unique_ptr<Printer> printer =
        paper().pdfPrinter(dir.filePath(QStringLiteral("sheet.pdf")), QStringLiteral("sheet"));
    const std::size_t columns = f.form->history().columns().size();
    const int allPages = sheetPages(printer->device().pageLayout(), printer->resolution(),
        { *f.canvas(), f.form->history(), windowFont(), f.form->paperLook() });
    // The last value is the first column to print. Of 600 columns with the last 50 wanted it would
    // be 550; the minimum keeps it at 0 for a shorter history, where the unsigned subtraction
    // would wrap around.
    const int lastPages = sheetPages(printer->device().pageLayout(), printer->resolution(),
        { *f.canvas(), f.form->history(), windowFont(), f.form->paperLook(),
            columns - std::min(columns, ClassroomMenu::kLastColumns) });

    QString question;
    Answerer answerer({ [&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        // Both texts are joined, so the checks hold whichever of them names the pages and the
        // columns.
        question = box->text() + QLatin1Char(' ') + box->informativeText();
        for (QAbstractButton* button : box->buttons())
            if (button->text().remove(QLatin1Char('&')) == choice
                || (choice == QLatin1String("cancel") && box->buttonRole(button) == QMessageBox::RejectRole))
                button->click();
    } });
    f.classroom().printChosen(*printer);
    QCOMPARE(answerer.unexpected(), 0);

    if (choice.isEmpty()) {
        QCOMPARE(answerer.answered(), std::size_t(0));
        // Confirms that the short lesson really is within the number of pages printed without
        // asking.
        QVERIFY(allPages <= ClassroomMenu::kFewPages);
    } else {
        QCOMPARE(answerer.answered(), std::size_t(1));
        // The question gives the pages of the whole print, also in the row that then chooses the
        // last columns.
        QVERIFY2(question.contains(QStringLiteral("Počet stran: %1").arg(allPages)), qPrintable(question));
        QVERIFY2(question.contains(QStringLiteral("%1 sloupců").arg(columns)), qPrintable(question));
    }
    const QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));
    // The printer is still alive here, so the file must be finished when printChosen() returns,
    // and after a cancelled print having made the printer must not have left one.
    QCOMPARE(QFileInfo::exists(pdf), printed);
    if (printed) {
        const int pages = choice.startsWith(QStringLiteral("Jen")) ? lastPages : allPages;
        QCOMPARE(pdfInfo(pdf, QStringLiteral("Pages")), QString::number(pages));
    }
}

QTEST_MAIN(SavingTest)
#include "tst_saving.moc"
