/*
 * Mixes one 64-byte block into the MD5 chain. Compress runs 64 steps on a copy of the four chain
 * words, taking the word order and rotations from kRounds, the constants from kSines and the
 * round's function from Mix, and adds the result to the old chain.
 */
#include "cvfxsd32/crypto/internal/digest/block_digest.h"

namespace fx::crypto {
namespace {

/// The whole part of 2^32 |sin(i + 1)|.
constexpr uint32_t kSines[64] = {
    0xD76AA478, 0xE8C7B756, 0x242070DB, 0xC1BDCEEE, 0xF57C0FAF, 0x4787C62A, 0xA8304613, 0xFD469501,
    0x698098D8, 0x8B44F7AF, 0xFFFF5BB1, 0x895CD7BE, 0x6B901122, 0xFD987193, 0xA679438E, 0x49B40821,
    0xF61E2562, 0xC040B340, 0x265E5A51, 0xE9B6C7AA, 0xD62F105D, 0x02441453, 0xD8A1E681, 0xE7D3FBC8,
    0x21E1CDE6, 0xC33707D6, 0xF4D50D87, 0x455A14ED, 0xA9E3E905, 0xFCEFA3F8, 0x676F02D9, 0x8D2A4C8A,
    0xFFFA3942, 0x8771F681, 0x6D9D6122, 0xFDE5380C, 0xA4BEEA44, 0x4BDECFA9, 0xF6BB4B60, 0xBEBFBC70,
    0x289B7EC6, 0xEAA127FA, 0xD4EF3085, 0x04881D05, 0xD9D4D039, 0xE6DB99E5, 0x1FA27CF8, 0xC4AC5665,
    0xF4292244, 0x432AFF97, 0xAB9423A7, 0xFC93A039, 0x655B59C3, 0x8F0CCC92, 0xFFEFF47D, 0x85845DD1,
    0x6FA87E4F, 0xFE2CE6E0, 0xA3014314, 0x4E0811A1, 0xF7537E82, 0xBD3AF235, 0x2AD7D2BB, 0xEB86D391,
};

struct Round {
    int firstWord;
    int wordStep;
    int rotations[4];
};

constexpr Round kRounds[] = {
    {0, 1, {7, 12, 17, 22}},
    {1, 5, {5, 9, 14, 20}},
    {5, 3, {4, 11, 16, 23}},
    {0, 7, {6, 10, 15, 21}},
};

/// Arranged so that `b`, the result of the step before, is needed last.
constexpr uint32_t Mix(int round, uint32_t b, uint32_t c, uint32_t d) {
    switch (round) {
        case 0: return d ^ (b & (c ^ d));
        // The two terms share no bit, because d selects one or the other, so adding them equals an
        // OR.
        case 1: return (c & ~d) + (b & d);
        case 2: return b ^ (c ^ d);
        default: return c ^ (b | ~d);
    }
}

}  // namespace

void Md5::Compress(Chain& chain, const uint8_t* block) {
    auto [a, b, c, d] = chain;
#pragma GCC unroll 64
    for (int i = 0; i < 64; ++i) {
        const Round& round = kRounds[i / 16];
        // The step number is not restarted for a round, as its multiples of 16 vanish in the
        // remainder: step 17 takes word (1 + 5 * 17) % 16 = 6.
        const uint32_t word = Load<uint32_t, kOrder>(block + 4 * ((round.firstWord + round.wordStep * i) % 16));
        const uint32_t next = b + std::rotl(a + word + kSines[i] + Mix(i / 16, b, c, d), round.rotations[i % 4]);
        // Each word moves on one place, and the order keeps a value from being overwritten before
        // it is copied.
        a = d;
        d = c;
        c = b;
        b = next;
    }
    chain = {chain[0] + a, chain[1] + b, chain[2] + c, chain[3] + d};
}

}  // namespace fx::crypto
