// The core's wording as Qt strings, for the classroom windows.
#pragma once

#include <wording.h>

#include <QString>

inline QString fromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

inline QString signalLabel(Signal signal) { return fromUtf8(labelOf(signal)); }
inline QString causeCaption(Cause cause) { return fromUtf8(captionOf(cause)); }

// What a screen reader should say for a text shown.
inline QString spoken(const QString& text) { return fromUtf8(spokenText(text.toStdString())); }
