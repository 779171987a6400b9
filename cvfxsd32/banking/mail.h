// Free-form messages between the user and the institution.
#pragma once

#include "cvfxsd32/common/accounts.h"
#include "cvfxsd32/framework/members.h"

/// One message (MAIL). Set the body before `SetUseHTML`, which is where its length is judged.
class FX_API FxMail : public FxDataObj {
public:
    FxMail();

    uint16_t SetUserId(const FxString& text) { return StoreText(FXTAG_USERID, m_userId, text); }
    const FxString& GetUserId() const { return m_userId; }

    uint16_t SetDateTimeCreated(const FxDateTime& date) { return Store(FXTAG_DTCREATED, m_created, date); }
    uint16_t SetDateTimeCreated(const FxString& text) { return StoreText(FXTAG_DTCREATED, m_created, text); }
    const FxDateTime& GetDateTimeCreated() const { return m_created; }

    uint16_t SetFrom(const FxString& text) { return StoreText(FXTAG_FROM, m_from, text); }
    const FxString& GetFrom() const { return m_from; }

    uint16_t SetTo(const FxString& text) { return StoreText(FXTAG_TO, m_to, text); }
    const FxString& GetTo() const { return m_to; }

    uint16_t SetSubject(const FxString& text) { return StoreText(FXTAG_SUBJECT, m_subject, text); }
    const FxString& GetSubject() const { return m_subject; }

    /// Puts the body's limit back to 2,000 characters. An empty text clears the body. One of more than 10,000
    /// characters is refused without a warning; it is stored all the same while the mail has no body.
    uint16_t SetMessageBody(const FxString& text);
    const FxString& GetMessageBody() const { return m_body; }

    uint16_t SetIncludeImages(uint16_t flag) { return Store(FXTAG_INCIMAGES, m_includeImages, flag); }
    uint16_t SetIncludeImages(const FxString& text) { return StoreText(FXTAG_INCIMAGES, m_includeImages, text); }
    uint16_t GetIncludeImages() const { return m_includeImages; }

    /// 1 raises the body's limit to 10,000 characters. Warns of a body beyond its limit.
    uint16_t SetUseHTML(uint16_t flag);
    uint16_t SetUseHTML(const FxString& text);
    uint16_t GetUseHTML() const { return m_useHtml; }

    uint16_t DeepCopyFrom(FxMail* source) { return CopyFrom(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxBuildStatus WriteBody(FxBuilder& builder) const;

    FxString32 m_userId;
    FxDateTime m_created;
    FxString32 m_from;
    FxString32 m_to;
    FxString60 m_subject;
    FxEMailMsgBody m_body;
    FxFlag m_includeImages;
    FxFlag m_useHtml;
};

/// A request or reply that carries a mail.
class FX_API FxMailBase : public FxTransBase {
public:
    uint16_t SetMail(FxMail* mail) { return Adopt(FXTAG_MAIL, m_mail, mail); }
    FxMail* GetMail() const { return m_mail; }

    uint16_t DeepCopyFrom(FxTransBase* source) override { return CopyFromAlike(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;
    static constexpr auto Rows();

private:
    FxOwned<FxMail> m_mail;
};

/// Sends a general mail (MAILRQ).
class FX_API FxMailRq : public FxMailBase {
public:
    FxMailRq();

protected:
    const FxClass& Class() const override;
};

/// Echoes or delivers a general mail (MAILRS).
class FX_API FxMailRs : public FxMailBase {
public:
    FxMailRs();

protected:
    const FxClass& Class() const override;
};

/// A mail about a bank or credit-card account.
class FX_API FxBankMailBase : public FxMailBase {
public:
    /// Marks the account's own type, and clears the other kind.
    uint16_t SetBankAccountFrom(FxBankOrCCAccount* account);
    FxBankOrCCAccount* GetBankAccountFrom() const { return m_account; }

    /// Also demands exactly one kind of account.
    uint16_t AllRequiredPresent() override;
    /// Goes on to name each kind of account that is absent, even when the other is present.
    FxTagID GetFirstMissingRequiredTag(FxTagID after = FXTAG_NONE) const override;

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxOwned<FxBankOrCCAccount> m_account;
};

/// Sends a mail about a bank or credit-card account (BANKMAILRQ).
class FX_API FxBankMailRq : public FxBankMailBase {
public:
    FxBankMailRq();

protected:
    const FxClass& Class() const override;
};

/// Echoes or delivers a mail about a bank or credit-card account (BANKMAILRS).
class FX_API FxBankMailRs : public FxBankMailBase {
public:
    FxBankMailRs();

protected:
    const FxClass& Class() const override;
};

/// A mail about an investment account.
class FX_API FxInvMailBase : public FxMailBase {
public:
    uint16_t SetInvAcctFrom(FxInvAcctFrom* account) { return Adopt(FXTAG_INVACCTFROM, m_account, account); }
    FxInvAcctFrom* GetInvAcctFrom() const { return m_account; }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxOwned<FxInvAcctFrom> m_account;
};

/// Sends a mail about an investment account (INVMAILRQ).
class FX_API FxInvestmentMailRq : public FxInvMailBase {
public:
    FxInvestmentMailRq();

protected:
    const FxClass& Class() const override;
};

/// Echoes or delivers a mail about an investment account (INVMAILRS).
class FX_API FxInvestmentMailRs : public FxInvMailBase {
public:
    FxInvestmentMailRs();

protected:
    const FxClass& Class() const override;
};

/// What the bank's notices about a check and about a deposit share.
class FX_API FxMailNotice : public FxTransBase {
public:
    uint16_t SetBankAccountFrom(FxBankAccount* account) { return Adopt(FXTAG_BANKACCTFROM, m_account, account); }
    FxBankAccount* GetBankAccountFrom() const { return m_account; }

    uint16_t SetMail(FxMail* mail) { return Adopt(FXTAG_MAIL, m_mail, mail); }
    FxMail* GetMail() const { return m_mail; }

    uint16_t SetTxAmount(const FxPrecisionInteger& amount) { return Store(FXTAG_TRNAMT, m_amount, amount); }
    uint16_t SetTxAmount(const FxString& text) { return StoreText(FXTAG_TRNAMT, m_amount, text); }
    const FxPrecisionInteger& GetTxAmount() const { return m_amount; }

    uint16_t SetDateTimeUser(const FxDateTime& date) { return Store(FXTAG_DTUSER, m_userDate, date); }
    uint16_t SetDateTimeUser(const FxString& text) { return StoreText(FXTAG_DTUSER, m_userDate, text); }
    const FxDateTime& GetDateTimeUser() const { return m_userDate; }

    uint16_t SetFee(const FxPrecisionInteger& amount) { return Store(FXTAG_FEE, m_fee, amount); }
    uint16_t SetFee(const FxString& text) { return StoreText(FXTAG_FEE, m_fee, text); }
    const FxPrecisionInteger& GetFee() const { return m_fee; }

    uint16_t DeepCopyFrom(FxTransBase* source) override { return CopyFromAlike(source); }

protected:
    FxMailNotice() = default;

    /// The class's own rows stand between the mail and the amount.
    static constexpr auto Rows(const auto&... ownRows);

private:
    FxOwned<FxBankAccount> m_account;
    FxOwned<FxMail> m_mail;
    FxPrecisionInteger m_amount;
    FxDateTime m_userDate;
    FxPrecisionInteger m_fee;
};

/// The bank's notice about a check (CHKMAILRS).
class FX_API FxCheckMailRs : public FxMailNotice {
public:
    FxCheckMailRs();

    uint16_t SetCheckNum(const FxString& text) { return StoreText(FXTAG_CHECKNUM, m_checkNum, text); }
    const FxString& GetCheckNum() const { return m_checkNum; }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxString12 m_checkNum;
};

/// The bank's notice about a deposit (DEPMAILRS).
class FX_API FxDepositMailRs : public FxMailNotice {
public:
    FxDepositMailRs();

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;
};
