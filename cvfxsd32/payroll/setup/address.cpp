/*
 * Maps the members of an employee's address to their elements in one constant table, from which
 * the schema is made.
 */
#include "cvfxsd32/payroll/setup/address.h"

#include "cvfxsd32/payroll/setup/internal/rules.h"

using namespace fx;

FxAddrInfo::FxAddrInfo() { SetType(FXTAG_V_ADDRINFO); }

const FxSchema& FxAddrInfo::Schema() const {
    using Self = FxAddrInfo;
    // Of the seventeen members, eleven are required elements and five are optional ones. The
    // county has a Copied row, without a tag, so that a copy includes it while a build leaves it
    // out. A new member needs a row here as well as its accessors, or copying and building would
    // pass it by.
    static constexpr auto description =
        DescribePayroll(TaggedElement<&Self::m_title>(FXTAG_V_TITLE).Required(),
                        TaggedElement<&Self::m_first>(FXTAG_V_FIRST).Required(),
                        TaggedElement<&Self::m_mi>(FXTAG_V_MI).Required(),
                        TaggedElement<&Self::m_last>(FXTAG_V_LAST).Required(),
                        TaggedElement<&Self::m_addr1>(FXTAG_V_ADDR1).Required(),
                        TaggedElement<&Self::m_addr2>(FXTAG_V_ADDR2).Required(),
                        TaggedElement<&Self::m_city>(FXTAG_V_CITY).Required(),
                        TaggedElement<&Self::m_state>(FXTAG_V_STATE).Required(),
                        TaggedElement<&Self::m_stateWorked>(FXTAG_V_STATEWORKED),
                        TaggedElement<&Self::m_stateLived>(FXTAG_V_STATELIVED),
                        Copied<&Self::m_county>(),
                        TaggedElement<&Self::m_postalCode>(FXTAG_V_POSTALCODE).Required(),
                        TaggedElement<&Self::m_phone>(FXTAG_V_PHONE).Required(),
                        TaggedElement<&Self::m_altPhone>(FXTAG_V_ALTPHONE).Required(),
                        TaggedElement<&Self::m_initials>(FXTAG_V_INITIALS),
                        TaggedElement<&Self::m_printAsName>(FXTAG_V_PRINTASNAME),
                        TaggedElement<&Self::m_email>(FXTAG_V_EMAIL));
    // The description is a template argument, so it must stay constexpr. The reference returned is
    // to a constant that outlives the call.
    return kSchema<description>;
}
