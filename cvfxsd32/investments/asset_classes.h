// How a mutual fund's holdings divide among asset classes. A percentage may be any number, and they need not add up.
#pragma once

#include "cvfxsd32/framework/members.h"

/// A share of a fund.
class FX_API FxFundShare : public FxDataObj {
public:
    uint16_t SetPercent(const FxPrecisionInteger& percent) { return Store(FXTAG_PERCENT, m_percent, percent); }
    uint16_t SetPercent(const FxString& text) { return StoreText(FXTAG_PERCENT, m_percent, text); }
    const FxPrecisionInteger& GetPercent() const { return m_percent; }

protected:
    FxFundShare() = default;

    FxPrecisionInteger m_percent;
};

/// The share of a standard asset class (PORTION).
class FX_API FxPortion : public FxFundShare {
public:
    FxPortion();

    uint16_t SetAssetClass(const FxAssetClass& assetClass) { return Store(FXTAG_ASSETCLASS, m_assetClass, assetClass); }
    uint16_t SetAssetClass(const FxString& text) { return StoreText(FXTAG_ASSETCLASS, m_assetClass, text); }
    FxAssetClass GetAssetClass() const { return m_assetClass; }

    uint16_t DeepCopyFrom(FxPortion* source) { return CopyFrom(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxAssetClass m_assetClass = FXASSETCLASS_NOTSET;
};

/// The share of an asset class that the institution names (FIPORTION).
class FX_API FxFIPortion : public FxFundShare {
public:
    FxFIPortion();

    uint16_t SetFIAssetClass(const FxString& text) { return StoreText(FXTAG_FIASSETCLASS, m_assetClass, text); }
    const FxString& GetFIAssetClass() const { return m_assetClass; }

    uint16_t DeepCopyFrom(FxFIPortion* source) { return CopyFrom(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxString32 m_assetClass;
};

/// A fund's breakdown by standard classes (MFASSETCLASS). It needs at least one portion.
class FX_API FxMFAssetClass : public FxDataObj {
public:
    FxMFAssetClass();

    FX_LIST_OPERATIONS(Portion, FxPortion, FXTAG_PORTION, m_portions);

    uint16_t DeepCopyFrom(FxMFAssetClass* source) { return CopyFrom(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxChildList<FxPortion> m_portions;
};

/// A fund's breakdown by the institution's classes (FIMFASSETCLASS). It needs at least one portion.
class FX_API FxFIMFAssetClass : public FxDataObj {
public:
    FxFIMFAssetClass();

    FX_LIST_OPERATIONS(FIPortion, FxFIPortion, FXTAG_FIPORTION, m_portions);

    uint16_t DeepCopyFrom(FxFIMFAssetClass* source) { return CopyFrom(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxChildList<FxFIPortion> m_portions;
};
