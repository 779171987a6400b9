/*
 * Gives each kind of purchase its type tag, its initial buy type where it has one, and the table
 * that pairs tags with members. Every table starts with the required INVBUY body, followed by the
 * fields of the kind. The tables are compile-time constants, since they serve as template
 * arguments of `kSchema`.
 */
#include "cvfxsd32/investments/purchases.h"

#include "cvfxsd32/investments/internal/schema.h"

using namespace fx;

FxBuyDebt::FxBuyDebt() { SetType(FXTAG_BUYDEBT); }

const FxSchema& FxBuyDebt::Schema() const {
    using Self = FxBuyDebt;
    static constexpr auto description =
        Describe(Child<&Self::m_body>(FXTAG_INVBUY).Required(), Element<&Self::m_interest>(FXTAG_ACCRDINT));
    return kSchema<description>;
}

// A fund starts without a buy type, unlike BUYOTHER and BUYSTOCK, so a missing one remains visible
// as FXBUYTYPE_NOTSET.
FxBuyMF::FxBuyMF() : FxTypedBuyTransaction(FXBUYTYPE_NOTSET) { SetType(FXTAG_BUYMF); }

const FxSchema& FxBuyMF::Schema() const {
    using Self = FxBuyMF;
    static constexpr auto description = Describe(Child<&Self::m_body>(FXTAG_INVBUY).Required(),
                                                 Element<&Self::m_buyType>(FXTAG_BUYTYPE).Required(),
                                                 Element<&Self::m_relatedId>(FXTAG_RELFITID));
    return kSchema<description>;
}

FxBuyOpt::FxBuyOpt() { SetType(FXTAG_BUYOPT); }

const FxSchema& FxBuyOpt::Schema() const {
    using Self = FxBuyOpt;
    // The two buy types are separate rows with separate members. The private one is optional and
    // names its own builder method for writing.
    static constexpr auto description = Describe(
        Child<&Self::m_body>(FXTAG_INVBUY).Required(),
        Element<&Self::m_buyType>(FXTAG_OPTBUYTYPE).Required(),
        Element<&Self::m_privateType>(FXTAG_FIDELITY_OPTBUYTYPE).WrittenBy<&FxBuilder::AddFidelityOptBuyType>(),
        Element<&Self::m_sharesPerContract>(FXTAG_SHPERCTRCT).Required());
    return kSchema<description>;
}

// Version 1 has no BUYTYPE in this aggregate. A purchase read from it therefore keeps this initial
// value, and `GetBuyType` gives FXBUYTYPE_BUY.
FxBuyOther::FxBuyOther() : FxTypedBuyTransaction(FXBUYTYPE_BUY) { SetType(FXTAG_BUYOTHER); }

const FxSchema& FxBuyOther::Schema() const {
    using Self = FxBuyOther;
    static constexpr auto description = Describe(Child<&Self::m_body>(FXTAG_INVBUY).Required(),
                                                 Element<&Self::m_buyType>(FXTAG_BUYTYPE).FromV2().Required());
    return kSchema<description>;
}

FxBuyStock::FxBuyStock() : FxTypedBuyTransaction(FXBUYTYPE_BUY) { SetType(FXTAG_BUYSTOCK); }

const FxSchema& FxBuyStock::Schema() const {
    using Self = FxBuyStock;
    static constexpr auto description =
        Describe(Child<&Self::m_body>(FXTAG_INVBUY).Required(), Element<&Self::m_buyType>(FXTAG_BUYTYPE).Required());
    return kSchema<description>;
}
