// The substance of every intrabank, interbank and recurring transfer.
#pragma once

#include "cvfxsd32/common/accounts.h"
#include "cvfxsd32/framework/members.h"

/// What is moved, from where, to where and when (XFERINFO).
class FX_API FxXferInfo : public FxDataObj {
public:
    FxXferInfo();

    /// The account setters take ownership but, unlike other setters, do NOT delete the account they replace: fetch it
    /// first and delete it yourself. An account is written under its own type, which must suit the setter.
    uint16_t SetAccountFrom(const FxBankAccount* account);
    uint16_t SetAccountFrom(const FxCCAccount* account);
    const FxBankOrCCAccount* GetAccountFrom() const { return m_from; }

    uint16_t SetAccountTo(const FxBankAccount* account);
    uint16_t SetAccountTo(const FxCCAccount* account);
    const FxBankOrCCAccount* GetAccountTo() const { return m_to; }

    /// A negative amount is refused as a text. As a value it is taken, and fails the build.
    uint16_t SetTranAmount(const FxPrecisionInteger& amount) { return Store(FXTAG_TRNAMT, m_amount, amount); }
    uint16_t SetTranAmount(const FxString& text) { return StoreText(FXTAG_TRNAMT, m_amount, text); }
    const FxPrecisionInteger& GetTranAmount() const { return m_amount; }

    uint16_t SetDateDue(const FxDateTime& date) { return Store(FXTAG_DTDUE, m_due, date); }
    uint16_t SetDateDue(const FxString& text) { return StoreText(FXTAG_DTDUE, m_due, text); }
    const FxDateTime& GetDateDue() const { return m_due; }

    uint16_t SetDateAvail(const FxDateTime& date) { return Store(FXTAG_DTAVAIL, m_available, date); }
    uint16_t SetDateAvail(const FxString& text) { return StoreText(FXTAG_DTAVAIL, m_available, text); }
    const FxDateTime& GetDateAvail() const { return m_available; }

    uint16_t SetMemo2(const FxString& text) { return StoreText(FXTAG_MEMO2, m_memo, text); }
    const FxString& GetMemo2() const { return m_memo; }

    /// Demands the amount and exactly one kind of account on each side.
    uint16_t AllRequiredPresent() override;
    /// Names a missing amount alone; otherwise every absent kind of account, even when the other kind is present.
    FxTagID GetFirstMissingRequiredTag(FxTagID after = FXTAG_NONE) const override;

    uint16_t DeepCopyFrom(FxXferInfo* source) { return CopyFrom(source); }
    /// Makes `*target` a copy of `source`; a null source deletes it.
    static uint16_t DeepCopyTo(FxXferInfo* source, FxXferInfo** target) { return CopyInto(source, target); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    uint16_t ReplaceAccount(fx::ChildSlot& side, const FxBankOrCCAccount* account, FxTagID kind, FxTagID otherKind);

    FxOwned<FxBankOrCCAccount> m_from;
    FxOwned<FxBankOrCCAccount> m_to;
    FxPosPrecisionInteger m_amount;
    FxDateTime m_due;
    FxDateTime m_available;
    FxString390 m_memo;
};

/// How far the server has got with a transfer (XFERPRCSTS).
class FX_API FxXferProcessingStatus : public FxDataObj {
public:
    FxXferProcessingStatus();

    uint16_t SetXferProcessingCode(FxProcCode code) { return Store(FXTAG_XFERPRCCODE, m_code, code); }
    uint16_t SetXferProcessingCode(const FxString& text) { return StoreText(FXTAG_XFERPRCCODE, m_code, text); }
    FxProcCode GetXferProcessingCode() const { return m_code; }

    uint16_t SetDateTimeXferProcessing(const FxDateTime& date) { return Store(FXTAG_DTXFERPRC, m_date, date); }
    uint16_t SetDateTimeXferProcessing(const FxString& text) { return StoreText(FXTAG_DTXFERPRC, m_date, text); }
    const FxDateTime& GetDateTimeXferProcessing() const { return m_date; }

    uint16_t DeepCopyFrom(FxXferProcessingStatus* source) { return CopyFrom(source); }
    /// Makes `*target` a copy of `source`; a null source deletes it.
    static uint16_t DeepCopyTo(FxXferProcessingStatus* source, FxXferProcessingStatus** target) {
        return CopyInto(source, target);
    }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxProcCode m_code = FXPROCCODE_NOTSET;
    FxDateTime m_date;
};
