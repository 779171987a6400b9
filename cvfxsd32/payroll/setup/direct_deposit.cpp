/*
 * Describes an employee's direct deposit: a flag, and the accounts that the pay goes to, each
 * wrapped around a bank account marked as a receiving one.
 */
#include "cvfxsd32/payroll/setup/direct_deposit.h"

#include "cvfxsd32/payroll/setup/internal/rules.h"

using namespace fx;

FxDirectDepositAccount::FxDirectDepositAccount() { SetType(FXTAG_V_DDACCT); }

uint16_t FxDirectDepositAccount::SetBankAccountTo(FxBankAccount* account) {
    // The counterpart of the BANKACCTFROM mark on the company's account. It has to match the tag
    // of the child row below; a null pointer skips it.
    if (account) account->SetType(FXTAG_BANKACCTTO);
    return Adopt(FXTAG_BANKACCTTO, m_bankAccount, account);
}

const FxSchema& FxDirectDepositAccount::Schema() const {
    using Self = FxDirectDepositAccount;
    // The amount is the only optional part.
    static constexpr auto description =
        DescribePayroll(TaggedElement<&Self::m_accountName>(FXTAG_V_ACCTNAME).Required(),
                        TaggedElement<&Self::m_amount>(FXTAG_V_AMT),
                        Child<&Self::m_bankAccount>(FXTAG_BANKACCTTO).Required())
            .ValidTags(FXTAG_V_ACCTNAME, FXTAG_BANKACCTTO, FXTAG_V_AMT);
    return kSchema<description>;
}

FxEmployeeDirectDepositInfo::FxEmployeeDirectDepositInfo() { SetType(FXTAG_V_EMPDD); }

const FxSchema& FxEmployeeDirectDepositInfo::Schema() const {
    using Self = FxEmployeeDirectDepositInfo;
    // Only the flag is required, so a record without accounts is complete, for instance when
    // direct deposit is off.
    static constexpr auto description =
        DescribePayroll(TaggedElement<&Self::m_useDirectDeposit>(FXTAG_V_USEDD).Required(),
                        Children<&Self::m_accounts>(FXTAG_V_DDACCT));
    return kSchema<description>;
}
