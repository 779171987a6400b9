// SHA-1 and MD5 as info types. Their `encodeInfo` saves a running digest, in a block that the next save reuses, and
// their `decodeInfo` goes on with it in a new object.
#pragma once

#include "cvfxsd32/crypto/internal/frame/chooser.h"

namespace fx::crypto {

extern const FxCryptoInfoType kSha1Info;
extern const FxCryptoInfoType kMd5Info;

extern const FxCryptoAlgEntry* const FxCryptoDigestChooser[];

}  // namespace fx::crypto
