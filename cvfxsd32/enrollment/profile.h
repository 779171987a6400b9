// Asking an institution what it serves, how its users sign on, and how it is reached.
#pragma once

#include "cvfxsd32/common/text_list.h"
#include "cvfxsd32/enrollment/contact.h"
#include "cvfxsd32/enrollment/message_set_list.h"
#include "cvfxsd32/enrollment/sign_on_info.h"

/// Asks for the profile, if it changed since a date (PROFRQ).
class FX_API FxProfileRq : public FxTransBase {
public:
    FxProfileRq();

    uint16_t SetClientRouting(FxClientRouting routing) { return Store(FXTAG_CLIENTROUTING, m_routing, routing); }
    uint16_t SetClientRouting(const FxString& text) { return StoreText(FXTAG_CLIENTROUTING, m_routing, text); }
    FxClientRouting GetClientRouting() const { return m_routing; }

    uint16_t SetDateTimeProfileUp(const FxDateTime& date) { return Store(FXTAG_DTPROFUP, m_updated, date); }
    uint16_t SetDateTimeProfileUp(const FxString& text) { return StoreText(FXTAG_DTPROFUP, m_updated, text); }
    const FxDateTime& GetDateTimeProfileUp() const { return m_updated; }

    uint16_t DeepCopyFrom(FxTransBase* source) override { return CopyFromRelated<FxProfileRq>(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxClientRouting m_routing = FXROUTING_NONE;
    FxDateTime m_updated;
};

/// The institution's profile (PROFRS). Version 1 has URL; later versions have URL2 and URLGETREDIRECT.
class FX_API FxProfileRs : public FxAddressMessage {
public:
    FxProfileRs();

    uint16_t SetMessageSetList(FxMessageSetList* list) { return Adopt(FXTAG_MSGSETLIST, m_messageSets, list); }
    FxMessageSetList* GetMessageSetList() const { return m_messageSets; }

    uint16_t SetSignOnInfoList(FxSignOnInfoList* list) { return Adopt(FXTAG_SIGNONINFOLIST, m_signOnInfo, list); }
    FxSignOnInfoList* GetSignOnInfoList() const { return m_signOnInfo; }

    uint16_t SetDateTimeProfileUp(const FxDateTime& date) { return Store(FXTAG_DTPROFUP, m_updated, date); }
    uint16_t SetDateTimeProfileUp(const FxString& text) { return StoreText(FXTAG_DTPROFUP, m_updated, text); }
    const FxDateTime& GetDateTimeProfileUp() const { return m_updated; }

    uint16_t SetFIName(const FxString& text) { return StoreText(FXTAG_FINAME, m_name, text); }
    const FxString& GetFIName() const { return m_name; }

    uint16_t SetCSPhone(const FxString& text) { return StoreText(FXTAG_CSPHONE, m_servicePhone, text); }
    const FxString& GetCSPhone() const { return m_servicePhone; }

    uint16_t SetTSPhone(const FxString& text) { return StoreText(FXTAG_TSPHONE, m_supportPhone, text); }
    const FxString& GetTSPhone() const { return m_supportPhone; }

    uint16_t SetFAXPhone(const FxString& text) { return StoreText(FXTAG_FAXPHONE, m_faxPhone, text); }
    const FxString& GetFAXPhone() const { return m_faxPhone; }

    uint16_t SetURL(const FxString& text) { return StoreText(FXTAG_URL, m_url, text); }
    const FxString& GetURL() const { return m_url; }

    uint16_t SetURL2(const FxString& text) { return StoreText(FXTAG_URL2, m_url2, text); }
    const FxString& GetURL2() const { return m_url2; }

    uint16_t SetURLGetRedirect(uint16_t flag) { return Store(FXTAG_URLGETREDIRECT, m_redirect, flag); }
    uint16_t SetURLGetRedirect(const FxString& text) { return StoreText(FXTAG_URLGETREDIRECT, m_redirect, text); }
    uint16_t GetURLGetRedirect() const { return m_redirect; }

    uint16_t SetEMail(const FxString& text) { return StoreText(FXTAG_EMAIL, m_email, text); }
    const FxString& GetEMail() const { return m_email; }

    FX_TEXT_LIST_OPERATIONS(VelmRoutingNumber, FXTAG_VELM_RTN, m_routingNumbers);

    uint16_t SetVelmBrokerID(const FxString& text) { return StoreText(FXTAG_VELM_BROKERID, m_brokerID, text); }
    const FxString& GetVelmBrokerID() const { return m_brokerID; }

    uint16_t SetVelmKRL(uint16_t flag) { return Store(FXTAG_VELM_KRL, m_krl, flag); }
    uint16_t SetVelmKRL(const FxString& text) { return StoreText(FXTAG_VELM_KRL, m_krl, text); }
    uint16_t GetVelmKRL() const { return m_krl; }

    uint16_t SetVelmZMT(uint16_t flag) { return Store(FXTAG_VELM_ZMT, m_zmt, flag); }
    uint16_t SetVelmZMT(const FxString& text) { return StoreText(FXTAG_VELM_ZMT, m_zmt, text); }
    uint16_t GetVelmZMT() const { return m_zmt; }

    uint16_t DeepCopyFrom(FxTransBase* source) override { return CopyFromRelated<FxProfileRs>(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxOwned<FxMessageSetList> m_messageSets;
    FxOwned<FxSignOnInfoList> m_signOnInfo;
    FxDateTime m_updated;
    FxString32 m_name;
    FxString32 m_servicePhone;
    FxString32 m_supportPhone;
    FxString32 m_faxPhone;
    FxString255 m_url;
    FxString1024 m_url2;
    FxFlag m_redirect;
    FxString80 m_email;
    FxDynamicArrayString9 m_routingNumbers;
    FxString22 m_brokerID;
    FxFlag m_krl;
    FxFlag m_zmt;
};
