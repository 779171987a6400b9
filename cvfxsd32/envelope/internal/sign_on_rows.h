// The rows that a derived class writes its own after.
#pragma once

#include "cvfxsd32/envelope/sign_on.h"
#include "cvfxsd32/framework/internal/schema.h"

namespace fx {

inline FxBuildStatus WriteFourDigits(FxBuilder& builder, FxTagID tag, uint16_t number) {
    return builder.AddTagFxUShort(tag, number, '0', 4);
}

}  // namespace fx

constexpr auto FxSignOnRq::Rows() {
    using namespace fx;
    using Self = FxSignOnRq;
    return Describe(Element<&Self::m_clientDate>(FXTAG_DTCLIENT).Required(),
                    Element<&Self::m_userId>(FXTAG_USERID),
                    Element<&Self::m_password>(FXTAG_USERPASS),
                    Element<&Self::m_oneTimePassword>(FXTAG_ONETIMEPASS).FromV2(),
                    Element<&Self::m_userKey>(FXTAG_USERKEY),
                    Element<&Self::m_generatesKey>(FXTAG_GENUSERKEY),
                    Element<&Self::m_language, &Self::SetLanguage>(FXTAG_LANGUAGE).Required(),
                    Element<&Self::m_country>(FXTAG_COUNTRY).FromV2(),
                    Child<&Self::m_institution>(FXTAG_FI),
                    Element<&Self::m_sessionCookie>(FXTAG_SESSCOOKIE),
                    Element<&Self::m_appId>(FXTAG_APPID).Required(),
                    Element<&Self::m_appVersion>(FXTAG_APPVER).Required().WrittenBy<WriteFourDigits>(),
                    Element<&Self::m_clientId>(FXTAG_CLIENTUID));
}
