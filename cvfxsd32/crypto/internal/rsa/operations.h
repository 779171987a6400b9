// The raw RSA operations of PKCS #1 (RFC 3447) on one block of the size of the modulus.
#pragma once

#include "cvfxsd32/crypto/internal/bignum/exponentiation.h"
#include "cvfxsd32/crypto/internal/rsa/keys.h"

namespace fx::crypto {

inline constexpr uint32_t kRsaMaxModulusBits = 4096;

/// The arithmetic beneath the operations. The owner of a context may replace any slot.
struct FxRsaArithmetic {
    decltype(&FxBigNumModExp) modExp = FxBigNumModExp;
    decltype(&FxBigNumModExpCrt2) modExpCrt2 = FxBigNumModExpCrt2;
    decltype(&FxBigNumModExpCrt) modExpCrt = FxBigNumModExpCrt;
    decltype(&FxBigNumModInverse) modInverse = FxBigNumModInverse;
    decltype(&FxBigNumMod) mod = FxBigNumMod;
    decltype(&FxBigNumGcd) gcd = FxBigNumGcd;
    decltype(&FxBigNumModMul) modMul = FxBigNumModMul;
};

/// r^e and 1/r for a secret r. Multiplying by them hides from an observer which number the private key works on.
struct RsaBlindingPair {
    FxBigNum blinding;
    FxBigNum unblinding;
};

/// Draws r from a generator seeded with the primes and `seed`. The modulus has at least two bytes.
FxBigNumResult MakeBlindingPair(const FxBigNum& p, const FxBigNum& q, FxCryptoItem seed, const FxBigNum& exponent,
                                const FxBigNum& modulus, const FxRsaArithmetic& arithmetic, RsaBlindingPair& pair,
                                const FxCancelCheck* cancel);

struct RsaPublicContext {
    FxAlgStatus Init(const RsaPublicKey& key);

    uint32_t blockSize = 0;
    FxBigNum modulus;
    FxBigNum publicExponent;
    FxRsaArithmetic arithmetic;
};

struct RsaPrivateContext : RsaPublicContext {
    enum Blinding { kNoBlinding, kBlindingFromInput, kStoredBlinding };

    FxAlgStatus Init(const RsaBlindedKey& key);

    Blinding blinding = kStoredBlinding;
    RsaBlindingPair storedPair;
    WipedArray<FxBigNum> primes;
    WipedArray<FxBigNum> exponents;
    WipedArray<FxBigNum> coefficients;
};

/// These read and write `blockSize` bytes; input and output may be the same.
FxAlgStatus FxRsaPublicBlock(const RsaPublicContext& context, Output output, const uint8_t* input,
                             const FxCancelCheck* cancel);
FxAlgStatus FxRsaPrivateBlock(const RsaPrivateContext& context, Output output, const uint8_t* input,
                              const FxCancelCheck* cancel);

}  // namespace fx::crypto
