// Arithmetic on runs of 64-bit words, least significant first. An output may be one of the inputs.
#pragma once

#include <cstdint>

namespace fx::crypto {

using Limb = uint64_t;
__extension__ using DoubleLimb = unsigned __int128;
inline constexpr int32_t kLimbBits = 64;
inline constexpr int32_t kLimbBytes = 8;

/// Returns the low word.
inline Limb FxWordMul(Limb& high, Limb x, Limb y) {
    const DoubleLimb product = DoubleLimb{x} * y;
    high = static_cast<Limb>(product >> kLimbBits);
    return static_cast<Limb>(product);
}

/// acc += a * word. Returns the carry.
inline Limb FxWordMulAdd(Limb* acc, const Limb* a, int32_t count, Limb word) {
    Limb carry = 0;
    for (int32_t i = 0; i < count; ++i) {
        const DoubleLimb sum = DoubleLimb{a[i]} * word + acc[i] + carry;
        acc[i] = static_cast<Limb>(sum);
        carry = static_cast<Limb>(sum >> kLimbBits);
    }
    return carry;
}

/// acc -= a * word. Returns the borrow.
inline Limb WordMulSub(Limb* acc, const Limb* a, int32_t count, Limb word) {
    Limb borrow = 0;
    for (int32_t i = 0; i < count; ++i) {
        const DoubleLimb product = DoubleLimb{a[i]} * word + borrow;
        borrow = static_cast<Limb>(product >> kLimbBits);
        borrow += __builtin_sub_overflow(acc[i], static_cast<Limb>(product), &acc[i]);
    }
    return borrow;
}

/// Returns the carry.
inline Limb FxWordsAdd(Limb* out, const Limb* a, const Limb* b, int32_t count) {
    Limb carry = 0;
    for (int32_t i = 0; i < count; ++i) {
        const DoubleLimb sum = DoubleLimb{a[i]} + b[i] + carry;
        out[i] = static_cast<Limb>(sum);
        carry = static_cast<Limb>(sum >> kLimbBits);
    }
    return carry;
}

/// Returns the borrow.
inline Limb WordsSub(Limb* out, const Limb* a, const Limb* b, int32_t count) {
    Limb borrow = 0;
    for (int32_t i = 0; i < count; ++i) {
        const DoubleLimb difference = DoubleLimb{a[i]} - b[i] - borrow;
        out[i] = static_cast<Limb>(difference);
        borrow = static_cast<Limb>(difference >> kLimbBits) & 1;
    }
    return borrow;
}

/// Adds `carry` to a number that has room for the sum.
inline void CarryInto(Limb* words, Limb carry) {
    for (; carry != 0; ++words) carry = __builtin_add_overflow(*words, carry, words);
}

inline int32_t WordsCompare(const Limb* a, const Limb* b, int32_t count) {
    for (int32_t i = count - 1; i >= 0; --i) {
        if (a[i] != b[i]) return a[i] > b[i] ? 1 : -1;
    }
    return 0;
}

}  // namespace fx::crypto
