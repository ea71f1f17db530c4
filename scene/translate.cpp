#include "translate.h"

#include <vector>

namespace {

Translator g_translator = nullptr;

} // namespace

void setTranslator(Translator translator) { g_translator = translator; }

std::string translated(const char* context, const char* source)
{
    return g_translator ? g_translator(context, source) : std::string(source);
}

std::string withValues(std::string_view pattern, std::initializer_list<std::string_view> values)
{
    const std::vector<std::string_view> given(values);
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const char c = pattern[at];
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
