#include "cvfxsd32/crypto/internal/ber/public_key_info.h"

#include "cvfxsd32/crypto/internal/ber/primitives.h"

namespace fx::crypto {
namespace {

constexpr FxBerEntry kSubjectPublicKeyInfo[] = {
    {FXBER_SEQUENCE},
    {FXBER_SEQUENCE},
    {FXBER_OID, FxBerDecodeOctets, FxBerEncodeOctets, 1},
    {FXBER_ANY | FXBER_OPTIONAL, nullptr, nullptr, 2},
    {FXBER_END},
    {FXBER_BITSTRING, FxBerDecodeBitString, FxBerEncodeBitString, 3},
    {FXBER_END},
};

}  // namespace

FxCryptoError FxBerDecodePublicKeyInfo(FxCryptoItem bytes, PublicKeyInfo& info) {
    info = {};
    BerBitString key;
    void* const values[] = {nullptr, &info.algorithm, &info.parameters, &key};
    if (auto error = FxBerDecode(kSubjectPublicKeyInfo, 0, bytes, nullptr, values)) return FxCryptoMapBerError(error);
    info.key = key.bytes;
    return key.unusedBits == 0 ? FXCRYPTO_OK : FXCRYPTO_BADDATA;
}

FxCryptoError FxBerEncodePublicKeyInfo(PublicKeyInfo info, FxCryptoItem& out) {
    BerBitString key{info.key};
    void* const values[] = {nullptr, &info.algorithm, &info.parameters, &key};
    return FxCryptoMapBerError(FxBerEncode(kSubjectPublicKeyInfo, 0, values, out));
}

}  // namespace fx::crypto
