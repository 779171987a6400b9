/*
 * Describes the kinds of security: each constructor sets a type tag, and each `Schema()` returns a
 * compile-time table whose first row is the required SECINFO body. Debts, options, stocks and
 * other securities build their tables through `Rows`, which adds the shared asset class fields
 * around their own. Funds write theirs out in full, since their asset classes are child
 * aggregates.
 */
#include "cvfxsd32/investments/securities.h"

#include "cvfxsd32/investments/internal/schema.h"

using namespace fx;

// Puts the rows of a kind between the SECINFO body and the two asset class elements, in the order
// given. For OTHERINFO, with its single row, the result is SECINFO, TYPEDESC, ASSETCLASS,
// FIASSETCLASS. The definition must stay above its callers: the return type is deduced and the
// tables are evaluated at compile time, and both need the function's body to be known.
constexpr auto FxClassifiedSecDescription::Rows(const auto&... own) {
    using Self = FxClassifiedSecDescription;
    return Describe(Child<&Self::m_body>(FXTAG_SECINFO).Required(),
                    own...,
                    Element<&Self::m_assetClass>(FXTAG_ASSETCLASS),
                    Element<&Self::m_institutionClass>(FXTAG_FIASSETCLASS));
}

FxDebtInfo::FxDebtInfo() { SetType(FXTAG_DEBTINFO); }

const FxSchema& FxDebtInfo::Schema() const {
    using Self = FxDebtInfo;
    // Of the twelve rows passed in, PARVALUE and DEBTTYPE are required. With the three rows that
    // `Rows` adds, the table has fifteen, and a coupon, call or maturity may be left out field by
    // field.
    static constexpr auto description = Rows(Element<&Self::m_parValue>(FXTAG_PARVALUE).Required(),
                                             Element<&Self::m_debtType>(FXTAG_DEBTTYPE).Required(),
                                             Element<&Self::m_debtClass>(FXTAG_DEBTCLASS),
                                             Element<&Self::m_couponRate>(FXTAG_COUPONRT),
                                             Element<&Self::m_couponDate>(FXTAG_DTCOUPON),
                                             Element<&Self::m_couponFrequency>(FXTAG_COUPONFREQ),
                                             Element<&Self::m_callPrice>(FXTAG_CALLPRICE),
                                             Element<&Self::m_callYield>(FXTAG_YIELDTOCALL),
                                             Element<&Self::m_callDate>(FXTAG_DTCALL),
                                             Element<&Self::m_callType>(FXTAG_CALLTYPE),
                                             Element<&Self::m_maturityYield>(FXTAG_YIELDTOMAT),
                                             Element<&Self::m_maturityDate>(FXTAG_DTMAT));
    return kSchema<description>;
}

FxMFInfo::FxMFInfo() { SetType(FXTAG_MFINFO); }

const FxSchema& FxMFInfo::Schema() const {
    using Self = FxMFInfo;
    // Does not go through `Rows`, which would add the elements ASSETCLASS and FIASSETCLASS. Here
    // MFASSETCLASS and FIMFASSETCLASS are children with contents of their own. Apart from SECINFO
    // no row is required.
    static constexpr auto description = Describe(Child<&Self::m_body>(FXTAG_SECINFO).Required(),
                                                 Element<&Self::m_fundType>(FXTAG_MFTYPE),
                                                 Element<&Self::m_yield>(FXTAG_YIELD),
                                                 Element<&Self::m_yieldDate>(FXTAG_DTYIELDASOF),
                                                 Child<&Self::m_standardClasses>(FXTAG_MFASSETCLASS),
                                                 Child<&Self::m_ownClasses>(FXTAG_FIMFASSETCLASS));
    return kSchema<description>;
}

FxOptInfo::FxOptInfo() { SetType(FXTAG_OPTINFO); }

const FxSchema& FxOptInfo::Schema() const {
    using Self = FxOptInfo;
    // The SECID here is a direct child of OPTINFO, beside SECINFO and not within it, and is stored
    // in `m_underlying`. It is optional, so code that uses it must allow for its absence.
    static constexpr auto description = Rows(Element<&Self::m_optionType>(FXTAG_OPTTYPE).Required(),
                                             Element<&Self::m_strikePrice>(FXTAG_STRIKEPRICE).Required(),
                                             Element<&Self::m_expiry>(FXTAG_DTEXPIRE).Required(),
                                             Element<&Self::m_sharesPerContract>(FXTAG_SHPERCTRCT).Required(),
                                             Child<&Self::m_underlying>(FXTAG_SECID));
    return kSchema<description>;
}

FxOtherInfo::FxOtherInfo() { SetType(FXTAG_OTHERINFO); }

const FxSchema& FxOtherInfo::Schema() const {
    static constexpr auto description = Rows(Element<&FxOtherInfo::m_typeName>(FXTAG_TYPEDESC));
    return kSchema<description>;
}

FxStockInfo::FxStockInfo() { SetType(FXTAG_STOCKINFO); }

const FxSchema& FxStockInfo::Schema() const {
    using Self = FxStockInfo;
    // All three rows are optional, so a STOCKINFO with nothing but its SECINFO satisfies the
    // table. The yield and its date are separate rows, and either can occur without the other.
    static constexpr auto description = Rows(Element<&Self::m_stockType>(FXTAG_STOCKTYPE),
                                             Element<&Self::m_yield>(FXTAG_YIELD),
                                             Element<&Self::m_yieldDate>(FXTAG_DTYIELDASOF));
    return kSchema<description>;
}
