#include "cvfxsd32/payroll/operations/paycheck_lines.h"

#include "cvfxsd32/payroll/setup/internal/rules.h"

using namespace fx;

constexpr auto FxYearToDateLine::AmountRows() {
    using Self = FxYearToDateLine;
    return Describe(BareElement<&Self::m_itemID>(FXTAG_V_PITEMID).Required(),
                    BareElement<&Self::m_amount>(FXTAG_V_AMT).Required(),
                    BareElement<&Self::m_ytdAmount>(FXTAG_V_YTDAMT).Required());
}

constexpr auto FxEarningsLine::WorkRows() {
    using Self = FxEarningsLine;
    return Describe(BareElement<&Self::m_itemName>(FXTAG_V_PITEMNAME),
                    BareElement<&Self::m_hours>(FXTAG_V_HRS),
                    BareElement<&Self::m_class>(FXTAG_V_CLASS),
                    BareElement<&Self::m_job>(FXTAG_V_JOB),
                    BareElement<&Self::m_serviceItem>(FXTAG_V_ITEM),
                    BareElement<&Self::m_wcCode>(FXTAG_V_WCCODE));
}

FxSalaryLine::FxSalaryLine() { SetType(FXTAG_V_SALARYLINE); }

const FxSchema& FxSalaryLine::Schema() const {
    static constexpr auto description = DescribePayroll(AmountRows(), WorkRows());
    return kSchema<description>;
}

FxHourlyWageLine::FxHourlyWageLine() { SetType(FXTAG_V_HRLYWAGELINE); }

const FxSchema& FxHourlyWageLine::Schema() const {
    using Self = FxHourlyWageLine;
    static constexpr auto description =
        DescribePayroll(AmountRows(), BareElement<&Self::m_rate>(FXTAG_V_RATE).Required(), WorkRows());
    return kSchema<description>;
}

FxAdjustmentLine::FxAdjustmentLine() { SetType(FXTAG_V_ADJLINE); }

uint16_t FxAdjustmentLine::SetExpensesByJob(const FxString& text) {
    return StoreOrWarn(FXTAG_V_EXPBYJOB, m_byJob, text);
}

const FxSchema& FxAdjustmentLine::Schema() const {
    using Self = FxAdjustmentLine;
    static constexpr auto description =
        DescribePayroll(AmountRows(),
                        BareElement<&Self::m_rate>(FXTAG_V_RATE).Required(),
                        BareElement<&Self::m_itemName>(FXTAG_V_PITEMNAME),
                        BareElement<&Self::m_quantity>(FXTAG_V_QTY),
                        BareElement<&Self::m_byJob, &Self::SetExpensesByJob>(FXTAG_V_EXPBYJOB).Required());
    return kSchema<description>;
}

FxTaxLine::FxTaxLine() { SetType(FXTAG_V_TAXLINE); }

const FxSchema& FxTaxLine::Schema() const {
    using Self = FxTaxLine;
    static constexpr auto description = DescribePayroll(AmountRows(),
                                                        BareElement<&Self::m_wageBase>(FXTAG_V_WB).Required(),
                                                        BareElement<&Self::m_taxable>(FXTAG_V_TAXABLEWAGE).Required(),
                                                        BareElement<&Self::m_itemName>(FXTAG_V_PITEMNAME),
                                                        BareElement<&Self::m_tipsWageBase>(FXTAG_V_TIPSWB))
                                            .ValidTags(FXTAG_V_PITEMID,
                                                       FXTAG_V_AMT,
                                                       FXTAG_V_YTDAMT,
                                                       FXTAG_V_WB,
                                                       FXTAG_V_TIPSWB,
                                                       FXTAG_V_TAXABLEWAGE,
                                                       FXTAG_V_PITEMNAME);
    return kSchema<description>;
}

FxDirectDepositLine::FxDirectDepositLine() { SetType(FXTAG_V_DDLINE); }

const FxSchema& FxDirectDepositLine::Schema() const {
    using Self = FxDirectDepositLine;
    static constexpr auto description =
        DescribePayroll(Child<&Self::m_account>(FXTAG_V_DDACCT).Required().With(kNotAChild),
                        BareElement<&Self::m_itemID>(FXTAG_V_PITEMID),
                        BareElement<&Self::m_amount>(FXTAG_V_AMT).Required(),
                        BareElement<&Self::m_itemName>(FXTAG_V_PITEMNAME))
            .ValidTags(FXTAG_V_PITEMID, FXTAG_V_AMT, FXTAG_V_PITEMNAME, FXTAG_V_DDACCT);
    return kSchema<description>;
}
