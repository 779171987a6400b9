/*
 * Gives each kind of sale its type tag and the table that pairs its tags with members. Every table
 * begins with the required INVSELL body; what follows differs in which fields are required and
 * from which version they exist. The tables are fixed at compile time and are the same for all
 * objects of a class.
 */
#include "cvfxsd32/investments/sales.h"

#include "cvfxsd32/investments/internal/schema.h"

using namespace fx;

FxSellDebt::FxSellDebt() { SetType(FXTAG_SELLDEBT); }

const FxSchema& FxSellDebt::Schema() const {
    using Self = FxSellDebt;
    // The reason is required here and takes the place of the SELLTYPE that funds and stocks need.
    static constexpr auto description = Describe(Child<&Self::m_body>(FXTAG_INVSELL).Required(),
                                                 Element<&Self::m_reason>(FXTAG_SELLREASON).Required(),
                                                 Element<&Self::m_interest>(FXTAG_ACCRDINT));
    return kSchema<description>;
}

FxSellMF::FxSellMF() { SetType(FXTAG_SELLMF); }

const FxSchema& FxSellMF::Schema() const {
    using Self = FxSellMF;
    static constexpr auto description = Describe(Child<&Self::m_body>(FXTAG_INVSELL).Required(),
                                                 Element<&Self::m_sellType>(FXTAG_SELLTYPE).Required(),
                                                 Element<&Self::m_costBasis>(FXTAG_AVGCOSTBASIS),
                                                 Element<&Self::m_relatedId>(FXTAG_RELFITID));
    return kSchema<description>;
}

FxSellOpt::FxSellOpt() { SetType(FXTAG_SELLOPT); }

const FxSchema& FxSellOpt::Schema() const {
    using Self = FxSellOpt;
    // RELFITID and RELTYPE are two independent optional rows: the table does not tie one to the
    // other. The private sell type has its own builder method for writing, and the ordinary
    // OPTSELLTYPE remains required beside it.
    static constexpr auto description = Describe(
        Child<&Self::m_body>(FXTAG_INVSELL).Required(),
        Element<&Self::m_sellType>(FXTAG_OPTSELLTYPE).Required(),
        Element<&Self::m_privateType>(FXTAG_FIDELITY_OPTSELLTYPE).WrittenBy<&FxBuilder::AddFidelityOptSellType>(),
        Element<&Self::m_sharesPerContract>(FXTAG_SHPERCTRCT).Required(),
        Element<&Self::m_relatedId>(FXTAG_RELFITID),
        Element<&Self::m_relation>(FXTAG_RELTYPE),
        Element<&Self::m_secured>(FXTAG_SECURED));
    return kSchema<description>;
}

FxSellOther::FxSellOther() { SetType(FXTAG_SELLOTHER); }

const FxSchema& FxSellOther::Schema() const {
    using Self = FxSellOther;
    // From version 2 on SELLTYPE is allowed but not required, whereas BUYTYPE in BUYOTHER is
    // required from then on. An absent type stays FXSELLTYPE_NOTSET.
    static constexpr auto description =
        Describe(Child<&Self::m_body>(FXTAG_INVSELL).Required(), Element<&Self::m_sellType>(FXTAG_SELLTYPE).FromV2());
    return kSchema<description>;
}

FxSellStock::FxSellStock() { SetType(FXTAG_SELLSTOCK); }

const FxSchema& FxSellStock::Schema() const {
    using Self = FxSellStock;
    static constexpr auto description =
        Describe(Child<&Self::m_body>(FXTAG_INVSELL).Required(), Element<&Self::m_sellType>(FXTAG_SELLTYPE).Required());
    return kSchema<description>;
}
