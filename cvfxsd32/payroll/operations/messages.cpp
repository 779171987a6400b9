#include "cvfxsd32/payroll/operations/messages.h"

#include "cvfxsd32/payroll/setup/internal/rules.h"

using namespace fx;

FxPayrollRq::FxPayrollRq() { SetType(FXTAG_V_PAYROLLRQ); }

const FxSchema& FxPayrollRq::Schema() const {
    using Self = FxPayrollRq;
    static constexpr auto rows =
        DescribePayroll(PayrollList<&Self::m_items>(FXTAG_V_PITEM),
                        PayrollList<&Self::m_employees>(FXTAG_V_EMP),
                        PayrollList<&Self::m_transactions>(FXTAG_V_PAYROLLTX),
                        PayrollList<&Self::m_itemMods>(FXTAG_V_PITEMMOD),
                        PayrollList<&Self::m_employeeMods>(FXTAG_V_EMPMOD),
                        PayrollList<&Self::m_transactionMods>(FXTAG_V_PAYROLLTXMOD),
                        BareElement<&Self::m_deletedItems, &Self::AppendPayrollItemDelID>(FXTAG_V_PITEMDELID),
                        BareElement<&Self::m_deletedEmployees, &Self::AppendEmployeeDelID>(FXTAG_V_EMPDELID),
                        BareElement<&Self::m_deletedTransactions, &Self::AppendPayrollTxDelID>(FXTAG_V_PAYROLLTXDELID),
                        BareElement<&Self::m_deletedPaychecks, &Self::AppendPaycheckDelID>(FXTAG_V_PAYCHKDELID),
                        Child<&Self::m_companyMod>(FXTAG_V_COINFOMOD),
                        BareElement<&Self::m_anomaly>(FXTAG_V_ANOMALYTEXT),
                        PayrollList<&Self::m_runs>(FXTAG_V_PAYROLLRUN),
                        PayrollList<&Self::m_totals>(FXTAG_V_EMPQTRTOTALS),
                        Child<&Self::m_taxQuit>(FXTAG_V_TAXSERVQUIT),
                        Child<&Self::m_depositQuit>(FXTAG_V_DDQUIT),
                        BareElement<&Self::m_sessionId>(FXTAG_V_SESSIONID));
    static constexpr auto description = rows.ValidTags(FXTAG_V_PITEM,
                                                       FXTAG_V_EMP,
                                                       FXTAG_V_PAYROLLTX,
                                                       FXTAG_V_PITEMMOD,
                                                       FXTAG_V_EMPMOD,
                                                       FXTAG_V_PAYROLLTXMOD,
                                                       FXTAG_V_COINFOMOD,
                                                       FXTAG_V_PAYROLLRUN,
                                                       FXTAG_V_EMPQTRTOTALS,
                                                       FXTAG_V_PITEMDELID,
                                                       FXTAG_V_EMPDELID,
                                                       FXTAG_V_PAYCHKDELID,
                                                       FXTAG_V_PAYROLLTXDELID,
                                                       FXTAG_V_ANOMALYTEXT,
                                                       FXTAG_V_TAXSERVQUIT,
                                                       FXTAG_V_DDQUIT,
                                                       FXTAG_V_SESSIONID);
    return kSchema<description>;
}

FxPayrollRs::FxPayrollRs() { SetType(FXTAG_V_PAYROLLRS); }

const FxSchema& FxPayrollRs::Schema() const {
    using Self = FxPayrollRs;
    static constexpr auto description = DescribePayroll(PayrollList<&Self::m_transactions>(FXTAG_V_PAYROLLTX),
                                                        PayrollList<&Self::m_paycheckMods>(FXTAG_V_PAYCHKMOD),
                                                        PayrollList<&Self::m_transactionMods>(FXTAG_V_PAYROLLTXMOD))
                                            .ValidTags(FXTAG_V_PAYROLLTX, FXTAG_V_PAYROLLTXMOD, FXTAG_V_PAYCHKMOD)
                                            .ChildOrder(FXTAG_V_PAYROLLTX, FXTAG_V_PAYROLLTXMOD, FXTAG_V_PAYCHKMOD)
                                            .With(kIgnoresOtherElements);
    return kSchema<description>;
}
