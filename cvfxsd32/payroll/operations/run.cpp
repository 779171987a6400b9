/*
 * Tells the payroll base code how a pay run and its direct deposits are laid out as tagged
 * elements. Each constructor sets the object's own tag, and each `Schema` ties the inner tags to
 * fields, marks the required ones and lists the valid ones. The objects nest: a run can own one
 * deposit advice, the advice holds a list of deposits, and each deposit owns a bank account. The
 * descriptions are compile-time constants, so objects of one class share a single schema.
 */
#include "cvfxsd32/payroll/operations/run.h"

#include "cvfxsd32/payroll/setup/internal/rules.h"

using namespace fx;

FxDirectDeposit::FxDirectDeposit() { SetType(FXTAG_V_DD); }

uint16_t FxDirectDeposit::SetBankAccountTo(FxBankAccount* account) {
    // The type is set before the hand-over, so the account already carries the right tag when it
    // is adopted. A null pointer has nothing to retag and goes straight to `Adopt`.
    if (account) account->SetType(FXTAG_BANKACCTTO);
    return Adopt(FXTAG_BANKACCTTO, m_account, account);
}

const FxSchema& FxDirectDeposit::Schema() const {
    using Self = FxDirectDeposit;
    static constexpr auto description =
        DescribePayroll(Child<&Self::m_account>(FXTAG_BANKACCTTO).Required(),
                        TaggedElement<&Self::m_employeeID>(FXTAG_V_EMPID).Required(),
                        TaggedElement<&Self::m_amount>(FXTAG_V_AMT).Required(),
                        TaggedElement<&Self::m_employeeName>(FXTAG_V_EMPNAME),
                        TaggedElement<&Self::m_ssn>(FXTAG_V_SSN).Required())
            .ValidTags(FXTAG_BANKACCTTO, FXTAG_V_EMPID, FXTAG_V_SSN, FXTAG_V_AMT, FXTAG_V_EMPNAME);
    return kSchema<description>;
}

FxDirectDepositAdvice::FxDirectDepositAdvice() { SetType(FXTAG_V_DDADVICE); }

const FxSchema& FxDirectDepositAdvice::Schema() const {
    using Self = FxDirectDepositAdvice;
    static constexpr auto description = DescribePayroll(TaggedElement<&Self::m_total>(FXTAG_V_DDAMT).Required(),
                                                        PayrollList<&Self::m_deposits>(FXTAG_V_DD).Required())
                                            .ValidTags(FXTAG_V_DD, FXTAG_V_DDAMT);
    return kSchema<description>;
}

FxPayrollRun::FxPayrollRun() { SetType(FXTAG_V_PAYROLLRUN); }

const FxSchema& FxPayrollRun::Schema() const {
    using Self = FxPayrollRun;
    // The date is the only required row, so a run with a date and no paychecks still meets the
    // rules of this class.
    static constexpr auto description =
        DescribePayroll(TaggedElement<&Self::m_date>(FXTAG_V_DTPAYCHKS).Required(),
                        PayrollList<&Self::m_paychecks>(FXTAG_V_PAYCHK),
                        PayrollList<&Self::m_paycheckMods>(FXTAG_V_PAYCHKMOD),
                        Child<&Self::m_taxes>(FXTAG_V_DISBURSEADVICE),
                        Child<&Self::m_deposits>(FXTAG_V_DDADVICE))
            .ValidTags(FXTAG_V_PAYCHK, FXTAG_V_PAYCHKMOD, FXTAG_V_DISBURSEADVICE, FXTAG_V_DDADVICE, FXTAG_V_DTPAYCHKS);
    return kSchema<description>;
}
