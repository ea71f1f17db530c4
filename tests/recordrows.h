// Every record the four operations reach, as the rows of a test, and the
// main window brought to one by the presses of its shortest way.
#pragma once

#include "formfixture.h"
#include "reachable.h"

#include <QPushButton>
#include <QStringList>

// The four buttons in the order of kOperations.
inline std::array<QPushButton*, 4> operationButtons(const FormFixture& f)
{
    return {f.form->Button1, f.form->Button3, f.form->Button2, f.form->Button4};
}

// The presses of `way`, then each switch's second over, its lever drawn
// open again as its timer's tick does: no tick later in the test.
inline void follow(const FormFixture& f, const Reached& way)
{
    for (std::size_t op : way.path)
        operationButtons(f)[op]->click();
    f.reopenLevers();
    QVERIFY(!f.form->Timer1.timer().isActive() && !f.form->Timer2.timer().isActive());
}

inline QString recordName(const Reached& way)
{
    static const char* names[] = {"J", "T", "N", "S"};
    QStringList steps;
    for (std::size_t op : way.path)
        steps << QLatin1String(names[op]);
    return steps.isEmpty() ? QStringLiteral("start") : steps.join(QLatin1Char(' '));
}

inline void addRecordRows()
{
    QTest::addColumn<int>("record");
    const std::vector<Reached> ways = reachableWays();
    for (std::size_t i = 0; i < ways.size(); ++i)
        QTest::newRow(qPrintable(recordName(ways[i]))) << int(i);
}
