/*
 * Multiplies a point of a prime curve by a scalar, with a table of stored multiples if a suitable
 * one is given and by doubling and adding if not. FxEcScalarMultiply checks the lengths, makes a
 * context and frees it at the end. In between, setup loads the curve, checks the point and brings
 * it into Montgomery form, one of the two methods leaves its result in the context's product, and
 * WriteProduct turns that into plain coordinates. The steps go through the arithmetic table, so
 * setup must have filled the context before either method runs.
 */
#include <algorithm>
#include <bit>

#include "cvfxsd32/crypto/internal/ec/arithmetic.h"

namespace fx::crypto {
namespace {

/// What a table stores for each window. Every digit up to 32 is one of these, or twice one.
constexpr uint8_t kMultiples[] = {1, 3, 4, 5, 7, 9, 11, 12, 13, 15, 16, 17, 19, 20, 21, 23, 25, 27, 28, 29, 31};

FxCryptoItem TablePoint(FxCryptoItem table, const EcTableLayout& layout, size_t window, size_t index) {
    // The 1 skips the first octet of the table, which gives the window width.
    return {table.data + 1 + (window * layout.pointsPerWindow + index) * layout.pointSize, layout.pointSize};
}

/// Reads the scalar as signed digits, one for each window and a last carry. Adds the stored points of the digits that
/// are stored themselves or, with `halves`, of all the others.
FxEcResult AddDigits(FxEcContext& context, FxCryptoItem table, const EcTableLayout& layout, bool halves) {
    const uint32_t radix = 1u << layout.width;
    EcPoint addend;
    bool isNegative = false;
    for (uint32_t window = 0; window <= layout.windows; ++window) {
        uint32_t digit = isNegative;  // the carry
        for (uint32_t bit = 0; bit < layout.width; ++bit) {
            digit += FxBigNumTestBit(int64_t{window} * layout.width + bit, context.scalar) << bit;
        }
        // A digit above half the radix becomes negative and carries 1 into the next window. For
        // width 4, 11 becomes -5 with a carry, as 11 = 16 - 5; and 15 with a carry coming in makes
        // 16, which becomes 0 and carries on. The last window has no scalar bits left, so its
        // digit is 0 or 1 and the one point stored for it is enough.
        isNegative = digit > radix / 2;
        if (isNegative) digit = radix - digit;
        // The search needs kMultiples in ascending order. For width 4, the digits 1, 3, 4, 5 and 7
        // are stored, while 2, 6 and 8 are left to the pass with halves.
        if (digit == 0 || std::ranges::binary_search(kMultiples, digit) == halves) continue;

        const size_t index = std::ranges::find(kMultiples, halves ? digit / 2 : digit) - kMultiples;
        EcFormula f(context);
        f.ReadPoint(addend, TablePoint(table, layout, window, index));
        if (isNegative) f.Negate(addend.y, addend.y);
        if (auto error = f.Result()) return error;
        // The addend has no z, so it must be added with zIsOne set.
        if (auto error = context.arithmetic.addPoint(context, addend, true, context.product)) return error;
    }
    return FXEC_OK;
}

FxEcResult CheckTableStart(FxEcContext& context, const FxEcParams& params, FxCryptoItem table) {
    EcTableLayout layout;
    if (auto error = FxEcTableLayout(params, layout, table)) return error;
    EcPoint first;
    EcFormula f(context);
    f.ReadPoint(first, TablePoint(table, layout, 0, 0));
    if (auto error = f.Result()) return error;
    // Both sides are in Montgomery form, so this works only after setup has converted the
    // context's point.
    const bool same = FxBigNumCompare(first.x, context.point.x) == 0 && FxBigNumCompare(first.y, context.point.y) == 0;
    return same ? FXEC_OK : FXEC_UNSUITEDTABLE;
}

/// Whether y^2 = x^3 + a x + b for an x and a y below p, which are not yet in their Montgomery form. An empty
/// coefficient counts as 0.
FxEcResult CheckOnCurve(FxEcContext& context, const FxEcCurveParams& curve, const EcPoint& point) {
    // Both sides of the equation are compared as reduced numbers, so a coordinate of p or more is
    // refused, even if its remainder would fit the curve.
    if (FxBigNumCompare(point.x, context.p) >= 0 || FxBigNumCompare(point.y, context.p) >= 0) return FXALG_BADDATA;
    FxBigNum& right = context.temporaries[0];
    FxBigNum& term = context.temporaries[1];
    EcFormula f(context);
    const auto add = [&](FxCryptoItem coefficient) {
        if (coefficient.length == 0) return;
        f.Read(term, coefficient);
        f.Add(right, right, term);
    };
    f.PlainMul(right, point.x, point.x);  // (x^2 + a) x + b
    add(curve.a);
    f.PlainMul(right, right, point.x);
    add(curve.b);
    f.PlainMul(term, point.y, point.y);
    if (auto error = f.Result()) return error;
    return FxBigNumCompare(right, term) == 0 ? FXEC_OK : FXALG_BADDATA;
}

FxEcResult Multiply(FxEcContext& context, FxCryptoItem scalar, FxCryptoItem point, FxCryptoItem table,
                    const FxEcParams& params) {
    // The product is the point at infinity, but the point must still be one of the curve.
    if (scalar.IsAllZero()) return context.arithmetic.setup(context, params, {}, point, {});
    if (table.length > 0) {
        FxEcResult result = context.arithmetic.setup(context, params, scalar, point, table);
        if (result == FXEC_OK) result = FxEcMulFixedBase(context, table, params);
        // An unsuited table is not an error for the caller. The context is then loaded again
        // without it and the generic method runs; any other result, good or bad, is final.
        if (result != FXEC_UNSUITEDTABLE) return result;
    }
    if (auto error = context.arithmetic.setup(context, params, scalar, point, {})) return error;
    return FxEcMulGeneric(context);
}

FxEcResult WriteProduct(FxEcContext& context, uint32_t size, uint8_t* coordinates) {
    // The caller has already written zeros, which stand for the point at infinity.
    if (!context.product.isFinite) return FXEC_OK;
    FxBigNum x, y;
    uint32_t count = 0;
    if (auto error = context.arithmetic.toAffine(context, context.product, x, y)) return error;
    if (auto error = FxBigNumToOctetsPadded(x, size, size, count, coordinates)) return error;
    return FxBigNumToOctetsPadded(y, size, size, count, coordinates + size);
}

}  // namespace

FxEcResult FxEcNewContext(FxEcContext*& context, const FxEcArithmetic& arithmetic) {
    if (context) return FXALG_CONTEXTPRESENT;
    context = New<FxEcContext>(arithmetic);
    return context ? FXALG_OK : FXALG_NOMEMORY;
}

// Leaves the pointer null and accepts one that is null already, so it can follow a failed
// newContext.
void FxEcFreeContext(FxEcContext*& context) { delete std::exchange(context, nullptr); }

FxEcResult FxEcSetup(FxEcContext& context, const FxEcParams& params, FxCryptoItem scalar, FxCryptoItem point,
                     FxCryptoItem table) {
    const FxEcCurveParams& curve = params.curve;
    if (auto error = FxBigNumFromOctets(curve.field, context.p)) return error;
    if (auto error = context.arithmetic.wordInverse(context.p, context.inverse)) return error;
    if (auto error = FxBigNumSetWord(1, context.one)) return error;

    EcFormula f(context);
    f.ToForm(context.one);
    // An empty scalar is not read; Multiply passes one when it needs just the check of the point.
    if (scalar.length > 0) f.Read(context.scalar, scalar);

    point.Take(1);
    f.ReadPoint(context.point, point);
    if (auto error = f.Result()) return error;
    // Must come before the conversion below, since the check multiplies plain numbers.
    if (auto error = CheckOnCurve(context, curve, context.point)) return error;
    f.ToForm(context.point.x);
    f.ToForm(context.point.y);
    // The generic method subtracts the point by adding this negative, so it is worked out once
    // here.
    f.Copy(context.negatedPoint.x, context.point.x);
    f.Negate(context.negatedPoint.y, context.point.y);
    context.negatedPoint.isFinite = true;

    context.slope = context.arithmetic.chooseSlope(curve.a, curve.field);
    if (context.slope == EcSlope::kGeneral) {
        f.Read(context.a, curve.a);
        f.ToForm(context.a);
    }
    if (auto error = f.Result()) return error;
    return table.length > 0 ? CheckTableStart(context, params, table) : FXEC_OK;
}

FxEcResult FxEcTableLayout(const FxEcParams& params, EcTableLayout& layout, FxCryptoItem table) {
    const FxEcCurveParams& curve = params.curve;
    if (table.length == 0 || curve.basePoint.length < 3) return FXEC_UNSUITEDTABLE;
    switch (table.data[0]) {
        case 4: layout.pointsPerWindow = 2; break;
        case 16: layout.pointsPerWindow = 5; break;
        case 32: layout.pointsPerWindow = 11; break;
        case 64: layout.pointsPerWindow = 21; break;
        default: return FXEC_UNSUITEDTABLE;
    }
    layout.width = std::countr_zero(table.data[0]);
    layout.windows = (curve.fieldBits + layout.width - 1) / layout.width;
    layout.pointSize = curve.basePoint.length - 1;
    // For a 256-bit curve and a first octet of 16, the width is 4, with 64 windows of 5 points and
    // 64 bytes a point: 1 + (64 * 5 + 1) * 64 = 20545 bytes. The extra point takes the last carry.
    // A longer table is accepted.
    layout.totalSize = 1 + (uint64_t{layout.windows} * layout.pointsPerWindow + 1) * layout.pointSize;
    return table.length >= layout.totalSize ? FXEC_OK : FXEC_UNSUITEDTABLE;
}

// The signed binary method: the digits of k, few of which are not 0, are the bits of 3k less those of k, halved.
FxEcResult FxEcMulGeneric(FxEcContext& context) {
    const FxEcArithmetic& arithmetic = context.arithmetic;
    FxBigNum triple;
    if (auto error = FxBigNumAdd(context.scalar, context.scalar, triple)) return error;
    if (auto error = FxBigNumAddInPlace(context.scalar, triple)) return error;

    context.product.isFinite = false;
    // 3k - k is 2k, so the difference at bit i is the digit for bit i - 1 of k, and bit 0, equal
    // in both, is left out. For k = 7, 10101 less 00111 gives the digits 1, 0, 0, -1, which is 8 -
    // 1.
    for (int64_t i = FxBigNumBitLength(triple) - 1; i > 0; --i) {
        if (auto error = arithmetic.doublePoint(context, context.product)) return error;
        const int digit = FxBigNumTestBit(i, triple) - FxBigNumTestBit(i, context.scalar);
        if (digit == 0) continue;
        const EcPoint& addend = digit > 0 ? context.point : context.negatedPoint;
        if (auto error = arithmetic.addPoint(context, addend, true, context.product)) return error;
    }
    return FXEC_OK;
}

FxEcResult FxEcMulFixedBase(FxEcContext& context, FxCryptoItem table, const FxEcParams& params) {
    EcTableLayout layout;
    if (auto error = FxEcTableLayout(params, layout, table)) return error;
    // The windows must cover the whole scalar, or its upper bits would fall into the last window,
    // which has a single point.
    if (FxBigNumBitLength(context.scalar) > int64_t{layout.windows} * layout.width) return FXEC_UNSUITEDTABLE;

    context.product.isFinite = false;
    // The first pass adds half of each digit that is not stored, and one doubling makes up for all
    // of them together. A digit 6 adds 3 times its window's point here, which the doubling turns
    // into 6; the digits stored as they are must wait until after it.
    if (auto error = AddDigits(context, table, layout, true)) return error;
    if (auto error = context.arithmetic.doublePoint(context, context.product)) return error;
    return AddDigits(context, table, layout, false);
}

FxEcResult FxEcScalarMultiply(FxCryptoItem scalar, FxCryptoItem point, FxCryptoItem table, Output output,
                              const FxEcParams& params) {
    if (!params.arithmetic) return FXALG_NOTSUPPORTED;
    const uint32_t size = params.curve.FieldOctets();
    if (point.length != 2 * size + 1) return FXALG_BADDATA;
    if (!output.Announce(point.length)) return FXALG_OUTPUTTOOSMALL;
    output.data[0] = kUncompressedPoint;
    // The output starts out as the point at infinity, so the paths that end there have nothing
    // more to write. The point is read after this, so it must not overlap the output.
    FxCryptoMemSet(output.data + 1, 0, 2 * size);
    if (FxCryptoItem{point.data + 1, 2 * size}.IsAllZero()) return FXEC_OK;

    FxEcContext* context = nullptr;
    FxEcResult result = params.arithmetic->newContext(context, *params.arithmetic);
    if (result == FXEC_OK) result = Multiply(*context, scalar, point, table, params);
    if (result == FXEC_OK) result = WriteProduct(*context, size, output.data + 1);
    params.arithmetic->freeContext(context);
    return result;
}

}  // namespace fx::crypto
