// Levels written as eleven digits in field order:
// JK T TBar MasterInTop MasterInBottom MasterTop MasterBottom SlaveInTop SlaveInBottom Q QBar
#pragma once

#include <circuitlevels.h>

#include <QByteArray>
#include <QMetaType>
#include <QTest>

inline CircuitLevels levels(const char* digits)
{
    const QList<QByteArray> d = QByteArray(digits).split(' ');
    Q_ASSERT(d.size() == 11);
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
