// One pay date of the company, and the deposits that it makes.
#pragma once

#include "cvfxsd32/common/accounts.h"
#include "cvfxsd32/payroll/operations/paycheck.h"
#include "cvfxsd32/payroll/operations/tax_liability.h"

/// A deposit into one employee's account (V.DD).
class FX_API FxDirectDeposit : public FxDataObj {
public:
    FxDirectDeposit();

    /// Gives the account the type BANKACCTTO.
    uint16_t SetBankAccountTo(FxBankAccount* account);
    // The deposit still owns the account that this returns. The caller must not delete it.
    FxBankAccount* GetBankAccountTo() const { return m_account; }

    uint16_t SetEmployeeID(const FxString& text) { return StoreText(FXTAG_V_EMPID, m_employeeID, text); }
    const FxString& GetEmployeeID() const { return m_employeeID; }

    // The name is the only one of the five fields that `Schema` does not require. The employee ID,
    // the SSN, the amount and the account must be there.
    uint16_t SetEmployeeName(const FxString& text) { return StoreText(FXTAG_V_EMPNAME, m_employeeName, text); }
    const FxString& GetEmployeeName() const { return m_employeeName; }

    uint16_t SetSsn(const FxString& text) { return StoreText(FXTAG_V_SSN, m_ssn, text); }
    const FxString& GetSsn() const { return m_ssn; }

    uint16_t SetAmount(const FxPayrollAmount& amount) { return Store(FXTAG_V_AMT, m_amount, amount); }
    uint16_t SetAmount(const char* text) { return StoreText(FXTAG_V_AMT, m_amount, text); }
    const FxPayrollAmount& GetAmount() const { return m_amount; }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxOwned<FxBankAccount> m_account;
    FxString m_employeeID;
    FxString m_employeeName;
    FxString m_ssn;
    FxPayrollAmount m_amount;
};

using FxDynamicArrayDirectDeposit = FxPayrollList<FxDirectDeposit, &FxDataObjFactory::NewDirectDeposit>;

/// The direct deposits of a run, and their total (V.DDADVICE).
class FX_API FxDirectDepositAdvice : public FxDataObj {
public:
    FxDirectDepositAdvice();

    // Stores the total as given and does not add up `m_deposits`. With deposits of 400 and 600 the
    // caller has to pass 1000, and pass a new total when a deposit changes.
    uint16_t SetDirectDepositAmount(const FxPayrollAmount& total) { return Store(FXTAG_V_DDAMT, m_total, total); }
    uint16_t SetDirectDepositAmount(const char* text) { return StoreText(FXTAG_V_DDAMT, m_total, text); }
    const FxPayrollAmount& GetDirectDepositAmount() const { return m_total; }

    // The list is a required row in `Schema`, so an advice that has a total but no deposit is
    // incomplete.
    FX_LIST_ACCESSORS(DirectDeposit, FxDirectDeposit, FXTAG_V_DD, m_deposits);

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxPayrollAmount m_total;
    FxDynamicArrayDirectDeposit m_deposits{2, 2};
};

/// The paychecks of one pay date, with the taxes and deposits that follow from them (V.PAYROLLRUN).
class FX_API FxPayrollRun : public FxDataObj {
public:
    FxPayrollRun();

    uint16_t SetDatePayChecks(const FxPayrollDateTime& date) { return Store(FXTAG_V_DTPAYCHKS, m_date, date); }
    uint16_t SetDatePayChecks(const char* text) { return StoreText(FXTAG_V_DTPAYCHKS, m_date, text); }
    const FxPayrollDateTime& GetDatePayChecks() const { return m_date; }

    FX_LIST_ACCESSORS(PayCheck, FxPayCheck, FXTAG_V_PAYCHK, m_paychecks);
    // Modified paychecks have their own tag and their own list, so code that walks `m_paychecks`
    // does not meet them.
    FX_LIST_ACCESSORS(PayCheckMod, FxPayCheckMod, FXTAG_V_PAYCHKMOD, m_paycheckMods);

    // Gives the advice to the run, which then owns it. Do not hand the same advice to a second
    // run.
    uint16_t SetDisburseAdvice(FxDisburseAdvice* advice) { return Adopt(FXTAG_V_DISBURSEADVICE, m_taxes, advice); }
    // Can be null in a complete run, because `Schema` does not require the advice. Test the
    // pointer before using it.
    FxDisburseAdvice* GetDisburseAdvice() const { return m_taxes; }

    uint16_t SetDirectDepositAdvice(FxDirectDepositAdvice* advice) {
        return Adopt(FXTAG_V_DDADVICE, m_deposits, advice);
    }
    // Optional like the tax advice, so test this pointer for null as well. The run remains the
    // owner.
    FxDirectDepositAdvice* GetDirectDepositAdvice() const { return m_deposits; }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    // Kept once for the whole run. Paychecks with different pay dates therefore need a run for
    // each date.
    FxPayrollDateTime m_date;
    FxDynamicArrayPayCheck m_paychecks{5, 5};
    FxDynamicArrayPayCheckMod m_paycheckMods{2, 2};
    // An owning holder, not a plain pointer, so the advice lives no longer than the run.
    FxOwned<FxDisburseAdvice> m_taxes;
    FxOwned<FxDirectDepositAdvice> m_deposits;
};

using FxDynamicArrayPayrollRun = FxPayrollList<FxPayrollRun, &FxDataObjFactory::NewPayrollRun>;
