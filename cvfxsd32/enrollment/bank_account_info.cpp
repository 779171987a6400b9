/*
 * Builds the schemas of bank and credit-card entries in layers. The shared Rows() puts three
 * required flags ahead of the rows of FxAccountInfoBase, and each concrete class puts its own
 * required account ahead of those. A row added to the shared part therefore reaches both kinds of
 * entry.
 */
#include "cvfxsd32/enrollment/bank_account_info.h"

#include "cvfxsd32/enrollment/internal/rows.h"

using namespace fx;

// Its return type is deduced, so it has to be defined before the Schema() functions below use it.
constexpr auto FxBankOrCCAccountInfo::Rows() {
    using Self = FxBankOrCCAccountInfo;
    return Describe(Element<&Self::m_supportTransDownload>(FXTAG_SUPTXDL).Required(),
                    Element<&Self::m_xferSource>(FXTAG_XFERSRC).Required(),
                    Element<&Self::m_xferDestination>(FXTAG_XFERDEST).Required(),
                    FxAccountInfoBase::Rows());
}

const FxSchema& FxBankOrCCAccountInfo::Schema() const {
    // The flags become valid in the two derived classes.
    static constexpr auto description = Rows().ValidTags(FXTAG_SVCSTATUS, FXTAG_SVCSTATUS2, FXTAG_REASON);
    return kSchema<description>;
}

FxBankAccountInfo::FxBankAccountInfo() { SetType(FXTAG_BANKACCTINFO); }

const FxSchema& FxBankAccountInfo::Schema() const {
    static constexpr auto description =
        Describe(Child<&FxBankAccountInfo::m_account>(FXTAG_BANKACCTFROM).Required(), Rows());
    return kSchema<description>;
}

FxCCAccountInfo::FxCCAccountInfo() { SetType(FXTAG_CCACCTINFO); }

const FxSchema& FxCCAccountInfo::Schema() const {
    static constexpr auto description =
        Describe(Child<&FxCCAccountInfo::m_account>(FXTAG_CCACCTFROM).Required(), Rows());
    return kSchema<description>;
}
