/*
 * Sums, differences, products and inverses modulo a big number. A single Euclidean loop serves the
 * plain and the extended divisor alike: it passes the quotients to a callback, which either drops
 * them or moves two cofactor sequences along with the remainders. The inverse is the first of
 * those cofactors, made non-negative.
 */
#include "cvfxsd32/crypto/internal/bignum/bignum.h"

namespace fx::crypto {
namespace {

/// The last two cofactors of one operand in the extended Euclidean algorithm.
class Cofactor {
public:
    FxBigNumResult Start(Limb previous, Limb current) {
        if (auto error = FxBigNumSetWord(previous, m_previous)) return error;
        return FxBigNumSetWord(current, m_current);
    }

    FxBigNumResult Step(const FxBigNum& quotient) {
        if (auto error = FxBigNumMul(quotient, m_current, m_product)) return error;
        // After the swap the old previous value sits in m_current, with its sign, and the product
        // has the sign now in m_previousSign. The subtraction thus yields previous - quotient *
        // current.
        FxBigNumSwap(m_previous, m_current);
        std::swap(m_previousSign, m_currentSign);
        return FxBigNumSignedSub(m_current, m_currentSign, m_product, m_previousSign, m_current, m_currentSign);
    }

    /// A negative cofactor becomes its complement to the other operand.
    FxBigNumResult Finish(const FxBigNum& otherOperand, FxBigNum& out) const {
        // Once the divisor is zero, the gcd is the dividend, whose cofactor is the previous one.
        // For 3 and 7 the cofactor of 3 is -2, which becomes 7 - 2 = 5, and 3 * 5 = 15 is 1 modulo
        // 7.
        return m_previousSign < 0 ? FxBigNumSub(otherOperand, m_previous, out) : FxBigNumCopy(m_previous, out);
    }

private:
    FxBigNum m_previous;
    FxBigNum m_current;
    FxBigNum m_product;
    int32_t m_previousSign = 1;
    int32_t m_currentSign = 1;
};

/// Euclid's algorithm, which hands each quotient to `step`.
template <class Step>
FxBigNumResult Euclid(const FxBigNum& a, const FxBigNum& b, FxBigNum& gcd, Step step) {
    if (a.Equals(0) && b.Equals(0)) return FXBIG_BOTHZERO;
    FxBigNum dividend, divisor, quotient;
    if (auto error = FxBigNumCopy(a, dividend)) return error;
    if (auto error = FxBigNumCopy(b, divisor)) return error;
    while (!divisor.Equals(0)) {
        // The remainder replaces the dividend. If a is below b, the first quotient is 0 and the
        // round merely exchanges the two.
        if (auto error = FxBigNumDivide(dividend, divisor, quotient, dividend)) return error;
        if (auto error = step(quotient)) return error;
        FxBigNumSwap(dividend, divisor);
    }
    FxBigNumSwap(dividend, gcd);
    return FXBIG_OK;
}

}  // namespace

FxBigNumResult FxBigNumMod(const FxBigNum& a, const FxBigNum& m, FxBigNum& out) {
    if (FxBigNumCompare(a, m) < 0) return FxBigNumCopy(a, out);
    FxBigNum quotient;
    return FxBigNumDivide(a, m, quotient, out);
}

FxBigNumResult FxBigNumModAdd(const FxBigNum& a, const FxBigNum& b, const FxBigNum& m, FxBigNum& out) {
    if (auto error = FxBigNumAdd(a, b, out)) return error;
    if (FxBigNumCompare(out, m) < 0) return FXBIG_OK;
    // Operands below m have a sum below 2m, so one subtraction is enough: 5 + 6 modulo 7 gives 11
    // - 7 = 4.
    if (auto error = FxBigNumSubInPlace(m, out)) return error;  // which nearly always spares the division
    return FxBigNumMod(out, m, out);
}

FxBigNumResult FxBigNumModSub(const FxBigNum& a, const FxBigNum& b, const FxBigNum& m, FxBigNum& out) {
    int32_t sign = 1;
    if (auto error = FxBigNumSignedSub(a, 1, b, 1, out, sign)) return error;
    if (auto error = FxBigNumMod(out, m, out)) return error;
    // The remainder is that of the magnitude, so a negative difference takes its complement: 2 - 5
    // modulo 7 gives 7 - 3 = 4. A zero must stay zero, or the result would be m itself.
    return sign > 0 || out.Equals(0) ? FXBIG_OK : FxBigNumSub(m, out, out);
}

FxBigNumResult FxBigNumModMul(const FxBigNum& a, const FxBigNum& b, const FxBigNum& m, FxBigNum& out) {
    FxBigNum product;
    if (auto error = FxBigNumMul(a, b, product)) return error;
    return FxBigNumMod(product, m, out);
}

FxBigNumResult FxBigNumModCube(const FxBigNum& a, const FxBigNum& m, FxBigNum& out, const FxCancelCheck* cancel) {
    FxBigNum square;
    if (auto error = FxBigNumModMul(a, a, m, square)) return error;
    if (auto error = FxBigNumCheckCancel(cancel)) return error;
    return FxBigNumModMul(square, a, m, out);
}

FxBigNumResult FxBigNumGcd(const FxBigNum& a, const FxBigNum& b, FxBigNum& out) {
    return Euclid(a, b, out, [](const FxBigNum&) { return FXBIG_OK; });
}

FxBigNumResult FxBigNumExtendedGcd(const FxBigNum& a, const FxBigNum& b, FxBigNum& x, FxBigNum& y, FxBigNum& g) {
    Cofactor ofA, ofB;
    const auto step = [&](const FxBigNum& quotient) {
        if (auto error = ofA.Step(quotient)) return error;
        return ofB.Step(quotient);
    };
    if (auto error = ofA.Start(1, 0)) return error;
    if (auto error = ofB.Start(0, 1)) return error;
    // Both operands are read again after g is written, so g may be neither of them, and x may not
    // be a.
    if (auto error = Euclid(a, b, g, step)) return error;
    if (auto error = ofA.Finish(b, x)) return error;
    return ofB.Finish(a, y);
}

FxBigNumResult FxBigNumModInverse(const FxBigNum& a, const FxBigNum& m, FxBigNum& out) {
    if (m.Equals(0)) return FXBIG_BADMODULUS;
    const bool isBelow = FxBigNumCompare(a, m) < 0;
    // With an odd modulus a larger operand goes on, since Euclid's divisions reduce it anyway.
    if (!isBelow && FxBigNumIsEven(m)) return FXBIG_NOTBELOWMODULUS;

    FxBigNum inverse, otherCofactor, gcd;
    if (auto error = FxBigNumExtendedGcd(a, m, inverse, otherCofactor, gcd)) return error;
    if (!gcd.Equals(1)) return isBelow ? FXBIG_NOTINVERTIBLE : FXBIG_NOTBELOWMODULUS;
    FxBigNumSwap(inverse, out);
    return FXBIG_OK;
}

}  // namespace fx::crypto
