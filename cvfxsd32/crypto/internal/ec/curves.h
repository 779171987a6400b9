// Elliptic curves: their domain parameters, and multiplying a point of a prime curve by a scalar.
#pragma once

#include "cvfxsd32/crypto/internal/frame/objects.h"

namespace fx::crypto {

/// An `FxAlgStatus`, an `FxBigNumResult` or one of the values below.
using FxEcResult = int32_t;
inline constexpr FxEcResult FXEC_OK = 0;
inline constexpr FxEcResult FXEC_UNKNOWNCURVE = 1;
inline constexpr FxEcResult FXEC_UNSUITEDTABLE = 1;

inline constexpr uint8_t kUncompressedPoint = 4;

enum FxEcFieldType : uint32_t { FXEC_PRIMEFIELD, FXEC_NORMALBASIS, FXEC_POLYNOMIALBASIS };

/// y^2 = x^3 + a x + b over GF(p), or y^2 + x y = x^3 + a x^2 + b over GF(2^m). Numbers are big-endian.
struct FxEcCurveParams {
    uint32_t FieldOctets() const { return fieldBits / 8 + (fieldBits % 8 != 0); }

    uint32_t header = 0;
    FxEcFieldType fieldType = FXEC_PRIMEFIELD;
    FxCryptoItem field;  ///< p, or m in four octets for a normal basis, or the reduction polynomial.
    FxCryptoItem a;
    FxCryptoItem b;
    FxCryptoItem basePoint;  ///< 4, or 6 or 7 in the hybrid form, then x and y.
    FxCryptoItem order;
    FxCryptoItem cofactor;
    uint32_t hybridBase = 0;
    uint32_t fieldBits = 0;
};

inline constexpr uint32_t kFirstNamedCurve = 4096;
inline constexpr uint32_t kLastNamedCurve = 4150;
inline constexpr uint32_t kCallersCurve = 12203;

FxEcResult FxEcGetNamedCurve(uint32_t id, FxEcCurveParams& curve);

struct FxEcArithmetic;
struct FxEcParams;

/// Writes 4, x and y, which are zeros for the point at infinity. The point's first octet is not read. A point whose x
/// and y are not both 0, the point at infinity, must have them below p and on the curve, else the result is
/// `FXALG_BADDATA`, as for a point of the wrong length, whatever the scalar.
///
/// `table` may be empty, and is ignored when it is not one for this point. Its first octet is 2^w for a window width w
/// of 2, 4, 5 or 6. For each window j that the field's bits need there follow the first 2, 5, 11 or 21 of the multiples
/// 1, 3, 4, 5, 7, 9, 11, 12, 13, 15, 16, 17, 19, 20, 21, 23, 25, 27, 28, 29, 31 of 2^(w j) P, and for one more window
/// just the first. A point is x and y in Montgomery form.
FxEcResult FxEcScalarMultiply(FxCryptoItem scalar, FxCryptoItem point, FxCryptoItem table, Output output,
                              const FxEcParams& params);

struct FxEcParams {
    uint32_t id = kCallersCurve;
    FxEcCurveParams curve;
    /// These two are null for a binary field, which serves as parameters only.
    decltype(&FxEcScalarMultiply) scalarMultiply = nullptr;
    const FxEcArithmetic* arithmetic = nullptr;
};

void FxEcInstallArithmetic(FxEcParams& params);

/// Its parameter is an `FxEcParams` with the id of a named curve, or with any other id and the caller's own curve.
int32_t FxCryptoInfoEcParams(uint8_t** infoType);
/// What that info type stored, which the object owns; null if it was not given.
const FxEcParams* FxEcHeldParams(const FxCryptoAlgObj& object);

}  // namespace fx::crypto
