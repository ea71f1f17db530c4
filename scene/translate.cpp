/*
 * Picks the language of the texts, then fetches each one through a single process-wide function
 * pointer, falling back to the source text while that is null. Numbers and values are filled in
 * after translation, so a translator may return a text with %n or %1 still in it. The pointer is a
 * plain global: set it before other threads ask for texts.
 */
#include "translate.h"

#include <vector>

namespace {

Translator g_translator = nullptr;

} // namespace

std::string chooseLanguage(const std::vector<std::string>& userLanguages)
{
    for (const std::string& tag : userLanguages) {
        // The language is what comes before the region.
        std::string code = tag.substr(0, tag.find_first_of("-_"));
        for (char& c : code)
            c = char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        if (code == "sk" || code == "en" || code == "cs")
            return code;
    }
    return "cs";
}

void setTranslator(Translator translator) { g_translator = translator; }

std::string translated(const char* context, const char* source)
{
    return g_translator ? g_translator(context, source, -1) : std::string(source);
}

std::string translated(const char* context, const char* source, std::nullptr_t, int n)
{
    const std::string text = g_translator ? g_translator(context, source, n) : std::string(source);
    const std::string count = std::to_string(n);
    std::string out;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // At the last byte this compares one character only, so a lone % there is copied and
        // nothing past the end is read.
        if (text.compare(at, 2, "%n") == 0) {
            out += count;
            ++at;
        } else {
            out += text[at];
        }
    }
    return out;
}

std::size_t countForm(std::string_view language, int n)
{
    if (language == "en")
        return n == 1 ? 0 : 1;
    // For example 1 gives form 0, 3 gives form 1, and 0, 5 and 22 give form 2.
    return n == 1 ? 0 : n >= 2 && n <= 4 ? 1 : 2;
}

std::string withValues(std::string_view pattern, std::initializer_list<std::string_view> values)
{
    const std::vector<std::string_view> given(values);
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const char c = pattern[at];
        // A number with no value stays as written: with two values, %3 is copied. One digit is
        // read, so %10 is %1 followed by a 0.
        if (c == '%' && at + 1 < pattern.size() && pattern[at + 1] >= '1' && pattern[at + 1] <= '9') {
            const auto index = std::size_t(pattern[at + 1] - '1');
            if (index < given.size()) {
                out += given[index];
                ++at;
                continue;
            }
        }
        out += c;
    }
    return out;
}
