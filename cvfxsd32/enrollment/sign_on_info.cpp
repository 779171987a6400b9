#include "cvfxsd32/enrollment/sign_on_info.h"

#include "cvfxsd32/framework/internal/schema.h"

using namespace fx;

FxSignOnInfo::FxSignOnInfo() { SetType(FXTAG_SIGNONINFO); }

const FxSchema& FxSignOnInfo::Schema() const {
    using Self = FxSignOnInfo;
    static constexpr auto description = Describe(Element<&Self::m_realm>(FXTAG_SIGNONREALM).Required(),
                                                 Element<&Self::m_minLength>(FXTAG_MIN).Required(),
                                                 Element<&Self::m_maxLength>(FXTAG_MAX).Required(),
                                                 Element<&Self::m_characterType>(FXTAG_CHARTYPE)
                                                     .Required()
                                                     .WrittenBy<&FxBuilder::AddCharacterType>()
                                                     .With(kClosesElement),
                                                 Element<&Self::m_caseSensitive>(FXTAG_CASESEN).Required(),
                                                 Element<&Self::m_specialChar>(FXTAG_SPECIAL).Required(),
                                                 Element<&Self::m_spaceChar>(FXTAG_SPACES).Required(),
                                                 Element<&Self::m_pinChange>(FXTAG_PINCH).Required(),
                                                 Element<&Self::m_changePinFirst>(FXTAG_CHGPINFIRST).Required(),
                                                 Element<&Self::m_clientUIdRequired>(FXTAG_CLIENTUIDREQ),
                                                 Element<&Self::m_pwType>(FXTAG_PWTYPE).FromV2().With(kNoBlame))
                                            .ValidTags(FXTAG_SIGNONREALM,
                                                       FXTAG_CLIENTUIDREQ,
                                                       FXTAG_MIN,
                                                       FXTAG_MAX,
                                                       FXTAG_CHARTYPE,
                                                       FXTAG_CASESEN,
                                                       FXTAG_SPECIAL,
                                                       FXTAG_SPACES,
                                                       FXTAG_PINCH,
                                                       FXTAG_CHGPINFIRST,
                                                       FXTAG_PWTYPE);
    return kSchema<description>;
}

FxSignOnInfoList::FxSignOnInfoList() { SetType(FXTAG_SIGNONINFOLIST); }

const FxSchema& FxSignOnInfoList::Schema() const {
    static constexpr auto description = Describe(Children<&FxSignOnInfoList::m_realms>(FXTAG_SIGNONINFO));
    return kSchema<description>;
}
