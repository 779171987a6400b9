/*
 * Gives an algorithm object its own record of elliptic-curve parameters, which FxEcHeldParams
 * later finds by the address of kParamsInfo.
 */
#include "cvfxsd32/crypto/internal/ec/arithmetic.h"

namespace fx::crypto {
namespace {

constexpr FxEcArithmetic kArithmetic;

FxCryptoError AddParams(const FxCryptoInfoType& type, FxCryptoAlgObj& object, const void* parameters) {
    if (!parameters) return FXCRYPTO_BADPARAMETER;
    const auto& given = *static_cast<const FxEcParams*>(parameters);
    FxEcParams params{.id = given.id, .curve = given.curve};
    FxEcCurveParams& curve = params.curve;
    // A successful lookup by id decides the curve; after a failed one the record is marked
    // kCallersCurve, whatever id was given.
    if (FxEcGetNamedCurve(given.id, curve) != FXEC_OK) params.id = kCallersCurve;

    // The items only point at their bytes, so these go into the object's pool before the record is
    // added.
    for (FxCryptoItem* item : {&curve.field, &curve.a, &curve.b, &curve.basePoint, &curve.order, &curve.cofactor}) {
        if (auto error = CopyIntoPool(object.pool, item->data, item->length)) return error;
    }
    // For other field types, scalarMultiply and arithmetic keep their defaults.
    if (curve.fieldType == FXEC_PRIMEFIELD) FxEcInstallArithmetic(params);
    return AddInfoCopy(object, &type, &params);
}

FxCryptoHandler* NewIdleHandler(const FxCryptoInfoType&, FxCryptoAlgObj&) { return New<FxCryptoHandler>(); }

constexpr FxCryptoInfoType kParamsInfo{.methods = {.AddInfo = AddParams, .MakeHandler = NewIdleHandler}};

}  // namespace

void FxEcInstallArithmetic(FxEcParams& params) {
    params.scalarMultiply = FxEcScalarMultiply;
    // Stays valid for every record, as kArithmetic has static storage.
    params.arithmetic = &kArithmetic;
}

int32_t FxCryptoInfoEcParams(uint8_t** infoType) { return YieldInfoType(kParamsInfo, infoType); }

const FxEcParams* FxEcHeldParams(const FxCryptoAlgObj& object) { return HeldInfo<FxEcParams>(object, &kParamsInfo); }

}  // namespace fx::crypto
