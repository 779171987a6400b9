#pragma once

#include "cvfxsd32/common/accounts.h"
#include "cvfxsd32/payroll/setup/members.h"

/// A bank account that receives a share of an employee's pay (V.DDACCT).
class FX_API FxDirectDepositAccount : public FxDataObj {
public:
    FxDirectDepositAccount();

    uint16_t SetAccountName(const FxString& text) { return StoreText(FXTAG_V_ACCTNAME, m_accountName, text); }
    const FxString& GetAccountName() const { return m_accountName; }

    uint16_t SetAmount(const FxPayrollAmount& amount) { return Store(FXTAG_V_AMT, m_amount, amount); }
    uint16_t SetAmount(const char* text) { return StoreText(FXTAG_V_AMT, m_amount, text); }
    const FxPayrollAmount& GetAmount() const { return m_amount; }

    /// Makes the account a BANKACCTTO. The one it replaces is not deleted.
    uint16_t SetBankAccountTo(FxBankAccount* account);
    FxBankAccount* GetBankAccountTo() const { return m_bankAccount; }

    /// The bank account is copied with its marks.
    uint16_t DeepCopyFrom(FxDirectDepositAccount* source) { return CopyFrom(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxString m_accountName;
    FxPayrollAmount m_amount;
    FxOwned<FxBankAccount> m_bankAccount;
};

using FxDynamicArrayDirectDepositAccount =
    FxPayrollList<FxDirectDepositAccount, &FxDataObjFactory::NewDirectDepositAccount>;

/// Whether, and to which accounts, an employee is paid by direct deposit (V.EMPDD).
class FX_API FxEmployeeDirectDepositInfo : public FxDataObj {
public:
    FxEmployeeDirectDepositInfo();

    uint16_t SetUseDirectDeposit(uint16_t flag) { return Store(FXTAG_V_USEDD, m_useDirectDeposit, flag); }
    uint16_t SetUseDirectDeposit(const FxString& text) { return StoreText(FXTAG_V_USEDD, m_useDirectDeposit, text); }
    uint16_t GetUseDirectDeposit() const { return m_useDirectDeposit; }

    FX_LIST_ACCESSORS(DirectDepositAccount, FxDirectDepositAccount, FXTAG_V_DDACCT, m_accounts);

    uint16_t DeepCopyFrom(FxEmployeeDirectDepositInfo* source) { return CopyFrom(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxFlag m_useDirectDeposit;
    FxDynamicArrayDirectDepositAccount m_accounts{2, 2};
};
