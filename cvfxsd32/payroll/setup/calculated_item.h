// What the kinds of payroll item whose amounts are calculated have in common.
#pragma once

#include "cvfxsd32/payroll/setup/members.h"

/// How an item's amount is calculated.
class FX_API FxCalculatedItem : public FxDataObj {
public:
    // The overload for a typed value and the one for text pass the same tag and member, so both
    // write the one field that GetCalculationType returns.
    uint16_t SetCalculationType(FxCalculationType type) { return Store(FXTAG_V_CALCTYPE, m_calculation, type); }
    uint16_t SetCalculationType(const FxString& text) { return StoreText(FXTAG_V_CALCTYPE, m_calculation, text); }
    FxCalculationType GetCalculationType() const { return m_calculation; }

    uint16_t SetAdjustGross(uint16_t flag) { return Store(FXTAG_V_ADJGROSS, m_adjustGross, flag); }
    uint16_t SetAdjustGross(const FxString& text) { return StoreText(FXTAG_V_ADJGROSS, m_adjustGross, text); }
    uint16_t GetAdjustGross() const { return m_adjustGross; }

    uint16_t SetBasedOnQuantity(uint16_t flag) { return Store(FXTAG_V_BASEDONQTY, m_basedOnQuantity, flag); }
    uint16_t SetBasedOnQuantity(const FxString& text) { return StoreText(FXTAG_V_BASEDONQTY, m_basedOnQuantity, text); }
    uint16_t GetBasedOnQuantity() const { return m_basedOnQuantity; }

protected:
    // Protected, so that only a derived class can be built on it, and without a default argument,
    // so that the derived class has to name the calculation it starts with. The two flags are left
    // to the default constructor of FxFlag.
    explicit FxCalculatedItem(FxCalculationType calculation) : m_calculation(calculation) {}

    /// Defined in internal/item_rows.h.
    static constexpr auto CalculationRows();

private:
    FxCalculationType m_calculation;
    FxFlag m_adjustGross;
    FxFlag m_basedOnQuantity;
};

/// A calculated item that has a limit and a place on the tax forms.
class FX_API FxReportedItem : public FxCalculatedItem {
public:
    uint16_t SetDefaultLimit(const FxPayrollAmount& limit) { return Store(FXTAG_V_DEFLIMIT, m_defaultLimit, limit); }
    uint16_t SetDefaultLimit(const char* text) { return StoreText(FXTAG_V_DEFLIMIT, m_defaultLimit, text); }
    const FxPayrollAmount& GetDefaultLimit() const { return m_defaultLimit; }

    uint16_t SetTaxFormLine(FxTaxFormLine line) { return Store(FXTAG_V_TAXFORMLINE, m_formLine, line); }
    // Text goes through StoreOrWarn here and for the W-2 code, while the limit and the fields of
    // the base class use StoreText.
    uint16_t SetTaxFormLine(const FxString& text) { return StoreOrWarn(FXTAG_V_TAXFORMLINE, m_formLine, text); }
    FxTaxFormLine GetTaxFormLine() const { return m_formLine; }

    uint16_t SetW2TaxTrackCode(uint16_t code) { return Store(FXTAG_V_W2CODE, m_w2Code, code); }
    uint16_t SetW2TaxTrackCode(const FxString& text) { return StoreOrWarn(FXTAG_V_W2CODE, m_w2Code, text); }
    uint16_t GetW2TaxTrackCode() const { return m_w2Code; }

protected:
    FxReportedItem(FxCalculationType calculation, FxTaxFormLine line)
        : FxCalculatedItem(calculation), m_formLine(line) {}

    // Protected, unlike the fields of the base class: a derived class can name these three in its
    // own schema rows, but has to get the rows of the private ones through CalculationRows.
    FxPayrollAmount m_defaultLimit;
    FxTaxFormLine m_formLine;
    uint16_t m_w2Code = 0;
};
