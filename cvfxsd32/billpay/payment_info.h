// The details of one payment, and how far the server has processed it.
#pragma once

#include "cvfxsd32/billpay/extended_payment.h"
#include "cvfxsd32/common/accounts.h"
#include "cvfxsd32/common/payee.h"

/// Who is paid how much, when, and from which account (PMTINFO).
class FX_API FxPaymentInfo : public FxDataObj {
public:
    FxPaymentInfo();

    uint16_t SetBankAcctFrom(FxBankAccount* account) { return Adopt(FXTAG_BANKACCTFROM, m_accountFrom, account); }
    FxBankAccount* GetBankAcctFrom() const { return m_accountFrom; }

    uint16_t SetTransactionAmount(const FxPrecisionInteger& amount) { return Store(FXTAG_TRNAMT, m_amount, amount); }
    uint16_t SetTransactionAmount(const FxString& text) { return StoreText(FXTAG_TRNAMT, m_amount, text); }
    const FxPrecisionInteger& GetTransactionAmount() const { return m_amount; }

    uint16_t SetPayeeId(const FxString12& id) { return Store(FXTAG_PAYEEID, m_payeeId, id); }
    uint16_t SetPayeeId(const FxString& text) { return StoreText(FXTAG_PAYEEID, m_payeeId, text); }
    const FxString12& GetPayeeId() const { return m_payeeId; }

    /// Marks PAYEE, whichever form the payee is.
    uint16_t SetPayee(FxPayee* payee) { return Adopt(FXTAG_PAYEE, m_payee, payee); }
    FxPayee* GetPayee() const { return m_payee; }

    uint16_t SetPayeeListId(const FxString& text) { return StoreText(FXTAG_PAYEELSTID, m_payeeListId, text); }
    const FxString& GetPayeeListId() const { return m_payeeListId; }

    uint16_t SetBankAcctTo(FxPaymentBankAcctTo* account) { return Adopt(FXTAG_BANKACCTTO, m_accountTo, account); }
    FxPaymentBankAcctTo* GetBankAcctTo() const { return m_accountTo; }

    uint16_t SetExtendedPayment(FxExtendedPayment* detail) { return Adopt(FXTAG_EXTDPMT, m_extendedPayment, detail); }
    FxExtendedPayment* GetExtendedPayment() const { return m_extendedPayment; }

    /// The payer's account number with the payee.
    uint16_t SetPayAcct(const FxString& text) { return StoreText(FXTAG_PAYACCT, m_payAcct, text); }
    const FxString32& GetPayAcct() const { return m_payAcct; }

    uint16_t SetDateDue(const FxDateTime& date) { return Store(FXTAG_DTDUE, m_due, date); }
    uint16_t SetDateDue(const FxString& text) { return StoreText(FXTAG_DTDUE, m_due, text); }
    const FxDateTime& GetDateDue() const { return m_due; }

    uint16_t SetMemo(const FxString& text) { return StoreText(FXTAG_MEMO, m_memo, text); }
    const FxString255& GetMemo() const { return m_memo; }

    uint16_t SetBillRefInfo(const FxString& text) { return StoreText(FXTAG_BILLREFINFO, m_billRefInfo, text); }
    const FxString80& GetBillRefInfo() const { return m_billRefInfo; }

    /// Also demands the payee's id or the payee, and refuses both.
    uint16_t AllRequiredPresent() override;
    FxTagID GetFirstMissingRequiredTag(FxTagID after = FXTAG_NONE) const override;

    /// 0 for a source of the other form.
    virtual uint16_t DeepCopyFrom(FxPaymentInfo* source) { return CopyFromAlike(source); }
    /// Makes `*target` a copy of `source`, of its form; a null source deletes it. This object plays no part.
    virtual uint16_t DeepCopyTo(FxPaymentInfo* source, FxPaymentInfo** target) { return CopyInto(source, target); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

    FxOwned<FxBankAccount> m_accountFrom;
    FxPosPrecisionInteger m_amount;
    FxString12 m_payeeId;
    FxOwned<FxPayee> m_payee;
    FxString12 m_payeeListId;
    FxOwned<FxPaymentBankAcctTo> m_accountTo;
    FxOwned<FxExtendedPayment> m_extendedPayment;
    FxString32 m_payAcct;
    FxDateTime m_due;
    FxString255 m_memo;
    FxString80 m_billRefInfo;
};

/// The payment details of version 2 (PMTINFO2). The inherited setters of the payee, its ids and the memo store their
/// value but mark nothing and give 0.
class FX_API FxPaymentInfo2 : public FxPaymentInfo {
public:
    FxPaymentInfo2();

    uint16_t SetPaymentType(const FxString& text) { return StoreText(FXTAG_PMTTYPE, m_paymentType, text); }
    const FxString& GetPaymentType() const { return m_paymentType; }

    uint16_t SetPayeeId2(const FxString& text) { return StoreText(FXTAG_PAYEEID2, m_payeeId2, text); }
    const FxString& GetPayeeId2() const { return m_payeeId2; }

    uint16_t SetPayee2(FxPayee2* payee) { return Adopt(FXTAG_PAYEE2, m_payee, payee); }
    FxPayee* GetPayee2() const { return m_payee; }

    uint16_t SetPayeeListId2(const FxString& text) { return StoreText(FXTAG_PAYEELSTID2, m_payeeListId2, text); }
    const FxString& GetPayeeListId2() const { return m_payeeListId2; }

    uint16_t SetDateAvail(const FxDateTime& date) { return Store(FXTAG_DTAVAIL, m_available, date); }
    uint16_t SetDateAvail(const FxString& text) { return StoreText(FXTAG_DTAVAIL, m_available, text); }
    const FxDateTime& GetDateAvail() const { return m_available; }

    uint16_t SetItaCausale(uint16_t code) { return Store(FXTAG_ITA_CAUSALE, m_causale, code); }
    uint16_t SetItaCausale(const FxString& text) { return StoreText(FXTAG_ITA_CAUSALE, m_causale, text); }
    uint16_t GetItaCausale() const { return m_causale; }

    uint16_t SetPaymentFor(const FxString& text) { return StoreText(FXTAG_PMTFOR, m_paymentFor, text); }
    const FxString& GetPaymentFor() const { return m_paymentFor; }

    uint16_t SetBookingText(const FxString& text) { return StoreText(FXTAG_BOOKINGTEXT, m_bookingText, text); }
    const FxString& GetBookingText() const { return m_bookingText; }

    uint16_t SetMemo2(const FxString& text) { return StoreText(FXTAG_MEMO2, m_memo2, text); }
    const FxString& GetMemo2() const { return m_memo2; }

    /// Refuses both the payee's id and the payee, and demands one of them unless the payee's list id is present.
    uint16_t AllRequiredPresent() override;
    FxTagID GetFirstMissingRequiredTag(FxTagID after = FXTAG_NONE) const override;

    using FxPaymentInfo::DeepCopyFrom;
    virtual uint16_t DeepCopyFrom(FxPaymentInfo2* source) { return FxPaymentInfo::DeepCopyFrom(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxString32 m_paymentType;
    FxString36 m_payeeId2;
    FxString36 m_payeeListId2;
    FxDateTime m_available;
    uint16_t m_causale = 0;
    FxString32 m_paymentFor;
    FxString40 m_bookingText;
    FxString390 m_memo2;
};

/// What has happened, or will happen, to a payment, and when (PMTPRCSTS).
class FX_API FxPaymentPrcSts : public FxDataObj {
public:
    FxPaymentPrcSts();

    uint16_t SetPaymentPrcCode(FxProcCode code) { return Store(FXTAG_PMTPRCCODE, m_code, code); }
    uint16_t SetPaymentPrcCode(const FxString& text) { return StoreText(FXTAG_PMTPRCCODE, m_code, text); }
    FxProcCode GetPaymentPrcCode() const { return m_code; }

    uint16_t SetDtPaymentProc(const FxDateTime& date) { return Store(FXTAG_DTPMTPRC, m_date, date); }
    uint16_t SetDtPaymentProc(const FxString& text) { return StoreText(FXTAG_DTPMTPRC, m_date, text); }
    const FxDateTime& GetDtPaymentProc() const { return m_date; }

    virtual uint16_t DeepCopyFrom(FxPaymentPrcSts* source) { return CopyFrom(source); }
    /// Makes `*target` a copy of `source`; a null source deletes it. This object plays no part.
    virtual uint16_t DeepCopyTo(FxPaymentPrcSts* source, FxPaymentPrcSts** target) { return CopyInto(source, target); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxProcCode m_code = FXPROCCODE_NOTSET;
    FxDateTime m_date;
};
