/*
 * Ties the tags of the account inquiry and its reply to class members: constructors set the type
 * tag, and each Schema() returns a static table of rows. Four kinds of service entry share the
 * list m_services, so an entry's tag selects its class. NewAcctInfoBase and DeepCopyFrom consult
 * that same table, which keeps creating, copying and describing entries in step.
 */
#include "cvfxsd32/enrollment/account_list.h"

#include "cvfxsd32/enrollment/internal/entry_kinds.h"
#include "cvfxsd32/framework/internal/schema.h"

using namespace fx;

FxAccountInfo::FxAccountInfo() { SetType(FXTAG_ACCTINFO); }

const FxSchema& FxAccountInfo::Schema() const {
    using Self = FxAccountInfo;
    static constexpr auto description = Describe(Element<&Self::m_description>(FXTAG_DESC),
                                                 Element<&Self::m_phone>(FXTAG_PHONE),
                                                 Children<&Self::m_services, FxBankAccountInfo>(FXTAG_BANKACCTINFO),
                                                 Children<&Self::m_services, FxCCAccountInfo>(FXTAG_CCACCTINFO),
                                                 Children<&Self::m_services, FxBillPayAccountInfo>(FXTAG_BPACCTINFO),
                                                 Children<&Self::m_services, FxInvAcctInfo>(FXTAG_INVACCTINFO))
                                            .With(kWritesWholeList);
    return kSchema<description>;
}

FxAccountInfoBase* FxAccountInfo::NewAcctInfoBase(FxTagID tag) const {
    // A kind added as a Children row can therefore be made here without further code, while a tag
    // without such a row ends in null.
    const FxClass* kind = EntryClass(Schema(), tag);
    return kind ? static_cast<FxAccountInfoBase*>(Engine::Make(*kind)) : nullptr;
}

uint16_t FxAccountInfo::DeepCopyFrom(FxAccountInfo* source) {
    // Checked before CopyFrom, so a refused source leaves this object as it was. Null skips the
    // check, having no m_services to look at, and so does copying from itself.
    if (source && source != this && !HoldsOnlyKnownKinds(Schema(), source->m_services)) return 0;
    return CopyFrom(source);
}

FxAccountInfoRq::FxAccountInfoRq() { SetType(FXTAG_ACCTINFORQ); }

const FxSchema& FxAccountInfoRq::Schema() const {
    static constexpr auto description = Describe(Element<&FxAccountInfoRq::m_updated>(FXTAG_DTACCTUP).Required());
    return kSchema<description>;
}

FxAccountInfoRs::FxAccountInfoRs() { SetType(FXTAG_ACCTINFORS); }

const FxSchema& FxAccountInfoRs::Schema() const {
    using Self = FxAccountInfoRs;
    static constexpr auto description = Describe(Element<&Self::m_updated>(FXTAG_DTACCTUP).Required(),
                                                 Children<&Self::m_accounts>(FXTAG_ACCTINFO).With(kWritesWholeList))
                                            .ValidTags(FXTAG_ACCTINFO, FXTAG_DTACCTUP);
    return kSchema<description>;
}
