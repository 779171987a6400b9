#include "cvfxsd32/enrollment/user_changes.h"

#include "cvfxsd32/enrollment/internal/contact_rows.h"

using namespace fx;

constexpr auto FxChangeUserInfoBase::Rows() { return Describe(UserIdRow().FromV2(), PersonRows()); }

FxChangeUserInfoRq::FxChangeUserInfoRq() { SetType(FXTAG_CHGUSERINFORQ); }

const FxSchema& FxChangeUserInfoRq::Schema() const {
    static constexpr auto description = Rows().RequiredTags();
    return kSchema<description>;
}

FxChangeUserInfoRs::FxChangeUserInfoRs() { SetType(FXTAG_CHGUSERINFORS); }

const FxSchema& FxChangeUserInfoRs::Schema() const {
    static constexpr auto description =
        Describe(Rows(), Element<&FxChangeUserInfoRs::m_changed>(FXTAG_DTINFOCHG)).RequiredTags(FXTAG_DTINFOCHG);
    return kSchema<description>;
}

FxPinChangeRq::FxPinChangeRq() { SetType(FXTAG_PINCHRQ); }

const FxSchema& FxPinChangeRq::Schema() const {
    using Self = FxPinChangeRq;
    static constexpr auto description = Describe(Element<&Self::m_userId>(FXTAG_USERID).Required(),
                                                 Element<&Self::m_newUserPass>(FXTAG_NEWUSERPASS).Required());
    return kSchema<description>;
}

FxPinChangeRs::FxPinChangeRs() { SetType(FXTAG_PINCHRS); }

const FxSchema& FxPinChangeRs::Schema() const {
    using Self = FxPinChangeRs;
    static constexpr auto description =
        Describe(Element<&Self::m_userId>(FXTAG_USERID).Required(), Element<&Self::m_changed>(FXTAG_DTCHANGED));
    return kSchema<description>;
}
