// Looks at eight characters at a time. Tags and values are too short to pay for a call of memchr.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace fx::scan {

/// Eight characters, the first in the lowest byte.
using Word = uint64_t;
static_assert(std::endian::native == std::endian::little);

constexpr Word Repeated(unsigned char c) { return Word{c} * 0x0101'0101'0101'0101; }

// Each test gives a word whose lowest set bit, if any, lies in the first character that passes.

constexpr Word Below(Word word, char limit) { return (word - Repeated(limit)) & ~word & Repeated(0x80); }
constexpr Word Equal(Word word, char c) { return Below(word ^ Repeated(c), 1); }

/// The position of the first character from `position` on that passes `test`, or the size of the text.
template <class Test>
[[gnu::always_inline]] inline size_t Find(std::string_view text, size_t position, Test test) {
    for (; position + sizeof(Word) <= text.size(); position += sizeof(Word)) {
        Word word;
        std::memcpy(&word, text.data() + position, sizeof word);
        if (const Word passed = test(word)) return position + std::countr_zero(passed) / 8;
    }
    while (position < text.size() && !test(Repeated(text[position]))) ++position;
    return std::min(position, text.size());
}

/// Whether any character passes `test`.
template <class Test>
[[gnu::always_inline]] inline bool Any(std::string_view text, Test test) {
    if (text.size() < sizeof(Word)) return Find(text, 0, test) < text.size();
    Word passed = 0;
    for (size_t position = 0; position < text.size(); position += sizeof(Word)) {
        Word word;
        std::memcpy(&word, text.data() + std::min(position, text.size() - sizeof word), sizeof word);
        passed |= test(word);
    }
    return passed != 0;
}

}  // namespace fx::scan
