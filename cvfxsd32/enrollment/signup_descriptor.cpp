#include "cvfxsd32/enrollment/signup_descriptor.h"

#include "cvfxsd32/enrollment/internal/rows.h"

using namespace fx;

FxClientEnroll::FxClientEnroll() { SetType(FXTAG_CLIENTENROLL); }

const FxSchema& FxClientEnroll::Schema() const {
    static constexpr auto description =
        Describe(Element<&FxClientEnroll::m_accountRequired>(FXTAG_ACCTREQUIRED).Required());
    return kSchema<description>;
}

FxWebEnroll::FxWebEnroll() { SetType(FXTAG_WEBENROLL); }

const FxSchema& FxWebEnroll::Schema() const {
    using Self = FxWebEnroll;
    static constexpr auto description = Describe(Element<&Self::m_url>(FXTAG_URL).OnlyV1().Required(),
                                                 Element<&Self::m_url2>(FXTAG_URL2).FromV2().Required());
    return kSchema<description>;
}

FxOtherEnroll::FxOtherEnroll() { SetType(FXTAG_OTHERENROLL); }

const FxSchema& FxOtherEnroll::Schema() const {
    using Self = FxOtherEnroll;
    static constexpr auto description = Describe(Element<&Self::m_message>(FXTAG_MESSAGE).OnlyV1().Required(),
                                                 Element<&Self::m_message2>(FXTAG_MESSAGE2).FromV2().Required());
    return kSchema<description>;
}

const FxSchema& FxSignUpMessageSetBase::Schema() const {
    using Self = FxSignUpMessageSetBase;
    static constexpr auto description =
        Describe(Rows(),
                 Child<&Self::m_clientEnroll>(FXTAG_CLIENTENROLL),
                 Child<&Self::m_webEnroll>(FXTAG_WEBENROLL),
                 Child<&Self::m_otherEnroll>(FXTAG_OTHERENROLL),
                 Element<&Self::m_changeUserInfo>(FXTAG_CHGUSERINFO).Required(),
                 Element<&Self::m_availableAccounts>(FXTAG_AVAILACCTS).Required(),
                 Element<&Self::m_activationRequest, &Self::SetActivationRequest>(FXTAG_CLIENTACTREQ).Required(),
                 Element<&Self::m_preAuth>(FXTAG_PREAUTH).FromV2().Required());
    return kSchema<description>;
}

FxSignUpMessageSetV1::FxSignUpMessageSetV1() { SetType(FXTAG_SIGNUPMSGSETV1); }

FxSignUpMessageSetV2::FxSignUpMessageSetV2() { SetType(FXTAG_SIGNUPMSGSETV2); }
