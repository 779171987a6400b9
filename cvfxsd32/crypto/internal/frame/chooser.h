// The implementations of the algorithms, and how a handler finds one.
#pragma once

#include <memory>

#include "cvfxsd32/crypto/internal/frame/objects.h"

namespace fx::crypto {

/// An algorithm without two directions is listed under `kDecrypt`.
enum class Direction { kDecrypt, kEncrypt };

/// One implementation at work, with its context.
class FxCryptoAlgMethods : public Wiped {
public:
    virtual ~FxCryptoAlgMethods() = default;
};

/// What digests and random generators share: they take bytes in, and that cannot fail.
class AbsorbingMethods : public FxCryptoAlgMethods {
public:
    virtual void Update(FxCryptoItem input) = 0;
};

class DigestMethods : public AbsorbingMethods {
public:
    static constexpr uint32_t kIdentifierSize = 8;

    /// Starts the next message, unless it fails.
    virtual FxAlgStatus Final(Output output) = 0;
    virtual uint32_t OutputLength() const = 0;

    /// The bytes that mark a saved state as this algorithm's.
    virtual const uint8_t* Identifier() const = 0;
    virtual FxCryptoItem State() const = 0;
    /// False for bytes that `State` cannot have given.
    virtual bool Restore(FxCryptoItem state) = 0;
};

class RandomMethods : public AbsorbingMethods {
public:
    virtual void Generate(uint8_t* output, uint32_t length) = 0;
};

/// A keyed cipher, set up for one direction.
class CipherMethods : public FxCryptoAlgMethods {
public:
    virtual FxAlgStatus Update(Output output, FxCryptoItem input, const FxCancelCheck* cancel) = 0;
    virtual FxAlgStatus Final(Output output) = 0;
    virtual uint32_t BlockSize() const = 0;
    /// For a cipher that has one: the IV with which the next `Final` starts the next message.
    virtual void SetIv(const uint8_t*) {}

    uint64_t OutputSize(uint32_t inputLength) const {
        return (uint64_t{inputLength} + BlockSize() - 1) / BlockSize() * BlockSize();
    }
};

/// A handler's link to its implementation.
struct Binding {
    const FxCryptoInfoType& infoType;
    HandlerContext& owner;
    const void* parameter = nullptr;  ///< What the info type passes to the implementation, such as the IV.
    std::unique_ptr<FxCryptoAlgMethods> chosen = nullptr;

    /// Ends an entry's `bind`: takes over the result of `fx::New`.
    FxAlgStatus Adopt(FxCryptoAlgMethods* methods) {
        if (!methods) return FXALG_NOMEMORY;
        chosen.reset(methods);
        return FXALG_OK;
    }
};

struct FxCryptoAlgEntry {
    const FxCryptoInfoType* infoType;
    Direction direction;
    const FxCryptoKeyInfoType* keyInfoType;  ///< Null when it needs no key.
    /// Makes methods of the kind that the info type's handler expects. They keep no pointer to `keyInfo`.
    FxAlgStatus (*bind)(Binding& binding, const void* keyInfo, uint32_t bindParameter, const FxCancelCheck* cancel);
};

/// The `bind` of an implementation that needs no arguments.
template <class Methods>
FxAlgStatus BindNew(Binding& binding, const void*, uint32_t, const FxCancelCheck*) {
    return binding.Adopt(New<Methods>());
}

/// Binds the first entry that serves the info type and direction and accepts the key. When none does, it returns the
/// failure of the last one tried and leaves the binding as it was.
FxCryptoError FxCryptoChooseAlg(Binding& binding, Direction direction, FxCryptoKeyObj* key, uint32_t bindParameter,
                                FxCryptoChooser chooser, const FxCancelCheck* cancel);

}  // namespace fx::crypto
