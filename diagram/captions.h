// How the classroom windows name signals and operations: as the diagram
// labels them where it does, by the model's names elsewhere.
#pragma once

#include <circuitlevels.h>
#include <history.h>

#include <QString>

inline QString signalLabel(Signal signal)
{
    switch (signal) {
    case Signal::JK: return QStringLiteral("J=K");
    case Signal::TBar: return QStringLiteral("T\u0305"); // T with a combining overline
    case Signal::QBar: return QStringLiteral("Q\u0305");
    default: return QString::fromLatin1(SignalName(signal));
    }
}

inline QString causeCaption(Cause cause)
{
    switch (cause) {
    case Cause::Start: return QStringLiteral("začátek");
    case Cause::ClockRise: return QStringLiteral("T↑");
    case Cause::ClockFall: return QStringLiteral("T↓");
    case Cause::InputJK: return QStringLiteral("J=K");
    case Cause::ResetPulse: return QStringLiteral("nulování");
    case Cause::SetPulse: return QStringLiteral("nastavení");
    }
    return {};
}
