/*
 * Describes how wages, adjustments and the payroll that contains them map to their elements. The
 * payroll's schema refers to the other two through its list rows, and each entry brings its own
 * schema. Tags such as V.PITEMID occur in both entry types, where each schema ties them to its own
 * member.
 */
#include "cvfxsd32/payroll/setup/employee_pay.h"

#include "cvfxsd32/payroll/setup/internal/rules.h"

using namespace fx;

FxWage::FxWage() { SetType(FXTAG_V_WAGE); }

const FxSchema& FxWage::Schema() const {
    using Self = FxWage;
    static constexpr auto description = DescribePayroll(TaggedElement<&Self::m_itemId>(FXTAG_V_PITEMID).Required(),
                                                        TaggedElement<&Self::m_rate>(FXTAG_V_RATE).Required(),
                                                        TaggedElement<&Self::m_itemName>(FXTAG_V_PITEMNAME));
    return kSchema<description>;
}

FxPayrollAdjustment::FxPayrollAdjustment() { SetType(FXTAG_V_ADJ); }

const FxSchema& FxPayrollAdjustment::Schema() const {
    using Self = FxPayrollAdjustment;
    // The item id and the amount are required; an adjustment without a name or a limit is still
    // complete.
    static constexpr auto description = DescribePayroll(TaggedElement<&Self::m_itemId>(FXTAG_V_PITEMID).Required(),
                                                        TaggedElement<&Self::m_amount>(FXTAG_V_AMT).Required(),
                                                        TaggedElement<&Self::m_itemName>(FXTAG_V_PITEMNAME),
                                                        TaggedElement<&Self::m_limit>(FXTAG_V_LIMIT));
    return kSchema<description>;
}

FxPayroll::FxPayroll() { SetType(FXTAG_V_PAYROLL); }

const FxSchema& FxPayroll::Schema() const {
    using Self = FxPayroll;
    // V.USETIME is the only required element, so both lists may be empty. The same six tags stand
    // in the rows and in ValidTags, with the two lists last in the rows and first among the valid
    // tags.
    static constexpr auto description =
        DescribePayroll(TaggedElement<&Self::m_payPeriod>(FXTAG_V_PAYPD),
                        TaggedElement<&Self::m_class>(FXTAG_V_CLASS),
                        TaggedElement<&Self::m_useTime>(FXTAG_V_USETIME).Required(),
                        TaggedElement<&Self::m_pensionPlanOverride>(FXTAG_V_PPLANOVERRIDE),
                        PayrollList<&Self::m_wages>(FXTAG_V_WAGE),
                        PayrollList<&Self::m_adjustments>(FXTAG_V_ADJ))
            .ValidTags(FXTAG_V_WAGE, FXTAG_V_ADJ, FXTAG_V_PAYPD, FXTAG_V_CLASS, FXTAG_V_USETIME, FXTAG_V_PPLANOVERRIDE);
    return kSchema<description>;
}
