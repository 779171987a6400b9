#pragma once

#include "cvfxsd32/envelope/sign_on.h"
#include "cvfxsd32/vendor/brand_services.h"

/// What the branding service knows of one financial institution (VELM.BRANDDETAILS). Of two accessors that differ by a
/// final 2, the first is for version 1 and the second for later versions.
class FX_API FxVelmBrandDetails : public FxDataObj {
public:
    /// The most distinguished names, and the most profile certificate ids, that a record holds.
    static constexpr uint16_t kMaxListTexts = 2;

    FxVelmBrandDetails();

    uint16_t SetVelmBrandName(const FxString& text) { return StoreText(FXTAG_VELM_BRANDNAME, m_brandName, text); }
    const FxString& GetVelmBrandName() const { return m_brandName; }

    /// Set refuses an index above the count. Get gives an empty text beyond the count. DeleteAll leaves the mark.
    uint16_t SetVelmDistinguishedName(uint16_t index, const FxString& text);
    uint16_t AppendVelmDistinguishedName(const FxString& text) {
        return SetVelmDistinguishedName(m_distNames.Entries(), text);
    }
    FxString GetVelmDistinguishedName(uint16_t index) const;
    uint16_t GetNumVelmDistinguishedName() const { return m_distNames.Entries(); }
    void DeleteAllVelmDistinguishedName() { m_distNames.DeleteAll(); }

    uint16_t SetVelmFIShortName(const FxString& text) { return StoreText(FXTAG_VELM_FISHORTNM, m_shortName, text); }
    const FxString& GetVelmFIShortName() const { return m_shortName; }

    uint16_t SetVelmBrandStatus(FxVelmBrandStatus status) { return Store(FXTAG_VELM_STATUS, m_status, status); }
    uint16_t SetVelmBrandStatus(const FxString& text) { return StoreText(FXTAG_VELM_STATUS, m_status, text); }
    FxVelmBrandStatus GetVelmBrandStatus() const { return m_status; }

    uint16_t SetVelmKRLFlag(FxVelmKRLFlag flag) { return Store(FXTAG_VELM_KRLFLAG, m_krlFlag, flag); }
    uint16_t SetVelmKRLFlag(const FxString& text) { return StoreText(FXTAG_VELM_KRLFLAG, m_krlFlag, text); }
    FxVelmKRLFlag GetVelmKRLFlag() const { return m_krlFlag; }

    uint16_t SetVelmTierType(FxVelmTierType type) { return Store(FXTAG_VELM_MKTTIERTYPE, m_tierType, type); }
    uint16_t SetVelmTierType(const FxString& text) { return StoreText(FXTAG_VELM_MKTTIERTYPE, m_tierType, text); }
    FxVelmTierType GetVelmTierType() const { return m_tierType; }

    uint16_t SetVelmTierCode(const FxString& text) { return StoreText(FXTAG_VELM_MKTTIERCD, m_tierCode, text); }
    const FxString& GetVelmTierCode() const { return m_tierCode; }

    uint16_t SetVelmDistMethod(FxVelmDistMethod method) {
        return Store(FXTAG_VELM_MKTDISTMETHOD, m_distMethod, method);
    }
    uint16_t SetVelmDistMethod(const FxString& text) { return StoreText(FXTAG_VELM_MKTDISTMETHOD, m_distMethod, text); }
    FxVelmDistMethod GetVelmDistMethod() const { return m_distMethod; }

    uint16_t SetBIDRef1(uint32_t bid) { return Store(FXTAG_VELM_BIDREF1, m_bidRef1, bid); }
    uint16_t SetBIDRef1(const FxString& text) { return StoreText(FXTAG_VELM_BIDREF1, m_bidRef1, text); }
    uint32_t GetBIDRef1() const { return m_bidRef1; }

    uint16_t SetFI(FxFI* fi) { return Adopt(FXTAG_FI, m_fi, fi); }
    FxFI* GetFI() const { return m_fi; }

    uint16_t SetAddress1(const FxString& text) { return StoreText(FXTAG_ADDR1, m_address1, text); }
    const FxString& GetAddress1() const { return m_address1; }

    uint16_t SetAddress2(const FxString& text) { return StoreText(FXTAG_ADDR2, m_address2, text); }
    const FxString& GetAddress2() const { return m_address2; }

    uint16_t SetCity(const FxString& text) { return StoreText(FXTAG_CITY, m_city, text); }
    const FxString& GetCity() const { return m_city; }

    uint16_t SetState(const FxString& text) { return StoreText(FXTAG_STATE, m_state, text); }
    const FxString& GetState() const { return m_state; }

    uint16_t SetPostalCode(const FxString& text) { return StoreText(FXTAG_POSTALCODE, m_postalCode, text); }
    const FxString& GetPostalCode() const { return m_postalCode; }

    uint16_t SetCountry(const FxString& text) { return StoreText(FXTAG_COUNTRY, m_country, text); }
    const FxString& GetCountry() const { return m_country; }

    uint16_t SetCSPhone(const FxString& text) { return StoreText(FXTAG_CSPHONE, m_csPhone, text); }
    const FxString& GetCSPhone() const { return m_csPhone; }

    uint16_t SetTSPhone(const FxString& text) { return StoreText(FXTAG_TSPHONE, m_tsPhone, text); }
    const FxString& GetTSPhone() const { return m_tsPhone; }

    uint16_t SetFAXPhone(const FxString& text) { return StoreText(FXTAG_FAXPHONE, m_faxPhone, text); }
    const FxString& GetFAXPhone() const { return m_faxPhone; }

    uint16_t SetURL(const FxString& text) { return StoreText(FXTAG_URL, m_url, text); }
    const FxString& GetURL() const { return m_url; }

    uint16_t SetURL2(const FxString& text) { return StoreText(FXTAG_URL2, m_url2, text); }
    const FxString& GetURL2() const { return m_url2; }

    uint16_t SetEMail(const FxString& text) { return StoreText(FXTAG_EMAIL, m_email, text); }
    const FxString& GetEMail() const { return m_email; }

    uint16_t SetBrandCategory(FxVelmBrandCategory category) {
        return Store(FXTAG_VELM_BRANDCATEGORY, m_category, category);
    }
    uint16_t SetBrandCategory(const FxString& text) { return StoreText(FXTAG_VELM_BRANDCATEGORY, m_category, text); }
    FxVelmBrandCategory GetBrandCategory() const { return m_category; }

    /// These behave as the operations of the distinguished names do.
    uint16_t SetVelmProfileCertID(uint16_t index, const FxString& text);
    uint16_t AppendVelmProfileCertID(const FxString& text) { return SetVelmProfileCertID(m_certIds.Entries(), text); }
    FxString GetVelmProfileCertID(uint16_t index) const;
    uint16_t GetNumVelmProfileCertID() const { return m_certIds.Entries(); }
    void DeleteAllVelmProfileCertID() { m_certIds.DeleteAll(); }

    uint16_t SetFIProfileURL(const FxString& text) { return StoreText(FXTAG_VELM_FIPROFILEURL, m_profileUrl, text); }
    const FxString& GetFIProfileURL() const { return m_profileUrl; }

    uint16_t SetFIProfileURL2(const FxString& text) { return StoreText(FXTAG_VELM_FIPROFILEURL2, m_profileUrl2, text); }
    const FxString& GetFIProfileURL2() const { return m_profileUrl2; }

    uint16_t SetVelmMktgIndexFileURL(const FxString& text) {
        return StoreText(FXTAG_VELM_FIMKTINDEXFILEURL, m_marketingUrl, text);
    }
    const FxString& GetVelmMktgIndexFileURL() const { return m_marketingUrl; }

    uint16_t SetVelmMktgIndexFileURL2(const FxString& text) {
        return StoreText(FXTAG_VELM_FIMKTINDEXFILEURL2, m_marketingUrl2, text);
    }
    const FxString& GetVelmMktgIndexFileURL2() const { return m_marketingUrl2; }

    uint16_t SetTradingURL(const FxString& text) { return StoreText(FXTAG_VELM_TRADINGURL, m_tradingUrl, text); }
    const FxString& GetTradingURL() const { return m_tradingUrl; }

    uint16_t SetTradingURL2(const FxString& text) { return StoreText(FXTAG_VELM_TRADINGURL2, m_tradingUrl2, text); }
    const FxString& GetTradingURL2() const { return m_tradingUrl2; }

    uint16_t SetVelmServiceList(FxVelmServiceList* services) { return Adopt(FXTAG_VELM_SVCLIST, m_services, services); }
    FxVelmServiceList* GetVelmServiceList() const { return m_services; }

    uint16_t SetVelmSPURLList(FxVelmSPURLList* providerUrls) {
        return Adopt(FXTAG_VELM_SPURLLIST, m_providerUrls, providerUrls);
    }
    FxVelmSPURLList* GetVelmSPURLList() const { return m_providerUrls; }

    uint16_t SetUserSpecificProfile(uint16_t flag) {
        return Store(FXTAG_VELM_USERSPECIFICPROF, m_userSpecificProfile, flag);
    }
    uint16_t SetUserSpecificProfile(const FxString& text) {
        return StoreText(FXTAG_VELM_USERSPECIFICPROF, m_userSpecificProfile, text);
    }
    uint16_t GetUserSpecificProfile() const { return m_userSpecificProfile; }

    uint16_t SetEnrollURL(const FxString& text) { return StoreText(FXTAG_VELM_ENROLLURL, m_enrollUrl, text); }
    const FxString& GetEnrollURL() const { return m_enrollUrl; }

    uint16_t SetEnrollURL2(const FxString& text) { return StoreText(FXTAG_VELM_ENROLLURL2, m_enrollUrl2, text); }
    const FxString& GetEnrollURL2() const { return m_enrollUrl2; }

    uint16_t SetFIMessage(const FxString& text) { return StoreText(FXTAG_VELM_FIMESSAGE, m_message, text); }
    const FxString& GetFIMessage() const { return m_message; }

    uint16_t SetFIMessage2(const FxString& text) { return StoreText(FXTAG_VELM_FIMESSAGE2, m_message2, text); }
    const FxString& GetFIMessage2() const { return m_message2; }

    uint16_t SetNewProfileURL(const FxString& text) {
        return StoreText(FXTAG_VELM_NEWPROFILEURL, m_newProfileUrl, text);
    }
    const FxString& GetNewProfileURL() const { return m_newProfileUrl; }

    uint16_t SetNewProfileURL2(const FxString& text) {
        return StoreText(FXTAG_VELM_NEWPROFILEURL2, m_newProfileUrl2, text);
    }
    const FxString& GetNewProfileURL2() const { return m_newProfileUrl2; }

    uint16_t SetSpChange(FxVelmSPChange* providerChange) {
        return Adopt(FXTAG_VELM_SPCHANGE, m_providerChange, providerChange);
    }
    FxVelmSPChange* GetSpChange() const { return m_providerChange; }

    FX_LIST_OPERATIONS(VelmBrowserCentric, FxVelmBrowserCentric, FXTAG_VELM_BROWSERCENTRIC, m_webFeatures);

    uint16_t DeepCopyFrom(const FxVelmBrandDetails* source) { return CopyFrom(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    uint16_t ReadDistName(const FxString& text);
    uint16_t ReadCertId(const FxString& text);

    FxString64 m_brandName;
    FxDynamicArrayString64 m_distNames;
    FxString12 m_shortName;
    FxVelmBrandStatus m_status = FXBRANDSTATUS_NOTSET;
    FxVelmKRLFlag m_krlFlag = FXKRLFLAG_NOTSET;
    FxVelmTierType m_tierType = FXTIERTYPE_NOTSET;
    FxString2 m_tierCode;
    FxVelmDistMethod m_distMethod = FXDISTMETHOD_NOTSET;
    uint32_t m_bidRef1 = 0;
    FxOwned<FxFI> m_fi;
    FxString32 m_address1;
    FxString32 m_address2;
    FxString32 m_city;
    FxString32 m_state;
    FxString11 m_postalCode;
    FxString32 m_country;
    FxString32 m_csPhone;
    FxString32 m_tsPhone;
    FxString32 m_faxPhone;
    FxString255 m_url;
    FxString1024 m_url2;
    FxString80 m_email;
    FxVelmBrandCategory m_category = FXBRANDCATEGORY_NOTSET;
    FxDynamicArrayString64 m_certIds;
    FxString255 m_profileUrl;
    FxString1024 m_profileUrl2;
    FxString255 m_marketingUrl;
    FxString1024 m_marketingUrl2;
    FxString255 m_tradingUrl;
    FxString1024 m_tradingUrl2;
    FxOwned<FxVelmServiceList> m_services;
    FxOwned<FxVelmSPURLList> m_providerUrls;
    FxFlag m_userSpecificProfile;
    FxString255 m_enrollUrl;
    FxString1024 m_enrollUrl2;
    FxString255 m_message;
    FxString2000 m_message2;
    FxString255 m_newProfileUrl;
    FxString1024 m_newProfileUrl2;
    FxOwned<FxVelmSPChange> m_providerChange;
    FxChildList<FxVelmBrowserCentric> m_webFeatures;
};
