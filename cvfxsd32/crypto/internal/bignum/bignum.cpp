#include "cvfxsd32/crypto/internal/bignum/bignum.h"

#include <algorithm>
#include <bit>

#include "cvfxsd32/crypto/internal/frame/memory.h"

namespace fx::crypto {

FxAlgStatus FxBigNumMapError(int32_t code) {
    // Beside this layer's own codes stand those that replacement arithmetic may give.
    static constexpr int32_t kNoMemory[] = {FXBIG_NOMEMORY, 1001};
    static constexpr int32_t kTooSmall[] = {FXBIG_TOOWIDE, 505, 1008};
    static constexpr int32_t kBadData[] = {
        100, 101, 500, 501, 503, 504, 507, 1002, 1007, 1009, 1010, 1011, 1012, 1201, 1202, 1203};
    const auto isIn = [code](const auto& codes) { return std::ranges::find(codes, code) != std::end(codes); };

    if (code == FXBIG_BADMODULUS) return FXALG_UNUSABLEKEY;
    if (isIn(kNoMemory)) return FXALG_NOMEMORY;
    if (isIn(kTooSmall)) return FXALG_OUTPUTTOOSMALL;
    if (isIn(kBadData) || (code > FXBIG_NOMEMORY && code < FXBIG_TOOWIDE)) return FXALG_BADDATA;
    return static_cast<FxAlgStatus>(code);
}

void FxBigNumInit(FxBigNum& n) {
    n.capacity = n.length = 0;
    n.limbs = nullptr;
}

void FxBigNumFree(FxBigNum& n) {
    FxCryptoFree(n.limbs);
    FxBigNumInit(n);
}

void FxBigNumSwap(FxBigNum& a, FxBigNum& b) {
    std::swap(a.capacity, b.capacity);
    std::swap(a.length, b.length);
    std::swap(a.limbs, b.limbs);
}

FxBigNumResult FxBigNumGrow(int32_t limbs, FxBigNum& n) {
    if (limbs <= n.capacity) return FXBIG_OK;
    n.capacity = limbs;
    n.limbs = static_cast<Limb*>(FxCryptoRealloc(n.limbs, limbs * sizeof(Limb)));
    if (n.limbs) return FXBIG_OK;
    FxBigNumInit(n);
    return FXBIG_NOMEMORY;
}

FxBigNumResult FxBigNumReserve(int32_t limbs, FxBigNum& n) {
    if (limbs > n.capacity) FxBigNumFree(n);
    return FxBigNumGrow(limbs, n);
}

void FxBigNumNormalize(int32_t top, FxBigNum& n) {
    while (top > 0 && n.limbs[top] == 0) --top;
    n.length = top + 1;
}

FxBigNumResult FxBigNumSetWord(Limb word, FxBigNum& n) {
    if (auto error = FxBigNumReserve(1, n)) return error;
    n.limbs[0] = word;
    n.length = 1;
    return FXBIG_OK;
}

FxBigNumResult FxBigNumCopy(const FxBigNum& source, FxBigNum& destination) {
    if (auto error = FxBigNumReserve(source.length, destination)) return error;
    FxCryptoMemMove(destination.limbs, source.limbs, source.length * sizeof(Limb));
    destination.length = source.length;
    return FXBIG_OK;
}

FxBigNumResult FxBigNumFromOctets(FxCryptoItem octets, FxBigNum& n) {
    if (octets.length == 0) return FXBIG_NOOCTETS;
    const auto top = static_cast<int32_t>((octets.length - 1) / kLimbBytes);
    if (auto error = FxBigNumReserve(top + 2, n)) return error;  // one to spare, for a carry
    std::fill_n(n.limbs, top + 1, 0);
    for (uint32_t i = 0; i < octets.length; ++i) {
        n.limbs[i / kLimbBytes] |= Limb{octets.data[octets.length - 1 - i]} << 8 * (i % kLimbBytes);
    }
    FxBigNumNormalize(top, n);
    return FXBIG_OK;
}

FxBigNumResult FxBigNumToOctets(const FxBigNum& n, uint32_t maxCount, uint32_t& count, uint8_t* out) {
    if (n.length > 1 && n.limbs[n.length - 1] == 0) return FXBIG_NOTNORMALIZED;
    const uint32_t length = OctetLength(n);
    if (length > maxCount) return FXBIG_OUTPUTTOOSMALL;
    for (uint32_t i = 0; i < length; ++i) {
        out[length - 1 - i] = static_cast<uint8_t>(n.limbs[i / kLimbBytes] >> 8 * (i % kLimbBytes));
    }
    count = length;
    return FXBIG_OK;
}

FxBigNumResult FxBigNumToOctetsPadded(const FxBigNum& n, uint32_t width, uint32_t maxCount, uint32_t& count,
                                      uint8_t* out) {
    const uint32_t length = OctetLength(n);
    if (width > maxCount || length > width) return FXBIG_TOOWIDE;
    FxCryptoMemSet(out, 0, width - length);
    if (auto error = FxBigNumToOctets(n, length, count, out + (width - length))) return error;
    count = width;
    return FXBIG_OK;
}

int64_t FxBigNumBitLength(const FxBigNum& n) {
    if (n.length == 0) return 0;
    return int64_t{n.length} * kLimbBits - std::countl_zero(n.limbs[n.length - 1] | 1);
}

bool FxBigNumTestBit(int64_t index, const FxBigNum& n) {
    return index / kLimbBits < n.length && (n.limbs[index / kLimbBits] >> index % kLimbBits & 1) != 0;
}

int32_t FxBigNumCompare(const FxBigNum& a, const FxBigNum& b) {
    if (a.length != b.length) return a.length > b.length ? 1 : -1;
    return WordsCompare(a.limbs, b.limbs, a.length);
}

FxBigNumResult FxBigNumShiftLeftWords(int32_t count, FxBigNum& n) {
    if (count < 1 || n.Equals(0)) return FXBIG_OK;
    if (auto error = FxBigNumGrow(n.length + count, n)) return error;
    FxCryptoMemMove(n.limbs + count, n.limbs, n.length * sizeof(Limb));
    std::fill_n(n.limbs, count, 0);
    n.length += count;
    return FXBIG_OK;
}

void FxBigNumShiftRightWords(int32_t count, FxBigNum& n) {
    if (count >= n.length) {
        n.limbs[0] = 0;
        n.length = 1;
    } else if (count > 0) {
        n.length -= count;
        FxCryptoMemMove(n.limbs, n.limbs + count, n.length * sizeof(Limb));
    }
}

FxBigNumResult FxBigNumShiftLeft(int32_t bits, FxBigNum& n) {
    if (auto error = FxBigNumShiftLeftWords(bits / kLimbBits, n)) return error;
    const int32_t rest = bits % kLimbBits;
    if (rest < 1) return FXBIG_OK;
    if (auto error = FxBigNumGrow(n.length + 1, n)) return error;
    n.limbs[n.length] = 0;
    for (int32_t i = n.length; i > 0; --i) n.limbs[i] = n.limbs[i] << rest | n.limbs[i - 1] >> (kLimbBits - rest);
    n.limbs[0] <<= rest;
    FxBigNumNormalize(n.length, n);
    return FXBIG_OK;
}

void FxBigNumShiftRight(int32_t bits, FxBigNum& n) {
    FxBigNumShiftRightWords(bits / kLimbBits, n);
    const int32_t rest = bits % kLimbBits;
    if (rest < 1) return;
    const int32_t top = n.length - 1;
    for (int32_t i = 0; i < top; ++i) n.limbs[i] = n.limbs[i] >> rest | n.limbs[i + 1] << (kLimbBits - rest);
    n.limbs[top] >>= rest;
    FxBigNumNormalize(top, n);
}

}  // namespace fx::crypto
