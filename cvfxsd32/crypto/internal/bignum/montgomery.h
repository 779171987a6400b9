// Montgomery arithmetic. For an odd modulus m of n limbs and R = 2^(64 n), the form of a is a R mod m, and the product
// of x and y is x y / R mod m. Operands are below m, and `out` is none of them.
#pragma once

#include "cvfxsd32/crypto/internal/bignum/bignum.h"

namespace fx::crypto {

/// -1/m mod 2^64, which the other operations take as `inverse`.
FxBigNumResult FxMontWordInverse(const FxBigNum& m, Limb& inverse);

FxBigNumResult FxMontToForm(const FxBigNum& a, const FxBigNum& m, FxBigNum& out);
FxBigNumResult FxMontFromForm(const FxBigNum& a, const FxBigNum& m, Limb inverse, FxBigNum& out);

FxBigNumResult FxMontSquare(const FxBigNum& a, const FxBigNum& m, Limb inverse, FxBigNum& out);
FxBigNumResult FxMontMultiply(const FxBigNum& a, const FxBigNum& b, const FxBigNum& m, Limb inverse, FxBigNum& out);

/// The same results, through the fixed-size kernels where there are some.
FxBigNumResult FxMontSquareFast(const FxBigNum& a, const FxBigNum& m, Limb inverse, FxBigNum& out);
FxBigNumResult FxMontMultiplyFast(const FxBigNum& a, const FxBigNum& b, const FxBigNum& m, Limb inverse, FxBigNum& out);

}  // namespace fx::crypto
