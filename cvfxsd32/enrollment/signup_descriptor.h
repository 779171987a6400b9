// What a profile says of the sign-up message set: how a new user enrolls, and which services there are.
#pragma once

#include "cvfxsd32/enrollment/descriptor.h"

/// Enrollment through the client (CLIENTENROLL).
class FX_API FxClientEnroll : public FxDataObj {
public:
    FxClientEnroll();

    uint16_t SetAccountRequired(uint16_t flag) { return Store(FXTAG_ACCTREQUIRED, m_accountRequired, flag); }
    uint16_t SetAccountRequired(const FxString& text) { return StoreText(FXTAG_ACCTREQUIRED, m_accountRequired, text); }
    uint16_t GetAccountRequired() const { return m_accountRequired; }

    uint16_t DeepCopyFrom(FxClientEnroll* source) { return CopyFrom(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxFlag m_accountRequired;
};

/// Enrollment on a web page, given as URL in version 1 and as URL2 later (WEBENROLL).
class FX_API FxWebEnroll : public FxDataObj {
public:
    FxWebEnroll();

    uint16_t SetURL(const FxString& text) { return StoreText(FXTAG_URL, m_url, text); }
    const FxString& GetURL() const { return m_url; }

    uint16_t SetURL2(const FxString& text) { return StoreText(FXTAG_URL2, m_url2, text); }
    const FxString& GetURL2() const { return m_url2; }

    uint16_t DeepCopyFrom(FxWebEnroll* source) { return CopyFrom(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxString255 m_url;
    FxString1024 m_url2;
};

/// Enrollment by other means, told in MESSAGE in version 1 and in MESSAGE2 later (OTHERENROLL).
class FX_API FxOtherEnroll : public FxDataObj {
public:
    FxOtherEnroll();

    uint16_t SetMessage(const FxString& text) { return StoreText(FXTAG_MESSAGE, m_message, text); }
    const FxString& GetMessageX() const { return m_message; }
    const FxString& GetMessageA() const { return m_message; }

    uint16_t SetMessage2(const FxString& text) { return StoreText(FXTAG_MESSAGE2, m_message2, text); }
    const FxString& GetMessage2() const { return m_message2; }

    uint16_t DeepCopyFrom(FxOtherEnroll* source) { return CopyFrom(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxString80 m_message;
    FxString2000 m_message2;
};

/// The content of both versions. The three ways to enroll may be offered together.
class FX_API FxSignUpMessageSetBase : public FxMessageSetVersion {
public:
    uint16_t SetClientEnroll(FxClientEnroll* method) { return Adopt(FXTAG_CLIENTENROLL, m_clientEnroll, method); }
    FxClientEnroll* GetClientEnroll() const { return m_clientEnroll; }

    uint16_t SetWebEnroll(FxWebEnroll* method) { return Adopt(FXTAG_WEBENROLL, m_webEnroll, method); }
    FxWebEnroll* GetWebEnroll() const { return m_webEnroll; }

    uint16_t SetOtherEnroll(FxOtherEnroll* method) { return Adopt(FXTAG_OTHERENROLL, m_otherEnroll, method); }
    FxOtherEnroll* GetOtherEnroll() const { return m_otherEnroll; }

    uint16_t SetChangeUserInfo(uint16_t flag) { return Store(FXTAG_CHGUSERINFO, m_changeUserInfo, flag); }
    uint16_t SetChangeUserInfo(const FxString& text) { return StoreText(FXTAG_CHGUSERINFO, m_changeUserInfo, text); }
    uint16_t GetChangeUserInfo() const { return m_changeUserInfo; }

    uint16_t SetAvailableAccounts(uint16_t flag) { return Store(FXTAG_AVAILACCTS, m_availableAccounts, flag); }
    uint16_t SetAvailableAccounts(const FxString& text) {
        return StoreText(FXTAG_AVAILACCTS, m_availableAccounts, text);
    }
    uint16_t GetAvailableAccounts() const { return m_availableAccounts; }

    virtual uint16_t SetActivationRequest(uint16_t flag) {
        return Store(FXTAG_CLIENTACTREQ, m_activationRequest, flag);
    }
    virtual uint16_t SetActivationRequest(const FxString& text) {
        return StoreText(FXTAG_CLIENTACTREQ, m_activationRequest, text);
    }
    virtual uint16_t GetActivationRequest() const { return m_activationRequest; }

    /// From version 2 on.
    uint16_t SetPreAuth(uint16_t flag) { return Store(FXTAG_PREAUTH, m_preAuth, flag); }
    uint16_t SetPreAuth(const FxString& text) { return StoreText(FXTAG_PREAUTH, m_preAuth, text); }
    uint16_t GetPreAuth() const { return m_preAuth; }

    uint16_t DeepCopyFrom(FxMessageSetVersion* source) override {
        return CopyFromRelated<FxSignUpMessageSetBase>(source);
    }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxOwned<FxClientEnroll> m_clientEnroll;
    FxOwned<FxWebEnroll> m_webEnroll;
    FxOwned<FxOtherEnroll> m_otherEnroll;
    FxFlag m_changeUserInfo;
    FxFlag m_availableAccounts;
    FxFlag m_activationRequest;
    FxFlag m_preAuth;
};

/// SIGNUPMSGSETV1.
class FX_API FxSignUpMessageSetV1 : public FxSignUpMessageSetBase {
public:
    FxSignUpMessageSetV1();

protected:
    const FxClass& Class() const override;
};

/// SIGNUPMSGSETV2.
class FX_API FxSignUpMessageSetV2 : public FxSignUpMessageSetBase {
public:
    FxSignUpMessageSetV2();

protected:
    const FxClass& Class() const override;
};
