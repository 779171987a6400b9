#include "cvfxsd32/payroll/setup/total_amounts.h"

#include "cvfxsd32/payroll/setup/internal/rules.h"

using namespace fx;

FxEmployeeTaxQtd::FxEmployeeTaxQtd() { SetType(FXTAG_V_EMPTAXQTD); }

const FxSchema& FxEmployeeTaxQtd::Schema() const {
    using Self = FxEmployeeTaxQtd;
    static constexpr auto description = DescribePayroll(BareElement<&Self::m_taxAmount>(FXTAG_V_TAXAMT).Required(),
                                                        BareElement<&Self::m_taxableWage>(FXTAG_V_TAXABLEWAGE),
                                                        BareElement<&Self::m_wageBase>(FXTAG_V_WAGEBASE).Required(),
                                                        BareElement<&Self::m_federalTax>(FXTAG_V_FEDTAX),
                                                        BareElement<&Self::m_stateTax>(FXTAG_V_STATETAX),
                                                        BareElement<&Self::m_otherTax>(FXTAG_V_OTHERTAX),
                                                        BareElement<&Self::m_w2Name>(FXTAG_V_W2NAME));
    return kSchema<description>;
}

FxEmployeeTaxYtd::FxEmployeeTaxYtd() { SetType(FXTAG_V_EMPTAXYTD); }

FxEmployeeReportingQtd::FxEmployeeReportingQtd() { SetType(FXTAG_V_EMPRPTQTD); }

uint16_t FxEmployeeReportingQtd::SetW2Code(const FxString& text) { return StoreOrWarn(FXTAG_V_W2CODE, m_w2Code, text); }

const FxSchema& FxEmployeeReportingQtd::Schema() const {
    using Self = FxEmployeeReportingQtd;
    static constexpr auto description =
        DescribePayroll(BareElement<&Self::m_taxFormLine>(FXTAG_V_TAXFORMLINE).Required(),
                        BareElement<&Self::m_w2Code, &Self::SetW2Code>(FXTAG_V_W2CODE).Required(),
                        BareElement<&Self::m_amount>(FXTAG_V_AMT).Required());
    return kSchema<description>;
}

FxEmployeeReportingYtd::FxEmployeeReportingYtd() { SetType(FXTAG_V_EMPRPTYTD); }

FxW2Other::FxW2Other() { SetType(FXTAG_V_W2OTHER); }

const FxSchema& FxW2Other::Schema() const {
    using Self = FxW2Other;
    static constexpr auto description = DescribePayroll(BareElement<&Self::m_itemId>(FXTAG_V_PITEMID).Required(),
                                                        BareElement<&Self::m_itemName>(FXTAG_V_PITEMNAME).Required(),
                                                        BareElement<&Self::m_amount>(FXTAG_V_AMT).Required());
    return kSchema<description>;
}
