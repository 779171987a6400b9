#include "cvfxsd32/payroll/setup/totals.h"

#include "cvfxsd32/payroll/setup/internal/rules.h"

using namespace fx;

FxEmployeeTaxSummary::FxEmployeeTaxSummary() { SetType(FXTAG_V_EMPTAXSUMMARY); }

const FxSchema& FxEmployeeTaxSummary::Schema() const {
    using Self = FxEmployeeTaxSummary;
    static constexpr auto description =
        DescribePayroll(BareElement<&Self::m_employeeId>(FXTAG_V_EMPID).Required(),
                        BareElement<&Self::m_state>(FXTAG_V_STATE).Required(),
                        Child<&Self::m_address>(FXTAG_V_ADDRINFO).Required(),
                        BareElement<&Self::m_ssn>(FXTAG_V_SSN).Required(),
                        BareElement<&Self::m_hired>(FXTAG_V_DTHIRE).Required(),
                        BareElement<&Self::m_released>(FXTAG_V_DTRELEASE).Required(),
                        BareElement<&Self::m_officer>(FXTAG_V_OFFICER).Required(),
                        BareElement<&Self::m_deceased>(FXTAG_V_DECEASED).Required(),
                        BareElement<&Self::m_statutory>(FXTAG_V_STATUTORY).Required(),
                        BareElement<&Self::m_deferredCompensation>(FXTAG_V_DEFRDCOMP).Required(),
                        BareElement<&Self::m_pensionPlan>(FXTAG_V_PENSIONPLAN).Required(),
                        BareElement<&Self::m_month1>(FXTAG_V_MONTH1).Required(),
                        BareElement<&Self::m_month2>(FXTAG_V_MONTH2).Required(),
                        BareElement<&Self::m_month3>(FXTAG_V_MONTH3).Required(),
                        BareElement<&Self::m_hoursWorked>(FXTAG_V_HRSWORKED).Required(),
                        BareElement<&Self::m_weeksWorked>(FXTAG_V_WKSWORKED).Required(),
                        BareElement<&Self::m_suiTaxId>(FXTAG_V_SUITAXID).Required(),
                        BareElement<&Self::m_totalWage>(FXTAG_V_TOTALWAGE).Required(),
                        BareElement<&Self::m_totalWageYtd>(FXTAG_V_TOTALWAGEYTD).Required(),
                        PayrollList<&Self::m_taxesQtd>(FXTAG_V_EMPTAXQTD),
                        PayrollList<&Self::m_taxesYtd>(FXTAG_V_EMPTAXYTD),
                        PayrollList<&Self::m_reportingQtd>(FXTAG_V_EMPRPTQTD),
                        PayrollList<&Self::m_reportingYtd>(FXTAG_V_EMPRPTYTD),
                        PayrollList<&Self::m_w2Others>(FXTAG_V_W2OTHER))
            .ValidTags(FXTAG_V_ADDRINFO,
                       FXTAG_V_EMPTAXQTD,
                       FXTAG_V_EMPTAXYTD,
                       FXTAG_V_EMPRPTQTD,
                       FXTAG_V_EMPRPTYTD,
                       FXTAG_V_EMPID,
                       FXTAG_V_STATE,
                       FXTAG_V_SSN,
                       FXTAG_V_DTHIRE,
                       FXTAG_V_DTRELEASE,
                       FXTAG_V_OFFICER,
                       FXTAG_V_DECEASED,
                       FXTAG_V_STATUTORY,
                       FXTAG_V_MONTH1,
                       FXTAG_V_MONTH2,
                       FXTAG_V_MONTH3,
                       FXTAG_V_HRSWORKED,
                       FXTAG_V_WKSWORKED,
                       FXTAG_V_SUITAXID,
                       FXTAG_V_TOTALWAGE,
                       FXTAG_V_TOTALWAGEYTD,
                       FXTAG_V_DEFRDCOMP,
                       FXTAG_V_PENSIONPLAN,
                       FXTAG_V_W2OTHER);
    return kSchema<description>;
}

FxEmployeeQtrTotals::FxEmployeeQtrTotals() { SetType(FXTAG_V_EMPQTRTOTALS); }

const FxSchema& FxEmployeeQtrTotals::Schema() const {
    using Self = FxEmployeeQtrTotals;
    static constexpr auto description =
        DescribePayroll(BareElement<&Self::m_quarter>(FXTAG_V_QTR).Required(),
                        BareElement<&Self::m_year>(FXTAG_V_YR).Required(),
                        BareElement<&Self::m_interviewDone>(FXTAG_V_INTERVIEWDONE).Required(),
                        PayrollList<&Self::m_summaries>(FXTAG_V_EMPTAXSUMMARY).Required())
            .ValidTags(FXTAG_V_EMPTAXSUMMARY, FXTAG_V_QTR, FXTAG_V_YR, FXTAG_V_INTERVIEWDONE);
    return kSchema<description>;
}
