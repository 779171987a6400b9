// Byte strings and byte order. A pointer may be null wherever the count that goes with it is 0.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

namespace fx::crypto {

inline int32_t FxCryptoMemCmp(const void* a, const void* b, size_t count) {
    const auto* first = static_cast<const uint8_t*>(a);
    const auto [left, right] = std::mismatch(first, first + count, static_cast<const uint8_t*>(b));
    return left == first + count ? 0 : *left - *right;
}

inline void FxCryptoMemCpy(void* destination, const void* source, size_t count) {
    if (count > 0) std::memcpy(destination, source, count);
}

inline void FxCryptoMemMove(void* destination, const void* source, size_t count) {
    if (count > 0) std::memmove(destination, source, count);
}

inline void FxCryptoMemSet(void* destination, uint8_t byte, size_t count) {
    if (count > 0) std::memset(destination, byte, count);
}

inline size_t FxCryptoStrLen(const char* text) { return std::strlen(text); }
inline void FxCryptoStrCpy(char* destination, const char* source) { std::strcpy(destination, source); }

/// Bytes that somebody else owns.
struct FxCryptoItem {
    const uint8_t* data = nullptr;
    uint32_t length = 0;

    const uint8_t* begin() const { return data; }
    const uint8_t* end() const { return data + length; }

    /// Cuts at most `count` bytes off the front and returns them.
    FxCryptoItem Take(uint32_t count) {
        const FxCryptoItem front{data, std::min(count, length)};
        data += front.length;
        length -= front.length;
        return front;
    }

    FxCryptoItem WithoutLeadingZeros() const {
        FxCryptoItem rest = *this;
        while (rest.length > 0 && rest.data[0] == 0) rest.Take(1);
        return rest;
    }

    bool IsAllZero() const { return WithoutLeadingZeros().length == 0; }

    bool operator==(const FxCryptoItem& other) const {
        return length == other.length && FxCryptoMemCmp(data, other.data, length) == 0;
    }
};

template <uint32_t Length>
constexpr FxCryptoItem ItemOf(const uint8_t (&bytes)[Length]) {
    return {bytes, Length};
}

/// The caller's place for the result of one step.
struct Output {
    uint8_t* data;
    uint32_t& produced;
    uint32_t room;

    /// Reports the size of the result, and tells whether it fits.
    bool Announce(uint64_t size) const {
        produced = static_cast<uint32_t>(std::min<uint64_t>(size, UINT32_MAX));
        return size <= room;
    }
};

inline uint32_t ReverseBytes(uint32_t word) { return __builtin_bswap32(word); }
inline uint64_t ReverseBytes(uint64_t word) { return __builtin_bswap64(word); }

template <class Word, std::endian Order = std::endian::big>
Word Load(const uint8_t* bytes) {
    Word word;
    std::memcpy(&word, bytes, sizeof word);
    return Order == std::endian::native ? word : ReverseBytes(word);
}

template <class Word, std::endian Order = std::endian::big>
void Store(Word word, uint8_t* bytes) {
    if (Order != std::endian::native) word = ReverseBytes(word);
    std::memcpy(bytes, &word, sizeof word);
}

}  // namespace fx::crypto
