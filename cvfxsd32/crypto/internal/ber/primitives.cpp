#include "cvfxsd32/crypto/internal/ber/primitives.h"

namespace fx::crypto {
namespace {
constexpr uint8_t kSignBit = 0x80;
constexpr uint32_t kMostUnusedBits = 7;

FxBerResult AddByte(BerPieces& pieces, uint32_t byte) {
    const auto octet = static_cast<uint8_t>(byte);
    return pieces.Add({&octet, 1});
}

bool IsValid(const BerBitString& bits) {
    return bits.unusedBits <= kMostUnusedBits && (bits.unusedBits == 0 || bits.bytes.length > 0);
}

}  // namespace

FxBerResult FxBerDecodeInteger(const BerElement& element, void* value) {
    if (element.content.length == 0 || element.content.data[0] & kSignBit) return FXBER_MALFORMED;
    *static_cast<FxCryptoItem*>(value) = element.content.WithoutLeadingZeros();
    return FXBER_OK;
}

FxBerResult FxBerEncodeInteger(BerPieces& pieces, void* value) {
    const FxCryptoItem number = static_cast<FxCryptoItem*>(value)->WithoutLeadingZeros();
    if (number.length == 0 || number.data[0] & kSignBit) {
        if (auto error = AddByte(pieces, 0)) return error;
    }
    return pieces.Add(number);
}

FxBerResult FxBerDecodeVersion(const BerElement& element, void* value) {
    FxCryptoItem number;
    if (auto error = FxBerDecodeInteger(element, &number)) return error;
    uint8_t expected[sizeof(uint32_t)];
    Store<uint32_t>(*static_cast<uint16_t*>(value), expected);
    return number == ItemOf(expected).WithoutLeadingZeros() ? FXBER_OK : FXBER_MALFORMED;
}

FxBerResult FxBerEncodeVersion(BerPieces& pieces, void* value) {
    uint8_t octets[sizeof(uint32_t)];
    Store<uint32_t>(*static_cast<uint16_t*>(value), octets);
    FxCryptoItem number = ItemOf(octets);
    return FxBerEncodeInteger(pieces, &number);
}

FxBerResult FxBerDecodeBitString(const BerElement& element, void* value) {
    if (element.content.length == 0) return FXBER_MALFORMED;
    BerBitString bits{element.content};
    bits.unusedBits = bits.bytes.Take(1).data[0];
    if (!IsValid(bits)) return FXBER_MALFORMED;
    *static_cast<BerBitString*>(value) = bits;
    return FXBER_OK;
}

FxBerResult FxBerEncodeBitString(BerPieces& pieces, void* value) {
    BerBitString bits = *static_cast<BerBitString*>(value);
    if (!IsValid(bits)) return FXBER_INCONSISTENT;
    if (auto error = AddByte(pieces, bits.unusedBits)) return error;
    if (bits.bytes.length == 0) return FXBER_OK;
    if (auto error = pieces.Add(bits.bytes.Take(bits.bytes.length - 1))) return error;
    return AddByte(pieces, bits.bytes.data[0] >> bits.unusedBits << bits.unusedBits);
}

FxBerResult FxBerDecodeOctets(const BerElement& element, void* value) {
    *static_cast<FxCryptoItem*>(value) = element.content;
    return FXBER_OK;
}

FxBerResult FxBerEncodeOctets(BerPieces& pieces, void* value) {
    const auto& octets = *static_cast<FxCryptoItem*>(value);
    return octets.data ? pieces.Add(octets) : FXBER_OK;
}

FxBerResult FxBerDecodeHighTagged(const BerElement& element, void* value) {
    *static_cast<BerHighTagged*>(value) = {element.highTag, element.content};
    return FXBER_OK;
}

FxBerResult FxBerEncodeHighTagged(BerPieces& pieces, void* value) {
    return FxBerEncodeOctets(pieces, &static_cast<BerHighTagged*>(value)->content);
}

}  // namespace fx::crypto
