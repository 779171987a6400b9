// A byte generator built on MD5. It gathers no entropy: its output depends on nothing but the seed material.
#pragma once

#include "cvfxsd32/crypto/internal/digest/block_digest.h"
#include "cvfxsd32/crypto/internal/frame/chooser.h"

namespace fx::crypto {

class Md5Random final : public RandomMethods {
public:
    ~Md5Random() override;

    /// Seeds. The next draw starts from all the material given since the last one, mixed with the state before it.
    void Update(FxCryptoItem seed) override;
    void Generate(uint8_t* output, uint32_t length) override;

private:
    static constexpr uint32_t kBlockSize = BlockDigest<Md5>::kSize;

    void NextBlock();

    BlockDigest<Md5> m_md5;
    uint8_t m_state[kBlockSize] = {};
    uint8_t m_step[kBlockSize] = {};
    uint8_t m_block[kBlockSize] = {};
    uint32_t m_bytesLeft = 0;  // at the end of the block
    uint32_t m_seedings = 0;   // counted up to 2
    bool m_hasNewSeed = false;
};

/// Takes no parameters. `FxCryptoDigestInit` and `FxCryptoDigestUpdate` initialise and seed the object.
int32_t FxCryptoInfoRandom(uint8_t** infoType);

extern const FxCryptoAlgEntry* const FxCryptoRandomChooser[];

}  // namespace fx::crypto
