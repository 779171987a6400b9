// The children of a branding record that say which services an institution offers, and where.
#pragma once

#include "cvfxsd32/common/text_list.h"
#include "cvfxsd32/framework/members.h"
#include "cvfxsd32/vendor/keywords.h"

/// The services that an institution offers (VELM.SVCLIST). The operations ending in 2 are for version 2 and later.
///
/// Setting an index beyond the count leaves holes, which read as not set and are not written. DeleteAll leaves the
/// mark.
class FX_API FxVelmServiceList : public FxDataObj {
public:
    FxVelmServiceList();

    uint16_t SetService(uint16_t index, FxVelmService service);
    uint16_t SetService(uint16_t index, const FxString& text);
    uint16_t AppendService(FxVelmService service) { return SetService(GetNumService(), service); }
    uint16_t AppendService(const FxString& text) { return SetService(GetNumService(), text); }
    FxVelmService GetService(uint16_t index) const { return m_services.ValueOr(index, FXVELMSERVICE_NOTSET); }
    uint16_t GetNumService() const { return m_services.Entries(); }
    void DeleteAllService() { m_services.DeleteAll(); }

    uint16_t SetService2(uint16_t index, FxVelmService2 service);
    uint16_t SetService2(uint16_t index, const FxString& text);
    uint16_t AppendService2(FxVelmService2 service) { return SetService2(GetNumService2(), service); }
    uint16_t AppendService2(const FxString& text) { return SetService2(GetNumService2(), text); }
    FxVelmService2 GetService2(uint16_t index) const { return m_services2.ValueOr(index, FXVELMSERVICE2_NOTSET); }
    uint16_t GetNumService2() const { return m_services2.Entries(); }
    void DeleteAllService2() { m_services2.DeleteAll(); }

    /// Logs `FXPW_UNKNOWNTAG` for an empty list of the source whose tag this object's version lacks.
    uint16_t DeepCopyFrom(const FxVelmServiceList* source);

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    uint16_t StoreService(FxTagID tag, FxDynamicArrayUShort& list, uint16_t index, uint16_t service);

    FxDynamicArrayVelmService m_services;
    FxDynamicArrayVelmService2 m_services2;
};

/// The URLs of an institution's service provider (VELM.SPURLLIST). The operations ending in 2 are for version 2 and
/// later.
class FX_API FxVelmSPURLList : public FxDataObj {
public:
    FxVelmSPURLList();

    FX_TEXT_LIST_OPERATIONS(ServiceProviderURL, FXTAG_VELM_SPURL, m_urls);

    FX_TEXT_LIST_OPERATIONS(ServiceProviderURL2, FXTAG_VELM_SPURL2, m_urls2);

    /// Logs `FXPW_UNKNOWNTAG` for an empty list of the source whose tag this object's version lacks.
    uint16_t DeepCopyFrom(const FxVelmSPURLList* source);

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    uint16_t ReadUrl(const FxString& text);
    uint16_t ReadUrl2(const FxString& text);

    FxDynamicArrayString255 m_urls;
    FxDynamicArrayString1024 m_urls2;
};

/// The notice that an institution has changed its service provider (VELM.SPCHANGE).
class FX_API FxVelmSPChange : public FxDataObj {
public:
    FxVelmSPChange();

    uint16_t SetSpProfileURL(const FxString& text) { return StoreText(FXTAG_VELM_SPPROFILEURL, m_profileUrl, text); }
    const FxString& GetSpProfileURL() const { return m_profileUrl; }

    uint16_t SetSpProfileURL2(const FxString& text) { return StoreText(FXTAG_VELM_SPPROFILEURL2, m_profileUrl2, text); }
    const FxString& GetSpProfileURL2() const { return m_profileUrl2; }

    /// A clean message that is parsed from a CDATA section loses the markers; a dirty message keeps them.
    uint16_t SetCleanMsg(const FxString& text) { return StoreText(FXTAG_VELM_SPCLEANMSG, m_cleanMsg, text); }
    const FxString& GetCleanMsg() const { return m_cleanMsg; }

    uint16_t SetDirtyMsg(const FxString& text) { return StoreText(FXTAG_VELM_SPDIRTYMSG, m_dirtyMsg, text); }
    const FxString& GetDirtyMsg() const { return m_dirtyMsg; }

    uint16_t SetDtDirtyMsg(const FxDateTime& date) { return Store(FXTAG_VELM_DTDIRTYMSG, m_dtDirtyMsg, date); }
    uint16_t SetDtDirtyMsg(const FxString& text) { return StoreText(FXTAG_VELM_DTDIRTYMSG, m_dtDirtyMsg, text); }
    const FxDateTime& GetDtDirtyMsg() const { return m_dtDirtyMsg; }

    uint16_t SetRetainMerchantAddr(uint16_t flag) {
        return Store(FXTAG_VELM_RETAINMERCHANTADDR, m_retainMerchantAddr, flag);
    }
    uint16_t SetRetainMerchantAddr(const FxString& text) {
        return StoreText(FXTAG_VELM_RETAINMERCHANTADDR, m_retainMerchantAddr, text);
    }
    uint16_t GetRetainMerchantAddr() const { return m_retainMerchantAddr; }

    uint16_t SetHaltSession(uint16_t flag) { return Store(FXTAG_VELM_SPHALTSESSION, m_haltSession, flag); }
    uint16_t SetHaltSession(const FxString& text) { return StoreText(FXTAG_VELM_SPHALTSESSION, m_haltSession, text); }
    uint16_t GetHaltSession() const { return m_haltSession; }

    uint16_t DeepCopyFrom(const FxVelmSPChange* source) { return CopyFrom(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    uint16_t ReadCleanMsg(const FxString& text);

    FxString255 m_profileUrl;
    FxString1024 m_profileUrl2;
    FxString10000 m_cleanMsg;
    FxString10000 m_dirtyMsg;
    FxDateTime m_dtDirtyMsg;
    FxFlag m_retainMerchantAddr;
    FxFlag m_haltSession;
};

/// A feature that is reached through the institution's web site (VELM.BROWSERCENTRIC).
class FX_API FxVelmBrowserCentric : public FxDataObj {
public:
    FxVelmBrowserCentric();

    uint16_t SetVelmWebFeatureName(const FxString& text) {
        return StoreText(FXTAG_VELM_WEBFEATURENM, m_featureName, text);
    }
    const FxString& GetVelmWebFeatureName() const { return m_featureName; }

    uint16_t SetVelmAccessMethod(FxVelmWebAccess method) {
        return Store(FXTAG_VELM_ACCESSMETHOD, m_accessMethod, method);
    }
    uint16_t SetVelmAccessMethod(const FxString& text) {
        return StoreText(FXTAG_VELM_ACCESSMETHOD, m_accessMethod, text);
    }
    FxVelmWebAccess GetVelmAccessMethod() const { return m_accessMethod; }

    uint16_t SetVelmLoginURL(const FxString& text) { return StoreText(FXTAG_VELM_LOGINURL, m_loginUrl, text); }
    const FxString255& GetVelmLoginURL() const { return m_loginUrl; }

    uint16_t SetVelmLoginURL2(const FxString& text) { return StoreText(FXTAG_VELM_LOGINURL2, m_loginUrl2, text); }
    const FxString& GetVelmLoginURL2() const { return m_loginUrl2; }

    uint16_t SetVelmAccessURL(const FxString& text) { return StoreText(FXTAG_VELM_ACCESSURL, m_accessUrl, text); }
    const FxString1024& GetVelmAccessURL() const { return m_accessUrl; }

    uint16_t DeepCopyFrom(const FxVelmBrowserCentric* source) { return CopyFrom(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxString32 m_featureName;
    FxVelmWebAccess m_accessMethod = FXWEBACCESS_PORTALFILE;
    FxString255 m_loginUrl;
    FxString1024 m_loginUrl2;
    FxString1024 m_accessUrl;
};
