// The decode and encode functions of the primitive types.
#pragma once

#include "cvfxsd32/crypto/internal/ber/ber.h"

namespace fx::crypto {

/// An `FxCryptoItem` with a number that is not negative. Decoding drops leading zeros, so that 0 is an empty item.
FxBerResult FxBerDecodeInteger(const BerElement& element, void* value);
FxBerResult FxBerEncodeInteger(BerPieces& pieces, void* value);

/// A `uint16_t`. Decoding only checks that the element holds that number.
FxBerResult FxBerDecodeVersion(const BerElement& element, void* value);
FxBerResult FxBerEncodeVersion(BerPieces& pieces, void* value);

struct BerBitString {
    FxCryptoItem bytes;
    uint32_t unusedBits = 0;  ///< At the low end of the last byte.
};

FxBerResult FxBerDecodeBitString(const BerElement& element, void* value);
FxBerResult FxBerEncodeBitString(BerPieces& pieces, void* value);

/// An `FxCryptoItem` with the content of an OCTET STRING or OBJECT IDENTIFIER. One with null bytes is absent.
FxBerResult FxBerDecodeOctets(const BerElement& element, void* value);
FxBerResult FxBerEncodeOctets(BerPieces& pieces, void* value);

struct BerHighTagged {
    FxCryptoItem highTag;
    FxCryptoItem content;
};

FxBerResult FxBerDecodeHighTagged(const BerElement& element, void* value);
FxBerResult FxBerEncodeHighTagged(BerPieces& pieces, void* value);

}  // namespace fx::crypto
