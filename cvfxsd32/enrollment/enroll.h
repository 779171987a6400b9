// How a new user obtains access to an institution's online services.
#pragma once

#include "cvfxsd32/common/accounts.h"
#include "cvfxsd32/enrollment/contact.h"

/// The applicant's identity, with the user id that the applicant would like (ENROLLRQ).
class FX_API FxEnrollRq : public FxPersonMessage {
public:
    FxEnrollRq();

    uint16_t SetTaxID(const FxString& text) { return StoreText(FXTAG_TAXID, m_taxID, text); }
    const FxString& GetTaxID() const { return m_taxID; }

    uint16_t SetSecurityName(const FxString& text) { return StoreText(FXTAG_SECURITYNAME, m_securityName, text); }
    const FxString& GetSecurityName() const { return m_securityName; }

    uint16_t SetDateBirth(const FxDateTime& date) { return Store(FXTAG_DATEBIRTH, m_dateBirth, date); }
    uint16_t SetDateBirth(const FxString& text) { return StoreText(FXTAG_DATEBIRTH, m_dateBirth, text); }
    const FxDateTime& GetDateBirth() const { return m_dateBirth; }

    /// An account that identifies the applicant. Its type must be BANKACCTFROM, CCACCTFROM or INVACCTFROM.
    uint16_t SetAccountFrom(FxAccount* account) { return Adopt(m_account, account); }
    FxAccount* GetAccountFrom() const { return m_account; }

    uint16_t DeepCopyFrom(FxTransBase* source) override { return CopyFromRelated<FxEnrollRq>(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxString32 m_taxID;
    FxSecretString<32> m_securityName;
    FxDateTime m_dateBirth;
    FxOwned<FxAccount> m_account;
};

/// The new user's id and a temporary password, with the date when that expires (ENROLLRS).
class FX_API FxEnrollRs : public FxTransBase {
public:
    FxEnrollRs();

    /// The password is wiped when it is replaced or destroyed, and never enters a warning.
    uint16_t SetTempPass(const FxString& text) { return StoreText(FXTAG_TEMPPASS, m_tempPass, text); }
    const FxString& GetTempPass() const { return m_tempPass; }

    uint16_t SetUserId(const FxString& text) { return StoreText(FXTAG_USERID, m_userId, text); }
    const FxString& GetUserId() const { return m_userId; }

    uint16_t SetDateTimeExpire(const FxDateTime& date) { return Store(FXTAG_DTEXPIRE, m_expires, date); }
    uint16_t SetDateTimeExpire(const FxString& text) { return StoreText(FXTAG_DTEXPIRE, m_expires, text); }
    const FxDateTime& GetDateTimeExpire() const { return m_expires; }

    uint16_t DeepCopyFrom(FxTransBase* source) override { return CopyFromRelated<FxEnrollRs>(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxSecretString<32> m_tempPass;
    FxString32 m_userId;
    FxDateTime m_expires;
};
