// A small writer of JSON, for the descriptions the core hands the page,
// which speaks it: objects and arrays are opened and closed in turn, and the
// commas between their members come by themselves.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class Json {
public:
    Json& object();
    Json& array();
    Json& end();
    // The name of the next member of the open object.
    Json& key(std::string_view name);

    Json& value(std::string_view text);
    Json& value(const char* text) { return value(std::string_view(text)); }
    Json& value(const std::string& text) { return value(std::string_view(text)); }
    Json& value(int number);
    Json& value(std::size_t number) { return value(int(number)); }
    Json& value(bool truth);
    // Already written JSON, as one value.
    Json& raw(std::string_view json);

    // key(name).value(v), for the members of an object.
    template <typename T>
    Json& member(std::string_view name, const T& v)
    {
        return key(name).value(v);
    }

    const std::string& text() const { return m_out; }
    std::string take() { return std::move(m_out); }

private:
    void separate();
    void open(char bracket);

    std::string m_out;
    struct Open {
        char closer;
        bool empty; // no member written yet
    };
    std::vector<Open> m_open;
    bool m_afterKey = false;
};

// `text` as a JSON string, quotes and all.
void appendJsonString(std::string& out, std::string_view text);
