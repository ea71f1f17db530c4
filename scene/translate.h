// The core's texts are Czech. A front end that shows another language gives
// the core its translator, so that the sentences the core makes speak it too.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// "sk" or "en" for the first of the user's languages ("sk-SK", "en_GB", as a
// browser or the locale gives them) that is Slovak or English; "cs" for
// Czech, for the C and POSIX locales and for a language without a translation.
std::string chooseLanguage(const std::vector<std::string>& userLanguages);

// Returns `source` of `context` (both UTF-8) in the front end's language;
// where `n` is not negative, the source counts and the translation is the
// form its language uses for n.
using Translator = std::string (*)(const char* context, const char* source, int n);

// None by default: the Czech source texts.
void setTranslator(Translator translator);
std::string translated(const char* context, const char* source);

// A text that counts, as Qt's translate() takes one, so that lupdate gives
// it a form for each of the language's numbers (Slovak "1 oneskorenie",
// "2 oneskorenia", "5 oneskorení"); %n in it becomes n. lupdate reads the
// count only as a name or a call, such as `int(steps)`, not a sum.
std::string translated(const char* context, const char* source, std::nullptr_t, int n);

// Which of a counting text's forms `language` uses for n, in the order of
// the catalogues: in Slovak and Czech for 1, for 2 to 4 and for the rest,
// in English for 1 and for the rest.
std::size_t countForm(std::string_view language, int n);

// `pattern` with %1, %2, … (up to %9) replaced by `values` in turn, so that a
// translation may put them in its own order.
std::string withValues(std::string_view pattern, std::initializer_list<std::string_view> values);

// Marks a text in a table for the translation tools, as Qt's own does; it is
// translated where it is shown.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
