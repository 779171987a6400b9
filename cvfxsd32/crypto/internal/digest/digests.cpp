/*
 * Connects the two block digests to the framework of info types, handlers and chooser entries.
 * BlockDigestMethods passes a handler's calls on to a BlockDigest. SaveState writes the
 * algorithm's identifier and then the running state into a block attached to the object, and
 * RestoreState starts a digest in another object, checks the identifier and loads the state behind
 * it.
 */
#include "cvfxsd32/crypto/internal/digest/digests.h"

#include "cvfxsd32/crypto/internal/digest/block_digest.h"
#include "cvfxsd32/crypto/internal/frame/handlers.h"
#include "cvfxsd32/crypto/internal/frame/operations.h"

namespace fx::crypto {
namespace {

constexpr uint32_t kIdentifierSize = DigestMethods::kIdentifierSize;

template <class Algorithm>
class BlockDigestMethods final : public DigestMethods {
public:
    void Update(FxCryptoItem input) override { m_digest.Update(input); }

    FxAlgStatus Final(Output output) override {
        // Returns before the digest is finished, so after a failure the running state is
        // untouched.
        if (!output.Announce(OutputLength())) return FXALG_OUTPUTTOOSMALL;
        m_digest.Final(output.data);
        return FXALG_OK;
    }

    uint32_t OutputLength() const override { return BlockDigest<Algorithm>::kSize; }
    const uint8_t* Identifier() const override { return Algorithm::kIdentifier; }
    FxCryptoItem State() const override { return m_digest.State(); }
    bool Restore(FxCryptoItem state) override { return m_digest.Restore(state); }

private:
    BlockDigest<Algorithm> m_digest;
};

FxCryptoError SaveState(FxCryptoAlgObj* object, FxCryptoItem& form) {
    DigestHandler* handler = nullptr;
    if (auto error = FindReadyHandler(object, handler)) return error;
    const uint8_t* identifier = handler->Chosen().Identifier();
    const FxCryptoItem state = handler->Chosen().State();
    const uint32_t size = kIdentifierSize + state.length;

    // The identifier's address is the key under which the block is held. Sha1 and Md5 have
    // different ones, so a block that is found has the right size for this state. Saving again
    // overwrites the bytes that an earlier form points to.
    void* block = const_cast<void*>(HeldInfo<void>(*object, identifier));
    if (!block) {
        if (auto error = FxCryptoPoolAlloc(object->pool, block, size)) return error;
        if (auto error = FxCryptoAddInfo(*object, identifier, block)) return error;
    }
    auto* bytes = static_cast<uint8_t*>(block);
    FxCryptoMemCpy(bytes, identifier, kIdentifierSize);
    FxCryptoMemCpy(bytes + kIdentifierSize, state.data, state.length);
    form = {bytes, size};
    return FXCRYPTO_OK;
}

template <FxCryptoInfoGetter Getter>
FxCryptoError RestoreState(FxCryptoAlgObj* object, const FxCryptoItem* form, FxCryptoChooser chooser) {
    // The object is set up before the form is looked at, so a refused form leaves it with a digest
    // already started.
    if (auto error = FxCryptoSetAlgInfo(object, Getter, nullptr)) return error;
    if (auto error = FxCryptoDigestInit(object, nullptr, chooser)) return error;
    if (!form || !form->data) return FXCRYPTO_BADPARAMETER;

    // The cast relies on kDigestTypeMethods, which makes a DigestHandler for both info types.
    DigestMethods& digest = static_cast<DigestHandler&>(*object->handler).Chosen();
    FxCryptoItem state = *form;
    // Take also moves the item past the identifier, so Restore gets the running state alone. A
    // form saved from MD5 fails here for SHA-1, and Restore is then not called.
    const bool isOwn = state.Take(kIdentifierSize) == FxCryptoItem{digest.Identifier(), kIdentifierSize};
    return isOwn && digest.Restore(state) ? FXCRYPTO_OK : FXCRYPTO_BADPARAMETER;
}

constexpr FxCryptoTypeMethods kDigestTypeMethods{.MakeHandler = NewHandler<DigestHandler>};
// A digest has no key, hence the null key type.
constexpr FxCryptoAlgEntry kSha1Entry{&kSha1Info, Direction::kDecrypt, nullptr, BindNew<BlockDigestMethods<Sha1>>};
constexpr FxCryptoAlgEntry kMd5Entry{&kMd5Info, Direction::kDecrypt, nullptr, BindNew<BlockDigestMethods<Md5>>};

}  // namespace

const FxCryptoInfoType kSha1Info{kDigestTypeMethods, SaveState, RestoreState<FxCryptoInfoSHA1>};
const FxCryptoInfoType kMd5Info{kDigestTypeMethods, SaveState, RestoreState<FxCryptoInfoMD5>};

const FxCryptoAlgEntry* const FxCryptoDigestChooser[] = {&kSha1Entry, &kMd5Entry, nullptr};

}  // namespace fx::crypto

int32_t FxCryptoInfoSHA1(uint8_t** infoType) { return YieldInfoType(fx::crypto::kSha1Info, infoType); }

int32_t FxCryptoInfoMD5(uint8_t** infoType) { return YieldInfoType(fx::crypto::kMd5Info, infoType); }
