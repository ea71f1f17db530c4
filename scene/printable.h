// What the program prints or shows of a user's own input: a value from the
// command line, the environment or a link, as it may reach a terminal, a
// console or a dialog.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Whether `text` is whole UTF-8: no stray or missing continuation byte, no
// overlong form, no surrogate, nothing past U+10FFFF.
bool isUtf8(std::string_view text);

// `text` shortened to `most` characters with "…" after it, every control
// character (C0, DEL, C1), line or paragraph separator and direction mark
// replaced by '?', and so is each byte that is not UTF-8; never cut inside
// a character.
std::string printable(std::string_view text, std::size_t most = 40);
