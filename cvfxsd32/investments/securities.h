// The descriptions of the five kinds of security. All their own amounts may be negative.
#pragma once

#include "cvfxsd32/framework/members.h"
#include "cvfxsd32/investments/asset_classes.h"
#include "cvfxsd32/investments/security_info.h"

/// The description of a security that belongs to a single asset class, as all but funds do.
class FX_API FxClassifiedSecDescription : public FxSecDescription {
public:
    // Both overloads write the same member under the same tag, so the typed and the text form are
    // two ways to one value, and the tag must be kept alike in both. The pairs below follow the
    // same pattern.
    uint16_t SetAssetClass(FxAssetClass assetClass) { return Store(FXTAG_ASSETCLASS, m_assetClass, assetClass); }
    uint16_t SetAssetClass(const FxString& text) { return StoreText(FXTAG_ASSETCLASS, m_assetClass, text); }
    FxAssetClass GetAssetClass() const { return m_assetClass; }

    // The institution's own class is free text and so has no typed overload. It is kept apart from
    // the asset class above: setting one leaves the other as it was.
    uint16_t SetFIAssetClass(const FxString& text) { return StoreText(FXTAG_FIASSETCLASS, m_institutionClass, text); }
    const FxString& GetFIAssetClass() const { return m_institutionClass; }

protected:
    // Protected, so that this class can only be built as the base of a particular kind of
    // security.
    FxClassifiedSecDescription() = default;
    /// The body, the derived class's rows, and the asset class.
    static constexpr auto Rows(const auto&... own);

private:
    FxString32 m_institutionClass;
    FxAssetClass m_assetClass = FXASSETCLASS_NOTSET;
};

/// A debt security (DEBTINFO).
class FX_API FxDebtInfo : public FxClassifiedSecDescription {
public:
    FxDebtInfo();

    // An FxPrecisionInteger, like the other amounts and rates of this class, because it may be
    // negative; the unit price in FxSecInfo is an FxPosPrecisionInteger instead. With that type
    // the text overload would refuse a negative value.
    uint16_t SetParValue(const FxPrecisionInteger& amount) { return Store(FXTAG_PARVALUE, m_parValue, amount); }
    uint16_t SetParValue(const FxString& text) { return StoreText(FXTAG_PARVALUE, m_parValue, text); }
    const FxPrecisionInteger& GetParValue() const { return m_parValue; }

    uint16_t SetDebtType(FxDebtType type) { return Store(FXTAG_DEBTTYPE, m_debtType, type); }
    uint16_t SetDebtType(const FxString& text) { return StoreText(FXTAG_DEBTTYPE, m_debtType, text); }
    FxDebtType GetDebtType() const { return m_debtType; }

    uint16_t SetDebtClass(FxDebtClass debtClass) { return Store(FXTAG_DEBTCLASS, m_debtClass, debtClass); }
    uint16_t SetDebtClass(const FxString& text) { return StoreText(FXTAG_DEBTCLASS, m_debtClass, text); }
    FxDebtClass GetDebtClass() const { return m_debtClass; }

    uint16_t SetCouponRt(const FxPrecisionInteger& rate) { return Store(FXTAG_COUPONRT, m_couponRate, rate); }
    uint16_t SetCouponRt(const FxString& text) { return StoreText(FXTAG_COUPONRT, m_couponRate, text); }
    const FxPrecisionInteger& GetCouponRt() const { return m_couponRate; }

    // Coupon rate, date and frequency are independent: each setter passes on only its own member,
    // so a date can stand without a frequency, and a caller that needs them together has to test
    // each.
    uint16_t SetDtCoupon(const FxDateTime& date) { return Store(FXTAG_DTCOUPON, m_couponDate, date); }
    uint16_t SetDtCoupon(const FxString& text) { return StoreText(FXTAG_DTCOUPON, m_couponDate, text); }
    const FxDateTime& GetDtCoupon() const { return m_couponDate; }

    uint16_t SetCouponFreq(FxCouponFreq frequency) { return Store(FXTAG_COUPONFREQ, m_couponFrequency, frequency); }
    uint16_t SetCouponFreq(const FxString& text) { return StoreText(FXTAG_COUPONFREQ, m_couponFrequency, text); }
    FxCouponFreq GetCouponFreq() const { return m_couponFrequency; }

    // The four call values, this price and the yield, date and type below, are also set one by
    // one, and none of them implies another. The yield to maturity has its own member and is not
    // derived from them.
    uint16_t SetCallPrice(const FxPrecisionInteger& price) { return Store(FXTAG_CALLPRICE, m_callPrice, price); }
    uint16_t SetCallPrice(const FxString& text) { return StoreText(FXTAG_CALLPRICE, m_callPrice, text); }
    const FxPrecisionInteger& GetCallPrice() const { return m_callPrice; }

    uint16_t SetYieldToCall(const FxPrecisionInteger& rate) { return Store(FXTAG_YIELDTOCALL, m_callYield, rate); }
    uint16_t SetYieldToCall(const FxString& text) { return StoreText(FXTAG_YIELDTOCALL, m_callYield, text); }
    const FxPrecisionInteger& GetYieldToCall() const { return m_callYield; }

    uint16_t SetDtCall(const FxDateTime& date) { return Store(FXTAG_DTCALL, m_callDate, date); }
    uint16_t SetDtCall(const FxString& text) { return StoreText(FXTAG_DTCALL, m_callDate, text); }
    const FxDateTime& GetDtCall() const { return m_callDate; }

    uint16_t SetCallType(FxCallType type) { return Store(FXTAG_CALLTYPE, m_callType, type); }
    uint16_t SetCallType(const FxString& text) { return StoreText(FXTAG_CALLTYPE, m_callType, text); }
    FxCallType GetCallType() const { return m_callType; }

    uint16_t SetYieldToMat(const FxPrecisionInteger& rate) { return Store(FXTAG_YIELDTOMAT, m_maturityYield, rate); }
    uint16_t SetYieldToMat(const FxString& text) { return StoreText(FXTAG_YIELDTOMAT, m_maturityYield, text); }
    const FxPrecisionInteger& GetYieldToMat() const { return m_maturityYield; }

    uint16_t SetDtMat(const FxDateTime& date) { return Store(FXTAG_DTMAT, m_maturityDate, date); }
    uint16_t SetDtMat(const FxString& text) { return StoreText(FXTAG_DTMAT, m_maturityDate, text); }
    const FxDateTime& GetDtMat() const { return m_maturityDate; }

    // Takes this class rather than FxSecDescription, so passing another kind of security, such as
    // an FxStockInfo, does not compile.
    uint16_t DeepCopyFrom(FxDebtInfo* source) { return CopyFrom(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxPrecisionInteger m_parValue;
    // The enumerations are given their NOTSET value here, since they would otherwise start out
    // indeterminate; the amounts and dates rely on their own default constructors.
    FxDebtType m_debtType = FXDEBTTYPE_NOTSET;
    FxDebtClass m_debtClass = FXDEBTCLASS_NOTSET;
    FxPrecisionInteger m_couponRate;
    FxDateTime m_couponDate;
    FxCouponFreq m_couponFrequency = FXCOUPONFREQ_NOTSET;
    FxCallType m_callType = FXCALLTYPE_NOTSET;
    FxPrecisionInteger m_callPrice;
    FxPrecisionInteger m_callYield;
    FxDateTime m_callDate;
    FxPrecisionInteger m_maturityYield;
    FxDateTime m_maturityDate;
};

/// A mutual fund (MFINFO).
class FX_API FxMFInfo : public FxSecDescription {
public:
    // A fund derives straight from FxSecDescription and so has no single asset class to set; its
    // asset classes are held in the two objects adopted below.
    FxMFInfo();

    uint16_t SetMFType(FxMFType type) { return Store(FXTAG_MFTYPE, m_fundType, type); }
    uint16_t SetMFType(const FxString& text) { return StoreText(FXTAG_MFTYPE, m_fundType, text); }
    FxMFType GetMFType() const { return m_fundType; }

    uint16_t SetYield(const FxPrecisionInteger& rate) { return Store(FXTAG_YIELD, m_yield, rate); }
    uint16_t SetYield(const FxString& text) { return StoreText(FXTAG_YIELD, m_yield, text); }
    const FxPrecisionInteger& GetYield() const { return m_yield; }

    // This date belongs to the yield alone. The price in the FxSecInfo body has a date of its own,
    // so the two can differ.
    uint16_t SetDtYieldAsOf(const FxDateTime& date) { return Store(FXTAG_DTYIELDASOF, m_yieldDate, date); }
    uint16_t SetDtYieldAsOf(const FxString& text) { return StoreText(FXTAG_DTYIELDASOF, m_yieldDate, text); }
    const FxDateTime& GetDtYieldAsOf() const { return m_yieldDate; }

    // The fund takes the object over: do not delete it afterwards or give it to a second owner.
    uint16_t SetMFAssetClass(FxMFAssetClass* classes) { return Adopt(FXTAG_MFASSETCLASS, m_standardClasses, classes); }
    // Only lends the object, and is null while the fund has none. A pointer kept from here may
    // dangle once the setter replaces the object or the fund is destroyed.
    FxMFAssetClass* GetMFAssetClass() const { return m_standardClasses; }

    // Held beside the standard classes, not instead of them: this setter leaves the other object
    // alone, so a fund can have both, one or neither.
    uint16_t SetFIMFAssetClass(FxFIMFAssetClass* classes) { return Adopt(FXTAG_FIMFASSETCLASS, m_ownClasses, classes); }
    FxFIMFAssetClass* GetFIMFAssetClass() const { return m_ownClasses; }

    uint16_t DeepCopyFrom(FxMFInfo* source) { return CopyFrom(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxMFType m_fundType = FXMFTYPE_NOTSET;
    FxPrecisionInteger m_yield;
    FxDateTime m_yieldDate;
    FxOwned<FxMFAssetClass> m_standardClasses;
    FxOwned<FxFIMFAssetClass> m_ownClasses;
};

/// An option (OPTINFO).
class FX_API FxOptInfo : public FxClassifiedSecDescription {
public:
    FxOptInfo();

    uint16_t SetOptType(FxOptType type) { return Store(FXTAG_OPTTYPE, m_optionType, type); }
    uint16_t SetOptType(const FxString& text) { return StoreText(FXTAG_OPTTYPE, m_optionType, text); }
    FxOptType GetOptType() const { return m_optionType; }

    uint16_t SetStrikePrice(const FxPrecisionInteger& price) { return Store(FXTAG_STRIKEPRICE, m_strikePrice, price); }
    uint16_t SetStrikePrice(const FxString& text) { return StoreText(FXTAG_STRIKEPRICE, m_strikePrice, text); }
    const FxPrecisionInteger& GetStrikePrice() const { return m_strikePrice; }

    uint16_t SetDtExpire(const FxDateTime& date) { return Store(FXTAG_DTEXPIRE, m_expiry, date); }
    uint16_t SetDtExpire(const FxString& text) { return StoreText(FXTAG_DTEXPIRE, m_expiry, text); }
    const FxDateTime& GetDtExpire() const { return m_expiry; }

    // The count must fit an int16_t, at most 32767. An int argument is converted before the call,
    // so 40000 would arrive here as 40000 - 65536 = -25536.
    uint16_t SetShPerCtrct(int16_t shares) { return Store(FXTAG_SHPERCTRCT, m_sharesPerContract, shares); }
    uint16_t SetShPerCtrct(const FxString& text) { return StoreText(FXTAG_SHPERCTRCT, m_sharesPerContract, text); }
    int16_t GetShPerCtrct() const { return m_sharesPerContract; }

    /// The underlying security.
    uint16_t SetSecID(FxSecID* id) { return Adopt(FXTAG_SECID, m_underlying, id); }
    // Not the option's own id, which is in the body and reached by GetSecInfo()->GetSecID(). Both
    // use FXTAG_SECID but at different levels, so the tag alone does not tell them apart. Null
    // while no underlying security is set.
    FxSecID* GetSecID() const { return m_underlying; }

    uint16_t DeepCopyFrom(FxOptInfo* source) { return CopyFrom(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxOptType m_optionType = FXOPTTYPE_NOTSET;
    FxPrecisionInteger m_strikePrice;
    FxDateTime m_expiry;
    // Zero is the value before any is stored, so the getter cannot tell a count never given from
    // one given as zero.
    int16_t m_sharesPerContract = 0;
    FxOwned<FxSecID> m_underlying;
};

/// Any other security (OTHERINFO).
class FX_API FxOtherInfo : public FxClassifiedSecDescription {
public:
    FxOtherInfo();

    // The kind is named in free text, with no enumeration behind it, so comparing two of these
    // means comparing strings.
    uint16_t SetTypeDesc(const FxString& text) { return StoreText(FXTAG_TYPEDESC, m_typeName, text); }
    const FxString& GetTypeDesc() const { return m_typeName; }

    uint16_t DeepCopyFrom(FxOtherInfo* source) { return CopyFrom(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxString32 m_typeName;
};

/// A stock (STOCKINFO).
class FX_API FxStockInfo : public FxClassifiedSecDescription {
public:
    FxStockInfo();

    uint16_t SetStockType(FxStockType type) { return Store(FXTAG_STOCKTYPE, m_stockType, type); }
    uint16_t SetStockType(const FxString& text) { return StoreText(FXTAG_STOCKTYPE, m_stockType, text); }
    FxStockType GetStockType() const { return m_stockType; }

    // Yield and yield date use the same tags as in FxMFInfo, but the members are separate and no
    // common base holds them, so a change meant for both has to be made in each class.
    uint16_t SetYield(const FxPrecisionInteger& rate) { return Store(FXTAG_YIELD, m_yield, rate); }
    uint16_t SetYield(const FxString& text) { return StoreText(FXTAG_YIELD, m_yield, text); }
    const FxPrecisionInteger& GetYield() const { return m_yield; }

    uint16_t SetDtYieldAsOf(const FxDateTime& date) { return Store(FXTAG_DTYIELDASOF, m_yieldDate, date); }
    uint16_t SetDtYieldAsOf(const FxString& text) { return StoreText(FXTAG_DTYIELDASOF, m_yieldDate, text); }
    const FxDateTime& GetDtYieldAsOf() const { return m_yieldDate; }

    uint16_t DeepCopyFrom(FxStockInfo* source) { return CopyFrom(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxStockType m_stockType = FXSTOCKTYPE_NOTSET;
    FxPrecisionInteger m_yield;
    FxDateTime m_yieldDate;
};
