// Whole numbers in byte records: least significant byte first, at any alignment.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace fx::little_endian {

/// Writes `sizeof(T)` bytes and returns the position after them.
template <std::integral T>
constexpr char* Pack(char* bytes, T value) {
    for (size_t i = 0; i < sizeof(T); ++i) *bytes++ = static_cast<char>(static_cast<uint64_t>(value) >> (8 * i));
    return bytes;
}

template <std::integral T>
constexpr T Unpack(const char* bytes) {
    uint64_t value = 0;
    for (size_t i = 0; i < sizeof(T); ++i) value |= uint64_t{static_cast<uint8_t>(bytes[i])} << (8 * i);
    return static_cast<T>(value);
}

/// `Unpack`, moving `bytes` past the number.
template <std::integral T>
constexpr T Take(const char*& bytes) {
    bytes += sizeof(T);
    return Unpack<T>(bytes - sizeof(T));
}

}  // namespace fx::little_endian
