/*
 * Ties the tags of an INVACCTINFO to the members that hold their values, and says which of them
 * are required.
 */
#include "cvfxsd32/investments/account_info.h"

#include "cvfxsd32/enrollment/internal/rows.h"

using namespace fx;

FxInvAcctInfo::FxInvAcctInfo() { SetType(FXTAG_INVACCTINFO); }

const FxSchema& FxInvAcctInfo::Schema() const {
    using Self = FxInvAcctInfo;
    // A compile-time constant, because `kSchema` takes it as a template argument; all objects of
    // the class share the one schema.
    static constexpr auto description = Describe(
        Child<&Self::m_account>(FXTAG_INVACCTFROM).Required(),
        Element<&Self::m_productType>(FXTAG_USPRODUCTTYPE).Required().WrittenBy<&FxBuilder::AddUSProductType>(),
        Element<&Self::m_hasChecking>(FXTAG_CHECKING).Required(),
        Rows(),
        Element<&Self::m_accountType>(FXTAG_INVACCTTYPE).WrittenBy<&FxBuilder::AddInvAcctType>(),
        Element<&Self::m_optionLevel>(FXTAG_OPTIONLEVEL));
    return kSchema<description>;
}
