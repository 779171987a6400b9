// Asking an institution which of the user's accounts it offers online, and with which services.
#pragma once

#include "cvfxsd32/enrollment/account_info.h"

/// One account, with an entry for each service on it (ACCTINFO).
class FX_API FxAccountInfo : public FxDataObj {
public:
    FxAccountInfo();

    uint16_t SetDescription(const FxString& text) { return StoreText(FXTAG_DESC, m_description, text); }
    const FxString& GetDescription() const { return m_description; }

    uint16_t SetPhone(const FxString& text) { return StoreText(FXTAG_PHONE, m_phone, text); }
    const FxString& GetPhone() const { return m_phone; }

    FX_LIST_OPERATIONS(AccountInfoBase, FxAccountInfoBase, FXTAG_NONE, m_services);

    /// A new entry, the caller's, for BANKACCTINFO, CCACCTINFO, BPACCTINFO or INVACCTINFO; null for any other tag.
    FxAccountInfoBase* NewAcctInfoBase(FxTagID tag) const;

    /// Refuses a source that holds an entry with any other tag.
    uint16_t DeepCopyFrom(FxAccountInfo* source);

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxString80 m_description;
    FxString32 m_phone;
    FxChildList<FxAccountInfoBase> m_services{1, 2};
};

/// Asks for the accounts, if they changed since a date (ACCTINFORQ).
class FX_API FxAccountInfoRq : public FxTransBase {
public:
    FxAccountInfoRq();

    uint16_t SetDateTimeAccountUp(const FxDateTime& date) { return Store(FXTAG_DTACCTUP, m_updated, date); }
    uint16_t SetDateTimeAccountUp(const FxString& text) { return StoreText(FXTAG_DTACCTUP, m_updated, text); }
    const FxDateTime& GetDateTimeAccountUp() const { return m_updated; }

    uint16_t DeepCopyFrom(FxTransBase* source) override { return CopyFromRelated<FxAccountInfoRq>(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxDateTime m_updated;
};

/// The accounts, and when they last changed (ACCTINFORS).
class FX_API FxAccountInfoRs : public FxTransBase {
public:
    FxAccountInfoRs();

    uint16_t SetDateTimeAccountUp(const FxDateTime& date) { return Store(FXTAG_DTACCTUP, m_updated, date); }
    uint16_t SetDateTimeAccountUp(const FxString& text) { return StoreText(FXTAG_DTACCTUP, m_updated, text); }
    const FxDateTime& GetDateTimeAccountUp() const { return m_updated; }

    FX_LIST_OPERATIONS(AccountInfo, FxAccountInfo, FXTAG_ACCTINFO, m_accounts);

    uint16_t DeepCopyFrom(FxTransBase* source) override { return CopyFromRelated<FxAccountInfoRs>(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxDateTime m_updated;
    FxChildList<FxAccountInfo> m_accounts{1, 2};
};
