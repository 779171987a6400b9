/*
 * Puts the text conversions of the payroll values and keywords behind one class of static
 * functions. Most keyword types only need the general conversion, which a macro supplies under a
 * name for each type. Amounts and dates pass the text to their own value types, and the tax form
 * line has a function of its own because it also accepts older keywords.
 */
#pragma once

#include <cstdint>

#include "cvfxsd32/core/conversion.h"
#include "cvfxsd32/payroll/setup/keywords.h"
#include "cvfxsd32/payroll/setup/values.h"

/// `FxDataConversion` for the keywords and values of the payroll service. A conversion gives 1, or 0 after logging a
/// warning without tag or object for the calling thread.
class FX_API FxPayrollDataConversion {
public:
    static uint16_t StringToPayrollAmount(const FxString& text, FxPayrollAmount& amount) {
        return amount.ConvertStringToFxPrecisionInteger(text);
    }
    // The assignment does the parsing, and what it returns becomes the result of the conversion;
    // it is not a comparison.
    static uint16_t StringToPayrollDateTime(const FxString& text, FxPayrollDateTime& date) {
        return date = static_cast<const char*>(text);
    }

    /// An older keyword, or an empty text, is accepted after one warning; any other unknown text logs two.
    static uint16_t StringToTaxFormLine(const FxString& text, FxTaxFormLine& value);
    // Uses the general keyword conversion alone. The older keywords matter only for reading, so a
    // line read from "TTT4" is treated here like any other FXFORMLINE_ROTH401K.
    static uint16_t TaxFormLineToString(FxTaxFormLine value, FxString& text) {
        return FxDataConversion::KeywordToString(value, text);
    }

    // Written out by hand, and for reading only: there is no function beside it that turns a mode
    // back into text.
    static uint16_t StringToGuidelineMode(const FxString& text, FxGLMode& value) {
        return FxDataConversion::StringToKeyword(text, value);
    }

    FX_KEYWORD_CONVERSIONS(PayrollFrequency, FxPayrollFrequency, m_payrollFrequency);
    FX_KEYWORD_CONVERSIONS(PayrollTxType, FxPayrollTxType, m_payrollTxType);
    FX_KEYWORD_CONVERSIONS(HealthCareProvider, FxHealthCareProvider, m_healthCareProvider);
    FX_KEYWORD_CONVERSIONS(HealthCareLevel, FxHealthCareLevel, m_healthCareLevel);
    FX_KEYWORD_CONVERSIONS(FederalFilingStatus, FxFederalFilingStatus, m_federalFilingStatus);
    FX_KEYWORD_CONVERSIONS(FederalW4FilingYear, FxFederalW4FilingYear, m_federalW4FilingYear);
    FX_KEYWORD_CONVERSIONS(AccrualPeriod, FxAccrualPeriod, m_accrualPeriod);
    FX_KEYWORD_CONVERSIONS(PayCheckType, FxPayCheckType, m_payCheckType);
    FX_KEYWORD_CONVERSIONS(PayType, FxPayType, m_payType);
    FX_KEYWORD_CONVERSIONS(TaxPaymentType, FxTaxPaymentType, m_taxPaymentType);
    FX_KEYWORD_CONVERSIONS(FederalTax, FxFederalTax, m_federalTax);
    FX_KEYWORD_CONVERSIONS(StateTax, FxStateTax, m_stateTax);
    FX_KEYWORD_CONVERSIONS(PayrollType, FxPayrollType, m_payrollType);
    FX_KEYWORD_CONVERSIONS(FederalTaxPaymentFrequency, FxFederalTaxPaymentFrequency, m_federalTaxPaymentFrequency);
    FX_KEYWORD_CONVERSIONS(TaxServiceMode, FxTaxServiceMode, m_taxServiceMode);
    FX_KEYWORD_CONVERSIONS(DirectDepositMode, FxDirectDepositMode, m_directDepositMode);
    FX_KEYWORD_CONVERSIONS(CalculationType, FxCalculationType, m_calculationType);
    FX_KEYWORD_CONVERSIONS(PayrollItemSpecialType, FxPayrollItemSpecialType, m_payrollItemSpecialType);
    FX_KEYWORD_CONVERSIONS(EmployeeType, FxEmployeeType, m_employeeType);
    // The first argument names the conversion and need not match the type: here EmpSeasonalType
    // goes with FxSeasonalType.
    FX_KEYWORD_CONVERSIONS(EmpSeasonalType, FxSeasonalType, m_seasonalType);
    FX_KEYWORD_CONVERSIONS(EmployeeGender, FxEmployeeGender, m_employeeGender);
    FX_KEYWORD_CONVERSIONS(BenefitType, FxBenefitType, m_benefitType);
    FX_KEYWORD_CONVERSIONS(PayrollTestingType, FxPayrollTestingType, m_payrollTestingType);
};
