#include "cvfxsd32/enrollment/profile.h"

#include "cvfxsd32/enrollment/internal/contact_rows.h"

using namespace fx;

FxProfileRq::FxProfileRq() { SetType(FXTAG_PROFRQ); }

const FxSchema& FxProfileRq::Schema() const {
    using Self = FxProfileRq;
    static constexpr auto description = Describe(Element<&Self::m_routing>(FXTAG_CLIENTROUTING)
                                                     .Required()
                                                     .WrittenBy<&FxBuilder::AddClientRouting>()
                                                     .With(kClosesElement),
                                                 Element<&Self::m_updated>(FXTAG_DTPROFUP).Required());
    return kSchema<description>;
}

FxProfileRs::FxProfileRs() { SetType(FXTAG_PROFRS); }

const FxSchema& FxProfileRs::Schema() const {
    using Self = FxProfileRs;
    static constexpr auto description =
        Describe(Child<&Self::m_messageSets>(FXTAG_MSGSETLIST).Required(),
                 Child<&Self::m_signOnInfo>(FXTAG_SIGNONINFOLIST).Required(),
                 Element<&Self::m_updated>(FXTAG_DTPROFUP).Required(),
                 Element<&Self::m_name>(FXTAG_FINAME).Required(),
                 AddressRows(),
                 Element<&Self::m_servicePhone>(FXTAG_CSPHONE),
                 Element<&Self::m_supportPhone>(FXTAG_TSPHONE),
                 Element<&Self::m_faxPhone>(FXTAG_FAXPHONE),
                 Element<&Self::m_url>(FXTAG_URL).OnlyV1(),
                 Element<&Self::m_url2>(FXTAG_URL2).FromV2(),
                 Element<&Self::m_redirect>(FXTAG_URLGETREDIRECT).FromV2(),
                 Element<&Self::m_email>(FXTAG_EMAIL),
                 Element<&Self::m_routingNumbers, &Self::AppendVelmRoutingNumber>(FXTAG_VELM_RTN).With(kNoBlame),
                 Element<&Self::m_brokerID>(FXTAG_VELM_BROKERID),
                 Element<&Self::m_krl>(FXTAG_VELM_KRL),
                 Element<&Self::m_zmt>(FXTAG_VELM_ZMT));
    return kSchema<description>;
}
