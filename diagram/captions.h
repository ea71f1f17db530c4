// The core's wording as Qt strings, for the classroom windows.
#pragma once

#include <wording.h>

#include <QString>

inline QString fromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

inline QString signalLabel(Signal signal) { return fromUtf8(labelOf(signal)); }
// A symbol as rich text: "Q̄<sub>M</sub>".
inline QString symbolHtml(const Symbol& symbol)
{
    const QString text = fromUtf8(symbol.text).toHtmlEscaped();
    return symbol.subscript.empty() ? text : text + QStringLiteral("<sub>%1</sub>").arg(fromUtf8(symbol.subscript));
}
inline QString causeCaption(Cause cause) { return fromUtf8(captionOf(cause)); }

// What a screen reader should say for a text shown.
inline QString spoken(const QString& text) { return fromUtf8(spokenText(text.toStdString())); }
