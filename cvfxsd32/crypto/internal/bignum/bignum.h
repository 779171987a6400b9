// Non-negative integers of any size.
//
// An operand is normalised: its top limb is not zero, except in the value 0, which has one limb. Every result is. A
// destination may be a new record and, unless the operation says otherwise, may be one of the operands other than the
// modulus. After a failure its value means nothing.
#pragma once

#include <cstdint>
#include <utility>

#include "cvfxsd32/crypto/internal/bignum/words.h"
#include "cvfxsd32/crypto/internal/frame/bytes.h"
#include "cvfxsd32/crypto/internal/frame/errors.h"

namespace fx::crypto {

enum FxBigNumResult : int32_t {
    FXBIG_OK = 0,
    FXBIG_CANCELLED = FXALG_CANCELLED,
    FXBIG_NOTSUPPORTED = FXALG_NOTSUPPORTED,
    FXBIG_BADPARAMETER = FXALG_BADPARAMETER,
    FXBIG_NOMEMORY = 256,
    FXBIG_NOOCTETS = 258,
    FXBIG_NOTNORMALIZED = 260,
    FXBIG_OUTPUTTOOSMALL = 261,
    FXBIG_DIVISIONBYZERO = 262,
    FXBIG_BADMODULUS = 263,  ///< Zero, or even where it must be odd.
    FXBIG_NOTBELOWMODULUS = 264,
    FXBIG_NEGATIVE = 265,
    FXBIG_BOTHZERO = 266,
    FXBIG_NOTINVERTIBLE = 267,
    FXBIG_TOOWIDE = 268,
};

/// Leaves a code that it does not know as it is.
FxAlgStatus FxBigNumMapError(int32_t code);

inline FxBigNumResult FxBigNumCheckCancel(const FxCancelCheck* cancel) {
    return cancel && cancel->function && cancel->function(cancel->context) != 0 ? FXBIG_CANCELLED : FXBIG_OK;
}

struct FxBigNum;

/// Forgets the storage without releasing it; `FxBigNumFree` wipes and releases it first.
void FxBigNumInit(FxBigNum& n);
void FxBigNumFree(FxBigNum& n);
void FxBigNumSwap(FxBigNum& a, FxBigNum& b);

struct FxBigNum {
    FxBigNum() = default;
    FxBigNum(FxBigNum&& other) noexcept { FxBigNumSwap(*this, other); }
    ~FxBigNum() { FxBigNumFree(*this); }

    bool Equals(Limb word) const { return length == 1 && limbs[0] == word; }

    int32_t capacity = 0;
    int32_t length = 0;
    Limb* limbs = nullptr;  ///< Least significant first.
};

// Storage and conversion (bignum.cpp). A record that fails to grow is left empty.

/// Keeps the value.
FxBigNumResult FxBigNumGrow(int32_t limbs, FxBigNum& n);
/// May discard the value.
FxBigNumResult FxBigNumReserve(int32_t limbs, FxBigNum& n);
/// Sets the length from the limbs up to index `top`.
void FxBigNumNormalize(int32_t top, FxBigNum& n);

FxBigNumResult FxBigNumSetWord(Limb word, FxBigNum& n);
FxBigNumResult FxBigNumCopy(const FxBigNum& source, FxBigNum& destination);

/// Octets are big-endian.
FxBigNumResult FxBigNumFromOctets(FxCryptoItem octets, FxBigNum& n);
/// Writes no leading zeros, but one octet for 0.
FxBigNumResult FxBigNumToOctets(const FxBigNum& n, uint32_t maxCount, uint32_t& count, uint8_t* out);
FxBigNumResult FxBigNumToOctetsPadded(const FxBigNum& n, uint32_t width, uint32_t maxCount, uint32_t& count,
                                      uint8_t* out);

/// 1 for the value 0, and 0 for an empty record.
int64_t FxBigNumBitLength(const FxBigNum& n);
inline uint32_t OctetLength(const FxBigNum& n) { return static_cast<uint32_t>((FxBigNumBitLength(n) + 7) / 8); }
bool FxBigNumTestBit(int64_t index, const FxBigNum& n);
inline bool FxBigNumIsEven(const FxBigNum& n) { return !FxBigNumTestBit(0, n); }
/// 1, 0 or -1.
int32_t FxBigNumCompare(const FxBigNum& a, const FxBigNum& b);

FxBigNumResult FxBigNumShiftLeftWords(int32_t count, FxBigNum& n);
void FxBigNumShiftRightWords(int32_t count, FxBigNum& n);
FxBigNumResult FxBigNumShiftLeft(int32_t bits, FxBigNum& n);
void FxBigNumShiftRight(int32_t bits, FxBigNum& n);
inline void FxBigNumHalve(FxBigNum& n) { FxBigNumShiftRight(1, n); }

// The four operations (arithmetic.cpp).

FxBigNumResult FxBigNumAdd(const FxBigNum& a, const FxBigNum& b, FxBigNum& out);
FxBigNumResult FxBigNumSub(const FxBigNum& a, const FxBigNum& b, FxBigNum& out);
/// b += a and b -= a.
inline FxBigNumResult FxBigNumAddInPlace(const FxBigNum& a, FxBigNum& b) { return FxBigNumAdd(b, a, b); }
inline FxBigNumResult FxBigNumSubInPlace(const FxBigNum& a, FxBigNum& b) { return FxBigNumSub(b, a, b); }
/// Signs are +1 or -1; a difference of 0 is positive.
FxBigNumResult FxBigNumSignedSub(const FxBigNum& a, int32_t signA, const FxBigNum& b, int32_t signB, FxBigNum& out,
                                 int32_t& signOut);

/// `out` is neither factor.
FxBigNumResult FxBigNumMul(const FxBigNum& a, const FxBigNum& b, FxBigNum& out);
/// Adds `word` times `count` limbs of `n` to the limbs of `acc` from `offset` on. `acc` has room for the sum.
void FxBigNumMulWordAdd(Limb word, const FxBigNum& n, int32_t start, int32_t count, FxBigNum& acc, int32_t offset);
/// Adds the square of each limb i of `a` at limb 2i of `acc`, which has room for the sum.
void FxBigNumSquareDiagonalAdd(const FxBigNum& a, FxBigNum& acc);

/// high:low / divisor, or the largest word when the quotient is larger still.
Limb FxBigNumDivWord(Limb high, Limb low, Limb divisor);
/// Only `remainder` may be an operand, and only `a`.
FxBigNumResult FxBigNumDivide(const FxBigNum& a, const FxBigNum& d, FxBigNum& quotient, FxBigNum& remainder);

// Modular arithmetic (modular.cpp). The operands need not be below the modulus.

FxBigNumResult FxBigNumMod(const FxBigNum& a, const FxBigNum& m, FxBigNum& out);
FxBigNumResult FxBigNumModAdd(const FxBigNum& a, const FxBigNum& b, const FxBigNum& m, FxBigNum& out);
FxBigNumResult FxBigNumModSub(const FxBigNum& a, const FxBigNum& b, const FxBigNum& m, FxBigNum& out);
FxBigNumResult FxBigNumModMul(const FxBigNum& a, const FxBigNum& b, const FxBigNum& m, FxBigNum& out);
FxBigNumResult FxBigNumModCube(const FxBigNum& a, const FxBigNum& m, FxBigNum& out, const FxCancelCheck* cancel);

FxBigNumResult FxBigNumGcd(const FxBigNum& a, const FxBigNum& b, FxBigNum& out);
/// g = gcd(a, b) = a x mod b = b y mod a. No destination is an operand.
FxBigNumResult FxBigNumExtendedGcd(const FxBigNum& a, const FxBigNum& b, FxBigNum& x, FxBigNum& y, FxBigNum& g);
/// An `a` that is not below `m` is accepted only when `m` is odd and the inverse exists.
FxBigNumResult FxBigNumModInverse(const FxBigNum& a, const FxBigNum& m, FxBigNum& out);

}  // namespace fx::crypto
