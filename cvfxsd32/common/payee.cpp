/*
 * Builds the element tables of the three payee classes. The plain payee and its second version
 * share one set of rows, and the second version changes just which tags are required. The extended
 * payee has a separate table, in which the identifier depends on the version.
 */
#include "cvfxsd32/common/payee.h"

#include "cvfxsd32/framework/internal/schema.h"

using namespace fx;

FxPayee::FxPayee() { SetType(FXTAG_PAYEE); }

// Must stay above both Schema functions that call it: its return type is deduced and its result
// initializes a constexpr variable, so the body has to come first.
constexpr auto FxPayee::Rows() {
    using Self = FxPayee;
    return Describe(Element<&Self::m_name>(FXTAG_NAME).Required(),
                    Element<&Self::m_address1>(FXTAG_ADDR1).Required(),
                    Element<&Self::m_address2>(FXTAG_ADDR2),
                    Element<&Self::m_address3>(FXTAG_ADDR3),
                    Element<&Self::m_city>(FXTAG_CITY).Required(),
                    Element<&Self::m_state>(FXTAG_STATE).Required(),
                    Element<&Self::m_postalCode>(FXTAG_POSTALCODE).Required(),
                    Element<&Self::m_country>(FXTAG_COUNTRY),
                    Element<&Self::m_phone>(FXTAG_PHONE).Required());
}

const FxSchema& FxPayee::Schema() const {
    static constexpr auto description = Rows();
    return kSchema<description>;
}

// FxPayee's constructor runs first and sets PAYEE; this call then replaces that tag.
FxPayee2::FxPayee2() { SetType(FXTAG_PAYEE2); }

const FxSchema& FxPayee2::Schema() const {
    static constexpr auto description = Rows().RequiredTags(FxTagEntry{FXTAG_NAME, FXVERSIONS_FROM_V2});
    return kSchema<description>;
}

FxExtendedPayee::FxExtendedPayee() { SetType(FXTAG_EXTDPAYEE); }

const FxSchema& FxExtendedPayee::Schema() const {
    using Self = FxExtendedPayee;
    // The two identifiers are separate members under separate tags, one for version 1 and one from
    // version 2 on. Setting one does not fill the other.
    static constexpr auto description =
        Describe(Element<&Self::m_payeeId>(FXTAG_PAYEEID).OnlyV1().WrittenBy<&FxBuilder::AddTagFxPayeeID>(),
                 Element<&Self::m_payeeId2>(FXTAG_PAYEEID2).FromV2(),
                 Element<&Self::m_idScope>(FXTAG_IDSCOPE).WrittenBy<&FxBuilder::AddPayeeIDScope>(),
                 Element<&Self::m_name>(FXTAG_NAME),
                 Element<&Self::m_daysToPay>(FXTAG_DAYSTOPAY).Required(),
                 Element<&Self::m_daysWith>(FXTAG_VELM_DAYSWITH))
            .ValidTags(FXTAG_PAYEEID, FXTAG_PAYEEID2, FXTAG_IDSCOPE, FXTAG_NAME, FXTAG_VELM_DAYSWITH, FXTAG_DAYSTOPAY);
    return kSchema<description>;
}
