#include "cvfxsd32/crypto/internal/bignum/exponentiation.h"

#include <algorithm>

#include "cvfxsd32/crypto/internal/bignum/montgomery.h"

namespace fx::crypto {
namespace {

uint32_t WindowWidth(int64_t exponentBits) {
    uint32_t width = 2;
    for (int64_t threshold : {19, 80, 382, 1020}) width += exponentBits >= threshold;
    return width;
}

FxBigNumResult PowerModPrime(const FxBigNum& input, const FxBigNum& exponent, const FxBigNum& prime, FxBigNum& out,
                             const FxCancelCheck* cancel) {
    FxBigNum residue;
    if (auto error = FxBigNumMod(input, prime, residue)) return error;
    return FxBigNumModExp(residue, exponent, prime, out, cancel);
}

}  // namespace

FxBigNumResult FxBigNumRecodeExponent(const FxBigNum& exponent, WindowList& windows) {
    int64_t bitsLeft = FxBigNumBitLength(exponent) - 1;
    windows.width = WindowWidth(bitsLeft + 1);
    while (bitsLeft > 0) {
        int64_t high = bitsLeft;  // the window is the bits from `low` up to but not including `high`
        while (high > 0 && !FxBigNumTestBit(high - 1, exponent)) --high;
        int64_t low = std::max<int64_t>(high - windows.width, 0);
        while (low < high && !FxBigNumTestBit(low, exponent)) ++low;

        uint32_t value = 0;
        for (int64_t bit = high - 1; bit >= low; --bit) value = value << 1 | FxBigNumTestBit(bit, exponent);
        if (!windows.steps.Append({static_cast<uint32_t>(bitsLeft - low), value})) return FXBIG_NOMEMORY;
        windows.largestMultiplier = std::max(windows.largestMultiplier, value);
        bitsLeft = low;
    }
    return FXBIG_OK;
}

FxBigNumResult FxMontExpRun(const FxBigNum* oddPowers, const WindowList& windows, const FxBigNum& modulus, Limb inverse,
                            FxBigNum& out, const FxCancelCheck* cancel) {
    FxBigNum power, next;
    if (auto error = FxBigNumCheckCancel(cancel)) return error;
    if (auto error = FxBigNumCopy(oddPowers[0], power)) return error;
    for (const auto& [squarings, multiplier] : windows.steps) {
        if (auto error = FxBigNumCheckCancel(cancel)) return error;
        for (uint32_t i = 0; i < squarings; ++i) {
            if (auto error = FxMontSquareFast(power, modulus, inverse, next)) return error;
            FxBigNumSwap(power, next);
        }
        if (multiplier == 0) continue;
        if (auto error = FxMontMultiplyFast(power, oddPowers[multiplier / 2], modulus, inverse, next)) return error;
        FxBigNumSwap(power, next);
    }
    return FxMontFromForm(power, modulus, inverse, out);
}

FxBigNumResult FxMontExpWindow(const FxBigNum& base, const WindowList& windows, const FxBigNum& modulus, Limb inverse,
                               FxBigNum& out, const FxCancelCheck* cancel) {
    WipedArray<FxBigNum> powers;
    if (!powers.Resize(windows.largestMultiplier / 2 + 1)) return FXBIG_NOMEMORY;
    if (auto error = FxMontToForm(base, modulus, powers[0])) return error;
    if (powers.size() > 1) {
        FxBigNum square;
        if (auto error = FxMontSquareFast(powers[0], modulus, inverse, square)) return error;
        if (auto error = FxBigNumCheckCancel(cancel)) return error;
        for (uint32_t i = 1; i < powers.size(); ++i) {
            if (auto error = FxMontMultiplyFast(powers[i - 1], square, modulus, inverse, powers[i])) return error;
        }
    }
    return FxMontExpRun(powers.data(), windows, modulus, inverse, out, cancel);
}

FxBigNumResult FxBigNumModExp(const FxBigNum& base, const FxBigNum& exponent, const FxBigNum& modulus, FxBigNum& out,
                              const FxCancelCheck* cancel) {
    if (auto error = FxBigNumCheckCancel(cancel)) return error;
    if (FxBigNumCompare(base, modulus) >= 0) return FXBIG_NOTBELOWMODULUS;
    if (exponent.Equals(0)) return FxBigNumSetWord(1, out);
    if (exponent.Equals(1)) return FxBigNumCopy(base, out);
    if (exponent.Equals(2)) return FxBigNumModMul(base, base, modulus, out);
    if (exponent.Equals(3)) return FxBigNumModCube(base, modulus, out, cancel);

    Limb inverse = 0;
    WindowList windows;
    if (auto error = FxMontWordInverse(modulus, inverse)) return error;
    if (auto error = FxBigNumRecodeExponent(exponent, windows)) return error;
    return FxMontExpWindow(base, windows, modulus, inverse, out, cancel);
}

// Garner's method. It starts from q, the second prime, because the first coefficient is the inverse of q modulo p.
FxBigNumResult FxBigNumModExpCrt(const FxBigNum& input, uint32_t count, const FxBigNum* primes,
                                 const FxBigNum* exponents, const FxBigNum* coefficients, FxBigNum& out,
                                 const FxCancelCheck* cancel) {
    if (count < 2) return FXBIG_BADPARAMETER;
    FxBigNum primesDone, digit, product;
    if (auto error = FxBigNumCheckCancel(cancel)) return error;
    if (auto error = PowerModPrime(input, exponents[1], primes[1], out, cancel)) return error;
    if (auto error = FxBigNumCopy(primes[1], primesDone)) return error;

    for (uint32_t step = 1; step < count; ++step) {
        const uint32_t index = step == 1 ? 0 : step;
        const FxBigNum& prime = primes[index];
        if (auto error = PowerModPrime(input, exponents[index], prime, digit, cancel)) return error;
        if (auto error = FxBigNumModSub(digit, out, prime, digit)) return error;
        if (auto error = FxBigNumModMul(digit, coefficients[step - 1], prime, digit)) return error;
        if (auto error = FxBigNumMul(primesDone, digit, product)) return error;
        if (auto error = FxBigNumAddInPlace(product, out)) return error;
        if (step + 1 == count) break;
        if (auto error = FxBigNumMul(primesDone, prime, product)) return error;
        FxBigNumSwap(primesDone, product);
    }
    return FXBIG_OK;
}

FxBigNumResult FxBigNumModExpCrt2(const FxBigNum& input, const FxBigNum& p, const FxBigNum& q, const FxBigNum& dP,
                                  const FxBigNum& dQ, const FxBigNum& qInverse, FxBigNum& out,
                                  const FxCancelCheck* cancel) {
    FxBigNum primes[2], exponents[2];
    if (auto error = FxBigNumCopy(p, primes[0])) return error;
    if (auto error = FxBigNumCopy(q, primes[1])) return error;
    if (auto error = FxBigNumCopy(dP, exponents[0])) return error;
    if (auto error = FxBigNumCopy(dQ, exponents[1])) return error;
    return FxBigNumModExpCrt(input, 2, primes, exponents, &qInverse, out, cancel);
}

}  // namespace fx::crypto
