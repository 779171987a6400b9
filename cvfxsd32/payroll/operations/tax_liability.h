// The taxes that a payroll run owes.
#pragma once

#include "cvfxsd32/payroll/setup/tax_item.h"

/// What one tax item owes for the run, the quarter and the year to date (V.TAXLIAB).
class FX_API FxTaxLiability : public FxDataObj {
public:
    FxTaxLiability();

    // The run, quarter and year figures are set one by one, and none is derived from another. If
    // 200 was owed earlier in the quarter and this run adds 100, the caller passes 100 here and
    // 300 to `SetQtrAmount`.
    uint16_t SetCurAmount(const FxPayrollAmount& amount) { return Store(FXTAG_V_CURAMT, m_curAmount, amount); }
    uint16_t SetCurAmount(const char* text) { return StoreText(FXTAG_V_CURAMT, m_curAmount, text); }
    const FxPayrollAmount& GetCurAmount() const { return m_curAmount; }

    uint16_t SetQtrAmount(const FxPayrollAmount& amount) { return Store(FXTAG_V_QTRAMT, m_qtrAmount, amount); }
    uint16_t SetQtrAmount(const char* text) { return StoreText(FXTAG_V_QTRAMT, m_qtrAmount, text); }
    const FxPayrollAmount& GetQtrAmount() const { return m_qtrAmount; }

    uint16_t SetYtdAmount(const FxPayrollAmount& amount) { return Store(FXTAG_V_YTDAMT, m_ytdAmount, amount); }
    uint16_t SetYtdAmount(const char* text) { return StoreText(FXTAG_V_YTDAMT, m_ytdAmount, text); }
    const FxPayrollAmount& GetYtdAmount() const { return m_ytdAmount; }

    // The wage bases follow the same pattern as the amounts: three independent values, all
    // required by `Schema`. No tax is worked out from them.
    uint16_t SetCurWageBase(const FxPayrollAmount& amount) { return Store(FXTAG_V_CURWB, m_curWageBase, amount); }
    uint16_t SetCurWageBase(const char* text) { return StoreText(FXTAG_V_CURWB, m_curWageBase, text); }
    const FxPayrollAmount& GetCurWageBase() const { return m_curWageBase; }

    uint16_t SetQtrWageBase(const FxPayrollAmount& amount) { return Store(FXTAG_V_QTRWB, m_qtrWageBase, amount); }
    uint16_t SetQtrWageBase(const char* text) { return StoreText(FXTAG_V_QTRWB, m_qtrWageBase, text); }
    const FxPayrollAmount& GetQtrWageBase() const { return m_qtrWageBase; }

    uint16_t SetYtdWageBase(const FxPayrollAmount& amount) { return Store(FXTAG_V_YTDWB, m_ytdWageBase, amount); }
    uint16_t SetYtdWageBase(const char* text) { return StoreText(FXTAG_V_YTDWB, m_ytdWageBase, text); }
    const FxPayrollAmount& GetYtdWageBase() const { return m_ytdWageBase; }

    uint16_t SetTaxPaymentType(FxTaxPaymentType type) { return Store(FXTAG_V_TAXPMTTYPE, m_paymentType, type); }
    uint16_t SetTaxPaymentType(const FxString& text) { return StoreText(FXTAG_V_TAXPMTTYPE, m_paymentType, text); }
    // Returns `FXTAXPMT_NOTSET` until a type has been stored. `Schema` requires the type, so a
    // complete liability has had one given.
    FxTaxPaymentType GetTaxPaymentType() const { return m_paymentType; }

    uint16_t SetPayrollItemID(const FxString& text) { return StoreText(FXTAG_V_PITEMID, m_itemID, text); }
    const FxString& GetPayrollItemID() const { return m_itemID; }

    // The name is optional while the item ID is required, so identify the item by its ID.
    uint16_t SetPayrollItemName(const FxString& text) { return StoreText(FXTAG_V_PITEMNAME, m_itemName, text); }
    const FxString& GetPayrollItemName() const { return m_itemName; }

    // Stores the federal tax only. It does not clear a state tax or other tax that was set before,
    // so a caller that reuses the object has to deal with those itself.
    uint16_t SetFederalTax(FxFederalTax tax) { return Store(FXTAG_V_FEDTAX, m_federalTax, tax); }
    uint16_t SetFederalTax(const FxString& text) { return StoreText(FXTAG_V_FEDTAX, m_federalTax, text); }
    FxFederalTax GetFederalTax() const { return m_federalTax; }

    // The liability takes ownership of the description. The pointer must not be given to another
    // liability as well.
    uint16_t SetStateTaxDesc(FxStateTaxDesc* tax) { return Adopt(FXTAG_V_STATETAXDESC, m_stateTax, tax); }
    // May be null, because the state tax is an optional child.
    FxStateTaxDesc* GetStateTaxDesc() const { return m_stateTax; }

    // The parameter is unsigned, so an int of -1 arrives as 4294967295 and not as a negative
    // number.
    uint16_t SetOtherTax(uint32_t id) { return Store(FXTAG_V_OTHERTAX, m_otherTax, id); }
    uint16_t SetOtherTax(const FxString& text) { return StoreText(FXTAG_V_OTHERTAX, m_otherTax, text); }
    uint32_t GetOtherTax() const { return m_otherTax; }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxPayrollAmount m_curAmount;
    FxPayrollAmount m_qtrAmount;
    FxPayrollAmount m_ytdAmount;
    FxPayrollAmount m_curWageBase;
    FxPayrollAmount m_qtrWageBase;
    FxPayrollAmount m_ytdWageBase;
    FxTaxPaymentType m_paymentType = FXTAXPMT_NOTSET;
    FxString m_itemID;
    FxString m_itemName;
    FxFederalTax m_federalTax = FXFEDTAX_NOTSET;
    FxOwned<FxStateTaxDesc> m_stateTax;
    // Zero is also the starting value, so a 0 from `GetOtherTax` does not prove that an ID was
    // given.
    uint32_t m_otherTax = 0;
};

using FxDynamicArrayTaxLiability = FxPayrollList<FxTaxLiability, &FxDataObjFactory::NewTaxLiability>;

/// The tax liabilities of a run, and their total (V.DISBURSEADVICE).
class FX_API FxDisburseAdvice : public FxDataObj {
public:
    FxDisburseAdvice();

    // Stores the caller's total without looking at `m_liabilities`. For liabilities of 150 and 50
    // the caller must pass 200 itself.
    uint16_t SetTaxLiabilityAmount(const FxPayrollAmount& total) { return Store(FXTAG_V_TAXLIABAMT, m_total, total); }
    uint16_t SetTaxLiabilityAmount(const char* text) { return StoreText(FXTAG_V_TAXLIABAMT, m_total, text); }
    const FxPayrollAmount& GetTaxLiabilityAmount() const { return m_total; }

    // Does no range check of its own. A larger integer is cut to 16 bits first, so 65537 arrives
    // as 1 and looks like a valid quarter.
    uint16_t SetTaxQtr(uint16_t quarter) { return Store(FXTAG_V_TAXQTR, m_quarter, quarter); }
    uint16_t SetTaxQtr(const FxString& text) { return StoreText(FXTAG_V_TAXQTR, m_quarter, text); }
    uint16_t GetTaxQtr() const { return m_quarter; }

    FX_LIST_ACCESSORS(TaxLiability, FxTaxLiability, FXTAG_V_TAXLIAB, m_liabilities);

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxPayrollAmount m_total;
    // The initializer matters, because a plain integer member would otherwise start with an
    // indeterminate value. The 0 means that no quarter has been stored yet.
    uint16_t m_quarter = 0;
    FxDynamicArrayTaxLiability m_liabilities{5, 5};
};
