// One class serves both the "from" and the "to" form of an account. A new object has the "from" tag; `SetType` gives it
// the other.
#pragma once

#include "cvfxsd32/framework/members.h"

/// What all accounts share: their id.
class FX_API FxAccount : public FxDataObj {
public:
    virtual uint16_t SetAccountID(const FxString& text) { return StoreText(FXTAG_ACCTID, m_accountId, text); }
    const FxString& GetAccountID() const { return m_accountId; }

    /// 0 for an account of another class.
    virtual uint16_t DeepCopyFrom(FxAccount* source) { return CopyFrom(source); }
    /// Makes `*target` a copy of `source`; a null source deletes it. 0 when the source's type is no account tag.
    static uint16_t DeepCopyTo(FxAccount* source, FxAccount** target);

    /// A new account, for the caller, of that type; null when the tag is not one of that direction.
    static FxAccount* NewAcctFrom(FxTagID tag);
    static FxAccount* NewAcctTo(FxTagID tag);
    static FxAccount* NewAcct(FxTagID tag);

protected:
    FxAccount() = default;

    FxString22 m_accountId;
};

/// A bank or credit-card account.
class FX_API FxBankOrCCAccount : public FxAccount {
public:
    virtual uint16_t SetAccountKey(const FxString& text) { return StoreText(FXTAG_ACCTKEY, m_accountKey, text); }
    virtual const FxString& GetAccountKey() const { return m_accountKey; }

    uint16_t DeepCopyFrom(FxAccount* source) override { return CopyFromRelated<FxBankOrCCAccount>(source); }
    static uint16_t DeepCopyTo(FxBankOrCCAccount* source, FxBankOrCCAccount** target);

    static FxBankOrCCAccount* NewAcctFrom(FxTagID tag);
    static FxBankOrCCAccount* NewAcctTo(FxTagID tag);
    static FxBankOrCCAccount* NewAcct(FxTagID tag);

protected:
    FxBankOrCCAccount() = default;

    FxString22 m_accountKey;
};

/// BANKACCTFROM or BANKACCTTO. Version 1 has the account type, later versions its second form.
class FX_API FxBankAccount : public FxBankOrCCAccount {
public:
    FxBankAccount();

    virtual uint16_t SetBankID(const FxString& text) { return StoreText(FXTAG_BANKID, m_bankId, text); }
    const FxString& GetBankID() const { return m_bankId; }

    virtual uint16_t SetBranchID(const FxString& text) { return StoreText(FXTAG_BRANCHID, m_branchId, text); }
    virtual const FxString& GetBranchID() const { return m_branchId; }

    virtual uint16_t SetAccountType(FxBankAccountType type) { return Store(FXTAG_ACCTTYPE, m_accountType, type); }
    virtual uint16_t SetAccountType(const FxString& text) { return StoreText(FXTAG_ACCTTYPE, m_accountType, text); }
    virtual FxBankAccountType GetAccountType() const { return m_accountType; }

    uint16_t SetAccountType2(FxBankAccountType2 type) { return Store(FXTAG_ACCTTYPE2, m_accountType2, type); }
    uint16_t SetAccountType2(const FxString& text) { return StoreText(FXTAG_ACCTTYPE2, m_accountType2, text); }
    FxBankAccountType2 GetAccountType2() const { return m_accountType2; }

    uint16_t DeepCopyFrom(FxAccount* source) override { return CopyFromRelated<FxBankAccount>(source); }
    static uint16_t DeepCopyTo(FxBankAccount* source, FxBankAccount** target);

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;
    static constexpr auto Rows();

private:
    FxString9 m_bankId;
    FxString22 m_branchId;
    FxBankAccountType m_accountType = FXBANKACCT_UNKNOWN;
    FxBankAccountType2 m_accountType2 = FXBANKACCT2_CHECKING;
};

/// CCACCTFROM or CCACCTTO.
class FX_API FxCCAccount : public FxBankOrCCAccount {
public:
    FxCCAccount();

    uint16_t DeepCopyFrom(FxAccount* source) override { return CopyFromRelated<FxCCAccount>(source); }
    static uint16_t DeepCopyTo(FxCCAccount* source, FxCCAccount** target);

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;
};

/// INVACCTFROM or INVACCTTO.
class FX_API FxInvAcctFrom : public FxAccount {
public:
    FxInvAcctFrom();

    uint16_t SetBrokerID(const FxString& text) { return StoreText(FXTAG_BROKERID, m_brokerId, text); }
    const FxString& GetBrokerID() const { return m_brokerId; }

    uint16_t DeepCopyFrom(FxAccount* source) override { return CopyFromRelated<FxInvAcctFrom>(source); }
    static uint16_t DeepCopyTo(FxInvAcctFrom* source, FxInvAcctFrom** target);

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxString22 m_brokerId;
};

/// Where a payee's bank is (EXTBANKACCTTO). It is filled by parsing or copying.
class FX_API FxExtBankAcctTo : public FxDataObj {
public:
    FxExtBankAcctTo();

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxString32 m_bankName;
    FxString32 m_branch;
    FxString32 m_city;
    FxString11 m_postalCode;
    FxString9 m_postAccountId;
};

/// The bank account that a bill payment goes to (BANKACCTTO).
class FX_API FxPaymentBankAcctTo : public FxBankAccount {
public:
    FxPaymentBankAcctTo();

    uint16_t SetExtBankAcctTo(FxExtBankAcctTo* extension) { return Adopt(FXTAG_EXTBANKACCTTO, m_extension, extension); }
    FxExtBankAcctTo* GetExtBankAcctTo() const { return m_extension; }

    /// The form that takes any account leaves the extension alone.
    using FxBankAccount::DeepCopyFrom;
    uint16_t DeepCopyFrom(FxPaymentBankAcctTo* source);
    static uint16_t DeepCopyTo(FxPaymentBankAcctTo* source, FxPaymentBankAcctTo** target);

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxOwned<FxExtBankAcctTo> m_extension;
};
