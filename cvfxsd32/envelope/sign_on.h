#pragma once

#include "cvfxsd32/envelope/status.h"
#include "cvfxsd32/framework/members.h"

/// Names the financial institution (FI).
class FX_API FxFI : public FxDataObj {
public:
    FxFI();

    uint16_t SetOrg(const FxString& text) { return StoreText(FXTAG_ORG, m_org, text); }
    const FxString& GetOrg() const { return m_org; }

    uint16_t SetFId(const FxString& text) { return StoreText(FXTAG_FID, m_fid, text); }
    const FxString& GetFId() const { return m_fid; }

    uint16_t DeepCopyFrom(FxFI* source) { return CopyFrom(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxString32 m_org;
    FxString32 m_fid;
};

/// What a sign-on request and its reply share.
class FX_API FxSignOnBase : public FxDataObj {
public:
    /// A code of more than three characters is kept with a warning; as a text it is refused.
    uint16_t SetLanguage(const FxLanguage& language);
    uint16_t SetLanguage(const FxString& text);
    const FxLanguage& GetLanguage() const { return m_language; }

    uint16_t SetCountry(const FxString& text) { return StoreText(FXTAG_COUNTRY, m_country, text); }
    const FxString& GetCountry() const { return m_country; }

    uint16_t SetUserKey(const FxString& text) { return StoreText(FXTAG_USERKEY, m_userKey, text); }
    const FxString& GetUserKey() const { return m_userKey; }

    uint16_t SetSessCookie(const FxString& text) { return StoreText(FXTAG_SESSCOOKIE, m_sessionCookie, text); }
    const FxString& GetSessCookie() const { return m_sessionCookie; }

    uint16_t SetFI(FxFI* institution) { return Adopt(FXTAG_FI, m_institution, institution); }
    FxFI* GetFI() const { return m_institution; }

protected:
    FxSignOnBase() = default;

    FxLanguage m_language;
    FxString3 m_country;
    FxSecretString<64> m_userKey;
    FxSecretString<1000> m_sessionCookie;
    FxOwned<FxFI> m_institution;
};

/// Says who is calling, and with which application (SONRQ).
class FX_API FxSignOnRq : public FxSignOnBase {
public:
    FxSignOnRq();

    uint16_t SetDtClient(const FxDateTime& date) { return Store(FXTAG_DTCLIENT, m_clientDate, date); }
    uint16_t SetDtClient(const FxString& text) { return StoreText(FXTAG_DTCLIENT, m_clientDate, text); }
    const FxDateTime& GetDtClient() const { return m_clientDate; }

    uint16_t SetUserId(const FxString& text) { return StoreText(FXTAG_USERID, m_userId, text); }
    const FxString& GetUserId() const { return m_userId; }

    uint16_t SetUserPass(const FxString& text) { return StoreText(FXTAG_USERPASS, m_password, text); }
    const FxString& GetUserPass() const { return m_password; }

    uint16_t SetOneTimePass(const FxString& text) { return StoreText(FXTAG_ONETIMEPASS, m_oneTimePassword, text); }
    const FxString& GetOneTimePass() const { return m_oneTimePassword; }

    uint16_t SetGenUserKey(uint16_t flag) { return Store(FXTAG_GENUSERKEY, m_generatesKey, flag); }
    uint16_t SetGenUserKey(const FxString& text) { return StoreText(FXTAG_GENUSERKEY, m_generatesKey, text); }
    uint16_t GetGenUserKey() const { return m_generatesKey; }

    uint16_t SetAppId(const FxString& text) { return StoreText(FXTAG_APPID, m_appId, text); }
    const FxString& GetAppId() const { return m_appId; }

    uint16_t SetAppVer(uint16_t version) { return Store(FXTAG_APPVER, m_appVersion, version); }
    uint16_t SetAppVer(const FxString& text) { return StoreText(FXTAG_APPVER, m_appVersion, text); }
    uint16_t GetAppVer() const { return m_appVersion; }

    uint16_t SetClientUId(const FxString& text) { return StoreText(FXTAG_CLIENTUID, m_clientId, text); }
    const FxString& GetClientUId() const { return m_clientId; }

    /// 0 for a payroll sign-on, whose own members would be lost.
    uint16_t DeepCopyFrom(FxSignOnRq* source) { return CopyFrom(source); }

    /// Also needs a user id with its password, or a user key.
    uint16_t AllRequiredPresent() override;
    /// After the table's tags, USERID, USERPASS and USERKEY, when the user is not identified.
    FxTagID GetFirstMissingRequiredTag(FxTagID after = FXTAG_NONE) const override;

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;
    static constexpr auto Rows();

private:
    FxDateTime m_clientDate;
    FxString32 m_userId;
    FxUserPassword m_password;
    FxSecretString<32> m_oneTimePassword;
    FxFlag m_generatesKey;
    FxString5 m_appId;
    uint16_t m_appVersion = 0;
    FxString32 m_clientId;
};

/// The answer to a sign-on (SONRS).
class FX_API FxSignOnRs : public FxSignOnBase {
public:
    FxSignOnRs();

    uint16_t SetStatus(FxStatus* status) { return Adopt(FXTAG_STATUS, m_status, status); }
    FxStatus* GetStatus() const { return m_status; }

    uint16_t SetDtServer(const FxDateTime& date) { return Store(FXTAG_DTSERVER, m_serverDate, date); }
    uint16_t SetDtServer(const FxString& text) { return StoreText(FXTAG_DTSERVER, m_serverDate, text); }
    const FxDateTime& GetDtServer() const { return m_serverDate; }

    uint16_t SetTsKeyExpire(const FxDateTime& date) { return Store(FXTAG_TSKEYEXPIRE, m_keyExpiry, date); }
    uint16_t SetTsKeyExpire(const FxString& text) { return StoreText(FXTAG_TSKEYEXPIRE, m_keyExpiry, text); }
    const FxDateTime& GetTsKeyExpire() const { return m_keyExpiry; }

    uint16_t SetDtProfUp(const FxDateTime& date) { return Store(FXTAG_DTPROFUP, m_profileDate, date); }
    uint16_t SetDtProfUp(const FxString& text) { return StoreText(FXTAG_DTPROFUP, m_profileDate, text); }
    const FxDateTime& GetDtProfUp() const { return m_profileDate; }

    uint16_t SetDtAcctUp(const FxDateTime& date) { return Store(FXTAG_DTACCTUP, m_accountsDate, date); }
    uint16_t SetDtAcctUp(const FxString& text) { return StoreText(FXTAG_DTACCTUP, m_accountsDate, text); }
    const FxDateTime& GetDtAcctUp() const { return m_accountsDate; }

    uint16_t SetVelmMktCookie(const FxString& text) { return StoreText(FXTAG_VELM_MKTCOOKIE, m_marketCookie, text); }
    const FxString& GetVelmMktCookie() const { return m_marketCookie; }

    uint16_t SetVelmBid(uint32_t bid) { return Store(FXTAG_VELM_BID, m_bid, bid); }
    uint16_t SetVelmBid(const FxString& text) { return StoreText(FXTAG_VELM_BID, m_bid, text); }
    uint32_t GetVelmBid() const { return m_bid; }

    uint16_t SetVelmUserId(const FxString& text) { return StoreText(FXTAG_VELM_USERID, m_vendorUserId, text); }
    const FxString& GetVelmUserId() const { return m_vendorUserId; }

    uint16_t SetVelmPid(uint32_t id) { return Store(FXTAG_VELM_PRESENCEID, m_presenceId, id); }
    uint16_t SetVelmPid(const FxString& text) { return StoreText(FXTAG_VELM_PRESENCEID, m_presenceId, text); }
    uint32_t GetVelmPid() const { return m_presenceId; }

    uint16_t DeepCopyFrom(FxSignOnRs* source) { return CopyFrom(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxOwned<FxStatus> m_status;
    FxDateTime m_serverDate;
    FxDateTime m_keyExpiry;
    FxDateTime m_profileDate;
    FxDateTime m_accountsDate;
    FxString80 m_marketCookie;
    uint32_t m_bid = 0;
    FxString32 m_vendorUserId;
    uint32_t m_presenceId = 0;
};

/// Asks for a challenge (CHALLENGERQ). It is filled by parsing, or through `HandleTagElement`.
class FX_API FxChallengeRq : public FxTransBase {
public:
    FxChallengeRq();

    uint16_t DeepCopyFrom(FxTransBase* source) override { return CopyFromRelated<FxChallengeRq>(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxString32 m_userId;
    FxString64 m_certificateId;
};

/// The challenge (CHALLENGERS). It is filled by parsing, or through `HandleTagElement`.
class FX_API FxChallengeRs : public FxTransBase {
public:
    FxChallengeRs();

    uint16_t DeepCopyFrom(FxTransBase* source) override { return CopyFromRelated<FxChallengeRs>(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxString32 m_userId;
    FxString16 m_nonce;
    FxString64 m_certificateId;
};
