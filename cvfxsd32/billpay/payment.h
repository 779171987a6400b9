// The messages that make, change, cancel and ask about a single payment.
#pragma once

#include "cvfxsd32/billpay/payment_info.h"

/// A request that carries a payment's details.
class FX_API FxPaymentBase : public FxTransBase {
public:
    FxPaymentBase();

    FX_EITHER_FORM_ACCESSORS(PaymentInfo, FXTAG_PMTINFO, m_info);

    uint16_t DeepCopyFrom(FxTransBase* source) override { return CopyFromAlike(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

    FxOwned<FxPaymentInfo> m_info;
};

/// Makes a payment (PMTRQ).
class FX_API FxPaymentRq : public FxPaymentBase {
public:
    FxPaymentRq();

protected:
    const FxClass& Class() const override;
};

/// Changes a payment (PMTMODRQ).
class FX_API FxPaymentModifyRq : public FxPaymentBase {
public:
    FxPaymentModifyRq();

    FX_SERVER_ID_ACCESSORS(ServerTransactionID, FXTAG_SRVRTID, m_serverId);

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxString36 m_serverId;
    FxString36 m_serverId2;
};

/// A reply that tells where a payment stands, and the number of its check.
class FX_API FxPaymentReport : public FxTransBase {
public:
    FX_ID_ACCESSORS(ServerTransactionID, FXTAG_SRVRTID, m_serverId);

    /// Keeps leading zeros.
    uint16_t SetCheckNum(const FxString& text) { return StoreText(FXTAG_CHECKNUM, m_checkNum, text); }
    const FxString12& GetCheckNum() const { return m_checkNum; }

    uint16_t SetPaymentPrcSts(FxPaymentPrcSts* status) { return Adopt(FXTAG_PMTPRCSTS, m_status, status); }
    FxPaymentPrcSts* GetPaymentPrcSts() const { return m_status; }

    uint16_t DeepCopyFrom(FxTransBase* source) override { return CopyFromAlike(source); }

protected:
    FxPaymentReport() = default;

    FxString36 m_serverId;
    FxString36 m_serverId2;
    FxString12 m_checkNum;
    FxOwned<FxPaymentPrcSts> m_status;
};

/// Returns a new payment (PMTRS).
class FX_API FxPaymentRs : public FxPaymentReport {
public:
    FxPaymentRs();

    FX_ID_ACCESSORS(PayeeListId, FXTAG_PAYEELSTID, m_payeeListId);

    uint16_t SetCurrencyDefault(const FxString& text) { return StoreText(FXTAG_CURDEF, m_currency, text); }
    const FxString3& GetCurrencyDefault() const { return m_currency; }

    FX_EITHER_FORM_ACCESSORS(PaymentInfo, FXTAG_PMTINFO, m_info);

    uint16_t SetExtendedPayee(FxExtendedPayee* payee) { return Adopt(FXTAG_EXTDPAYEE, m_extendedPayee, payee); }
    FxExtendedPayee* GetExtendedPayee() const { return m_extendedPayee; }

    /// The id of the recurring model that made this payment.
    FX_ID_ACCESSORS(RecServerTransactionID, FXTAG_RECSRVRTID, m_modelId);

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxString12 m_payeeListId;
    FxString36 m_payeeListId2;
    FxString3 m_currency;
    FxOwned<FxPaymentInfo> m_info;
    FxOwned<FxExtendedPayee> m_extendedPayee;
    FxString36 m_modelId;
    FxString36 m_modelId2;
};

/// Confirms that a payment is changed (PMTMODRS).
class FX_API FxPaymentModifyRs : public FxTransBase {
public:
    FxPaymentModifyRs();

    FX_SERVER_ID_ACCESSORS(ServerTransactionID, FXTAG_SRVRTID, m_serverId);

    FX_EITHER_FORM_ACCESSORS(PaymentInfo, FXTAG_PMTINFO, m_info);

    uint16_t SetPaymentPrcSts(FxPaymentPrcSts* status) { return Adopt(FXTAG_PMTPRCSTS, m_status, status); }
    FxPaymentPrcSts* GetPaymentPrcSts() const { return m_status; }

    uint16_t DeepCopyFrom(FxTransBase* source) override { return CopyFromAlike(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxString36 m_serverId;
    FxString36 m_serverId2;
    FxOwned<FxPaymentInfo> m_info;
    FxOwned<FxPaymentPrcSts> m_status;
};

/// A message that holds only the server's id for a payment.
class FX_API FxPaymentCanInqBase : public FxTransBase {
public:
    FxPaymentCanInqBase();

    FX_SERVER_ID_ACCESSORS(ServerTransactionID, FXTAG_SRVRTID, m_serverId);

    uint16_t DeepCopyFrom(FxTransBase* source) override { return CopyFromAlike(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxString36 m_serverId;
    FxString36 m_serverId2;
};

/// Cancels a payment (PMTCANCRQ).
class FX_API FxPaymentCancelRq : public FxPaymentCanInqBase {
public:
    FxPaymentCancelRq();

protected:
    const FxClass& Class() const override;
};

/// Confirms that a payment is cancelled (PMTCANCRS).
class FX_API FxPaymentCancelRs : public FxPaymentCanInqBase {
public:
    FxPaymentCancelRs();

protected:
    const FxClass& Class() const override;
};

/// Asks where a payment stands (PMTINQRQ).
class FX_API FxPaymentInquiryRq : public FxPaymentCanInqBase {
public:
    FxPaymentInquiryRq();

protected:
    const FxClass& Class() const override;
};

/// Tells where a payment stands (PMTINQRS).
class FX_API FxPaymentInquiryRs : public FxPaymentReport {
public:
    FxPaymentInquiryRs();

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;
};
