// Levels written as eleven digits, in this order (the inputs and the clock
// first, not the order of the record's fields):
// JK T TBar MasterInTop MasterInBottom MasterTop MasterBottom SlaveInTop SlaveInBottom Q QBar
#pragma once

#include <circuitlevels.h>

#include <QByteArray>
#include <QMetaType>
#include <QTest>

#include <algorithm>

inline CircuitLevels levels(const char* digits)
{
    const QList<QByteArray> d = QByteArray(digits).split(' ');
    // A mistyped row stops the test loudly, in every build.
    if (d.size() != 11 || !std::all_of(d.begin(), d.end(), [](const QByteArray& b) { return b == "0" || b == "1"; }))
        qFatal("levels(\"%s\"): not eleven digits 0 or 1 separated by spaces", digits);
    auto bit = [&](int i) { return d[i] == "1"; };
    return {.JK = bit(0), .MasterInTop = bit(3), .MasterInBottom = bit(4), .MasterTop = bit(5),
            .MasterBottom = bit(6), .SlaveInTop = bit(7), .SlaveInBottom = bit(8), .T = bit(1),
            .TBar = bit(2), .Q = bit(9), .QBar = bit(10)};
}

inline QByteArray notation(const CircuitLevels& l)
{
    QByteArray out;
    for (bool b : {l.JK, l.T, l.TBar, l.MasterInTop, l.MasterInBottom, l.MasterTop,
                   l.MasterBottom, l.SlaveInTop, l.SlaveInBottom, l.Q, l.QBar})
        out += b ? "1 " : "0 ";
    out.chop(1);
    return out;
}

Q_DECLARE_METATYPE(CircuitLevels)

namespace QTest {
template <>
inline char* toString(const CircuitLevels& l)
{
    return qstrdup(notation(l).constData());
}
} // namespace QTest
