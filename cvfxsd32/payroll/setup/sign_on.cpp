#include "cvfxsd32/payroll/setup/sign_on.h"

#include "cvfxsd32/envelope/internal/sign_on_rows.h"
#include "cvfxsd32/payroll/setup/internal/rules.h"

using namespace fx;

namespace {

FxBuildStatus WriteText(FxBuilder& builder, FxTagID mark, const FxString& text) {
    const FxTagID tag = mark == FXTAG_V_PAYROLL ? FXTAG_APPVER : mark == FXTAG_V_ONSERVICE ? FXTAG_APPID : mark;
    FxBuildStatus status = builder.AddTagElement(tag);
    if (status == FXBUILD_OK) status = kBareValue(builder, text);
    return status == FXBUILD_OK && builder.GetElemEndTags() == 1 ? builder.AddTagElementEnd(tag) : status;
}

template <auto Member>
constexpr auto Text(FxTagID mark) {
    return ValueRowOf<Member>(mark).template WrittenBy<WriteText>().With(kNotRead | kNoBlame);
}

}  // namespace

const FxSchema& PayrollSignOnRq::Schema() const {
    using Self = PayrollSignOnRq;
    static constexpr auto description = Describe(Rows(),
                                                 Text<&Self::m_appVersionText>(FXTAG_V_PAYROLL),
                                                 Text<&Self::m_appIdText>(FXTAG_V_ONSERVICE),
                                                 Text<&Self::m_fileName>(FXTAG_V_CVFILENAME),
                                                 Text<&Self::m_fileId>(FXTAG_V_CVFILEID),
                                                 Text<&Self::m_ipAddress>(FXTAG_V_IPADDRESS),
                                                 Text<&Self::m_userName>(FXTAG_V_CVUSERNAME),
                                                 Text<&Self::m_ein>(FXTAG_V_RQEIN),
                                                 Text<&Self::m_subscription>(FXTAG_V_SUBSCRIPTIONNUM),
                                                 Text<&Self::m_token>(FXTAG_OAUTH2SIGNON))
                                            .ValidTags(FXTAG_FI,
                                                       FXTAG_DTCLIENT,
                                                       FXTAG_LANGUAGE,
                                                       FXTAG_APPID,
                                                       FXTAG_APPVER,
                                                       FXTAG_CLIENTUID,
                                                       FXTAG_USERID,
                                                       FXTAG_USERPASS,
                                                       FXTAG_USERKEY,
                                                       FXTAG_GENUSERKEY,
                                                       FXTAG_SESSCOOKIE,
                                                       FXTAG_V_PAYROLL,
                                                       FXTAG_V_ONSERVICE,
                                                       FXTAG_V_CVFILENAME,
                                                       FXTAG_V_CVFILEID,
                                                       FXTAG_V_IPADDRESS,
                                                       FXTAG_V_CVUSERNAME,
                                                       FXTAG_V_RQEIN,
                                                       FXTAG_V_SUBSCRIPTIONNUM,
                                                       FXTAG_OAUTH2SIGNON)
                                            .RequiredTags(FXTAG_DTCLIENT,
                                                          FXTAG_LANGUAGE,
                                                          FXTAG_V_PAYROLL,
                                                          FXTAG_V_ONSERVICE,
                                                          FXTAG_V_CVFILENAME,
                                                          FXTAG_V_CVFILEID,
                                                          FXTAG_V_IPADDRESS,
                                                          FXTAG_V_CVUSERNAME)
                                            .With(kRefusesToBeCopied);
    return kSchema<description>;
}

// The factory does not know this class, yet a copy-constructed holder must not get a plain sign-on in its place.
const FxClass& PayrollSignOnRq::Class() const {
    using Self = PayrollSignOnRq;
    static constexpr FxClass kClass = {
        .make = [](FxDataObjFactory&) -> FxDataObj* { return New<Self>(); },
        .isInstance = access::IsInstance<Self>,
        .assign = [](FxDataObj& to, const FxDataObj& from) { static_cast<Self&>(to) = static_cast<const Self&>(from); },
        .deepCopy = [](FxDataObj& to, FxDataObj& from) { return Engine::Copy(to, &from); },
        .type = &typeid(Self),
        .walksOnlyRequiredTable = kWalksOnlyRequiredTable<Self>,
    };
    return kClass;
}
