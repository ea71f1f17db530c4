// The page's translations, made at build time from the same Qt Linguist
// catalogues as the desktop's.
#pragma once

#include <array>
#include <cstddef>

struct Message {
    const char* context;
    const char* source;
    const char* translation; // a counting text's forms, kFormSeparator between them
};

inline constexpr char kFormSeparator = '\x1f';

struct Catalogue {
    const char* language; // "sk", "en"
    const Message* messages; // sorted by context, then source, byte by byte
    std::size_t count;
};

extern const std::array<Catalogue, 2> kCatalogues;
