/*
 * Produces bytes by hashing a 16-byte state and advancing it after each block. Update gathers seed
 * material in m_md5, and the next Generate turns it into the new state.
 */
#include "cvfxsd32/crypto/internal/digest/random.h"

#include "cvfxsd32/crypto/internal/frame/handlers.h"

namespace fx::crypto {
namespace {
constexpr FxCryptoInfoType kRandomInfo{.methods = {.MakeHandler = NewHandler<RandomHandler>}};
constexpr FxCryptoAlgEntry kRandomEntry{&kRandomInfo, Direction::kDecrypt, nullptr, BindNew<Md5Random>};
}  // namespace

const FxCryptoAlgEntry* const FxCryptoRandomChooser[] = {&kRandomEntry, nullptr};

int32_t FxCryptoInfoRandom(uint8_t** infoType) { return YieldInfoType(kRandomInfo, infoType); }

Md5Random::~Md5Random() {
    Wipe(m_state, sizeof m_state);
    Wipe(m_block, sizeof m_block);
}

void Md5Random::Update(FxCryptoItem seed) {
    if (m_seedings == 0) {
        // No data is pending here, so the step is the MD5 of an empty message. Made odd, it takes
        // the state through all 2^128 values before one repeats.
        m_md5.Final(m_step);
        m_step[kBlockSize - 1] |= 1;
    }
    if (m_seedings < 2) ++m_seedings;
    if (m_seedings == 2 && !m_hasNewSeed) m_md5.Update(ItemOf(m_state));
    m_md5.Update(seed);
    m_hasNewSeed = true;
}

void Md5Random::Generate(uint8_t* output, uint32_t length) {
    // NextBlock hashes with the same m_md5, so pending seed material must be finished first.
    if (std::exchange(m_hasNewSeed, false)) {
        m_md5.Final(m_state);
        m_bytesLeft = 0;
    }
    for (uint32_t i = 0; i < length; ++i) {
        if (m_bytesLeft == 0) NextBlock();
        output[i] = m_block[kBlockSize - m_bytesLeft--];
    }
}

void Md5Random::NextBlock() {
    m_md5.Update(ItemOf(m_state));
    m_md5.Final(m_block);
    m_bytesLeft = kBlockSize;

    // The state, a big-endian number, advances by 1 until the second seeding and by the step from then on.
    const bool byStep = m_seedings == 2;
    uint32_t carry = byStep ? 0 : 1;
    // Adds from the last byte up: 0xFF + 1 stores 0 and carries 1. A carry out of the first byte
    // is dropped.
    for (uint32_t i = kBlockSize; i-- > 0; carry >>= 8) {
        carry += m_state[i] + (byStep ? m_step[i] : 0);
        m_state[i] = static_cast<uint8_t>(carry);
    }
}

}  // namespace fx::crypto
