/*
 * Offers the raw RSA operations to the framework as ciphers. The chooser's table pairs an info
 * type, a direction and a key form with a `Bind`, which loads the key into a new `RsaMethods` and
 * hands that to the binding. From then on `Update` cuts the input into blocks of the modulus size
 * and runs each full one, while `Final` only checks that nothing is left over.
 */
#include "cvfxsd32/crypto/internal/rsa/rsa.h"

#include "cvfxsd32/crypto/internal/frame/handlers.h"
#include "cvfxsd32/crypto/internal/rsa/operations.h"

namespace fx::crypto {
namespace {

/// Gathers the input into blocks for one of the raw operations.
template <class Key, class Context, auto RunBlock>
class RsaMethods final : public CipherMethods {
public:
    // `key` must have the form that the table entry names, as the cast does not check it. Until
    // `Adopt` takes the object, a failure frees it.
    static FxAlgStatus Bind(Binding& binding, const void* key, uint32_t, const FxCancelCheck*) {
        std::unique_ptr<RsaMethods> methods(New<RsaMethods>());
        if (!methods) return FXALG_NOMEMORY;
        if (auto error = methods->m_context.Init(*static_cast<const Key*>(key))) return error;
        return binding.Adopt(methods.release());
    }

    // With a block size of 128, 100 bytes buffered and 200 more coming, 300 / 128 * 128 = 256
    // bytes are announced. The loop takes 28, then 128, and keeps the last 44. If the room is too
    // small, no input has been consumed yet.
    FxAlgStatus Update(Output output, FxCryptoItem input, const FxCancelCheck* cancel) override {
        const uint32_t size = BlockSize();
        if (!output.Announce((uint64_t{m_buffered} + input.length) / size * size)) return FXALG_OUTPUTTOOSMALL;
        output.produced = 0;
        while (input.length > 0) {
            const FxCryptoItem piece = input.Take(size - m_buffered);
            FxCryptoMemCpy(m_block + m_buffered, piece.data, piece.length);
            m_buffered = (m_buffered + piece.length) % size;
            if (m_buffered > 0) break;

            uint32_t written = 0;
            if (auto error = RunBlock(m_context, {output.data + output.produced, written, size}, m_block, cancel)) {
                return error;
            }
            output.produced += written;
        }
        return FXALG_OK;
    }

    FxAlgStatus Final(Output output) override {
        output.produced = 0;
        return m_buffered > 0 ? FXALG_BADLENGTH : FXALG_OK;
    }

    uint32_t BlockSize() const override { return m_context.blockSize; }

private:
    Context m_context;
    uint8_t m_block[kRsaMaxModulusBits / 8] = {};
    uint32_t m_buffered = 0;
};

using PublicMethods = RsaMethods<RsaPublicKey, RsaPublicContext, FxRsaPublicBlock>;
using PrivateMethods = RsaMethods<RsaBlindedKey, RsaPrivateContext, FxRsaPrivateBlock>;

constexpr FxCryptoInfoType kRsaPrivateInfo{.methods = {.MakeHandler = NewHandler<CipherHandler>}};

// Both directions bind the same methods, since the key alone decides which power is computed.
constexpr FxCryptoAlgEntry kEntries[] = {
    {&kRsaPrivateInfo, Direction::kDecrypt, &FxKeyInfoRsaBlinded, PrivateMethods::Bind},
    {&kRsaPrivateInfo, Direction::kEncrypt, &FxKeyInfoRsaBlinded, PrivateMethods::Bind},
    {&kRsaPublicInfo, Direction::kDecrypt, &FxKeyInfoRsaPublic, PublicMethods::Bind},
    {&kRsaPublicInfo, Direction::kEncrypt, &FxKeyInfoRsaPublic, PublicMethods::Bind},
};

}  // namespace

// Outside the unnamed namespace because the PKCS #1 handler uses it too.
const FxCryptoInfoType kRsaPublicInfo{.methods = {.MakeHandler = NewHandler<CipherHandler>}};

const FxCryptoAlgEntry* const FxCryptoRsaChooser[] = {&kEntries[0], &kEntries[1], &kEntries[2], &kEntries[3], nullptr};

int32_t FxCryptoInfoRsaPublic(uint8_t** infoType) { return YieldInfoType(kRsaPublicInfo, infoType); }

int32_t FxCryptoInfoRsaPrivate(uint8_t** infoType) { return YieldInfoType(kRsaPrivateInfo, infoType); }

}  // namespace fx::crypto
