#include "cvfxsd32/crypto/internal/bignum/kernels.h"

#include <algorithm>
#include <iterator>

#include "cvfxsd32/core/memory.h"

namespace fx::crypto {
namespace {

/// The three-word sum of one column of a product.
class Column {
public:
    [[gnu::always_inline]] void Add(DoubleLimb value) { m_high += __builtin_add_overflow(m_low, value, &m_low); }
    [[gnu::always_inline]] void AddProduct(Limb x, Limb y) { Add(DoubleLimb{x} * y); }
    [[gnu::always_inline]] void Add(const Column& other) {
        Add(other.m_low);
        m_high += other.m_high;
    }

    Limb LowWord() const { return static_cast<Limb>(m_low); }

    /// Returns the column's word, and keeps the rest as the carry into the next.
    [[gnu::always_inline]] Limb Shift() {
        const Limb word = LowWord();
        m_low = DoubleLimb{m_high} << kLimbBits | m_low >> kLimbBits;
        m_high = 0;
        return word;
    }

private:
    DoubleLimb m_low = 0;
    Limb m_high = 0;
};

/// The first limb of a factor of `size` limbs that has a share in column `k`.
constexpr int FirstLimb(int k, int size) { return k < size ? 0 : k - size + 1; }

void SubtractIfNotBelow(Limb* value, Limb carry, const Limb* m, int32_t count) {
    if (carry != 0 || WordsCompare(value, m, count) >= 0) WordsSub(value, value, m, count);
}

template <int N>
void FxCombaMulN(Limb* out, const Limb* a, const Limb* b) {
    Column column;
#pragma GCC unroll 32
    for (int k = 0; k < 2 * N; ++k) {
        const int last = k - FirstLimb(k, N);
#pragma GCC unroll 16
        for (int i = FirstLimb(k, N); i <= last; ++i) column.AddProduct(a[i], b[k - i]);
        out[k] = column.Shift();
    }
}

template <int N>
void FxCombaSquareN(Limb* out, const Limb* a) {
    Column column;
#pragma GCC unroll 32
    for (int k = 0; k < 2 * N; ++k) {
        Column cross;
        const int middle = (k + 1) / 2;
#pragma GCC unroll 16
        for (int i = FirstLimb(k, N); i < middle; ++i) cross.AddProduct(a[i], a[k - i]);
        column.Add(cross);
        column.Add(cross);
        if (k % 2 == 0) column.AddProduct(a[k / 2], a[k / 2]);
        out[k] = column.Shift();
    }
}

/// Adds the multiple of m that clears the low half of t. `out` holds its factor until the result replaces it.
template <int N>
void FxMontReduceN(Limb* out, Limb* t, const Limb* m, Limb inverse) {
    Column column;
#pragma GCC unroll 16
    for (int k = 0; k < N; ++k) {
        column.Add(t[k]);
#pragma GCC unroll 16
        for (int i = 0; i < k; ++i) column.AddProduct(out[i], m[k - i]);
        out[k] = column.LowWord() * inverse;
        column.AddProduct(out[k], m[0]);
        column.Shift();
    }
#pragma GCC unroll 16
    for (int k = N; k < 2 * N; ++k) {
        column.Add(t[k]);
#pragma GCC unroll 16
        for (int i = k - N + 1; i < N; ++i) column.AddProduct(out[i], m[k - i]);
        out[k - N] = column.Shift();
    }
    SubtractIfNotBelow(out, column.LowWord(), m, N);
}

// The largest size is put together from products of halves.
constexpr int32_t kHalf = kLargestKernel / 2;

void AddCrossProduct(Limb* out, const Limb* a, const Limb* b, int times) {
    Limb cross[kLargestKernel];
    FxCombaMulN<kHalf>(cross, a, b);
    for (; times > 0; --times) CarryInto(out + 3 * kHalf, FxWordsAdd(out + kHalf, out + kHalf, cross, kLargestKernel));
    Wipe(cross, sizeof cross);
}

void SquareByHalves(Limb* out, const Limb* a) {
    FxCombaSquareN<kHalf>(out, a);
    FxCombaSquareN<kHalf>(out + kLargestKernel, a + kHalf);
    AddCrossProduct(out, a, a + kHalf, 2);
}

void MultiplyByHalves(Limb* out, const Limb* a, const Limb* b) {
    FxCombaMulN<kHalf>(out, a, b);
    FxCombaMulN<kHalf>(out + kLargestKernel, a + kHalf, b + kHalf);
    AddCrossProduct(out, a, b + kHalf, 1);
    AddCrossProduct(out, a + kHalf, b, 1);
}

void ReduceLargest(Limb* out, Limb* t, const Limb* m, Limb inverse) {
    FxMontReduceWords(out, t, m, kLargestKernel, inverse);
}

template <int N>
constexpr Kernels kUnrolled{N, FxCombaSquareN<N>, FxCombaMulN<N>, FxMontReduceN<N>};

constexpr Kernels kFamily[] = {
    kUnrolled<2>,
    kUnrolled<4>,
    kUnrolled<6>,
    kUnrolled<8>,
    kUnrolled<11>,
    kUnrolled<16>,
    {kLargestKernel, SquareByHalves, MultiplyByHalves, ReduceLargest},
};

}  // namespace

const Kernels* FindKernels(int32_t size) {
    const Kernels* kernels = std::ranges::find(kFamily, size, &Kernels::size);
    return kernels != std::end(kFamily) ? kernels : nullptr;
}

void FxMontReduceWords(Limb* out, Limb* t, const Limb* m, int32_t count, Limb inverse) {
    // Each step clears one low limb, whose place then keeps the step's carry until all are added at once.
    for (int32_t i = 0; i < count; ++i) t[i] = FxWordMulAdd(t + i, m, count, t[i] * inverse);
    SubtractIfNotBelow(out, FxWordsAdd(out, t + count, t, count), m, count);
}

}  // namespace fx::crypto
