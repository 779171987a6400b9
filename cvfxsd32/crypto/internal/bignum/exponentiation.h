// Modular exponentiation, by a sliding window over Montgomery products. `out` is none of the operands.
#pragma once

#include "cvfxsd32/crypto/internal/bignum/bignum.h"
#include "cvfxsd32/crypto/internal/frame/memory.h"

namespace fx::crypto {

/// The base is below the modulus, and the modulus is odd unless the exponent is below 4.
FxBigNumResult FxBigNumModExp(const FxBigNum& base, const FxBigNum& exponent, const FxBigNum& modulus, FxBigNum& out,
                              const FxCancelCheck* cancel);

/// The exponentiation modulo a product of `count` primes, at least two, prime by prime. The primes, their exponents and
/// the `count` - 1 coefficients stand in the order of PKCS #1.
FxBigNumResult FxBigNumModExpCrt(const FxBigNum& input, uint32_t count, const FxBigNum* primes,
                                 const FxBigNum* exponents, const FxBigNum* coefficients, FxBigNum& out,
                                 const FxCancelCheck* cancel);
FxBigNumResult FxBigNumModExpCrt2(const FxBigNum& input, const FxBigNum& p, const FxBigNum& q, const FxBigNum& dP,
                                  const FxBigNum& dQ, const FxBigNum& qInverse, FxBigNum& out,
                                  const FxCancelCheck* cancel);

/// An exponent, below its top bit, as the steps that raise the base to it.
struct WindowList {
    struct Step {
        uint32_t squarings;
        uint32_t multiplier;  ///< The odd power of the base to multiply by afterwards, or 0 for none.
    };

    uint32_t width = 0;
    uint32_t largestMultiplier = 0;
    WipedArray<Step> steps;
};

/// `windows` is a new list.
FxBigNumResult FxBigNumRecodeExponent(const FxBigNum& exponent, WindowList& windows);
FxBigNumResult FxMontExpWindow(const FxBigNum& base, const WindowList& windows, const FxBigNum& modulus, Limb inverse,
                               FxBigNum& out, const FxCancelCheck* cancel);
/// `oddPowers[i]` is base^(2i + 1) in Montgomery form.
FxBigNumResult FxMontExpRun(const FxBigNum* oddPowers, const WindowList& windows, const FxBigNum& modulus, Limb inverse,
                            FxBigNum& out, const FxCancelCheck* cancel);

}  // namespace fx::crypto
