// A padded block is 00, the block type, filler, 00 and the data.
#include <span>

#include "cvfxsd32/crypto/internal/frame/handlers.h"
#include "cvfxsd32/crypto/internal/frame/operations.h"
#include "cvfxsd32/crypto/internal/rsa/rsa.h"

namespace fx::crypto {
namespace {

constexpr uint8_t kSignatureType = 1;
constexpr uint8_t kEncryptionType = 2;
constexpr uint32_t kFramingBytes = 3;
// The framing is the two leading bytes and the 00 before the data; at least 8 filler bytes join
// it. A block of 128 bytes thus has room for 128 - 11 = 117 bytes of data.
constexpr uint32_t kLeastPadding = kFramingBytes + 8;

// Works in place. With 5 bytes in a block of 128, the data moves to offset 123, the filler takes 2
// to 121, and offset 122 keeps the zero that separates them. The check covers the framing alone;
// the 8 filler bytes are assured by the limit that `Init` sets for `Update`.
FxCryptoError AddEncryptionPadding(uint8_t* block, uint32_t blockSize, uint32_t& length, FxCryptoAlgObj* random,
                                   const FxCancelCheck* cancel) {
    if (length + kFramingBytes > blockSize) return FXCRYPTO_BADLENGTH;
    const uint32_t paddingSize = blockSize - length;
    FxCryptoMemMove(block + paddingSize, block, length);
    FxCryptoMemSet(block, 0, paddingSize);
    block[1] = kEncryptionType;
    for (uint8_t& filler : std::span(block + 2, paddingSize - kFramingBytes)) {
        // The filler may hold no zero, as the first one marks its end. The clearing above makes
        // this loop draw at least once for each byte.
        while (filler == 0) {
            if (auto error = FxCryptoGenerateRandom(random, &filler, 1, cancel)) return error;
        }
    }
    length = blockSize;
    return FXCRYPTO_OK;
}

// The first byte after the type that is not FF has to be the 00 separator. In 00 01 FF FF 00 AB CD
// it is at offset 4, so the length becomes 7 - 5 = 2. How short the filler may be is left to
// `Recover`.
FxCryptoError RemoveSignaturePadding(uint8_t* block, uint32_t, uint32_t& length, FxCryptoAlgObj*,
                                     const FxCancelCheck*) {
    if (length < kFramingBytes || block[0] != 0 || block[1] != kSignatureType) return FXCRYPTO_BADDATA;
    const uint8_t* end = block + length;
    const uint8_t* separator = std::find_if(block + 2, block + length, [](uint8_t byte) { return byte != 0xFF; });
    if (separator == end || *separator != 0) return FXCRYPTO_BADDATA;
    length = static_cast<uint32_t>(end - (separator + 1));
    FxCryptoMemMove(block, separator + 1, length);
    return FXCRYPTO_OK;
}

/// Gathers a message, and leaves all the work to the final. Every final, even one that fails, ends the message.
class Pkcs1Handler final : public CipherHandler {
public:
    // The base class gets the info type of the raw public operation, because no entry in
    // `FxCryptoRsaChooser` names the PKCS #1 one.
    Pkcs1Handler(const FxCryptoInfoType&, FxCryptoAlgObj& object) : CipherHandler(kRsaPublicInfo, object) {}

    FxCryptoError BlockSize(uint32_t&) const override { return FXCRYPTO_INFONOTHELD; }

    FxCryptoError Init(Direction direction, FxCryptoKeyObj* key, FxCryptoChooser chooser,
                       const FxCancelCheck* cancel) override {
        PaddingFunction& replacement = m_binding.owner.replacementPadding;
        // Cleared before the base class runs, so that a replacement found afterwards was set
        // during this call and is not left from an earlier key.
        replacement = nullptr;
        if (auto error = CipherHandler::Init(direction, key, chooser, cancel)) return error;

        m_encrypts = direction == Direction::kEncrypt;
        m_padding = replacement ? replacement : m_encrypts ? AddEncryptionPadding : RemoveSignaturePadding;
        // The limit stays 0 until the block is ready, which is how `Final` knows that a later step
        // failed.
        m_gathered = m_limit = 0;
        m_block.Free();
        const uint32_t size = Chosen().BlockSize();
        // A size of 11 or less would leave no room for data, and below 11 the subtraction for the
        // limit would wrap.
        if (size <= kLeastPadding) return FXCRYPTO_INFONOTHELD;
        if (!m_block.Resize(size)) return FXCRYPTO_NOMEMORY;
        m_limit = m_encrypts ? size - kLeastPadding : size;
        return FXCRYPTO_OK;
    }

    FxCryptoError Update(Direction, Output output, FxCryptoItem input, const FxCancelCheck*) override {
        output.produced = 0;
        // `m_gathered` never exceeds `m_limit`, so the difference cannot wrap, whereas a sum with
        // the input length could.
        if (input.length > m_limit - m_gathered) return FXCRYPTO_BADLENGTH;
        FxCryptoMemCpy(m_block.data() + m_gathered, input.data, input.length);
        m_gathered += input.length;
        return FXCRYPTO_OK;
    }

    FxCryptoError Final(Direction, Output output, FxCryptoAlgObj* random, const FxCancelCheck* cancel) override {
        output.produced = 0;
        if (m_limit == 0) return FXCRYPTO_NOTINITIALIZED;  // the last init failed half-way
        // Reset before the work starts, so that the next message begins empty whatever the result.
        const uint32_t length = std::exchange(m_gathered, 0);
        const FxCryptoError result =
            m_encrypts ? Encrypt(length, output, random, cancel) : Recover(length, output, cancel);
        Wipe(m_block.data(), m_block.size());
        return result;
    }

private:
    FxCryptoError RunBlock(Output output, const FxCancelCheck* cancel) {
        return FxCryptoMapAlgError(Chosen().Update(output, {m_block.data(), m_block.size()}, cancel));
    }

    FxCryptoError Encrypt(uint32_t length, Output output, FxCryptoAlgObj* random, const FxCancelCheck* cancel) {
        if (auto error = m_padding(m_block.data(), m_block.size(), length, random, cancel)) return error;
        return RunBlock(output, cancel);
    }

    FxCryptoError Recover(uint32_t length, Output output, const FxCancelCheck* cancel) {
        if (length < m_block.size()) return FXCRYPTO_BADLENGTH;
        // The block is both input and output. This works because the raw operation gathers its
        // input in a buffer of its own before it writes.
        if (auto error = RunBlock({m_block.data(), length, m_block.size()}, cancel)) return error;
        if (auto error = m_padding(m_block.data(), m_block.size(), length, nullptr, cancel)) return error;
        // Enforces the 8 filler bytes: in a block of 128, 118 bytes of data would mean only 128 -
        // 118 - 3 = 7.
        if (length > m_block.size() - kLeastPadding) return FXCRYPTO_BADDATA;
        if (!output.Announce(length)) return FXCRYPTO_OUTPUTTOOSMALL;
        FxCryptoMemCpy(output.data, m_block.data(), length);
        return FXCRYPTO_OK;
    }

    WipedArray<uint8_t> m_block;
    uint32_t m_gathered = 0;
    uint32_t m_limit = 0;
    bool m_encrypts = false;
    PaddingFunction m_padding = nullptr;
};

constexpr FxCryptoInfoType kPkcs1Info{.methods = {.MakeHandler = NewHandler<Pkcs1Handler>}};

}  // namespace

int32_t FxCryptoInfoRsaPkcs1(uint8_t** infoType) { return YieldInfoType(kPkcs1Info, infoType); }

}  // namespace fx::crypto
