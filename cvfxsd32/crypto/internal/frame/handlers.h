// The kinds of handler. An operation refuses an object whose handler is not of its kind.
#pragma once

#include "cvfxsd32/crypto/internal/frame/chooser.h"
#include "cvfxsd32/crypto/internal/frame/objects.h"

namespace fx::crypto {

/// Turns bytes into other bytes, piece by piece.
class TransformHandler : public FxCryptoHandler {
public:
    virtual FxCryptoError Update(Direction direction, Output output, FxCryptoItem input,
                                 const FxCancelCheck* cancel) = 0;
    virtual FxCryptoError Final(Direction direction, Output output, FxCryptoAlgObj* random,
                                const FxCancelCheck* cancel) = 0;
};

/// A transformation that needs neither key nor chooser.
class CodecHandler : public TransformHandler {
public:
    virtual void Init() = 0;
};

/// A keyed cipher. It runs in the direction of its last init, whichever update or final is called.
class CipherHandler : public TransformHandler {
public:
    CipherHandler(const FxCryptoInfoType& type, FxCryptoAlgObj& object) : m_binding{type, object.handlerContext} {}

    void SetKeyFlag(uint32_t flag) { m_keyFlag = flag; }

    virtual FxCryptoError BlockSize(uint32_t& size) const {
        size = Chosen().BlockSize();
        return FXCRYPTO_OK;
    }
    virtual FxCryptoError Init(Direction direction, FxCryptoKeyObj* key, FxCryptoChooser chooser,
                               const FxCancelCheck* cancel) {
        return FxCryptoChooseAlg(m_binding, direction, key, m_keyFlag, chooser, cancel);
    }
    FxCryptoError Update(Direction, Output output, FxCryptoItem input, const FxCancelCheck* cancel) override {
        return FxCryptoMapAlgError(Chosen().Update(output, input, cancel));
    }
    FxCryptoError Final(Direction, Output output, FxCryptoAlgObj*, const FxCancelCheck*) override {
        return FxCryptoMapAlgError(Chosen().Final(output));
    }

protected:
    CipherMethods& Chosen() const { return static_cast<CipherMethods&>(*m_binding.chosen); }

    Binding m_binding;

private:
    uint32_t m_keyFlag = 0;
};

/// A digest or a random generator: the digest operations initialise and feed both.
class AbsorbingHandler : public FxCryptoHandler {
public:
    AbsorbingHandler(const FxCryptoInfoType& type, FxCryptoAlgObj& object) : m_binding{type, object.handlerContext} {}

    FxCryptoError Init(FxCryptoKeyObj* key, FxCryptoChooser chooser, const FxCancelCheck* cancel) {
        return FxCryptoChooseAlg(m_binding, Direction::kDecrypt, key, 0, chooser, cancel);
    }
    void Update(FxCryptoItem input) { static_cast<AbsorbingMethods&>(*m_binding.chosen).Update(input); }

protected:
    Binding m_binding;
};

template <class Methods>
class AbsorbingHandlerOf final : public AbsorbingHandler {
public:
    using AbsorbingHandler::AbsorbingHandler;
    Methods& Chosen() const { return static_cast<Methods&>(*m_binding.chosen); }
};

using DigestHandler = AbsorbingHandlerOf<DigestMethods>;
using RandomHandler = AbsorbingHandlerOf<RandomMethods>;

/// The `MakeHandler` of most info types.
template <class Handler>
FxCryptoHandler* NewHandler(const FxCryptoInfoType& type, FxCryptoAlgObj& object) {
    return New<Handler>(type, object);
}

/// Checks the object, and that its handler is of the kind.
template <class Handler>
FxCryptoError FindHandler(FxCryptoAlgObj* object, Handler*& handler) {
    if (auto error = FxCryptoCheckAlgObj(object)) return error;
    if (!object->handler) return FXCRYPTO_NOHANDLER;
    handler = dynamic_cast<Handler*>(object->handler.get());
    return handler ? FXCRYPTO_OK : FXCRYPTO_WRONGHANDLER;
}

/// Also checks that an init has succeeded.
template <class Handler>
FxCryptoError FindReadyHandler(FxCryptoAlgObj* object, Handler*& handler) {
    if (auto error = FindHandler(object, handler)) return error;
    return object->initialized ? FXCRYPTO_OK : FXCRYPTO_NOTINITIALIZED;
}

}  // namespace fx::crypto
