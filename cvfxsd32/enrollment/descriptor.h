// A profile describes each version of each message set that an institution serves. This is what all those descriptors
// share, and the four that hold nothing more.
#pragma once

#include "cvfxsd32/common/text_list.h"
#include "cvfxsd32/framework/members.h"

/// Where the requests of a message set go, and under which rules (MSGSETCORE).
class FX_API FxMessageSetCore : public FxDataObj {
public:
    FxMessageSetCore();

    uint16_t SetVer(int32_t version) { return Store(FXTAG_VER, m_ver, version); }
    uint16_t SetVer(const FxString& text) { return StoreText(FXTAG_VER, m_ver, text); }
    int32_t GetVer() const { return m_ver; }

    uint16_t SetURL(const FxString& text) { return StoreText(FXTAG_URL, m_url, text); }
    const FxString& GetURL() const { return m_url; }

    uint16_t SetURL2(const FxString& text) { return StoreText(FXTAG_URL2, m_url2, text); }
    const FxString& GetURL2() const { return m_url2; }

    uint16_t SetOFXSecurity(FxOFXSecurity security) { return Store(FXTAG_OFXSEC, m_ofxSecurity, security); }
    uint16_t SetOFXSecurity(const FxString& text) { return StoreText(FXTAG_OFXSEC, m_ofxSecurity, text); }
    FxOFXSecurity GetOFXSecurity() const { return m_ofxSecurity; }

    uint16_t SetTransportSecurity(uint16_t flag) { return Store(FXTAG_TRANSPSEC, m_transportSecurity, flag); }
    uint16_t SetTransportSecurity(const FxString& text) {
        return StoreText(FXTAG_TRANSPSEC, m_transportSecurity, text);
    }
    uint16_t GetTransportSecurity() const { return m_transportSecurity; }

    uint16_t SetSignOnRealm(const FxString& text) { return StoreText(FXTAG_SIGNONREALM, m_signOnRealm, text); }
    const FxString& GetSignOnRealm() const { return m_signOnRealm; }

    /// Takes ownership and deletes the language it replaces. A refused language stays the caller's: a null one, one
    /// that the list has no room for, and any while this object cannot mark LANGUAGE.
    virtual uint16_t SetLanguage(uint16_t index, FxLanguage* language);
    virtual uint16_t AppendLanguage(FxLanguage* language);
    /// An empty code adds nothing and gives `FXSET_EMPTY`; an over-long one is added with a warning.
    uint16_t AppendLanguage(const FxString& code);
    virtual FxLanguage* GetLanguage(uint16_t index) const { return m_languages.Get(index); }
    virtual uint16_t GetNumLanguage() const { return m_languages.Entries(); }
    /// Leaves the mark.
    virtual void DeleteAllLanguage() { m_languages.DeleteAll(); }

    FX_TEXT_LIST_OPERATIONS(Country, FXTAG_COUNTRY, m_countries);

    uint16_t SetSyncMode(FxSyncMode mode) { return Store(FXTAG_SYNCMODE, m_syncMode, mode); }
    uint16_t SetSyncMode(const FxString& text) { return StoreText(FXTAG_SYNCMODE, m_syncMode, text); }
    FxSyncMode GetSyncMode() const { return m_syncMode; }

    /// Whether the server recovers from errors by sending a response file again.
    uint16_t SetRespFileer(uint16_t flag) { return Store(FXTAG_RESPFILEER, m_respFileer, flag); }
    uint16_t SetRespFileer(const FxString& text) { return StoreText(FXTAG_RESPFILEER, m_respFileer, text); }
    uint16_t GetRespFileer() const { return m_respFileer; }

    uint16_t SetServiceProviderName(const FxString& text) {
        return StoreText(FXTAG_SPNAME, m_serviceProviderName, text);
    }
    const FxString& GetServiceProviderName() const { return m_serviceProviderName; }

    uint16_t SetVelmTimeout(uint16_t timeout) { return Store(FXTAG_VELM_TIMEOUT, m_timeout, timeout); }
    uint16_t SetVelmTimeout(const FxString& text) { return StoreText(FXTAG_VELM_TIMEOUT, m_timeout, text); }
    uint16_t GetVelmTimeout() const { return m_timeout; }

    FX_TEXT_LIST_OPERATIONS(VelmHRGCertID, FXTAG_VELM_HRGCERTID, m_hrgCertIDs);
    FX_TEXT_LIST_OPERATIONS(VelmType1CertID, FXTAG_VELM_TYPE1CERTID, m_type1CertIDs);

    uint16_t DeepCopyFrom(FxMessageSetCore* source) { return CopyFrom(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    uint16_t StoreLanguage(uint16_t index, FxLanguage* language);

    int32_t m_ver = 0;
    FxString255 m_url;
    FxString1024 m_url2;
    FxOFXSecurity m_ofxSecurity = FXSECURITY_NONE;
    FxFlag m_transportSecurity;
    FxString32 m_signOnRealm;
    FxDynamicArrayLanguage m_languages;
    FxDynamicArrayString3 m_countries;
    FxSyncMode m_syncMode = FXSYNCMODE_FULL;
    FxFlag m_respFileer;
    FxString32 m_serviceProviderName;
    uint16_t m_timeout = 0;
    FxDynamicArrayString32 m_hrgCertIDs;
    FxDynamicArrayString32 m_type1CertIDs;
};

/// The base of every descriptor.
class FX_API FxMessageSetVersion : public FxDataObj {
public:
    explicit FxMessageSetVersion(uint16_t version = 1) : FxDataObj(version) {}

    uint16_t SetMessageSetCore(FxMessageSetCore* core) { return Adopt(FXTAG_MSGSETCORE, m_core, core); }
    FxMessageSetCore* GetMessageSetCore() const { return m_core; }

    /// The digit that ends the type tag, whatever version was set.
    uint16_t GetMsgSetVersion() const override { return GetMsgSetVersionFromTag(); }

    /// Takes the source's type tag too, and so its version.
    virtual uint16_t DeepCopyFrom(FxMessageSetVersion* source) { return CopyFrom(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;
    /// Defined in internal/rows.h.
    static constexpr auto Rows();

private:
    FxOwned<FxMessageSetCore> m_core;
};

/// Describes the profile message set (PROFMSGSETV1).
class FX_API FxProfileMessageSetV1 : public FxMessageSetVersion {
public:
    FxProfileMessageSetV1();

    uint16_t DeepCopyFrom(FxMessageSetVersion* source) override {
        return CopyFromRelated<FxProfileMessageSetV1>(source);
    }

protected:
    const FxClass& Class() const override;
};

/// PROFMSGSETV2.
class FX_API FxProfileMessageSetV2 : public FxProfileMessageSetV1 {
public:
    FxProfileMessageSetV2();

protected:
    const FxClass& Class() const override;
};

/// Describes the sign-on message set (SIGNONMSGSETV1).
class FX_API FxSignOnMessageSetV1 : public FxMessageSetVersion {
public:
    FxSignOnMessageSetV1();

    uint16_t DeepCopyFrom(FxMessageSetVersion* source) override {
        return CopyFromRelated<FxSignOnMessageSetV1>(source);
    }

protected:
    const FxClass& Class() const override;
};

/// SIGNONMSGSETV2.
class FX_API FxSignOnMessageSetV2 : public FxSignOnMessageSetV1 {
public:
    FxSignOnMessageSetV2();

protected:
    const FxClass& Class() const override;
};
