// RSA as info types. None takes parameters.
#pragma once

#include "cvfxsd32/crypto/internal/frame/chooser.h"

namespace fx::crypto {

/// The raw operations, on a message of whole blocks. Each does the same in both directions.
int32_t FxCryptoInfoRsaPublic(uint8_t** infoType);
int32_t FxCryptoInfoRsaPrivate(uint8_t** infoType);

/// PKCS #1 version 1.5 with a public key, one block to a message. Encrypting pads with block type 2, and its final
/// needs a random generator. "Decrypting" recovers the data of a signature, which has block type 1.
int32_t FxCryptoInfoRsaPkcs1(uint8_t** infoType);

extern const FxCryptoInfoType kRsaPublicInfo;

extern const FxCryptoAlgEntry* const FxCryptoRsaChooser[];

}  // namespace fx::crypto
