/*
 * Holds one statement transaction as typed values, texts and owned children. Setters pass a tag
 * along with the member, and AllRequiredPresent later judges by tags, so a getter's value does not
 * tell whether the element was ever set. Most elements have virtual accessors, while the children
 * and the second-version ids have plain ones. Some tags come in pairs split by version: the ids
 * and memos keep a member for each form, but the payee forms share one.
 */
#pragma once

#include "cvfxsd32/common/accounts.h"
#include "cvfxsd32/common/currency.h"
#include "cvfxsd32/common/payee.h"
#include "cvfxsd32/framework/members.h"

/// One transaction of a bank or credit-card statement (STMTTRN).
class FX_API FxBankStatementTx : public FxTransBase {
public:
    FxBankStatementTx();

    // Both overloads write the same member under the same tag, so the later call wins. A derived
    // class that overrides just one of them hides the other by name, unless it brings it back with
    // a using declaration.
    virtual uint16_t SetTxType(FxBankTxType type) { return Store(FXTAG_TRNTYPE, m_txType, type); }
    virtual uint16_t SetTxType(const FxString& text) { return StoreText(FXTAG_TRNTYPE, m_txType, text); }
    virtual FxBankTxType GetTxType() const { return m_txType; }

    virtual uint16_t SetDateTimePosted(const FxDateTime& date) { return Store(FXTAG_DTPOSTED, m_posted, date); }
    virtual uint16_t SetDateTimePosted(const FxString& text) { return StoreText(FXTAG_DTPOSTED, m_posted, text); }
    // The reference is to the member itself, so it shows later changes and must not outlive the
    // transaction.
    virtual const FxDateTime& GetDateTimePosted() const { return m_posted; }

    virtual uint16_t SetDateTimeUser(const FxDateTime& date) { return Store(FXTAG_DTUSER, m_userDate, date); }
    virtual uint16_t SetDateTimeUser(const FxString& text) { return StoreText(FXTAG_DTUSER, m_userDate, text); }
    virtual const FxDateTime& GetDateTimeUser() const { return m_userDate; }

    virtual uint16_t SetDateTimeAvailable(const FxDateTime& date) { return Store(FXTAG_DTAVAIL, m_available, date); }
    virtual uint16_t SetDateTimeAvailable(const FxString& text) { return StoreText(FXTAG_DTAVAIL, m_available, text); }
    virtual const FxDateTime& GetDateTimeAvailable() const { return m_available; }

    virtual uint16_t SetTxAmount(const FxPrecisionInteger& amount) { return Store(FXTAG_TRNAMT, m_amount, amount); }
    virtual uint16_t SetTxAmount(const FxString& text) { return StoreText(FXTAG_TRNAMT, m_amount, text); }
    virtual const FxPrecisionInteger& GetTxAmount() const { return m_amount; }

    virtual uint16_t SetFITId(const FxString& text) { return StoreText(FXTAG_FITID, m_fitId, text); }
    virtual const FxString& GetFITId() const { return m_fitId; }

    // CORRECTFITID and CORRECTACTION are both optional, and the check in this class does not tie
    // them together, so a caller that reports a correction sets both.
    virtual uint16_t SetCorrectedFITId(const FxString& text) {
        return StoreText(FXTAG_CORRECTFITID, m_correctedFitId, text);
    }
    virtual const FxString& GetCorrectedFITId() const { return m_correctedFitId; }

    virtual uint16_t SetCorrectAction(FxBankAction action) {
        return Store(FXTAG_CORRECTACTION, m_correctAction, action);
    }
    virtual uint16_t SetCorrectAction(const FxString& text) {
        return StoreText(FXTAG_CORRECTACTION, m_correctAction, text);
    }
    virtual FxBankAction GetCorrectAction() const { return m_correctAction; }

    // Separate from SRVRTID2, which has its own member and setter; filling one leaves the other as
    // it is. The schema limits each to its version.
    uint16_t SetServerTxId(const FxString& text) { return StoreText(FXTAG_SRVRTID, m_serverTxId, text); }
    const FxString& GetServerTxId() const { return m_serverTxId; }

    uint16_t SetServerTxId2(const FxString& text) { return StoreText(FXTAG_SRVRTID2, m_serverTxId2, text); }
    const FxString& GetServerTxId2() const { return m_serverTxId2; }

    /// Drops leading zeros; a number made only of zeros stays absent.
    virtual uint16_t SetCheckNum(const FxString& text);
    // Comes without leading zeros, so comparing it with an unstripped text such as "00123" fails
    // where "123" matches.
    virtual const FxString& GetCheckNum() const { return m_checkNum; }

    virtual uint16_t SetReferenceNum(const FxString& text) { return StoreText(FXTAG_REFNUM, m_referenceNum, text); }
    virtual const FxString& GetReferenceNum() const { return m_referenceNum; }

    virtual uint16_t SetSIC(const FxString& text) { return StoreText(FXTAG_SIC, m_sic, text); }
    virtual const FxString& GetSIC() const { return m_sic; }

    virtual uint16_t SetPayeeId(const FxString& text) { return StoreText(FXTAG_PAYEEID, m_payeeId, text); }
    virtual const FxString& GetPayeeId() const { return m_payeeId; }

    uint16_t SetPayeeId2(const FxString& text) { return StoreText(FXTAG_PAYEEID2, m_payeeId2, text); }
    const FxString& GetPayeeId2() const { return m_payeeId2; }

    // Does not look at the payee child. A name next to a payee is accepted here and refused only
    // when AllRequiredPresent counts the tags.
    virtual uint16_t SetName(const FxString& text) { return StoreText(FXTAG_NAME, m_name, text); }
    virtual const FxString& GetName() const { return m_name; }

    /// The two forms of the payee replace each other, and both getters give the one held.
    uint16_t SetPayee(FxPayee* payee) { return Adopt(FXTAG_PAYEE, m_payee, payee); }
    // Uses the same holder as SetPayee but marks PAYEE2, the tag whose schema row starts with the
    // second version.
    uint16_t SetPayee2(FxPayee2* payee) { return Adopt(FXTAG_PAYEE2, m_payee, payee); }
    FxPayee* GetPayee() const { return m_payee; }
    // Typed as the general payee although SetPayee2 takes an FxPayee2, because the object held may
    // have come from SetPayee. Check its type before casting.
    FxPayee* GetPayee2() const { return m_payee; }

    /// The account's type must be BANKACCTTO or CCACCTTO.
    uint16_t SetAccountTo(FxBankOrCCAccount* account) { return Adopt(m_accountTo, account); }
    // The result may be a bank or a card account; the child's type tells which, as the schema has
    // a row for each.
    FxBankOrCCAccount* GetAccountTo() const { return m_accountTo; }

    virtual uint16_t SetMemo(const FxString& text) { return StoreText(FXTAG_MEMO, m_memo, text); }
    virtual const FxString& GetMemo() const { return m_memo; }

    virtual uint16_t SetMemo2(const FxString& text) { return StoreText(FXTAG_MEMO2, m_memo2, text); }
    virtual const FxString& GetMemo2() const { return m_memo2; }

    /// Marks CURRENCY, whichever type the child has.
    uint16_t SetCurrency(FxCurrency* currency) { return Adopt(FXTAG_CURRENCY, m_currency, currency); }
    // May hold a child read from CURRENCY or from ORIGCURRENCY, since both rows fill this member.
    FxCurrency* GetCurrency() const { return m_currency; }

    /// The form that takes any message copies nothing.
    using FxTransBase::DeepCopyFrom;
    // Chosen by the static type of the pointer: the same transaction passed as an FxTransBase*
    // goes to the inherited form instead. Without the using declaration above, this overload would
    // hide that form.
    uint16_t DeepCopyFrom(FxBankStatementTx* source) { return CopyFrom(source); }

    /// Also refuses a transaction that names its payee in more than one way, or two accounts.
    uint16_t AllRequiredPresent() override;

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    // Reads as a credit until a type is set, so the getter cannot reveal that the required TRNTYPE
    // is absent.
    FxBankTxType m_txType = FXBANKTX_CREDIT;
    // Reads as a replacement even on a transaction that corrects nothing, so the value alone is no
    // sign of a correction.
    FxBankAction m_correctAction = FXBANKACTION_REPLACE;
    FxDateTime m_posted;
    FxDateTime m_userDate;
    FxDateTime m_available;
    FxPrecisionInteger m_amount;
    FxString255 m_fitId;
    FxString255 m_correctedFitId;
    FxString36 m_serverTxId;
    FxString36 m_serverTxId2;
    // Never starts with a zero when filled through SetCheckNum, which the schema row names too.
    FxString12 m_checkNum;
    FxString32 m_referenceNum;
    FxString6 m_sic;
    FxString12 m_payeeId;
    FxString36 m_payeeId2;
    FxString32 m_name;
    FxString255 m_memo;
    FxString390 m_memo2;
    FxOwned<FxPayee> m_payee;
    FxOwned<FxBankOrCCAccount> m_accountTo;
    FxOwned<FxCurrency> m_currency;
};
