// The forms in which a key object holds an RSA key. Numbers are big-endian, and are held without leading zeros.
#pragma once

#include "cvfxsd32/crypto/internal/frame/objects.h"

namespace fx::crypto {

struct RsaPublicKey {
    FxCryptoItem modulus;
    FxCryptoItem publicExponent;
};

struct RsaMultiPrimeKey {
    FxCryptoItem modulus;
    FxCryptoItem publicExponent;
    FxCryptoItem privateExponent;  ///< May be empty: nothing computes with it.
    uint32_t primeCount = 0;       ///< At least 2.
    const FxCryptoItem* primes = nullptr;
    const FxCryptoItem* exponents = nullptr;
    const FxCryptoItem* coefficients = nullptr;  ///< One fewer than the primes.
};

struct RsaTwoPrimeKey {
    FxCryptoItem modulus;
    FxCryptoItem publicExponent;
    FxCryptoItem privateExponent;
    FxCryptoItem primes[2];
    FxCryptoItem exponents[2];
    FxCryptoItem coefficient;
};

struct RsaBlindedKey {
    RsaMultiPrimeKey key;
    FxCryptoItem blinding;  ///< These two are as long as the modulus.
    FxCryptoItem unblinding;
};

extern const FxCryptoKeyInfoType FxKeyInfoRsaPublic;
/// Its value is an `FxCryptoItem` with a SubjectPublicKeyInfo.
extern const FxCryptoKeyInfoType FxKeyInfoRsaPublicDer;
extern const FxCryptoKeyInfoType FxKeyInfoRsaMultiPrime;
extern const FxCryptoKeyInfoType FxKeyInfoRsaTwoPrime;
/// Only ever derived, from a private key.
extern const FxCryptoKeyInfoType FxKeyInfoRsaBlinded;

}  // namespace fx::crypto
