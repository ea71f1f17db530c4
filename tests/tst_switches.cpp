// The pulse switches: drawn closed for one second after a press, reopened by
// their own timers' ticks, and a timer the platform cannot start. The ticks
// are the test's (formfixture.h): a timer's state is read, never waited for.
#include "formfixture.h"

#include <QMessageBox>

namespace {

struct Switch {
    const char* open;
    const char* closed;
};
constexpr Switch kTop{"Image135", "Image140"};
constexpr Switch kBottom{"Image134", "Image141"};

enum State { Open, Closed, HalfDrawn };

State state(const FormFixture& f, Switch s)
{
    const bool closed = f.shown(s.closed);
    return closed == f.shown(s.open) ? HalfDrawn : closed ? Closed : Open;
}

} // namespace

class SwitchTest : public QObject {
    Q_OBJECT

private slots:
    void timersAtStart();
    void pressWithinTheFirstSecondKeepsThatSecond();
    void secondPressPulsesButDoesNotRestart();
    void bothSwitchesEachWithItsTimer();
    void tickChangesNoLevel();
    void timerThatCannotBeArmed();
};

void SwitchTest::timersAtStart()
{
    FormFixture f;
    QVERIFY(f.form->Timer1.timer().isActive());
    QVERIFY(!f.form->Timer2.timer().isActive());
    QCOMPARE(f.form->Timer1.timer().interval(), 1000);
    QCOMPARE(f.form->Timer2.timer().interval(), 1000);
    QCOMPARE(f.form->Timer1.timer().timerType(), Qt::PreciseTimer);
    QCOMPARE(state(f, kTop), Open);
    QCOMPARE(state(f, kBottom), Open);

    // The first tick finds the top switch open and only disarms its timer.
    tick(f.form->Timer1);
    QVERIFY(!f.form->Timer1.timer().isActive());
    QVERIFY(!f.form->Timer1.armed());
    QCOMPARE(state(f, kTop), Open);
    QCOMPARE(state(f, kBottom), Open);
}

void SwitchTest::pressWithinTheFirstSecondKeepsThatSecond()
{
    FormFixture f;
    QTimer& timer = f.form->Timer1.timer();
    const int before = timer.remainingTime();
    QTest::mouseClick(f.form->Button2, Qt::LeftButton);
    QCOMPARE(state(f, kTop), Closed);
    QVERIFY(timer.isActive());
    QVERIFY(timer.remainingTime() <= before);

    // The start-up second's one tick ends the press's second too.
    tick(f.form->Timer1);
    QCOMPARE(state(f, kTop), Open);
    QVERIFY(!timer.isActive());
}

void SwitchTest::secondPressPulsesButDoesNotRestart()
{
    FormFixture f;
    QTimer& timer = f.form->Timer2.timer();
    int starts = 0;
    f.form->Timer2.start = [&](QTimer& t) { ++starts; t.start(); return t.isActive(); };
    QVERIFY(!timer.isActive()); // idle until its switch is pressed
    QTest::mouseClick(f.form->Button4, Qt::LeftButton);
    QCOMPARE(starts, 1);
    QCOMPARE(f.readout("Label5"), QStringLiteral("1"));
    QVERIFY(timer.isActive());
    const int afterFirst = timer.remainingTime();
    QVERIFY(afterFirst > 0 && afterFirst <= timer.interval());

    QTest::mouseClick(f.form->Button2, Qt::LeftButton); // Q back to 0
    QCOMPARE(f.readout("Label5"), QStringLiteral("0"));
    QTest::mouseClick(f.form->Button4, Qt::LeftButton);
    QCOMPARE(f.readout("Label5"), QStringLiteral("1")); // the pulse ran again at once
    QCOMPARE(state(f, kBottom), Closed);
    QVERIFY(timer.remainingTime() <= afterFirst);
    QCOMPARE(starts, 1); // an armed timer is left alone

    tick(f.form->Timer2);
    QCOMPARE(state(f, kBottom), Open);
    QVERIFY(!timer.isActive());
}

void SwitchTest::bothSwitchesEachWithItsTimer()
{
    FormFixture f;
    tick(f.form->Timer1); // the start-up second is over
    QTest::mouseClick(f.form->Button2, Qt::LeftButton);
    QTest::mouseClick(f.form->Button4, Qt::LeftButton);
    QCOMPARE(state(f, kTop), Closed);
    QCOMPARE(state(f, kBottom), Closed);
    QVERIFY(f.form->Timer1.timer().isActive());
    QVERIFY(f.form->Timer2.timer().isActive());
    QVERIFY(f.form->Timer1.timer().remainingTime() <= f.form->Timer2.timer().remainingTime());

    // Each tick reopens its own switch only.
    tick(f.form->Timer1);
    QCOMPARE(state(f, kTop), Open);
    QCOMPARE(state(f, kBottom), Closed);
    QVERIFY(!f.form->Timer1.timer().isActive());
    QVERIFY(f.form->Timer2.timer().isActive());
    tick(f.form->Timer2);
    QCOMPARE(state(f, kBottom), Open);
    QVERIFY(!f.form->Timer2.timer().isActive());
}

void SwitchTest::tickChangesNoLevel()
{
    FormFixture f;
    QTest::mouseClick(f.form->Button3, Qt::LeftButton);
    QTest::mouseClick(f.form->Button4, Qt::LeftButton);
    const CircuitLevels levels = f.form->levels();
    ShownFlags expected = f.canvas()->shown();
    expected[element("Image134")] = true;
    expected[element("Image141")] = false;
    const QString q = f.readout("Label5");

    tick(f.form->Timer2);
    QCOMPARE(f.form->levels(), levels);
    QVERIFY(f.canvas()->shown() == expected);
    QCOMPARE(f.readout("Label5"), q);
}

void SwitchTest::timerThatCannotBeArmed()
{
    FormFixture f;
    f.form->Timer2.start = [](QTimer&) { return false; };
    QTest::mouseClick(f.form->Button4, Qt::LeftButton);

    auto* box = f.form->findChild<QMessageBox*>();
    QVERIFY(box);
    QVERIFY(box->isVisible());
    QCOMPARE(box->text(), QStringLiteral("Not enough timers available."));
    QCOMPARE(box->icon(), QMessageBox::Critical);
    // The rest of the press is skipped: no pulse, but the switch stays closed.
    QCOMPARE(f.form->levels(), kInitialLevels);
    QCOMPARE(f.readout("Label5"), QStringLiteral("0"));
    QCOMPARE(state(f, kBottom), Closed);
    QVERIFY(f.form->Timer2.armed());
    QVERIFY(!f.form->Timer2.timer().isActive());
    box->close();

    int starts = 0;
    f.form->Timer2.start = [&](QTimer& t) { ++starts; t.start(); return true; };
    QTest::mouseClick(f.form->Button4, Qt::LeftButton);
    QCOMPARE(starts, 0); // counts as armed: never tried again
    QCOMPARE(f.readout("Label5"), QStringLiteral("1"));
    QCOMPARE(state(f, kBottom), Closed);
    QVERIFY(!f.form->Timer2.timer().isActive()); // and never ticks
    QVERIFY(!f.form->findChild<QMessageBox*>() || !f.form->findChild<QMessageBox*>()->isVisible());
}

QTEST_MAIN(SwitchTest)
#include "tst_switches.moc"
