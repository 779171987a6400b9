#include "cvfxsd32/crypto/internal/digest/block_digest.h"

namespace fx::crypto {
namespace {

/// The round's function plus its constant. Terms that share no bit are added, which shortens the chain of dependencies.
constexpr uint32_t Mix(int round, uint32_t b, uint32_t c, uint32_t d) {
    switch (round) {
        case 0: return (d ^ (b & (c ^ d))) + 0x5A827999;
        case 1: return (b ^ c ^ d) + 0x6ED9EBA1;
        case 2: return (c & d) + (b & (c ^ d)) + 0x8F1BBCDC;
        default: return (b ^ c ^ d) + 0xCA62C1D6;
    }
}

}  // namespace

void Sha1::Compress(Chain& chain, const uint8_t* block) {
    auto [a, b, c, d, e] = chain;
    uint32_t w[16];  // the last sixteen words of the schedule
#pragma GCC unroll 80
    for (int t = 0; t < 80; ++t) {
        w[t % 16] = t < 16 ? Load<uint32_t>(block + 4 * t)
                           : std::rotl(w[(t - 3) % 16] ^ w[(t - 8) % 16] ^ w[(t - 14) % 16] ^ w[t % 16], 1);
        const uint32_t next = e + w[t % 16] + Mix(t / 20, b, c, d) + std::rotl(a, 5);
        e = d;
        d = c;
        c = std::rotl(b, 30);
        b = a;
        a = next;
    }
    chain = {chain[0] + a, chain[1] + b, chain[2] + c, chain[3] + d, chain[4] + e};
}

}  // namespace fx::crypto
