/*
 * Encrypts and decrypts whole blocks with three-key DES in CBC mode, and offers both directions
 * and two forms of key to the chooser. Update runs as many blocks as the mode lets out and holds
 * the remaining bytes; Final lets out what is held and goes back to the IV. A key is kept as an
 * item of plain bytes whichever way it was added, and the raw 24-byte form that a cipher is built
 * from is derived from that item.
 */
#include "cvfxsd32/crypto/internal/des/triple_des.h"

#include "cvfxsd32/crypto/internal/des/des.h"

namespace fx::crypto {
namespace {

class TripleDesCbc final : public CipherMethods {
public:
    TripleDesCbc(const uint8_t* key, const uint8_t* iv, Direction direction, uint32_t mode)
        : m_encrypts(direction == Direction::kEncrypt),
          m_mode(m_encrypts ? kCbcHoldNothing : mode),
          m_iv(Load<uint64_t>(iv)),
          m_chain(m_iv) {
        // Encryption runs the first key forwards, the second backwards and the third forwards.
        // Decryption has to undo this from the end, so the first key's schedule goes to slot 2,
        // the third key's to slot 0, and every direction is turned round.
        const Direction opposite = m_encrypts ? Direction::kDecrypt : Direction::kEncrypt;
        MakeDesSchedule(key, direction, m_schedules[m_encrypts ? 0 : 2]);
        MakeDesSchedule(key + kDesKeySize, opposite, m_schedules[1]);
        MakeDesSchedule(key + 2 * kDesKeySize, direction, m_schedules[m_encrypts ? 2 : 0]);
    }

    FxAlgStatus Update(Output output, FxCryptoItem input, const FxCancelCheck*) override {
        // How many bytes must follow a block before it is let out, by mode.
        static constexpr uint64_t kHoldBack[] = {0, 1, kDesBlockSize + 1};
        output.produced = 0;
        // The mode is an index into kHoldBack, so this comes before the lookup. Encryption passes
        // with any mode, since the constructor replaced it with kCbcHoldNothing.
        if (m_mode > kCbcHoldTwoBlocks) return FXALG_BADMODE;

        const uint64_t total = uint64_t{m_heldCount} + input.length;
        // With kCbcHoldTwoBlocks a total of 24 gives (24 - 9) / 8 = 1 block and leaves 16 bytes
        // held, while 25 gives 2 blocks and leaves 9. The min stops a short total from wrapping
        // below 0.
        uint64_t blocks = (total - std::min(total, kHoldBack[m_mode])) / kDesBlockSize;
        if (!output.Announce(blocks * kDesBlockSize)) return FXALG_OUTPUTTOOSMALL;

        for (; blocks > 0; --blocks, output.data += kDesBlockSize) {
            if (m_heldCount == 0) {
                RunBlock(input.Take(kDesBlockSize).data, output.data);
            } else {
                // Held bytes are older than the input and go first. From 12 held bytes, one block
                // runs at once and the 4 left are then filled up from the input.
                if (m_heldCount < kDesBlockSize) Hold(input.Take(kDesBlockSize - m_heldCount));
                RunHeldBlock(output.data);
            }
        }
        Hold(input);
        return FXALG_OK;
    }

    FxAlgStatus Final(Output output) override {
        const FxAlgStatus status = ReleaseHeld(output);
        m_chain = m_iv;
        m_heldCount = 0;
        return status;
    }

    uint32_t BlockSize() const override { return kDesBlockSize; }
    // The message under way keeps its chain; the new IV takes effect when Final copies it to
    // m_chain.
    void SetIv(const uint8_t* iv) override { m_iv = Load<uint64_t>(iv); }

private:
    void RunBlock(const uint8_t* input, uint8_t* output) {
        const auto block = Load<uint64_t>(input);
        if (m_encrypts) {
            m_chain = DesBlock(block ^ m_chain, m_schedules);
            Store(m_chain, output);
        } else {
            Store(DesBlock(block, m_schedules) ^ m_chain, output);
            // The local copy was loaded before the output was written, so the chain gets the
            // ciphertext even when both pointers are the same.
            m_chain = block;
        }
    }

    void Hold(FxCryptoItem input) {
        FxCryptoMemCpy(m_held + m_heldCount, input.data, input.length);
        m_heldCount += input.length;
    }

    void RunHeldBlock(uint8_t* output) {
        RunBlock(m_held, output);
        m_heldCount -= kDesBlockSize;
        FxCryptoMemMove(m_held, m_held + kDesBlockSize, m_heldCount);
    }

    FxAlgStatus ReleaseHeld(Output output) {
        output.produced = 0;
        if (!m_encrypts && m_heldCount > output.room) return FXALG_OUTPUTTOOSMALL;
        // Encryption holds fewer than 8 bytes between calls, so anything still held there ends
        // here and the loop below serves decryption.
        if (m_heldCount % kDesBlockSize != 0) return FXALG_BADLENGTH;
        for (; m_heldCount > 0; output.produced += kDesBlockSize) RunHeldBlock(output.data + output.produced);
        return FXALG_OK;
    }

    // The order of these fields matters: m_mode is initialised from m_encrypts, and m_chain from
    // m_iv.
    const bool m_encrypts;
    const uint32_t m_mode;
    uint64_t m_iv;
    uint64_t m_chain;
    // Two blocks are the most that stay held: with kCbcHoldTwoBlocks a seventeenth byte lets a
    // block out.
    uint8_t m_held[2 * kDesBlockSize] = {};
    uint32_t m_heldCount = 0;
    DesSchedule m_schedules[3];
};

template <Direction Way>
FxAlgStatus BindCbc(Binding& binding, const void* key, uint32_t mode, const FxCancelCheck*) {
    const auto* iv = static_cast<const uint8_t*>(binding.parameter);
    return binding.Adopt(New<TripleDesCbc>(static_cast<const uint8_t*>(key), iv, Way, mode));
}

constexpr FxCryptoInfoType kCbcInfo{.methods = IvCipherMethods<IvForm::kBytes>()};
constexpr FxCryptoAlgEntry kDecryption{
    &kCbcInfo, Direction::kDecrypt, &FxKeyInfoTripleDes, BindCbc<Direction::kDecrypt>};
constexpr FxCryptoAlgEntry kEncryption{
    &kCbcInfo, Direction::kEncrypt, &FxKeyInfoTripleDes, BindCbc<Direction::kEncrypt>};

FxCryptoError AddPlainBytes(FxCryptoKeyObj& key, const void* value) {
    FxCryptoItem bytes = *static_cast<const FxCryptoItem*>(value);
    if (auto error = CopyIntoPool(key.pool, bytes.data, bytes.length)) return error;
    return AddInfoCopy(key, &FxKeyInfoPlainBytes, &bytes);
}

FxCryptoError DerivePlainBytes(const void*&, FxCryptoKeyObj&) { return FXCRYPTO_WRONGFORM; }

// Gives a pointer to the bytes the key object holds, not a copy. The length must be exactly 24, so
// a 16-byte key for two-key triple DES is refused.
FxCryptoError DeriveTripleDesKey(const void*& value, FxCryptoKeyObj& key) {
    const auto* bytes = HeldInfo<FxCryptoItem>(key, &FxKeyInfoPlainBytes);
    if (!bytes) return FXCRYPTO_INFONOTHELD;
    if (bytes->length != kTripleDesKeySize) return FXCRYPTO_WRONGFORM;
    value = bytes->data;
    return FXCRYPTO_OK;
}

FxCryptoError AddTripleDesKey(FxCryptoKeyObj& key, const void* value) {
    const FxCryptoItem bytes{static_cast<const uint8_t*>(value), kTripleDesKeySize};
    return AddPlainBytes(key, &bytes);
}

}  // namespace

const FxCryptoKeyInfoType FxKeyInfoTripleDes{AddTripleDesKey, DeriveTripleDesKey};
const FxCryptoKeyInfoType FxKeyInfoPlainBytes{AddPlainBytes, DerivePlainBytes};

const FxCryptoAlgEntry* const FxCryptoTripleDesChooser[] = {&kDecryption, &kEncryption, nullptr};

int32_t FxCryptoInfoTripleDesCbc(uint8_t** infoType) { return YieldInfoType(kCbcInfo, infoType); }

}  // namespace fx::crypto
