#include <algorithm>
#include <bit>

#include "cvfxsd32/crypto/internal/bignum/bignum.h"
#include "cvfxsd32/crypto/internal/bignum/kernels.h"

namespace fx::crypto {

FxBigNumResult FxBigNumAdd(const FxBigNum& a, const FxBigNum& b, FxBigNum& out) {
    if (a.length < b.length) return FxBigNumAdd(b, a, out);
    if (auto error = FxBigNumGrow(a.length + 1, out)) return error;
    Limb carry = FxWordsAdd(out.limbs, a.limbs, b.limbs, b.length);
    for (int32_t i = b.length; i < a.length; ++i) carry = __builtin_add_overflow(a.limbs[i], carry, &out.limbs[i]);
    out.limbs[a.length] = carry;
    FxBigNumNormalize(a.length, out);
    return FXBIG_OK;
}

FxBigNumResult FxBigNumSub(const FxBigNum& a, const FxBigNum& b, FxBigNum& out) {
    if (FxBigNumCompare(a, b) < 0) return FXBIG_NEGATIVE;
    if (auto error = FxBigNumGrow(a.length, out)) return error;
    Limb borrow = WordsSub(out.limbs, a.limbs, b.limbs, b.length);
    for (int32_t i = b.length; i < a.length; ++i) borrow = __builtin_sub_overflow(a.limbs[i], borrow, &out.limbs[i]);
    FxBigNumNormalize(a.length - 1, out);
    return FXBIG_OK;
}

FxBigNumResult FxBigNumSignedSub(const FxBigNum& a, int32_t signA, const FxBigNum& b, int32_t signB, FxBigNum& out,
                                 int32_t& signOut) {
    const bool turns = signA == signB && FxBigNumCompare(a, b) < 0;
    const auto operation = signA == signB ? FxBigNumSub : FxBigNumAdd;
    if (auto error = turns ? operation(b, a, out) : operation(a, b, out)) return error;
    signOut = out.Equals(0) ? 1 : turns ? -signA : signA;
    return FXBIG_OK;
}

void FxBigNumMulWordAdd(Limb word, const FxBigNum& n, int32_t start, int32_t count, FxBigNum& acc, int32_t offset) {
    Limb* target = acc.limbs + offset;
    CarryInto(target + count, FxWordMulAdd(target, n.limbs + start, count, word));
}

void FxBigNumSquareDiagonalAdd(const FxBigNum& a, FxBigNum& acc) {
    for (int32_t i = 0; i < a.length; ++i) {
        Limb high = 0;
        CarryInto(acc.limbs + 2 * i, FxWordMul(high, a.limbs[i], a.limbs[i]));
        CarryInto(acc.limbs + 2 * i + 1, high);
    }
}

FxBigNumResult FxBigNumMul(const FxBigNum& a, const FxBigNum& b, FxBigNum& out) {
    const int32_t length = a.length + b.length;
    if (auto error = FxBigNumReserve(length, out)) return error;
    const Kernels* kernels = a.length == b.length && a.length < kLargestKernel ? FindKernels(a.length) : nullptr;
    if (kernels) {
        kernels->multiply(out.limbs, a.limbs, b.limbs);
    } else {
        std::fill_n(out.limbs, length, 0);
        for (int32_t i = 0; i < a.length; ++i) FxBigNumMulWordAdd(a.limbs[i], b, 0, b.length, out, i);
    }
    FxBigNumNormalize(length - 1, out);
    return FXBIG_OK;
}

Limb FxBigNumDivWord(Limb high, Limb low, Limb divisor) {
    return high >= divisor ? ~Limb{0} : static_cast<Limb>((DoubleLimb{high} << kLimbBits | low) / divisor);
}

// Long division. With the divisor's top bit set, the estimate of a digit is never too small and at most 2 too large.
FxBigNumResult FxBigNumDivide(const FxBigNum& a, const FxBigNum& d, FxBigNum& quotient, FxBigNum& remainder) {
    if (d.Equals(0)) return FXBIG_DIVISIONBYZERO;
    if (auto error = FxBigNumCopy(a, remainder)) return error;
    if (FxBigNumCompare(remainder, d) < 0) return FxBigNumSetWord(0, quotient);

    const int32_t size = d.length;
    const int32_t shift = std::countl_zero(d.limbs[size - 1]);
    FxBigNum divisor;
    if (auto error = FxBigNumCopy(d, divisor)) return error;
    if (auto error = FxBigNumShiftLeft(shift, divisor)) return error;
    if (auto error = FxBigNumShiftLeft(shift, remainder)) return error;

    const int32_t topDigit = remainder.length - size;
    if (auto error = FxBigNumReserve(topDigit + 1, quotient)) return error;
    if (auto error = FxBigNumGrow(remainder.length + 1, remainder)) return error;
    remainder.limbs[remainder.length] = 0;

    for (int32_t i = topDigit; i >= 0; --i) {
        Limb* part = remainder.limbs + i;
        Limb digit = FxBigNumDivWord(part[size], part[size - 1], divisor.limbs[size - 1]);
        part[size] -= WordMulSub(part, divisor.limbs, size, digit);
        for (; part[size] != 0; --digit) part[size] += FxWordsAdd(part, part, divisor.limbs, size);
        quotient.limbs[i] = digit;
    }
    FxBigNumNormalize(topDigit, quotient);
    FxBigNumNormalize(size - 1, remainder);
    FxBigNumShiftRight(shift, remainder);
    return FXBIG_OK;
}

}  // namespace fx::crypto
