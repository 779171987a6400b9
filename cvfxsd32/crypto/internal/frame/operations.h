// What a caller does with an algorithm object: one init, then for each message any number of updates and a final.
// Input and output do not overlap, unless the algorithm says that they may.
#pragma once

#include "cvfxsd32/crypto/internal/frame/objects.h"

namespace fx::crypto {

/// For a codec.
FxCryptoError FxCryptoEncryptInit(FxCryptoAlgObj* object);
FxCryptoError FxCryptoDecryptInit(FxCryptoAlgObj* object);

/// For a keyed cipher. The key object is not needed afterwards.
FxCryptoError FxCryptoEncryptInit(FxCryptoAlgObj* object, FxCryptoKeyObj* key, FxCryptoChooser chooser,
                                  const FxCancelCheck* cancel = nullptr);
FxCryptoError FxCryptoDecryptInit(FxCryptoAlgObj* object, FxCryptoKeyObj* key, FxCryptoChooser chooser,
                                  const FxCancelCheck* cancel = nullptr);
/// Passed to the implementation at the next init; to triple DES it is the `CbcMode`.
FxCryptoError FxCryptoSetKeyFlag(FxCryptoAlgObj* object, uint32_t flag);
FxCryptoError FxCryptoGetBlockSize(FxCryptoAlgObj* object, uint32_t& size);

FxCryptoError FxCryptoEncryptUpdate(FxCryptoAlgObj* object, uint8_t* output, uint32_t& produced, uint32_t room,
                                    const uint8_t* input, uint32_t length, const FxCancelCheck* cancel = nullptr);
FxCryptoError FxCryptoDecryptUpdate(FxCryptoAlgObj* object, uint8_t* output, uint32_t& produced, uint32_t room,
                                    const uint8_t* input, uint32_t length, const FxCancelCheck* cancel = nullptr);

/// `random` is the generator of a cipher that pads with random bytes.
FxCryptoError FxCryptoEncryptFinal(FxCryptoAlgObj* object, uint8_t* output, uint32_t& produced, uint32_t room,
                                   FxCryptoAlgObj* random = nullptr, const FxCancelCheck* cancel = nullptr);
FxCryptoError FxCryptoDecryptFinal(FxCryptoAlgObj* object, uint8_t* output, uint32_t& produced, uint32_t room,
                                   FxCryptoAlgObj* random = nullptr, const FxCancelCheck* cancel = nullptr);

/// These two also initialise and seed a random generator.
FxCryptoError FxCryptoDigestInit(FxCryptoAlgObj* object, FxCryptoKeyObj* key, FxCryptoChooser chooser,
                                 const FxCancelCheck* cancel = nullptr);
FxCryptoError FxCryptoDigestUpdate(FxCryptoAlgObj* object, const uint8_t* input, uint32_t length,
                                   const FxCancelCheck* cancel = nullptr);
/// With too little room the message stays open.
FxCryptoError FxCryptoDigestFinal(FxCryptoAlgObj* object, uint8_t* output, uint32_t& produced, uint32_t room,
                                  const FxCancelCheck* cancel = nullptr);

FxCryptoError FxCryptoGenerateRandom(FxCryptoAlgObj* object, uint8_t* output, uint32_t length,
                                     const FxCancelCheck* cancel = nullptr);

}  // namespace fx::crypto
