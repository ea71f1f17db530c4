// What a screen reader finds in the main window.
#include "formfixture.h"
#include "levelsnotation.h"
#include "reachable.h"

#include <announcer.h>
#include <gates.h>
#include <wording.h>

#include <QAccessible>
#include <QAccessibleActionInterface>

namespace {

// Gathers the elements that the canvas only draws, in child order. The push buttons have the
// Button role too, but a widget stands behind them, so the test for a null object() keeps them out
// and leaves the gates.
QList<QAccessibleInterface*> items(QAccessibleInterface* canvas, QAccessible::Role role)
{
    QList<QAccessibleInterface*> found;
    for (int i = 0; i < canvas->childCount(); ++i)
        if (QAccessibleInterface* child = canvas->child(i); child && child->role() == role &&
                                                            !child->object())
            found << child;
    return found;
}

// Keeps the order of the list, so that a test can compare all the names at once with a literal
// list.
QStringList names(const QList<QAccessibleInterface*>& list)
{
    QStringList out;
    for (QAccessibleInterface* i : list)
        out << i->text(QAccessible::Name);
    return out;
}

} // namespace

// Every test builds its own FormFixture and so starts from the initial levels, with nothing
// carried over from an earlier test or row. Qt Test pairs a slot with its rows through the _data
// suffix, so rename the two together.
class AccessibleTest : public QObject {
    Q_OBJECT

private slots:
    void buttonsAreNamedAndDescribed_data();
    void buttonsAreNamedAndDescribed();
    void gatesArePressable();
    void inputsNameTheirNewLevel();
    void gatesSayTheirLevels_data();
    void gatesSayTheirLevels();
    void readoutsFollowTheLevels();
    void pressesAreAnnounced_data();
    void pressesAreAnnounced();
};

void AccessibleTest::buttonsAreNamedAndDescribed_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("description"); // what a press does, in words a student knows, and its key
    // The rows describe the window before any press: J=K starts at 1 and T at 0, in the name and
    // in the caption alike. The two pulse buttons hold no level, so their names carry none and
    // their captions are empty.
    QTest::newRow("J=K") << "Button1" << "J=K, úroveň 1" << "1"
                         << "Obrátí úroveň vstupu J=K; tlačítko ukazuje její hodnotu. Klávesa J.";
    QTest::newRow("T") << "Button3" << "T, úroveň 0" << "0"
                       << "Obrátí úroveň hodin T; tlačítko ukazuje její hodnotu. Klávesa T.";
    QTest::newRow("nulování") << "Button2" << "nulování" << ""
                              << "Na okamžik sepne spínač nulování: horní výstup masteru dostane log. 0. Klávesa N.";
    QTest::newRow("nastavení") << "Button4" << "nastavení" << ""
                               << "Na okamžik sepne spínač nastavení: dolní výstup masteru dostane log. 0. Klávesa S.";
}

void AccessibleTest::buttonsAreNamedAndDescribed()
{
    QFETCH(QString, button);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, description);
    FormFixture f;
    auto* widget = f.form->findChild<QPushButton*>(button);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Button);
    QCOMPARE(iface->text(QAccessible::Name), name);
    QCOMPARE(iface->text(QAccessible::Description), description);
    // The tooltip must be word for word the description, so a pointer user and a screen reader
    // user are told the same.
    QCOMPARE(widget->toolTip(), description);
    QCOMPARE(widget->text(), caption);
}

void AccessibleTest::gatesArePressable()
{
    FormFixture f;
    QAccessibleInterface* canvas = QAccessible::queryAccessibleInterface(f.canvas());
    QVERIFY(canvas);
    const QList<QAccessibleInterface*> gates = items(canvas, QAccessible::Button);
    QCOMPARE(gates.size(), 9);
    QSet<QString> distinct;
    // Compared after every single action, so a gate that does nothing and one that fires twice
    // both fail at that gate, where a total taken at the end could hide one behind the other.
    int expected = 0;
    for (QAccessibleInterface* gate : gates) {
        const QString name = gate->text(QAccessible::Name);
        QVERIFY2(name.startsWith(QLatin1String("NAND, ")), qPrintable(name));
        distinct.insert(name);
        QCOMPARE(gate->parent(), canvas);
        QCOMPARE(canvas->indexOfChild(gate) >= 0, true);
        // The reader finds it where it is drawn.
        QCOMPARE(canvas->childAt(gate->rect().center().x(), gate->rect().center().y()), gate);
        // An element that is only drawn has no click of its own to offer, so the reader works it
        // through this interface. Press must be the one action listed, and doing it must reach
        // launchGate, which the fixture replaces with its counter.
        QAccessibleActionInterface* action = gate->actionInterface();
        QVERIFY(action);
        QCOMPARE(action->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
        action->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(f.gateClicks, ++expected);
    }
    // Nine different names for nine gates: a listener has nothing but the name to tell one gate
    // from another.
    QCOMPARE(distinct.size(), 9);
    QVERIFY(names(gates).contains(QStringLiteral("NAND, výstup Q, výstup 0")));
    // The push buttons are still reached as widgets, in their own tab order.
    QCOMPARE(canvas->child(0)->object(), f.form->Button1);
}

void AccessibleTest::inputsNameTheirNewLevel()
{
    FormFixture f;
    // The interface is fetched once and asked again after each key press, so the name has to be
    // worked out from the present level and not kept from the first query.
    QAccessibleInterface* t = QAccessible::queryAccessibleInterface(f.form->Button3);
    f.form->Button3->setFocus();
    QTest::keyClick(f.form->Button3, Qt::Key_Space);
    QCOMPARE(t->text(QAccessible::Name), QStringLiteral("T, úroveň 1"));
    QTest::keyClick(f.form->Button3, Qt::Key_Space);
    QCOMPARE(t->text(QAccessible::Name), QStringLiteral("T, úroveň 0"));
    f.form->Button1->click();
    QCOMPARE(QAccessible::queryAccessibleInterface(f.form->Button1)->text(QAccessible::Name),
             QStringLiteral("J=K, úroveň 0"));
}

void AccessibleTest::gatesSayTheirLevels_data()
{
    QTest::addColumn<int>("record");
    const std::vector<Reached> ways = reachableWays();
    // Takes records 0, 3, 6 and so on, a third of them, as each row opens a window. A row carries
    // only the index; the test calls reachableWays() again, which gives the same order every time.
    for (std::size_t i = 0; i < ways.size(); i += 3)
        QTest::newRow(qPrintable(QString::number(i))) << int(i);
}

void AccessibleTest::gatesSayTheirLevels()
{
    QFETCH(int, record);
    const Reached way = reachableWays()[std::size_t(record)];
    FormFixture f;
    // Follows the order of kOperations, not the numbers of the buttons: index 1 is ToggleT on
    // Button3, and index 2 is ResetPulse on Button2. A path of 1, 1, 2 therefore clicks T twice
    // and then the reset.
    const std::array<QPushButton*, 4> buttons{f.form->Button1, f.form->Button3, f.form->Button2, f.form->Button4};
    for (std::size_t op : way.path)
        buttons[op]->click();
    // Checked before the gates: if the clicks led to another record, every expected name below
    // would be built from the wrong levels.
    QCOMPARE(f.form->levels(), way.levels);
    QAccessibleInterface* canvas = QAccessible::queryAccessibleInterface(f.canvas());
    const QList<QAccessibleInterface*> gates = items(canvas, QAccessible::Button);
    QCOMPARE(gates.size(), int(kGates.size()));
    for (const Gate& gate : kGates) {
        // Q̄ and T̄ in words, which a voice would not drop.
        const QString expected = QStringLiteral("NAND, %1, výstup %2")
                                     .arg(QString::fromStdString(spokenText(gate.name)))
                                     .arg(int(level(way.levels, gate.wiring->output)));
        // Searches by the whole name, so the order of the gates does not matter. A gate that says
        // the wrong level shows up as a name that was not found.
        const auto found = std::find_if(gates.begin(), gates.end(), [&](QAccessibleInterface* i) {
            return i->text(QAccessible::Name) == expected;
        });
        QVERIFY2(found != gates.end(), qPrintable(expected));
        // Its inputs' levels, as the model has them.
        const QString inputs = (*found)->text(QAccessible::Description);
        const GateWiring& wiring = *gate.wiring;
        // The gate whose output is TBar is checked for its first input only, the other gates for
        // all the inputs in their wiring.
        for (std::size_t i = 0; i < (wiring.output == Signal::TBar ? 1 : wiring.inputCount); ++i) {
            const QString part = QStringLiteral("%1 = %2")
                                     .arg(QString::fromStdString(spokenText(labelOf(wiring.inputs[i]))))
                                     .arg(int(level(way.levels, wiring.inputs[i])));
            QVERIFY2(inputs.contains(part), qPrintable(inputs + QStringLiteral(" lacks ") + part));
        }
        QVERIFY(inputs.startsWith(QStringLiteral("Vstupy: ")));
    }
}

void AccessibleTest::readoutsFollowTheLevels()
{
    FormFixture f;
    QAccessibleInterface* canvas = QAccessible::queryAccessibleInterface(f.canvas());
    // Fetched once before the presses. The same two elements are read again after each one, so
    // their names must follow the levels without a new lookup.
    const QList<QAccessibleInterface*> readouts = items(canvas, QAccessible::StaticText);
    QCOMPARE(names(readouts), (QStringList{"Q = 0", "Q negované = 1"}));
    // The set pulse comes first because Q starts at 0: it turns Q to 1, and the reset after it
    // then has something to undo. In the other order the reset would change nothing and prove
    // nothing.
    QTest::mouseClick(f.form->Button4, Qt::LeftButton);
    QCOMPARE(names(readouts), (QStringList{"Q = 1", "Q negované = 0"}));
    QTest::mouseClick(f.form->Button2, Qt::LeftButton);
    QCOMPARE(names(readouts), (QStringList{"Q = 0", "Q negované = 1"}));
}

void AccessibleTest::pressesAreAnnounced_data()
{
    QTest::addColumn<QString>("presses"); // J, T, N (nulování), S (nastavení)
    QTest::addColumn<QString>("heard");
    QTest::newRow("T up") << "T" << "T = 1, Q = 0";
    // T starts at 0. The first press raises it and leaves Q at 0, as the row above shows; the
    // second lowers it, and with J=K at 1 that is when Q flips to 1.
    QTest::newRow("a full cycle flips Q") << "TT" << "T = 0, Q = 1";
    QTest::newRow("J=K") << "J" << "J=K = 0, Q = 0";
    // TT first brings Q to 1, so that the Q = 0 heard after N is the work of the reset and not the
    // starting level.
    QTest::newRow("nulování") << "TTN" << "nulování, Q = 0";
    QTest::newRow("nastavení") << "S" << "nastavení, Q = 1";
}

// Each press is said, with its result, by a notification that appears
// without taking focus; the focused button keeps it. That a screen reader
// hears it appear is seen over the real accessibility bus.
void AccessibleTest::pressesAreAnnounced()
{
    QFETCH(QString, presses);
    QFETCH(QString, heard);
    FormFixture f;
    const std::map<QChar, QPushButton*> buttons{
        {u'J', f.form->Button1}, {u'T', f.form->Button3}, {u'N', f.form->Button2}, {u'S', f.form->Button4}};
    // All the presses are made before the notice is read, so the expected text is that of the last
    // press alone, however many came before it.
    for (const QChar press : presses)
        buttons.at(press)->click();

    QAccessibleInterface* notice = QAccessible::queryAccessibleInterface(f.form->announcer());
    QCOMPARE(notice->role(), QAccessible::Notification);
    QCOMPARE(notice->text(QAccessible::Name), heard);
    // Holds the row's literal text to pressResult() as well, so the notice and the shared wording
    // cannot drift apart. Reading lastCause() needs at least one press, so no row may leave its
    // presses empty.
    QCOMPARE(heard, QString::fromStdString(pressResult(*f.form->lastCause(), f.form->levels())));
    QVERIFY(f.form->announcer()->size().isEmpty()); // nothing to see
    QCOMPARE(f.form->announcer()->focusPolicy(), Qt::NoFocus);
    // When Q̄ is not Q's opposite, it is said too.
    QCOMPARE(QString::fromStdString(pressResult(Cause::ResetPulse, levels("1 1 1 1 1 1 1 1 1 1 1"))),
             QStringLiteral("nulování, Q = 1, Q negované = 1"));
}

// The test class is declared in this .cpp, so the moc output has to be included after it; without
// that the code for Q_OBJECT would be missing at link time.
QTEST_MAIN(AccessibleTest)
#include "tst_accessible.moc"
