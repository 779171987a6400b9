/*
 * Montgomery products over big numbers, in a general form for moduli of any length and a fast form
 * for the lengths that have kernels. Both build a double-length product inside the output's own
 * storage and reduce it there, so the output cannot be an operand. The fast functions fall back to
 * the general ones, which also report factors longer than the modulus.
 */
#include "cvfxsd32/crypto/internal/bignum/montgomery.h"

#include <algorithm>

#include "cvfxsd32/core/memory.h"
#include "cvfxsd32/crypto/internal/bignum/kernels.h"

namespace fx::crypto {
namespace {

/// The general forms: `addProduct` adds the product to 2n cleared limbs of `out`.
template <class AddProduct>
FxBigNumResult ReduceProduct(int32_t longestFactor, const FxBigNum& m, Limb inverse, FxBigNum& out,
                             AddProduct addProduct) {
    // A longer factor would overrun the 2n limbs reserved below. Only the length is checked here,
    // not that the value is below m.
    if (longestFactor > m.length) return FXBIG_NOTBELOWMODULUS;
    if (auto error = FxBigNumReserve(2 * m.length, out)) return error;
    std::fill_n(out.limbs, 2 * m.length, 0);
    addProduct();
    FxMontReduceWords(out.limbs, out.limbs, m.limbs, m.length, inverse);
    FxBigNumNormalize(m.length - 1, out);
    return FXBIG_OK;
}

/// The fast forms: `writeProduct` writes the product above the n limbs of the result.
template <class WriteProduct>
FxBigNumResult ReduceByKernel(const Kernels& kernels, const FxBigNum& m, Limb inverse, FxBigNum& out,
                              WriteProduct writeProduct) {
    // A kernel's output must not overlap its input, hence n limbs for the result and 2n above them
    // for the product: with n = 4, limbs 0 to 3 and 4 to 11.
    if (auto error = FxBigNumReserve(3 * m.length, out)) return error;
    Limb* product = out.limbs + m.length;
    writeProduct(product);
    kernels.reduce(out.limbs, product, m.limbs, inverse);
    FxBigNumNormalize(m.length - 1, out);
    return FXBIG_OK;
}

/// An operand as the `size` limbs that a kernel reads.
class Widened {
public:
    // `n` may have at most `size` limbs, and `size` is at most kLargestKernel. A number of full
    // length is read in place, so it must outlive this object.
    Widened(const FxBigNum& n, int32_t size) : m_limbs(n.limbs) {
        if (n.length == size) return;
        std::fill(std::copy_n(n.limbs, n.length, m_copy), m_copy + size, 0);
        m_limbs = m_copy;
    }
    ~Widened() {
        if (m_limbs == m_copy) Wipe(m_copy, sizeof m_copy);
    }

    operator const Limb*() const { return m_limbs; }

private:
    const Limb* m_limbs;
    Limb m_copy[kLargestKernel];
};

}  // namespace

FxBigNumResult FxMontWordInverse(const FxBigNum& m, Limb& inverse) {
    if (FxBigNumIsEven(m)) return FXBIG_BADMODULUS;
    // An odd number is its own inverse modulo 8, and each of Newton's steps doubles the bits that are right.
    Limb x = m.limbs[0];
    // Five steps take the right bits from 3 to 6, 12, 24, 48 and past 64. For 3, the first gives 3
    // * (2 - 9) = -21, and -21 * 3 = -63 is 1 modulo 64.
    for (int bits = 3; bits < kLimbBits; bits *= 2) x *= 2 - x * m.limbs[0];
    inverse = -x;
    return FXBIG_OK;
}

FxBigNumResult FxMontToForm(const FxBigNum& a, const FxBigNum& m, FxBigNum& out) {
    if (FxBigNumCompare(a, m) >= 0) return FXBIG_NOTBELOWMODULUS;
    if (auto error = FxBigNumCopy(a, out)) return error;
    // Moving a up by n limbs multiplies it by R, and the division then leaves a R mod m. For m =
    // 7, R = 2^64 is 2 modulo 7, so 3 becomes 6.
    if (auto error = FxBigNumShiftLeftWords(m.length, out)) return error;
    return FxBigNumMod(out, m, out);
}

FxBigNumResult FxMontFromForm(const FxBigNum& a, const FxBigNum& m, Limb inverse, FxBigNum& out) {
    // Reducing the bare number, with zeros as its upper half, divides it by R and so undoes the
    // form.
    return ReduceProduct(a.length, m, inverse, out, [&] { std::copy_n(a.limbs, a.length, out.limbs); });
}

FxBigNumResult FxMontSquare(const FxBigNum& a, const FxBigNum& m, Limb inverse, FxBigNum& out) {
    return ReduceProduct(a.length, m, inverse, out, [&] {
        // Each product of two different limbs is added once, then all are doubled together. The
        // squares of single limbs must come after the doubling, as they count once.
        for (int32_t i = 1; i < a.length; ++i) FxBigNumMulWordAdd(a.limbs[i - 1], a, i, a.length - i, out, 2 * i - 1);
        FxWordsAdd(out.limbs, out.limbs, out.limbs, 2 * a.length);
        FxBigNumSquareDiagonalAdd(a, out);
    });
}

FxBigNumResult FxMontMultiply(const FxBigNum& a, const FxBigNum& b, const FxBigNum& m, Limb inverse, FxBigNum& out) {
    return ReduceProduct(std::max(a.length, b.length), m, inverse, out, [&] {
        for (int32_t i = 0; i < a.length; ++i) FxBigNumMulWordAdd(a.limbs[i], b, 0, b.length, out, i);
    });
}

FxBigNumResult FxMontSquareFast(const FxBigNum& a, const FxBigNum& m, Limb inverse, FxBigNum& out) {
    const Kernels* kernels = FindKernels(m.length);
    if (!kernels || a.length > m.length) return FxMontSquare(a, m, inverse, out);
    return ReduceByKernel(
        *kernels, m, inverse, out, [&](Limb* product) { kernels->square(product, Widened(a, m.length)); });
}

FxBigNumResult FxMontMultiplyFast(const FxBigNum& a, const FxBigNum& b, const FxBigNum& m, Limb inverse,
                                  FxBigNum& out) {
    // Products for a two-limb modulus take the general form, although squares use the kernel of
    // that size.
    const Kernels* kernels = m.length > 2 ? FindKernels(m.length) : nullptr;
    if (!kernels || std::max(a.length, b.length) > m.length) return FxMontMultiply(a, b, m, inverse, out);
    return ReduceByKernel(*kernels, m, inverse, out, [&](Limb* product) {
        kernels->multiply(product, Widened(a, m.length), Widened(b, m.length));
    });
}

}  // namespace fx::crypto
