// Unrolled products and Montgomery reductions for numbers of 2, 4, 6, 8, 11, 16 and 32 limbs.
#pragma once

#include "cvfxsd32/crypto/internal/bignum/words.h"

namespace fx::crypto {

inline constexpr int32_t kLargestKernel = 32;

/// The kernels of one size N. No output overlaps an input.
struct Kernels {
    int32_t size;
    /// These two write 2N limbs.
    void (*square)(Limb* out, const Limb* a);
    void (*multiply)(Limb* out, const Limb* a, const Limb* b);
    /// `FxMontReduceWords` for N limbs.
    void (*reduce)(Limb* out, Limb* t, const Limb* m, Limb inverse);
};

/// Null for a size without kernels.
const Kernels* FindKernels(int32_t size);

/// out = t / 2^(64 count) mod m, for the 2 `count` limbs of a product of two numbers below m. `inverse` is the result
/// of `FxMontWordInverse`. It spoils `t`, which `out` may be.
void FxMontReduceWords(Limb* out, Limb* t, const Limb* m, int32_t count, Limb inverse);

}  // namespace fx::crypto
