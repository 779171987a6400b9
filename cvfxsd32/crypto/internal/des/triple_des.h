// Triple DES with three keys (NIST SP 800-67) in CBC mode. It neither adds nor removes padding: a message is made of
// whole blocks. Every final, even one that fails, starts the next message from the IV.
#pragma once

#include "cvfxsd32/crypto/internal/frame/chooser.h"
#include "cvfxsd32/crypto/internal/frame/iv_cipher.h"

namespace fx::crypto {

inline constexpr uint32_t kTripleDesKeySize = 24;

/// How much of the end of a message decryption keeps for the final, for a caller that has padding to remove.
enum CbcMode : uint32_t { kCbcHoldNothing, kCbcHoldOneBlock, kCbcHoldTwoBlocks };

/// Its parameter is the 8 bytes of the IV, which `FxCryptoInfoIv8` replaces.
int32_t FxCryptoInfoTripleDesCbc(uint8_t** infoType);

/// Its value is `kTripleDesKeySize` bytes.
extern const FxCryptoKeyInfoType FxKeyInfoTripleDes;
/// Its value is an `FxCryptoItem` of any length.
extern const FxCryptoKeyInfoType FxKeyInfoPlainBytes;

extern const FxCryptoAlgEntry* const FxCryptoTripleDesChooser[];

}  // namespace fx::crypto
