// Stopping payment on the checks of a bank account.
#pragma once

#include "cvfxsd32/common/accounts.h"
#include "cvfxsd32/common/currency.h"
#include "cvfxsd32/framework/members.h"

/// Checks named by their numbers (CHKRANGE).
class FX_API FxCheckRange : public FxDataObj {
public:
    FxCheckRange();

    // Passes the number on with its leading zeros, unlike FxBankStatementTx::SetCheckNum.
    uint16_t SetChkNumStart(const FxString& text) { return StoreText(FXTAG_CHKNUMSTART, m_first, text); }
    const FxString& GetChkNumStart() const { return m_first; }

    // Optional, and not compared with the start here.
    uint16_t SetChkNumEnd(const FxString& text) { return StoreText(FXTAG_CHKNUMEND, m_last, text); }
    const FxString& GetChkNumEnd() const { return m_last; }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxString12 m_first;
    FxString12 m_last;
};

/// What tells one check from others.
class FX_API FxCheckDetails : public FxDataObj {
public:
    uint16_t SetName(const FxString& text) { return StoreText(FXTAG_NAME, m_name, text); }
    const FxString& GetName() const { return m_name; }

    // Leading zeros are not stripped. A check given as "00123" therefore does not match the "123"
    // that FxBankStatementTx keeps for the same number, so bring both to one form before comparing
    // them.
    uint16_t SetCheckNum(const FxString& text) { return StoreText(FXTAG_CHECKNUM, m_checkNum, text); }
    const FxString& GetCheckNum() const { return m_checkNum; }

    // Both overloads fill m_userDate under DTUSER, one from a date and one from text, and the
    // later call wins.
    uint16_t SetDateTimeUser(const FxDateTime& date) { return Store(FXTAG_DTUSER, m_userDate, date); }
    uint16_t SetDateTimeUser(const FxString& text) { return StoreText(FXTAG_DTUSER, m_userDate, text); }
    const FxDateTime& GetDateTimeUser() const { return m_userDate; }

    uint16_t SetTxAmount(const FxPrecisionInteger& amount) { return Store(FXTAG_TRNAMT, m_amount, amount); }
    uint16_t SetTxAmount(const FxString& text) { return StoreText(FXTAG_TRNAMT, m_amount, text); }
    const FxPrecisionInteger& GetTxAmount() const { return m_amount; }

protected:
    // Protected, so that only derived classes can be built. This class sets no type of its own;
    // each derived constructor does that.
    FxCheckDetails() = default;

    // These four are protected rather than private because the Schema methods of the derived
    // classes form pointers to them, and C++ allows that only when the member is named through the
    // derived class.
    FxString32 m_name;
    FxString12 m_checkNum;
    FxDateTime m_userDate;
    FxPrecisionInteger m_amount;
};

/// A check named by its payee (CHKDESC).
class FX_API FxCheckDescription : public FxCheckDetails {
public:
    FxCheckDescription();

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;
};

/// The outcome for one check (STPCHKNUM).
class FX_API FxStopCheckNumber : public FxCheckDetails {
public:
    FxStopCheckNumber();

    // A wider integer is cut to 16 bits before it gets here: 65537 arrives as 1. Check the range
    // before the call if the status comes from a larger type.
    uint16_t SetChkStatus(uint16_t status) { return Store(FXTAG_CHKSTATUS, m_status, status); }
    uint16_t SetChkStatus(const FxString& text) { return StoreText(FXTAG_CHKSTATUS, m_status, text); }
    uint16_t GetChkStatus() const { return m_status; }

    // Optional in the schema whatever the status is, so a status that reports a failure may come
    // without a text.
    uint16_t SetChkError(const FxString& text) { return StoreText(FXTAG_CHKERROR, m_error, text); }
    const FxString& GetChkError() const { return m_error; }

    /// Marks the child's own type: CURRENCY or ORIGCURRENCY.
    uint16_t SetCurrency(FxCurrency* currency) { return Adopt(m_currency, currency); }
    // One child serves both currency tags; its type tells which of them it stands for.
    FxCurrency* GetCurrency() const { return m_currency; }

    // Takes this exact class rather than a general message, since one outcome is a part of a reply
    // and not a message itself.
    uint16_t DeepCopyFrom(FxStopCheckNumber* source) { return CopyFrom(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    // Zero until set, so GetChkStatus cannot tell a status of 0 from none at all. CHKSTATUS is
    // required, which lets the check for required tags tell the difference.
    uint16_t m_status = 0;
    FxString255 m_error;
    FxOwned<FxCurrency> m_currency;
};

/// Asks the bank to stop a range of checks, or one that is described (STPCHKRQ).
class FX_API FxStopCheckRq : public FxTransBase {
public:
    FxStopCheckRq();

    uint16_t SetAccountFrom(FxBankAccount* account) { return Adopt(FXTAG_BANKACCTFROM, m_account, account); }
    FxBankAccount* GetAccountFrom() const { return m_account; }

    // Leaves a description that is already held in place. With both held, AllRequiredPresent
    // counts 2 and refuses the request, so settle on one form before filling it.
    uint16_t SetCheckRange(FxCheckRange* range) { return Adopt(FXTAG_CHKRANGE, m_range, range); }
    FxCheckRange* GetCheckRange() const { return m_range; }

    uint16_t SetCheckDescription(FxCheckDescription* check) { return Adopt(FXTAG_CHKDESC, m_check, check); }
    FxCheckDescription* GetCheckDescription() const { return m_check; }

    /// Also demands either a range or a description.
    uint16_t AllRequiredPresent() override;
    /// Goes on to name each of those two that is absent, even when the other is present.
    FxTagID GetFirstMissingRequiredTag(FxTagID after = FXTAG_NONE) const override;

    // Accepts any message pointer, but CopyFromAlike copies only between messages of the same
    // kind.
    uint16_t DeepCopyFrom(FxTransBase* source) override { return CopyFromAlike(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxOwned<FxBankAccount> m_account;
    FxOwned<FxCheckRange> m_range;
    FxOwned<FxCheckDescription> m_check;
};

/// The outcome for each check, and the fee (STPCHKRS).
class FX_API FxStopCheckRs : public FxTransBase {
public:
    FxStopCheckRs();

    uint16_t SetCurrencyDefault(const FxString& text) { return StoreText(FXTAG_CURDEF, m_currency, text); }
    const FxString& GetCurrencyDefault() const { return m_currency; }

    uint16_t SetAccountFrom(FxBankAccount* account) { return Adopt(FXTAG_BANKACCTFROM, m_account, account); }
    FxBankAccount* GetAccountFrom() const { return m_account; }

    // The macro writes out the operations on m_checks. It is given STPCHKNUM, which the schema
    // requires, whereas the transaction list of a statement passes FXTAG_NONE.
    FX_LIST_OPERATIONS(StopCheckNumber, FxStopCheckNumber, FXTAG_STPCHKNUM, m_checks);

    // Required even when the bank charges nothing, so a zero fee has to be set explicitly.
    uint16_t SetFee(const FxPrecisionInteger& amount) { return Store(FXTAG_FEE, m_fee, amount); }
    uint16_t SetFee(const FxString& text) { return StoreText(FXTAG_FEE, m_fee, text); }
    const FxPrecisionInteger& GetFee() const { return m_fee; }

    uint16_t SetFeeMsg(const FxString& text) { return StoreText(FXTAG_FEEMSG, m_feeMessage, text); }
    const FxString& GetFeeMsg() const { return m_feeMessage; }

    uint16_t DeepCopyFrom(FxTransBase* source) override { return CopyFromAlike(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    // The text of CURDEF for the whole reply, not a child object like the member of the same name
    // in FxStopCheckNumber.
    FxString3 m_currency;
    FxOwned<FxBankAccount> m_account;
    // Holds one outcome for each check, and each carries its own status, error and currency.
    FxChildList<FxStopCheckNumber> m_checks;
    FxPrecisionInteger m_fee;
    FxString80 m_feeMessage;
};
