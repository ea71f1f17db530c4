// The pulse switches: drawn closed for one second after a press, reopened by
// their own real timers, and a timer the platform cannot start.
#include "formfixture.h"

#include <QMessageBox>
#include <QSignalSpy>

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
    QSignalSpy tick(&f.form->Timer1.timer(), &QTimer::timeout);
    QVERIFY(tick.wait(2000));
    QVERIFY(!f.form->Timer1.timer().isActive());
    QCOMPARE(state(f, kTop), Open);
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

    QSignalSpy tick(&timer, &QTimer::timeout);
    QVERIFY(tick.wait(2000));
    QCOMPARE(tick.count(), 1);
    QCOMPARE(state(f, kTop), Open);
    QVERIFY(!timer.isActive());
}

void SwitchTest::secondPressPulsesButDoesNotRestart()
{
    FormFixture f;
    QTimer& timer = f.form->Timer2.timer();
    int starts = 0;
    f.form->Timer2.start = [&](QTimer& t) { ++starts; t.start(); return t.isActive(); };
    QTest::mouseClick(f.form->Button4, Qt::LeftButton);
    QCOMPARE(starts, 1);
    QCOMPARE(f.readout("Label5"), QStringLiteral("1"));
    QVERIFY(timer.isActive());
    const int afterFirst = timer.remainingTime();
    QVERIFY(afterFirst > 900 && afterFirst <= 1000);

    QTest::mouseClick(f.form->Button2, Qt::LeftButton); // Q back to 0
    QCOMPARE(f.readout("Label5"), QStringLiteral("0"));
    QTest::mouseClick(f.form->Button4, Qt::LeftButton);
    QCOMPARE(f.readout("Label5"), QStringLiteral("1")); // the pulse ran again at once
    QCOMPARE(state(f, kBottom), Closed);
    QVERIFY(timer.remainingTime() <= afterFirst);
    QCOMPARE(starts, 1); // an armed timer is left alone

    QSignalSpy tick(&timer, &QTimer::timeout);
    QVERIFY(tick.wait(2000));
    QCOMPARE(state(f, kBottom), Open);
    QVERIFY(!timer.isActive());
}

void SwitchTest::bothSwitchesEachWithItsTimer()
{
    FormFixture f;
    f.form->Button5click(); // the start-up second is over
    QTest::mouseClick(f.form->Button2, Qt::LeftButton);
    QTest::mouseClick(f.form->Button4, Qt::LeftButton);
    QCOMPARE(state(f, kTop), Closed);
    QCOMPARE(state(f, kBottom), Closed);
    QVERIFY(f.form->Timer1.timer().isActive());
    QVERIFY(f.form->Timer2.timer().isActive());
    QVERIFY(f.form->Timer1.timer().remainingTime() <= f.form->Timer2.timer().remainingTime());

    QSignalSpy top(&f.form->Timer1.timer(), &QTimer::timeout);
    QSignalSpy bottom(&f.form->Timer2.timer(), &QTimer::timeout);
    QVERIFY(top.wait(2000));
    QCOMPARE(state(f, kTop), Open);
    if (bottom.isEmpty())
        QVERIFY(bottom.wait(2000));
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

    QSignalSpy tick(&f.form->Timer2.timer(), &QTimer::timeout);
    QVERIFY(tick.wait(2000));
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
