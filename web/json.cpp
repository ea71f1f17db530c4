/*
 * Builds JSON by appending to one string, with a stack of open brackets that supplies closers and
 * commas. Keys, values and opening brackets pass through separate() before they write. The caller
 * keeps the order: key, then value, and one end() per opening.
 */
#include "json.h"

#include <utility>

void appendJsonString(std::string& out, std::string_view text)
{
    out += '"';
    for (const char c : text) {
        // Unsigned, so that UTF-8 bytes from 0x80 up don't compare as negative and get escaped.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            static constexpr char kHex[] = "0123456789abcdef";
            out += "\\u00";
            out += kHex[byte >> 4];
            out += kHex[byte & 15];
        } else {
            out += c;
        }
    }
    out += '"';
}

void Json::separate()
{
    // A value right after its key takes no comma; the flag is spent here.
    if (std::exchange(m_afterKey, false))
        return;
    if (!m_open.empty() && !std::exchange(m_open.back().empty, false))
        m_out += ',';
}

void Json::open(char bracket)
{
    separate();
    m_out += bracket;
    m_open.push_back({bracket == '{' ? '}' : ']', true});
}

Json& Json::object()
{
    open('{');
    return *this;
}

Json& Json::array()
{
    open('[');
    return *this;
}

Json& Json::end()
{
    // Needs an open bracket: back() on an empty stack is undefined.
    m_out += m_open.back().closer;
    m_open.pop_back();
    return *this;
}

Json& Json::key(std::string_view name)
{
    separate();
    appendJsonString(m_out, name);
    m_out += ':';
    m_afterKey = true;
    return *this;
}

Json& Json::value(std::string_view text)
{
    separate();
    appendJsonString(m_out, text);
    return *this;
}

Json& Json::value(int number)
{
    separate();
    m_out += std::to_string(number);
    return *this;
}

Json& Json::value(bool truth)
{
    separate();
    m_out += truth ? "true" : "false";
    return *this;
}

Json& Json::raw(std::string_view json)
{
    separate();
    m_out += json;
    return *this;
}
