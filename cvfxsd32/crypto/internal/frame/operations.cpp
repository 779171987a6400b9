#include "cvfxsd32/crypto/internal/frame/operations.h"

#include "cvfxsd32/crypto/internal/frame/handlers.h"

namespace fx::crypto {
namespace {

FxCryptoError InitCodec(FxCryptoAlgObj* object) {
    CodecHandler* handler = nullptr;
    if (auto error = FindHandler(object, handler)) return error;
    handler->Init();
    object->initialized = true;
    return FXCRYPTO_OK;
}

/// The direction, for a handler that has one, is `leading`.
template <class Handler, class... Leading>
FxCryptoError InitChosen(FxCryptoAlgObj* object, FxCryptoKeyObj* key, FxCryptoChooser chooser,
                         const FxCancelCheck* cancel, Leading... leading) {
    Handler* handler = nullptr;
    if (auto error = FxCryptoCheckAlgObj(object)) return error;
    if (auto error = FxCryptoCheckKeyObj(key)) return error;
    if (auto error = FindHandler(object, handler)) return error;
    if (auto error = handler->Init(leading..., key, chooser, cancel)) return error;
    object->initialized = true;
    return FXCRYPTO_OK;
}

FxCryptoError Update(FxCryptoAlgObj* object, Direction direction, Output output, FxCryptoItem input,
                     const FxCancelCheck* cancel) {
    TransformHandler* handler = nullptr;
    if (auto error = FindReadyHandler(object, handler)) return error;
    return handler->Update(direction, output, input, cancel);
}

FxCryptoError Final(FxCryptoAlgObj* object, Direction direction, Output output, FxCryptoAlgObj* random,
                    const FxCancelCheck* cancel) {
    TransformHandler* handler = nullptr;
    if (auto error = FindReadyHandler(object, handler)) return error;
    return handler->Final(direction, output, random, cancel);
}

}  // namespace

FxCryptoError FxCryptoEncryptInit(FxCryptoAlgObj* object) { return InitCodec(object); }

FxCryptoError FxCryptoDecryptInit(FxCryptoAlgObj* object) { return InitCodec(object); }

FxCryptoError FxCryptoEncryptInit(FxCryptoAlgObj* object, FxCryptoKeyObj* key, FxCryptoChooser chooser,
                                  const FxCancelCheck* cancel) {
    return InitChosen<CipherHandler>(object, key, chooser, cancel, Direction::kEncrypt);
}

FxCryptoError FxCryptoDecryptInit(FxCryptoAlgObj* object, FxCryptoKeyObj* key, FxCryptoChooser chooser,
                                  const FxCancelCheck* cancel) {
    return InitChosen<CipherHandler>(object, key, chooser, cancel, Direction::kDecrypt);
}

FxCryptoError FxCryptoSetKeyFlag(FxCryptoAlgObj* object, uint32_t flag) {
    CipherHandler* handler = nullptr;
    if (auto error = FindHandler(object, handler)) return error;
    handler->SetKeyFlag(flag);
    return FXCRYPTO_OK;
}

FxCryptoError FxCryptoGetBlockSize(FxCryptoAlgObj* object, uint32_t& size) {
    CipherHandler* handler = nullptr;
    if (auto error = FindReadyHandler(object, handler)) return error;
    return handler->BlockSize(size);
}

FxCryptoError FxCryptoEncryptUpdate(FxCryptoAlgObj* object, uint8_t* output, uint32_t& produced, uint32_t room,
                                    const uint8_t* input, uint32_t length, const FxCancelCheck* cancel) {
    return Update(object, Direction::kEncrypt, {output, produced, room}, {input, length}, cancel);
}

FxCryptoError FxCryptoDecryptUpdate(FxCryptoAlgObj* object, uint8_t* output, uint32_t& produced, uint32_t room,
                                    const uint8_t* input, uint32_t length, const FxCancelCheck* cancel) {
    return Update(object, Direction::kDecrypt, {output, produced, room}, {input, length}, cancel);
}

FxCryptoError FxCryptoEncryptFinal(FxCryptoAlgObj* object, uint8_t* output, uint32_t& produced, uint32_t room,
                                   FxCryptoAlgObj* random, const FxCancelCheck* cancel) {
    return Final(object, Direction::kEncrypt, {output, produced, room}, random, cancel);
}

FxCryptoError FxCryptoDecryptFinal(FxCryptoAlgObj* object, uint8_t* output, uint32_t& produced, uint32_t room,
                                   FxCryptoAlgObj* random, const FxCancelCheck* cancel) {
    return Final(object, Direction::kDecrypt, {output, produced, room}, random, cancel);
}

FxCryptoError FxCryptoDigestInit(FxCryptoAlgObj* object, FxCryptoKeyObj* key, FxCryptoChooser chooser,
                                 const FxCancelCheck* cancel) {
    if (auto error = InitChosen<AbsorbingHandler>(object, key, chooser, cancel)) return error;
    if (!key) object->tag |= FxCryptoAlgObj::kKeylessDigest;
    return FXCRYPTO_OK;
}

FxCryptoError FxCryptoDigestUpdate(FxCryptoAlgObj* object, const uint8_t* input, uint32_t length,
                                   const FxCancelCheck*) {
    if (!object || object->self != object) return FXCRYPTO_BADALGOBJ;
    AbsorbingHandler* handler = nullptr;
    if (object->tag & FxCryptoAlgObj::kKeylessDigest) {
        if (!input && length > 0) return FXCRYPTO_NULLINPUT;
        handler = static_cast<AbsorbingHandler*>(object->handler.get());
    } else {
        if (auto error = FindReadyHandler(object, handler)) return error;
        if (!input) return FXCRYPTO_NULLINPUT;
    }
    handler->Update({input, length});
    return FXCRYPTO_OK;
}

FxCryptoError FxCryptoDigestFinal(FxCryptoAlgObj* object, uint8_t* output, uint32_t& produced, uint32_t room,
                                  const FxCancelCheck*) {
    DigestHandler* handler = nullptr;
    if (auto error = FindReadyHandler(object, handler)) return error;
    return FxCryptoMapAlgError(handler->Chosen().Final({output, produced, room}));
}

FxCryptoError FxCryptoGenerateRandom(FxCryptoAlgObj* object, uint8_t* output, uint32_t length, const FxCancelCheck*) {
    if (!object) return FXCRYPTO_NORANDOM;
    RandomHandler* handler = nullptr;
    if (auto error = FindHandler(object, handler)) return error;
    if (!object->initialized) return FXCRYPTO_RANDOMNOTINITIALIZED;
    handler->Chosen().Generate(output, length);
    return FXCRYPTO_OK;
}

}  // namespace fx::crypto
