// Mail about a payment.
#pragma once

#include "cvfxsd32/banking/mail.h"
#include "cvfxsd32/billpay/payment_info.h"

/// A message, and the payment that it is about.
class FX_API FxPaymentMailBase : public FxTransBase {
public:
    uint16_t SetMail(FxMail* mail) { return Adopt(FXTAG_MAIL, m_mail, mail); }
    FxMail* GetMail() const { return m_mail; }

    FX_ID_ACCESSORS(ServerTransactionID, FXTAG_SRVRTID, m_serverId);

    FX_EITHER_FORM_ACCESSORS(PaymentInfo, FXTAG_PMTINFO, m_info);

    /// Also demands both the payment's id and its details, or neither.
    uint16_t AllRequiredPresent() override;
    FxTagID GetFirstMissingRequiredTag(FxTagID after = FXTAG_NONE) const override;

    uint16_t DeepCopyFrom(FxTransBase* source) override { return CopyFromAlike(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxOwned<FxMail> m_mail;
    FxString36 m_serverId;
    FxString36 m_serverId2;
    FxOwned<FxPaymentInfo> m_info;
};

/// Mail from the user (PMTMAILRQ).
class FX_API FxPaymentMailRq : public FxPaymentMailBase {
public:
    FxPaymentMailRq();

protected:
    const FxClass& Class() const override;
};

/// Mail from the server (PMTMAILRS).
class FX_API FxPaymentMailRs : public FxPaymentMailBase {
public:
    FxPaymentMailRs();

    /// Demands only the mail.
    uint16_t AllRequiredPresent() override;
    FxTagID GetFirstMissingRequiredTag(FxTagID after = FXTAG_NONE) const override;

protected:
    const FxClass& Class() const override;
};
