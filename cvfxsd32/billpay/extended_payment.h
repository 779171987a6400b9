// The remittance detail that goes with a payment.
#pragma once

#include "cvfxsd32/billpay/invoice.h"

/// The invoices that a payment settles (EXTDPMTINV). Version 1 writes those of type INVOICE, later versions those of
/// type INVOICE2.
class FX_API FxExtendedPaymentInvoice : public FxDataObj {
public:
    FxExtendedPaymentInvoice();

    FX_LIST_OPERATIONS(Invoice, FxInvoice, InvoiceTag(), m_invoices);

    uint16_t DeepCopyFrom(FxExtendedPaymentInvoice* source) { return CopyFrom(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxTagID InvoiceTag() const { return GetMsgSetVersion() == 1 ? FXTAG_INVOICE : FXTAG_INVOICE2; }

    FxChildList<FxInvoice> m_invoices;
};

/// Whom a payment is for, and what it settles (EXTDPMT).
class FX_API FxExtendedPayment : public FxDataObj {
public:
    FxExtendedPayment();

    uint16_t SetExtendedPaymentFor(FxExtdPmtFor payer) { return Store(FXTAG_EXTDPMTFOR, m_for, payer); }
    uint16_t SetExtendedPaymentFor(const FxString& text);
    FxExtdPmtFor GetExtendedPaymentFor() const { return m_for; }

    /// There is one check number; the two setters differ in the tag that they mark.
    uint16_t SetExtendedPaymentCheckNum(const FxString& text) { return StoreText(FXTAG_EXTDPMTCHK, m_checkNum, text); }
    uint16_t SetExtendedPaymentCheckNum2(const FxString& text) {
        return StoreText(FXTAG_EXTDPMTCHK2, m_checkNum, text);
    }
    const FxString& GetExtendedPaymentCheckNum() const { return m_checkNum; }
    const FxString& GetExtendedPaymentCheckNum2() const { return m_checkNum; }

    uint16_t SetExtendedPaymentDesc(const FxString& text) { return StoreText(FXTAG_EXTDPMTDSC, m_description, text); }
    const FxString& GetExtendedPaymentDesc() const { return m_description; }

    uint16_t SetExtendedPaymentDesc2(const FxString& text) {
        return StoreText(FXTAG_EXTDPMTDSC2, m_description2, text);
    }
    const FxString& GetExtendedPaymentDesc2() const { return m_description2; }

    uint16_t SetExtendedPaymentInvoice(FxExtendedPaymentInvoice* invoices) {
        return Adopt(FXTAG_EXTDPMTINV, m_invoices, invoices);
    }
    FxExtendedPaymentInvoice* GetExtendedPaymentInvoice() const { return m_invoices; }

    uint16_t DeepCopyFrom(FxExtendedPayment* source) { return CopyFrom(source); }
    /// Makes `*target` a copy of `source`; a null source deletes it.
    static uint16_t DeepCopyTo(FxExtendedPayment* source, FxExtendedPayment** target) {
        return CopyInto(source, target);
    }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxBuildStatus WriteFor(FxBuilder& builder) const;

    FxExtdPmtFor m_for = FXEXTDPMTFOR_INDIVIDUAL;
    FxString12 m_checkNum;
    FxString255 m_description;
    FxString1280 m_description2;
    FxOwned<FxExtendedPaymentInvoice> m_invoices;
};
