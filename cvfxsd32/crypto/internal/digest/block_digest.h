// SHA-1 (FIPS 180) and MD5 (RFC 1321): two compression functions under one way of buffering and padding.
#pragma once

#include <array>
#include <cstddef>

#include "cvfxsd32/core/memory.h"
#include "cvfxsd32/crypto/internal/frame/bytes.h"

namespace fx::crypto {

inline constexpr uint32_t kDigestBlockSize = 64;

struct Sha1 {
    using Chain = std::array<uint32_t, 5>;
    // The five words also fix the digest's length, because BlockDigest takes its size from the
    // chain: 20 bytes here and 16 for Md5.
    static constexpr Chain kInitial{0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476, 0xC3D2E1F0};
    static constexpr std::endian kOrder = std::endian::big;
    static constexpr uint8_t kIdentifier[] = {0x2B, 0x0E, 0x03, 0x02, 0x1A, 0x00, 0x00, 0x00};
    static void Compress(Chain& chain, const uint8_t* block);
};

struct Md5 {
    using Chain = std::array<uint32_t, 4>;
    static constexpr Chain kInitial{0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476};
    static constexpr std::endian kOrder = std::endian::little;
    static constexpr uint8_t kIdentifier[] = {0x2A, 0x86, 0x48, 0x86, 0xF7, 0x0D, 0x02, 0x05};
    static void Compress(Chain& chain, const uint8_t* block);
};

template <class Algorithm>
class BlockDigest {
public:
    static constexpr uint32_t kSize = sizeof(typename Algorithm::Chain);

    ~BlockDigest() { Wipe(&m_state, sizeof m_state); }

    // Between calls fewer than 64 bytes are buffered. With 60 buffered, an input of 70 completes
    // that block with 4 bytes, has 64 compressed straight from the input and leaves 2 in the
    // buffer.
    void Update(FxCryptoItem input) {
        m_state.byteCount += input.length;
        if (m_state.fill > 0) {
            Buffer(input.Take(kDigestBlockSize - m_state.fill));
            if (m_state.fill < kDigestBlockSize) return;
            Algorithm::Compress(m_state.chain, m_state.block);
            m_state.fill = 0;
        }
        while (input.length >= kDigestBlockSize) Algorithm::Compress(m_state.chain, input.Take(kDigestBlockSize).data);
        Buffer(input);
    }

    /// Writes `kSize` bytes and starts the next message.
    void Final(uint8_t* digest) {
        static constexpr uint8_t kPadding[kDigestBlockSize] = {0x80};
        uint8_t bitCount[8];
        // The length is fixed before the padding goes through Update, which counts those bytes
        // too.
        Store<uint64_t, Algorithm::kOrder>(m_state.byteCount * 8, bitCount);
        // Pads with 1 to 64 bytes so that the length ends a block. With 55 bytes buffered 1 is
        // enough; with 56 it takes 64, and the message ends one block later.
        Update({kPadding, kDigestBlockSize - (m_state.fill + uint32_t{sizeof bitCount}) % kDigestBlockSize});
        Update(ItemOf(bitCount));
        for (uint32_t word : m_state.chain) {
            Store<uint32_t, Algorithm::kOrder>(word, digest);
            digest += sizeof word;
        }
        // Puts back the initial chain and clears the buffered message bytes.
        m_state = {};
    }

    /// The running state, which holds no address. It begins with the number of bytes buffered, as a native word.
    FxCryptoItem State() const { return {reinterpret_cast<const uint8_t*>(&m_state), sizeof m_state}; }

    bool Restore(FxCryptoItem state) {
        if (state.length != sizeof m_state) return false;
        // Buffer writes at this offset, so a larger fill would run past the block.
        if (Load<uint32_t, std::endian::native>(state.data) >= kDigestBlockSize) return false;
        FxCryptoMemCpy(&m_state, state.data, sizeof m_state);
        return true;
    }

private:
#pragma pack(push, 4)  // so that a saved state has no bytes of padding
    // Restore reads the fill from the first four bytes, so that field must stay first. The whole
    // is 4 + 8 + 20 + 64 = 96 bytes for Sha1 and 92 for Md5, in the machine's own byte order.
    struct RunningState {
        uint32_t fill = 0;
        uint64_t byteCount = 0;
        typename Algorithm::Chain chain = Algorithm::kInitial;
        uint8_t block[kDigestBlockSize] = {};
    };
#pragma pack(pop)

    // The caller makes sure that the input fits in the rest of the block.
    void Buffer(FxCryptoItem input) {
        FxCryptoMemCpy(m_state.block + m_state.fill, input.data, input.length);
        m_state.fill += input.length;
    }

    RunningState m_state;
};

}  // namespace fx::crypto
