// Run with a font configuration that names no font at all, as on a machine
// with none installed: every text the windows show must still have its
// glyphs in the font it is drawn in, which can then only be a built-in one.
#include "formfixture.h"

#include <classroommenu.h>
#include <language.h>
#include <layout.h>
#include <look.h>

#include <QAbstractButton>
#include <QFontDatabase>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QTableView>

#include <algorithm>

namespace {

// The characters of `text` that `font` has no glyph for.
QString missingGlyphs(const QString& text, const QFont& font)
{
    const QFontMetrics metrics(font);
    QString missing;
    for (const QChar c : text)
        if (!c.isSpace() && !metrics.inFont(c))
            missing += c;
    return missing;
}

// The texts a window shows, each with the font it is drawn in.
QList<std::pair<QString, QFont>> textsOf(QWidget* window)
{
    QList<std::pair<QString, QFont>> texts;
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets << window;
    for (QWidget* w : widgets) {
        if (auto* label = qobject_cast<QLabel*>(w))
            texts.append({label->text(), label->font()});
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            texts.append({button->text(), button->font()});
        if (auto* menu = qobject_cast<QMenu*>(w))
            for (const QAction* action : menu->actions())
                texts.append({action->text(), menu->font()});
        if (auto* table = qobject_cast<QTableView*>(w)) {
            const QAbstractItemModel& model = *table->model();
            for (int column = 0; column < model.columnCount(); ++column) {
                texts.append({model.headerData(column, Qt::Horizontal).toString(), table->horizontalHeader()->font()});
                for (int row = 0; row < model.rowCount(); ++row)
                    texts.append({model.index(row, column).data().toString(), table->font()});
            }
        }
        if (!w->toolTip().isEmpty())
            texts.append({w->toolTip(), QApplication::font("QTipLabel")});
    }
    return texts;
}

// Every translation in the fonts built in, as the Czech.
void inEachLanguage()
{
    QTest::addColumn<QString>("language");
    for (const char* language : {"cs", "sk", "en"})
        QTest::newRow(language) << language;
}

} // namespace

class FontsTest : public QObject {
    Q_OBJECT

private slots:
    void noFontIsInstalled();
    void labelsHaveTheirGlyphs_data() { inEachLanguage(); }
    void labelsHaveTheirGlyphs();
    void windowsHaveTheirGlyphs_data() { inEachLanguage(); }
    void windowsHaveTheirGlyphs();
    void cleanupTestCase() { installLanguage(QStringLiteral("cs")); }
};

void FontsTest::noFontIsInstalled()
{
    // Only the built-in fonts and Qt's generic names: the test would prove
    // nothing otherwise. Each family is loaded on its first use, so that
    // the main window's first frame waits only for the labels' one.
    const auto families = [] {
        QStringList names = QFontDatabase::families();
        for (const char* generic : {"Monospace", "Sans Serif", "Serif"})
            names.removeAll(QLatin1String(generic));
        names.sort();
        return names;
    };
    labelFont(16);
    QCOMPARE(families(), QStringList{QStringLiteral("JK Sans")});
    windowFont();
    QCOMPARE(families(), (QStringList{QStringLiteral("DejaVu Sans"), QStringLiteral("JK Sans")}));
    // The labels' regular face comes with the classic look, which needs it.
    QWidget classic;
    applyClassicLook(classic);
    // Each family's files are named one by one: every face built in is there.
    for (const QString& family : families()) {
        QList<bool> bold;
        for (const QString& style : QFontDatabase::styles(family))
            bold << QFontDatabase::bold(family, style);
        std::sort(bold.begin(), bold.end());
        QCOMPARE(bold, (QList<bool>{false, true}));
    }
}

void FontsTest::labelsHaveTheirGlyphs()
{
    QFETCH(QString, language);
    QVERIFY(installLanguage(language));
    FormFixture f;
    for (const LabelText& label : kLabels) {
        const QString text = f.readout(label.name.data());
        const QFont font = labelFont(label.pixelSize);
        QCOMPARE(QFontInfo(font).family(), QStringLiteral("JK Sans"));
        QVERIFY2(missingGlyphs(text, font).isEmpty(), qPrintable(label.name.data() + (": " + text)));
    }
}

void FontsTest::windowsHaveTheirGlyphs()
{
    QFETCH(QString, language);
    QVERIFY(installLanguage(language));
    FormFixture f;
    QTest::mouseClick(f.form->Button3, Qt::LeftButton); // something in the trace and the diagram
    ClassroomMenu& classroom = f.classroom();
    f.rightClick(QPoint(600, 400));
    QVERIFY(classroom.contextMenu());
    classroom.contextMenu()->hide();
    classroom.openTimingDiagram();
    classroom.openTrace();
    classroom.openDemos();
    classroom.openAbout();
    QList<QWidget*> windows{f.form.get(), classroom.contextMenu()};
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !windows.contains(w))
            windows << w;
    QCOMPARE(windows.size(), 6); // the main window, the menu and the four it opens

    int checked = 0;
    for (QWidget* window : windows) {
        for (const auto& [text, font] : textsOf(window)) {
            QVERIFY2(missingGlyphs(text, font).isEmpty(),
                     qPrintable(QStringLiteral("%1 in %2: „%3“ lacks „%4“")
                                    .arg(window->objectName(), QFontInfo(font).family(), text,
                                         missingGlyphs(text, font))));
            ++checked;
        }
    }
    QVERIFY(checked > 50);
}

QTEST_MAIN(FontsTest)
#include "tst_fonts.moc"
