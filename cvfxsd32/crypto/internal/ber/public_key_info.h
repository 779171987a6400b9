// The SubjectPublicKeyInfo of X.509.
#pragma once

#include "cvfxsd32/crypto/internal/ber/ber.h"

namespace fx::crypto {

struct PublicKeyInfo {
    FxCryptoItem algorithm;   ///< The content of its object identifier.
    FxCryptoItem parameters;  ///< A whole element, or empty.
    FxCryptoItem key;
};

/// The items point into `bytes`.
FxCryptoError FxBerDecodePublicKeyInfo(FxCryptoItem bytes, PublicKeyInfo& info);
/// The caller frees `out` with `FxCryptoFree`.
FxCryptoError FxBerEncodePublicKeyInfo(PublicKeyInfo info, FxCryptoItem& out);

}  // namespace fx::crypto
