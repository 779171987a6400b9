#include "cvfxsd32/crypto/internal/rsa/keys.h"

#include <initializer_list>
#include <span>

#include "cvfxsd32/crypto/internal/ber/primitives.h"
#include "cvfxsd32/crypto/internal/ber/public_key_info.h"
#include "cvfxsd32/crypto/internal/rsa/operations.h"

namespace fx::crypto {
namespace {

constexpr uint8_t kRsaEncryption[] = {0x2A, 0x86, 0x48, 0x86, 0xF7, 0x0D, 0x01, 0x01, 0x01};  // 1.2.840.113549.1.1.1
constexpr uint8_t kDirectoryRsa[] = {0x55, 0x08, 0x01, 0x01};                                 // 2.5.8.1.1
constexpr uint8_t kNullElement[] = {0x05, 0x00};

constexpr FxBerEntry kRsaPublicKey[] = {
    {FXBER_SEQUENCE},
    {FXBER_INTEGER, FxBerDecodeInteger, FxBerEncodeInteger, 1},
    {FXBER_INTEGER, FxBerDecodeInteger, FxBerEncodeInteger, 2},
    {FXBER_END},
};

FxCryptoError KeepNumbers(FxCryptoKeyObj& key, std::initializer_list<FxCryptoItem*> numbers) {
    for (FxCryptoItem* number : numbers) {
        *number = number->WithoutLeadingZeros();
        if (auto error = CopyIntoPool(key.pool, number->data, number->length)) return error;
    }
    return FXCRYPTO_OK;
}

FxCryptoError KeepList(FxCryptoKeyObj& key, const FxCryptoItem*& list, uint32_t count) {
    if (!list) return FXCRYPTO_BADPARAMETER;
    if (auto error = CopyIntoPool(key.pool, list, count)) return error;
    for (FxCryptoItem& number : std::span(const_cast<FxCryptoItem*>(list), count)) {
        if (auto error = KeepNumbers(key, {&number})) return error;
    }
    return FXCRYPTO_OK;
}

/// Ends a `DeriveInfo`.
template <class Record>
FxCryptoError Yield(FxCryptoKeyObj& key, const Record& record, const void*& value) {
    const Record* kept = &record;
    if (auto error = CopyIntoPool(key.pool, kept)) return error;
    value = kept;
    return FXCRYPTO_OK;
}

const RsaMultiPrimeKey* HeldPrivateKey(const FxCryptoKeyObj& key) {
    return HeldInfo<RsaMultiPrimeKey>(key, &FxKeyInfoRsaMultiPrime);
}

FxCryptoError AddPublic(FxCryptoKeyObj& key, const void* value) {
    RsaPublicKey record = *static_cast<const RsaPublicKey*>(value);
    if (auto error = KeepNumbers(key, {&record.modulus, &record.publicExponent})) return error;
    key.tag |= FxCryptoKeyObj::kRsaPublic;
    return AddInfoCopy(key, &FxKeyInfoRsaPublic, &record);
}

FxCryptoError DerivePublic(const void*& value, FxCryptoKeyObj& key) {
    const RsaMultiPrimeKey* held = HeldPrivateKey(key);
    return held ? Yield(key, RsaPublicKey{held->modulus, held->publicExponent}, value) : FXCRYPTO_INFONOTHELD;
}

FxCryptoError AddPublicDer(FxCryptoKeyObj& key, const void* value) {
    PublicKeyInfo info;
    if (auto error = FxBerDecodePublicKeyInfo(*static_cast<const FxCryptoItem*>(value), info)) return error;
    if (info.algorithm != ItemOf(kRsaEncryption) && info.algorithm != ItemOf(kDirectoryRsa)) return FXCRYPTO_WRONGFORM;

    RsaPublicKey record;
    void* const values[] = {nullptr, &record.modulus, &record.publicExponent};
    if (auto error = FxBerDecode(kRsaPublicKey, 0, info.key, nullptr, values)) return FxCryptoMapBerError(error);
    return AddPublic(key, &record);
}

FxCryptoError DerivePublicDer(const void*& value, FxCryptoKeyObj& key) {
    const void* held = nullptr;
    if (auto error = FxCryptoGetInfo(&key, held, FxKeyInfoRsaPublic)) return error;
    RsaPublicKey record = *static_cast<const RsaPublicKey*>(held);
    void* const values[] = {nullptr, &record.modulus, &record.publicExponent};

    FxCryptoItem keyBits, der;
    if (auto error = FxBerEncode(kRsaPublicKey, 0, values, keyBits)) return FxCryptoMapBerError(error);
    const FxCryptoError result = FxBerEncodePublicKeyInfo({ItemOf(kRsaEncryption), ItemOf(kNullElement), keyBits}, der);
    FxCryptoFree(const_cast<uint8_t*>(keyBits.data));
    if (result != FXCRYPTO_OK) return result;

    void* block = const_cast<uint8_t*>(der.data);
    if (auto error = FxCryptoPoolAdd(key.pool, block, der.length)) return error;
    return Yield(key, der, value);
}

FxCryptoError AddMultiPrime(FxCryptoKeyObj& key, const void* value) {
    RsaMultiPrimeKey record = *static_cast<const RsaMultiPrimeKey*>(value);
    if (record.primeCount < 2) return FXCRYPTO_BADPARAMETER;
    if (auto error = KeepNumbers(key, {&record.modulus, &record.publicExponent, &record.privateExponent})) return error;
    if (auto error = KeepList(key, record.primes, record.primeCount)) return error;
    if (auto error = KeepList(key, record.exponents, record.primeCount)) return error;
    if (auto error = KeepList(key, record.coefficients, record.primeCount - 1)) return error;
    return AddInfoCopy(key, &FxKeyInfoRsaMultiPrime, &record);
}

FxCryptoError AddTwoPrime(FxCryptoKeyObj& key, const void* value) {
    const auto& two = *static_cast<const RsaTwoPrimeKey*>(value);
    const RsaMultiPrimeKey record{
        two.modulus, two.publicExponent, two.privateExponent, 2, two.primes, two.exponents, &two.coefficient};
    return AddMultiPrime(key, &record);
}

FxCryptoError DeriveTwoPrime(const void*& value, FxCryptoKeyObj& key) {
    const RsaMultiPrimeKey* held = HeldPrivateKey(key);
    if (!held) return FXCRYPTO_INFONOTHELD;
    if (held->primeCount != 2) return FXCRYPTO_NOTSUPPORTED;
    const RsaTwoPrimeKey record{held->modulus,
                                held->publicExponent,
                                held->privateExponent,
                                {held->primes[0], held->primes[1]},
                                {held->exponents[0], held->exponents[1]},
                                held->coefficients[0]};
    return Yield(key, record, value);
}

/// Writes the blinding value and then the unblinding value, each as long as the modulus.
FxBigNumResult WriteBlindingPair(const RsaMultiPrimeKey& key, uint8_t* pair) {
    FxBigNum modulus, exponent, p, q;
    RsaBlindingPair values;
    if (auto error = FxBigNumFromOctets(key.modulus, modulus)) return error;
    if (auto error = FxBigNumFromOctets(key.publicExponent, exponent)) return error;
    if (auto error = FxBigNumFromOctets(key.primes[0], p)) return error;
    if (auto error = FxBigNumFromOctets(key.primes[1], q)) return error;
    if (auto error = MakeBlindingPair(p, q, {}, exponent, modulus, {}, values, nullptr)) return error;

    uint32_t size = key.modulus.length;
    if (auto error = FxBigNumToOctetsPadded(values.blinding, size, size, size, pair)) return error;
    return FxBigNumToOctetsPadded(values.unblinding, size, size, size, pair + size);
}

FxCryptoError DeriveBlinded(const void*& value, FxCryptoKeyObj& key) {
    const RsaMultiPrimeKey* held = HeldPrivateKey(key);
    if (!held) return FXCRYPTO_INFONOTHELD;
    const uint32_t size = held->modulus.length;
    void* block = nullptr;
    if (auto error = FxCryptoPoolAlloc(key.pool, block, size_t{2} * size)) return error;
    auto* pair = static_cast<uint8_t*>(block);
    if (auto error = WriteBlindingPair(*held, pair)) {
        return error == FXBIG_NOMEMORY ? FXCRYPTO_NOMEMORY : FXCRYPTO_NOTSUPPORTED;
    }
    return Yield(key, RsaBlindedKey{*held, {pair, size}, {pair + size, size}}, value);
}

FxCryptoError RefuseToAdd(FxCryptoKeyObj&, const void*) { return FXCRYPTO_NOTSUPPORTED; }
FxCryptoError RefuseToDerive(const void*&, FxCryptoKeyObj&) { return FXCRYPTO_NOTSUPPORTED; }

}  // namespace

const FxCryptoKeyInfoType FxKeyInfoRsaPublic{AddPublic, DerivePublic};
const FxCryptoKeyInfoType FxKeyInfoRsaPublicDer{AddPublicDer, DerivePublicDer};
const FxCryptoKeyInfoType FxKeyInfoRsaMultiPrime{AddMultiPrime, RefuseToDerive};
const FxCryptoKeyInfoType FxKeyInfoRsaTwoPrime{AddTwoPrime, DeriveTwoPrime};
const FxCryptoKeyInfoType FxKeyInfoRsaBlinded{RefuseToAdd, DeriveBlinded};

}  // namespace fx::crypto
