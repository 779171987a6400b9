// How the users of an institution sign on.
#pragma once

#include "cvfxsd32/framework/members.h"

FX_KEYWORDS(FxPwType, FXPWTYPE, FIXED, ONETIME, HWTOKEN);

/// The password rules of one sign-on realm (SIGNONINFO).
class FX_API FxSignOnInfo : public FxDataObj {
public:
    FxSignOnInfo();

    uint16_t SetSignOnRealm(const FxString& text) { return StoreText(FXTAG_SIGNONREALM, m_realm, text); }
    const FxString& GetSignOnRealm() const { return m_realm; }

    uint16_t SetMinPassword(uint16_t length) { return Store(FXTAG_MIN, m_minLength, length); }
    uint16_t SetMinPassword(const FxString& text) { return StoreText(FXTAG_MIN, m_minLength, text); }
    uint16_t GetMinPassword() const { return m_minLength; }

    uint16_t SetMaxPassword(uint16_t length) { return Store(FXTAG_MAX, m_maxLength, length); }
    uint16_t SetMaxPassword(const FxString& text) { return StoreText(FXTAG_MAX, m_maxLength, text); }
    uint16_t GetMaxPassword() const { return m_maxLength; }

    uint16_t SetCharacterType(FxCharacterType type) { return Store(FXTAG_CHARTYPE, m_characterType, type); }
    uint16_t SetCharacterType(const FxString& text) { return StoreText(FXTAG_CHARTYPE, m_characterType, text); }
    FxCharacterType GetCharacterType() const { return m_characterType; }

    uint16_t SetCaseSensitive(uint16_t flag) { return Store(FXTAG_CASESEN, m_caseSensitive, flag); }
    uint16_t SetCaseSensitive(const FxString& text) { return StoreText(FXTAG_CASESEN, m_caseSensitive, text); }
    uint16_t GetCaseSensitive() const { return m_caseSensitive; }

    uint16_t SetSpecialChar(uint16_t flag) { return Store(FXTAG_SPECIAL, m_specialChar, flag); }
    uint16_t SetSpecialChar(const FxString& text) { return StoreText(FXTAG_SPECIAL, m_specialChar, text); }
    uint16_t GetSpecialChar() const { return m_specialChar; }

    uint16_t SetSpaceChar(uint16_t flag) { return Store(FXTAG_SPACES, m_spaceChar, flag); }
    uint16_t SetSpaceChar(const FxString& text) { return StoreText(FXTAG_SPACES, m_spaceChar, text); }
    uint16_t GetSpaceChar() const { return m_spaceChar; }

    uint16_t SetPinChange(uint16_t flag) { return Store(FXTAG_PINCH, m_pinChange, flag); }
    uint16_t SetPinChange(const FxString& text) { return StoreText(FXTAG_PINCH, m_pinChange, text); }
    uint16_t GetPinChange() const { return m_pinChange; }

    uint16_t SetChangePinFirst(uint16_t flag) { return Store(FXTAG_CHGPINFIRST, m_changePinFirst, flag); }
    uint16_t SetChangePinFirst(const FxString& text) { return StoreText(FXTAG_CHGPINFIRST, m_changePinFirst, text); }
    uint16_t GetChangePinFirst() const { return m_changePinFirst; }

    uint16_t SetClientUIdReq(uint16_t flag) { return Store(FXTAG_CLIENTUIDREQ, m_clientUIdRequired, flag); }
    uint16_t SetClientUIdReq(const FxString& text) { return StoreText(FXTAG_CLIENTUIDREQ, m_clientUIdRequired, text); }
    uint16_t GetClientUIdReq() const { return m_clientUIdRequired; }

    /// From version 2 on.
    uint16_t SetPwType(FxPwType type) { return Store(FXTAG_PWTYPE, m_pwType, type); }
    uint16_t SetPwType(const FxString& text) { return StoreText(FXTAG_PWTYPE, m_pwType, text); }
    FxPwType GetPwType() const { return m_pwType; }

    uint16_t DeepCopyFrom(FxSignOnInfo* source) { return CopyFrom(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxString32 m_realm;
    uint16_t m_minLength = 0;
    uint16_t m_maxLength = 0;
    FxCharacterType m_characterType = FXCHARTYPE_ALPHAONLY;
    FxFlag m_caseSensitive;
    FxFlag m_specialChar;
    FxFlag m_spaceChar;
    FxFlag m_pinChange;
    FxFlag m_changePinFirst;
    FxFlag m_clientUIdRequired;
    FxPwType m_pwType = FXPWTYPE_FIXED;
};

/// The rules of every realm (SIGNONINFOLIST).
class FX_API FxSignOnInfoList : public FxDataObj {
public:
    FxSignOnInfoList();

    FX_LIST_OPERATIONS(SignOnInfo, FxSignOnInfo, FXTAG_SIGNONINFO, m_realms);

    uint16_t DeepCopyFrom(FxSignOnInfoList* source) { return CopyFrom(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxChildList<FxSignOnInfo> m_realms{1, 1};
};
