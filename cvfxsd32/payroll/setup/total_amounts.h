// The amounts of an employee's tax summary, for the quarter to date and the year to date.
#pragma once

#include "cvfxsd32/payroll/setup/members.h"

/// One tax, for the quarter to date (V.EMPTAXQTD).
class FX_API FxEmployeeTaxQtd : public FxDataObj {
public:
    FxEmployeeTaxQtd();

    uint16_t SetTaxAmount(const FxPayrollAmount& amount) { return Store(FXTAG_V_TAXAMT, m_taxAmount, amount); }
    uint16_t SetTaxAmount(const char* text) { return StoreText(FXTAG_V_TAXAMT, m_taxAmount, text); }
    const FxPayrollAmount& GetTaxAmount() const { return m_taxAmount; }

    uint16_t SetTaxableWage(const FxPayrollAmount& amount) { return Store(FXTAG_V_TAXABLEWAGE, m_taxableWage, amount); }
    uint16_t SetTaxableWage(const char* text) { return StoreText(FXTAG_V_TAXABLEWAGE, m_taxableWage, text); }
    const FxPayrollAmount& GetTaxableWage() const { return m_taxableWage; }

    uint16_t SetWageBase(const FxPayrollAmount& amount) { return Store(FXTAG_V_WAGEBASE, m_wageBase, amount); }
    uint16_t SetWageBase(const char* text) { return StoreText(FXTAG_V_WAGEBASE, m_wageBase, text); }
    const FxPayrollAmount& GetWageBase() const { return m_wageBase; }

    uint16_t SetFederalTax(FxFederalTax value) { return Store(FXTAG_V_FEDTAX, m_federalTax, value); }
    uint16_t SetFederalTax(const FxString& text) { return StoreText(FXTAG_V_FEDTAX, m_federalTax, text); }
    FxFederalTax GetFederalTax() const { return m_federalTax; }

    uint16_t SetStateTax(FxStateTax value) { return Store(FXTAG_V_STATETAX, m_stateTax, value); }
    uint16_t SetStateTax(const FxString& text) { return StoreText(FXTAG_V_STATETAX, m_stateTax, text); }
    FxStateTax GetStateTax() const { return m_stateTax; }

    uint16_t SetOtherTax(uint32_t number) { return Store(FXTAG_V_OTHERTAX, m_otherTax, number); }
    uint16_t SetOtherTax(const FxString& text) { return StoreText(FXTAG_V_OTHERTAX, m_otherTax, text); }
    uint32_t GetOtherTax() const { return m_otherTax; }

    uint16_t SetW2Name(const FxString& text) { return StoreText(FXTAG_V_W2NAME, m_w2Name, text); }
    const FxString& GetW2Name() const { return m_w2Name; }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxPayrollAmount m_taxAmount;
    FxPayrollAmount m_taxableWage;
    FxPayrollAmount m_wageBase;
    FxFederalTax m_federalTax = FXFEDTAX_NOTSET;
    FxStateTax m_stateTax = FXSTATETAX_NOTSET;
    uint32_t m_otherTax = 0;
    FxString m_w2Name;
};

/// One tax, for the year to date (V.EMPTAXYTD).
class FX_API FxEmployeeTaxYtd : public FxEmployeeTaxQtd {
public:
    FxEmployeeTaxYtd();

protected:
    const FxClass& Class() const override;
};

/// The amount of one line of the tax form, for the quarter to date (V.EMPRPTQTD).
class FX_API FxEmployeeReportingQtd : public FxDataObj {
public:
    FxEmployeeReportingQtd();

    uint16_t SetTaxFormLine(FxTaxFormLine value) { return Store(FXTAG_V_TAXFORMLINE, m_taxFormLine, value); }
    uint16_t SetTaxFormLine(const FxString& text) { return StoreText(FXTAG_V_TAXFORMLINE, m_taxFormLine, text); }
    FxTaxFormLine GetTaxFormLine() const { return m_taxFormLine; }

    uint16_t SetW2Code(uint16_t code) { return Store(FXTAG_V_W2CODE, m_w2Code, code); }
    /// A refused text logs a second warning, which names this object.
    uint16_t SetW2Code(const FxString& text);
    uint16_t GetW2Code() const { return m_w2Code; }

    uint16_t SetAmount(const FxPayrollAmount& amount) { return Store(FXTAG_V_AMT, m_amount, amount); }
    uint16_t SetAmount(const char* text) { return StoreText(FXTAG_V_AMT, m_amount, text); }
    const FxPayrollAmount& GetAmount() const { return m_amount; }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    uint16_t m_w2Code = 0;
    FxTaxFormLine m_taxFormLine = FXFORMLINE_NOTSET;
    FxPayrollAmount m_amount;
};

/// The amount of one line of the tax form, for the year to date (V.EMPRPTYTD).
class FX_API FxEmployeeReportingYtd : public FxEmployeeReportingQtd {
public:
    FxEmployeeReportingYtd();

protected:
    const FxClass& Class() const override;
};

/// The amount of a payroll item that form W-2 reports under "Other" (V.W2OTHER).
class FX_API FxW2Other : public FxDataObj {
public:
    FxW2Other();

    uint16_t SetPayrollItemID(const FxString& text) { return StoreText(FXTAG_V_PITEMID, m_itemId, text); }
    const FxString& GetPayrollItemID() const { return m_itemId; }

    uint16_t SetPayrollItemName(const FxString& text) { return StoreText(FXTAG_V_PITEMNAME, m_itemName, text); }
    const FxString& GetPayrollItemName() const { return m_itemName; }

    uint16_t SetAmount(const FxPayrollAmount& amount) { return Store(FXTAG_V_AMT, m_amount, amount); }
    uint16_t SetAmount(const char* text) { return StoreText(FXTAG_V_AMT, m_amount, text); }
    const FxPayrollAmount& GetAmount() const { return m_amount; }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxString m_itemId;
    FxString m_itemName;
    FxPayrollAmount m_amount;
};

using FxDynamicArrayEmployeeTaxQtd = FxPayrollList<FxEmployeeTaxQtd, &FxDataObjFactory::NewEmployeeTaxQtd>;
using FxDynamicArrayEmployeeTaxYtd = FxPayrollList<FxEmployeeTaxYtd, &FxDataObjFactory::NewEmployeeTaxYtd>;
using FxDynamicArrayEmployeeReportingQtd =
    FxPayrollList<FxEmployeeReportingQtd, &FxDataObjFactory::NewEmployeeReportingQtd>;
using FxDynamicArrayEmployeeReportingYtd =
    FxPayrollList<FxEmployeeReportingYtd, &FxDataObjFactory::NewEmployeeReportingYtd>;
using FxDynamicArrayW2Other = FxPayrollList<FxW2Other, &FxDataObjFactory::NewW2Other>;
