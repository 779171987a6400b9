/*
 * Ties four asset-class records to their tags. Each constructor sets the object's type, and
 * Schema() returns a table, built at compile time, that pairs members with tags. The breakdown
 * classes hold portions in a list, and the portion classes add an asset class to the inherited
 * percentage.
 */
#include "cvfxsd32/investments/asset_classes.h"

#include "cvfxsd32/investments/internal/schema.h"

using namespace fx;

FxPortion::FxPortion() { SetType(FXTAG_PORTION); }

const FxSchema& FxPortion::Schema() const {
    using Self = FxPortion;
    // Self has to be FxPortion: m_percent is a protected member of the base, and C++ does not let
    // this class form &FxFundShare::m_percent.
    static constexpr auto description = Describe(Element<&Self::m_assetClass>(FXTAG_ASSETCLASS).Required(),
                                                 Element<&Self::m_percent>(FXTAG_PERCENT).Required());
    return kSchema<description>;
}

FxFIPortion::FxFIPortion() { SetType(FXTAG_FIPORTION); }

const FxSchema& FxFIPortion::Schema() const {
    using Self = FxFIPortion;
    static constexpr auto description = Describe(Element<&Self::m_assetClass>(FXTAG_FIASSETCLASS).Required(),
                                                 Element<&Self::m_percent>(FXTAG_PERCENT).Required());
    return kSchema<description>;
}

FxMFAssetClass::FxMFAssetClass() { SetType(FXTAG_MFASSETCLASS); }

const FxSchema& FxMFAssetClass::Schema() const {
    static constexpr auto description = Describe(Children<&FxMFAssetClass::m_portions>(FXTAG_PORTION).Required());
    return kSchema<description>;
}

FxFIMFAssetClass::FxFIMFAssetClass() { SetType(FXTAG_FIMFASSETCLASS); }

const FxSchema& FxFIMFAssetClass::Schema() const {
    static constexpr auto description = Describe(Children<&FxFIMFAssetClass::m_portions>(FXTAG_FIPORTION).Required());
    return kSchema<description>;
}
