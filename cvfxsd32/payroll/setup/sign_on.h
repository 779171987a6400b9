#pragma once

#include "cvfxsd32/envelope/sign_on.h"

/// The sign-on of a request to the payroll service (SONRQ), which also names the application, the company file and the
/// user. The host makes one, of version 1, in place of a plain sign-on. Its own texts are written after the base's
/// elements, even when empty, and are never read. A deep copy of it, or of what holds it, gives 0.
class FX_API PayrollSignOnRq : public FxSignOnRq {
public:
    PayrollSignOnRq() { SetMsgSetVersion(1); }

    /// Written as APPVER and APPID, but marked under borrowed tags: the base's own two elements stay apart.
    uint16_t SetAppVerString(const char* text) { return Store(FXTAG_V_PAYROLL, m_appVersionText, text); }
    uint16_t SetAppIdString(const char* text) { return Store(FXTAG_V_ONSERVICE, m_appIdText, text); }

    uint16_t SetFullFilename(const char* text) { return Store(FXTAG_V_CVFILENAME, m_fileName, text); }
    uint16_t SetUniqueFileID(const char* text) { return Store(FXTAG_V_CVFILEID, m_fileId, text); }
    uint16_t SetIPAddress(const char* text) { return Store(FXTAG_V_IPADDRESS, m_ipAddress, text); }
    uint16_t SetCVUserName(const char* text) { return Store(FXTAG_V_CVUSERNAME, m_userName, text); }
    uint16_t SetRqEIN(const char* text) { return Store(FXTAG_V_RQEIN, m_ein, text); }
    uint16_t SetSubsNum(const char* text) { return Store(FXTAG_V_SUBSCRIPTIONNUM, m_subscription, text); }
    uint16_t SetOAuth2(const char* text) { return Store(FXTAG_OAUTH2SIGNON, m_token, text); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxString m_appVersionText;
    FxString m_appIdText;
    FxString m_fileName;
    FxString m_fileId;
    FxString m_ipAddress;
    FxString m_userName;
    FxString m_ein;
    FxString m_subscription;
    FxSecretString<FxString::kNoLimit> m_token;
};
