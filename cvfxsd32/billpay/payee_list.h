// The messages that maintain the server's list of the user's payees.
#pragma once

#include "cvfxsd32/billpay/accessors.h"
#include "cvfxsd32/common/accounts.h"
#include "cvfxsd32/common/payee.h"
#include "cvfxsd32/common/text_list.h"

/// A payee, its bank account, and the user's account numbers with it.
class FX_API FxPayeeBase : public FxTransBase {
public:
    FxPayeeBase();

    FX_EITHER_FORM_ACCESSORS(Payee, FXTAG_PAYEE, m_payee);

    uint16_t SetBankAcctTo(FxPaymentBankAcctTo* account) { return Adopt(FXTAG_BANKACCTTO, m_account, account); }
    FxPaymentBankAcctTo* GetBankAcctTo() const { return m_account; }

    FX_TEXT_LIST_OPERATIONS(PayAcct, FXTAG_PAYACCT, m_payAccts);

    uint16_t DeepCopyFrom(FxTransBase* source) override { return CopyFromAlike(source); }

protected:
    const FxSchema& Schema() const override;
    static constexpr auto PayeeRows();
    static constexpr auto PayAcctRow();

private:
    FxOwned<FxPayee> m_payee;
    FxOwned<FxPaymentBankAcctTo> m_account;
    FxDynamicArrayString32 m_payAccts;
};

/// Adds a payee to the list (PAYEERQ).
class FX_API FxPayeeRq : public FxPayeeBase {
public:
    FxPayeeRq();

    FX_ID_ACCESSORS(PayeeId, FXTAG_PAYEEID, m_payeeId);

    /// Demands either the server's id for the payee alone, or the payee with or without its bank account.
    uint16_t AllRequiredPresent() override;
    FxTagID GetFirstMissingRequiredTag(FxTagID after = FXTAG_NONE) const override;

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxString12 m_payeeId;
    FxString36 m_payeeId2;
};

/// A payee with its id in the list.
class FX_API FxListedPayee : public FxPayeeBase {
public:
    FX_ID_ACCESSORS(PayeeListId, FXTAG_PAYEELSTID, m_payeeListId);

    /// Also refuses a bank account without its payee.
    uint16_t AllRequiredPresent() override;
    /// After the table's tags, the payee that a bank account needs.
    FxTagID GetFirstMissingRequiredTag(FxTagID after = FXTAG_NONE) const override;

protected:
    FxListedPayee() = default;

    static constexpr auto Rows();

private:
    FxString12 m_payeeListId;
    FxString36 m_payeeListId2;
};

/// Changes a payee (PAYEEMODRQ).
class FX_API FxPayeeModifyRq : public FxListedPayee {
public:
    FxPayeeModifyRq();

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;
};

/// A payee of the list, with what the server knows of it.
class FX_API FxPayeeReply : public FxListedPayee {
public:
    uint16_t SetExtendedPayee(FxExtendedPayee* payee) { return Adopt(FXTAG_EXTDPAYEE, m_extendedPayee, payee); }
    FxExtendedPayee* GetExtendedPayee() const { return m_extendedPayee; }

protected:
    FxPayeeReply() = default;

    FxOwned<FxExtendedPayee> m_extendedPayee;
};

/// Confirms that a payee is added (PAYEERS).
class FX_API FxPayeeRs : public FxPayeeReply {
public:
    FxPayeeRs();

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;
};

/// Confirms that a payee is changed (PAYEEMODRS).
class FX_API FxPayeeModifyRs : public FxPayeeReply {
public:
    FxPayeeModifyRs();

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;
};

/// A deletion or its reply: the payee's id in the list.
class FX_API FxPayeeDeleteBase : public FxTransBase {
public:
    FX_ID_ACCESSORS(PayeeListId, FXTAG_PAYEELSTID, m_payeeListId);

    uint16_t DeepCopyFrom(FxTransBase* source) override { return CopyFromAlike(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxString12 m_payeeListId;
    FxString36 m_payeeListId2;
};

/// Deletes a payee (PAYEEDELRQ).
class FX_API FxPayeeDeleteRq : public FxPayeeDeleteBase {
public:
    FxPayeeDeleteRq();

protected:
    const FxClass& Class() const override;
};

/// Confirms that a payee is deleted (PAYEEDELRS).
class FX_API FxPayeeDeleteRs : public FxPayeeDeleteBase {
public:
    FxPayeeDeleteRs();

protected:
    const FxClass& Class() const override;
};
