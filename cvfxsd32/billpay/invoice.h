// An invoice that a payment settles, with its discount, adjustments and line items.
#pragma once

#include "cvfxsd32/billpay/accessors.h"

/// A discount taken on an invoice (DISCOUNT).
class FX_API FxDiscount : public FxDataObj {
public:
    FxDiscount();

    uint16_t SetDiscountRate(const FxPercent& rate) { return Store(FXTAG_DSCRATE, m_rate, rate); }
    /// Refuses a number outside 0 to 100 with FXPW_OUTOFRANGE, which could not be written. While the rate is absent,
    /// such a number is stored all the same, so that `FxUtility::PatchCheckFreeOFX` can replace it.
    uint16_t SetDiscountRate(const FxString& text);
    const FxPercent& GetDiscountRate() const { return m_rate; }

    uint16_t SetDiscountAmount(const FxPrecisionInteger& amount) { return Store(FXTAG_DSCAMT, m_amount, amount); }
    uint16_t SetDiscountAmount(const FxString& text) { return StoreText(FXTAG_DSCAMT, m_amount, text); }
    const FxPrecisionInteger& GetDiscountAmount() const { return m_amount; }

    uint16_t SetDiscountDate(const FxDateTime& date) { return Store(FXTAG_DSCDATE, m_date, date); }
    uint16_t SetDiscountDate(const FxString& text) { return StoreText(FXTAG_DSCDATE, m_date, text); }
    const FxDateTime& GetDiscountDate() const { return m_date; }

    uint16_t SetDiscountDesc(const FxString& text) { return StoreText(FXTAG_DSCDESC, m_description, text); }
    const FxString& GetDiscountDesc() const { return m_description; }

    /// Also demands both the rate and the amount.
    uint16_t AllRequiredPresent() override;
    FxTagID GetFirstMissingRequiredTag(FxTagID after = FXTAG_NONE) const override;

    uint16_t DeepCopyFrom(FxDiscount* source) { return CopyFrom(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxPercent m_rate;
    FxPosPrecisionInteger m_amount;
    FxDateTime m_date;
    FxString80 m_description;
};

/// The discount of version 2 (DISCOUNT2).
class FX_API FxDiscount2 : public FxDiscount {
public:
    FxDiscount2();

    /// Demands the rate or the amount, and refuses both.
    uint16_t AllRequiredPresent() override;

protected:
    const FxClass& Class() const override;
};

/// A change to an invoice's total (ADJUSTMENT).
class FX_API FxAdjustment : public FxDataObj {
public:
    FxAdjustment();

    uint16_t SetAdjustmentNum(const FxString& text) { return StoreText(FXTAG_ADJNO, m_number, text); }
    const FxString& GetAdjustmentNum() const { return m_number; }

    uint16_t SetAdjustmentDesc(const FxString& text) { return StoreText(FXTAG_ADJDESC, m_description, text); }
    const FxString& GetAdjustmentDesc() const { return m_description; }

    uint16_t SetAdjustmentAmount(const FxPrecisionInteger& amount) { return Store(FXTAG_ADJAMT, m_amount, amount); }
    uint16_t SetAdjustmentAmount(const FxString& text) { return StoreText(FXTAG_ADJAMT, m_amount, text); }
    const FxPrecisionInteger& GetAdjustmentAmount() const { return m_amount; }

    uint16_t SetAdjustmentDate(const FxDateTime& date) { return Store(FXTAG_ADJDATE, m_date, date); }
    uint16_t SetAdjustmentDate(const FxString& text) { return StoreText(FXTAG_ADJDATE, m_date, text); }
    const FxDateTime& GetAdjustmentDate() const { return m_date; }

    uint16_t DeepCopyFrom(FxAdjustment* source) { return CopyFrom(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxString32 m_number;
    FxString80 m_description;
    FxPrecisionInteger m_amount;
    FxDateTime m_date;
};

/// One line of an invoice (LINEITEM).
class FX_API FxLineItem : public FxDataObj {
public:
    FxLineItem();

    uint16_t SetLineItemCode(const FxString& text) { return StoreText(FXTAG_LITMCODE, m_code, text); }
    const FxString& GetLineItemCode() const { return m_code; }

    uint16_t SetLineItemAmount(const FxPrecisionInteger& amount) { return Store(FXTAG_LITMAMT, m_amount, amount); }
    uint16_t SetLineItemAmount(const FxString& text) { return StoreText(FXTAG_LITMAMT, m_amount, text); }
    const FxPrecisionInteger& GetLineItemAmount() const { return m_amount; }

    uint16_t SetLineItemDesc(const FxString& text) { return StoreText(FXTAG_LITMDESC, m_description, text); }
    const FxString& GetLineItemDesc() const { return m_description; }

    uint16_t DeepCopyFrom(FxLineItem* source) { return CopyFrom(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxString32 m_code;
    FxPrecisionInteger m_amount;
    FxString80 m_description;
};

/// An invoice, and how much of it is paid (INVOICE).
class FX_API FxInvoice : public FxDataObj {
public:
    FxInvoice();

    uint16_t SetInvoiceNum(const FxString& text) { return StoreText(FXTAG_INVNO, m_number, text); }
    const FxString& GetInvoiceNum() const { return m_number; }

    uint16_t SetInvoiceTotalAmount(const FxPrecisionInteger& total) { return Store(FXTAG_INVTOTALAMT, m_total, total); }
    uint16_t SetInvoiceTotalAmount(const FxString& text) { return StoreText(FXTAG_INVTOTALAMT, m_total, text); }
    const FxPrecisionInteger& GetInvoiceTotalAmount() const { return m_total; }

    uint16_t SetInvoicePaidAmount(const FxPrecisionInteger& paid) { return Store(FXTAG_INVPAIDAMT, m_paid, paid); }
    uint16_t SetInvoicePaidAmount(const FxString& text) { return StoreText(FXTAG_INVPAIDAMT, m_paid, text); }
    const FxPrecisionInteger& GetInvoicePaidAmount() const { return m_paid; }

    uint16_t SetInvoiceDate(const FxDateTime& date) { return Store(FXTAG_INVDATE, m_date, date); }
    uint16_t SetInvoiceDate(const FxString& text) { return StoreText(FXTAG_INVDATE, m_date, text); }
    const FxDateTime& GetInvoiceDate() const { return m_date; }

    uint16_t SetInvoiceDesc(const FxString& text) { return StoreText(FXTAG_INVDESC, m_description, text); }
    const FxString& GetInvoiceDesc() const { return m_description; }

    FX_EITHER_FORM_ACCESSORS(Discount, FXTAG_DISCOUNT, m_discount);

    FX_LIST_OPERATIONS(Adjustment, FxAdjustment, FXTAG_ADJUSTMENT, m_adjustments);
    /// Replaces the first adjustment, and in version 1 deletes the others. One that the invoice holds already moves to
    /// the front. Null gives 0 and changes nothing.
    uint16_t SetAdjustment(FxAdjustment* adjustment);
    FxAdjustment* GetAdjustment() const { return GetAdjustment(0); }

    FX_LIST_OPERATIONS(LineItem, FxLineItem, FXTAG_LINEITEM, m_lineItems);

    uint16_t DeepCopyFrom(FxInvoice* source) { return CopyFrom(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxString32 m_number;
    FxPrecisionInteger m_total;
    FxPrecisionInteger m_paid;
    FxDateTime m_date;
    FxString80 m_description;
    FxOwned<FxDiscount> m_discount;
    FxChildList<FxAdjustment> m_adjustments{2, 2};
    FxChildList<FxLineItem> m_lineItems;
};

/// The invoice of version 2 (INVOICE2).
class FX_API FxInvoice2 : public FxInvoice {
public:
    FxInvoice2();

protected:
    const FxClass& Class() const override;
};
