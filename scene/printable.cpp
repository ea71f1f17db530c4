/*
 * Decodes UTF-8 one character at a time, to check a text or to make it fit for display. Both
 * public functions walk the text by the length `character` returns, and they call it only while
 * text is left, because it reads the first byte unchecked.
 */
#include "printable.h"

#include <utility>

namespace {

// The character at the start of `text` and its length in bytes; a length
// of 0 where no whole character starts.
std::pair<char32_t, std::size_t> character(std::string_view text)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return {lead, 1};
    std::size_t length = 0;
    char32_t code = 0;
    // The smallest code that needs this length; anything below it is an overlong form.
    char32_t least = 0;
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
        code = lead & 0x1fu;
        least = 0x80;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        code = lead & 0x0fu;
        least = 0x800;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        code = lead & 0x07u;
        least = 0x10000;
    } else {
        return {0, 0};
    }
    if (text.size() < length)
        return {0, 0};
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xc0u) != 0x80)
            return {0, 0};
        // Six more bits per byte: e2 82 ac gives 2, then 0x82, then 0x20ac, the euro sign.
        code = code << 6 | (byte(i) & 0x3fu);
    }
    if (code < least || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff))
        return {0, 0};
    return {code, length};
}

// Characters that move the cursor, change a terminal's state or turn text
// around, rather than being read.
bool isControl(char32_t c)
{
    return c < 0x20 || (c >= 0x7f && c <= 0x9f) || c == 0x200e || c == 0x200f || c == 0x2028 || c == 0x2029 ||
           (c >= 0x202a && c <= 0x202e) || (c >= 0x2066 && c <= 0x2069);
}

} // namespace

bool isUtf8(std::string_view text)
{
    while (!text.empty()) {
        const std::size_t length = character(text).second;
        if (length == 0)
            return false;
        text.remove_prefix(length);
    }
    return true;
}

std::string printable(std::string_view text, std::size_t most)
{
    std::string shown;
    for (std::size_t count = 0; !text.empty(); ++count) {
        // Tested only while text is left, so exactly `most` characters come back without the
        // ellipsis.
        if (count == most)
            return shown + "…";
        const auto [code, length] = character(text);
        if (length == 0 || isControl(code))
            shown += '?';
        else
            shown.append(text.substr(0, length));
        // A bad byte is skipped alone, so a whole character after it is still shown.
        text.remove_prefix(length == 0 ? 1 : length);
    }
    return shown;
}
