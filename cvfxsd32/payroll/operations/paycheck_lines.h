// The five kinds of line on a paycheck.
#pragma once

#include "cvfxsd32/payroll/operations/entry.h"
#include "cvfxsd32/payroll/setup/direct_deposit.h"

/// A line that also gives its item's amount of the year to date.
class FX_API FxYearToDateLine : public FxPayrollLine {
public:
    // Passes the tag together with the field that belongs to it, as every inline setter in this
    // header does, and returns the resulting status unchanged. A caller that drops the status does
    // not learn whether the value was stored.
    uint16_t SetYtdAmount(const FxPayrollAmount& amount) { return Store(FXTAG_V_YTDAMT, m_ytdAmount, amount); }
    uint16_t SetYtdAmount(const char* text) { return StoreText(FXTAG_V_YTDAMT, m_ytdAmount, text); }
    // Returns a reference to the member, not a copy. It must not be used after the line is
    // destroyed, and it shows any amount that is set later.
    const FxPayrollAmount& GetYtdAmount() const { return m_ytdAmount; }

protected:
    // Protected, so that only a derived line can be created. The derived constructors are public.
    FxYearToDateLine() {}

    // The return type is deduced, so the body must come before the first call in the same source
    // file. Including this header is enough to use the class, but not to call this function.
    static constexpr auto AmountRows();

private:
    // Private even to the derived lines, which must go through the setters and the getter. A
    // pointer to this member can be formed inside this class, and `AmountRows` has that access
    // because it is a member.
    FxPayrollAmount m_ytdAmount;
};

/// A line that pays for work.
class FX_API FxEarningsLine : public FxYearToDateLine {
public:
    // Hours are kept as an `FxPayrollAmount`, the same type as money, so the compiler does not
    // catch hours and an amount that have been swapped.
    uint16_t SetHours(const FxPayrollAmount& hours) { return Store(FXTAG_V_HRS, m_hours, hours); }
    uint16_t SetHours(const char* text) { return StoreText(FXTAG_V_HRS, m_hours, text); }
    const FxPayrollAmount& GetHours() const { return m_hours; }

    uint16_t SetClass(const FxString& text) { return StoreText(FXTAG_V_CLASS, m_class, text); }
    const FxString& GetClass() const { return m_class; }

    uint16_t SetJobName(const FxString& text) { return StoreText(FXTAG_V_JOB, m_job, text); }
    const FxString& GetJobName() const { return m_job; }

    uint16_t SetServiceItem(const FxString& text) { return StoreText(FXTAG_V_ITEM, m_serviceItem, text); }
    const FxString& GetServiceItem() const { return m_serviceItem; }

    uint16_t SetWCCodeName(const FxString& text) { return StoreText(FXTAG_V_WCCODE, m_wcCode, text); }
    const FxString& GetWCCodeName() const { return m_wcCode; }

protected:
    FxEarningsLine() {}

    // Has the same deduced-type limit as `AmountRows`. As a member of this class it can name the
    // private work fields below, which `FxSalaryLine` and `FxHourlyWageLine` cannot.
    static constexpr auto WorkRows();

private:
    FxPayrollAmount m_hours;
    FxString m_class;
    FxString m_job;
    FxString m_serviceItem;
    FxString m_wcCode;
};

/// Books a salary item (V.SALARYLINE).
class FX_API FxSalaryLine : public FxEarningsLine {
public:
    FxSalaryLine();

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;
};

/// Books an hourly wage item (V.HRLYWAGELINE).
class FX_API FxHourlyWageLine : public FxEarningsLine {
public:
    FxHourlyWageLine();

    // Stores the rate and works nothing out from it: 8 hours at a rate of 20 do not add 160 to the
    // year-to-date amount. Only the hourly line has a rate, so it cannot be reached through an
    // `FxEarningsLine` pointer.
    uint16_t SetRate(const FxPayrollAmount& rate) { return Store(FXTAG_V_RATE, m_rate, rate); }
    uint16_t SetRate(const char* text) { return StoreText(FXTAG_V_RATE, m_rate, text); }
    const FxPayrollAmount& GetRate() const { return m_rate; }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxPayrollAmount m_rate;
};

/// Books an addition, a deduction or a contribution (V.ADJLINE).
class FX_API FxAdjustmentLine : public FxYearToDateLine {
public:
    FxAdjustmentLine();

    uint16_t SetRate(const FxPayrollAmount& rate) { return Store(FXTAG_V_RATE, m_rate, rate); }
    uint16_t SetRate(const char* text) { return StoreText(FXTAG_V_RATE, m_rate, text); }
    const FxPayrollAmount& GetRate() const { return m_rate; }

    uint16_t SetQuantity(const FxPayrollAmount& quantity) { return Store(FXTAG_V_QTY, m_quantity, quantity); }
    uint16_t SetQuantity(const char* text) { return StoreText(FXTAG_V_QTY, m_quantity, text); }
    const FxPayrollAmount& GetQuantity() const { return m_quantity; }

    // The argument is narrowed to 16 bits before it is stored, so an int of 65536 arrives as 0 and
    // reads as false. Pass 0 or 1.
    uint16_t SetExpensesByJob(uint16_t flag) { return Store(FXTAG_V_EXPBYJOB, m_byJob, flag); }
    uint16_t SetExpensesByJob(const FxString& text);
    // Relies on the implicit conversion from `FxFlag` to `uint16_t`, so the caller gets a plain
    // number and not the flag object.
    uint16_t GetExpensesByJob() const { return m_byJob; }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxPayrollAmount m_rate;
    FxPayrollAmount m_quantity;
    FxFlag m_byJob;
};

/// Books a tax item (V.TAXLINE).
class FX_API FxTaxLine : public FxYearToDateLine {
public:
    FxTaxLine();

    // The wage base, the taxable wages and the tips wage base are three separate values. Setting
    // one leaves the other two as they were, so the caller has to keep them consistent.
    uint16_t SetWageBase(const FxPayrollAmount& amount) { return Store(FXTAG_V_WB, m_wageBase, amount); }
    uint16_t SetWageBase(const char* text) { return StoreText(FXTAG_V_WB, m_wageBase, text); }
    const FxPayrollAmount& GetWageBase() const { return m_wageBase; }

    uint16_t SetTaxableWages(const FxPayrollAmount& amount) { return Store(FXTAG_V_TAXABLEWAGE, m_taxable, amount); }
    uint16_t SetTaxableWages(const char* text) { return StoreText(FXTAG_V_TAXABLEWAGE, m_taxable, text); }
    const FxPayrollAmount& GetTaxableWages() const { return m_taxable; }

    uint16_t SetTipsWageBase(const FxPayrollAmount& amount) { return Store(FXTAG_V_TIPSWB, m_tipsWageBase, amount); }
    uint16_t SetTipsWageBase(const char* text) { return StoreText(FXTAG_V_TIPSWB, m_tipsWageBase, text); }
    const FxPayrollAmount& GetTipsWageBase() const { return m_tipsWageBase; }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxPayrollAmount m_wageBase;
    FxPayrollAmount m_taxable;
    FxPayrollAmount m_tipsWageBase;
};

/// Books a direct deposit (V.DDLINE). It reports no children, so the required check does not look into its account.
class FX_API FxDirectDepositLine : public FxPayrollLine {
public:
    FxDirectDepositLine();

    // Hands the account over to `m_account`, which owns it. Do not give the same pointer to two
    // lines, or both would claim the one object.
    uint16_t SetDirectDepositAccount(FxDirectDepositAccount* account) {
        return Adopt(FXTAG_V_DDACCT, m_account, account);
    }
    // The line keeps ownership, so the caller must not delete the result or hold it longer than
    // the line lives.
    FxDirectDepositAccount* GetDirectDepositAccount() const { return m_account; }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxOwned<FxDirectDepositAccount> m_account;
};

using FxDynamicArraySalaryLine = FxPayrollList<FxSalaryLine, &FxDataObjFactory::NewSalaryLine>;
using FxDynamicArrayHourlyWageLine = FxPayrollList<FxHourlyWageLine, &FxDataObjFactory::NewHourlyWageLine>;
using FxDynamicArrayAdjustmentLine = FxPayrollList<FxAdjustmentLine, &FxDataObjFactory::NewAdjustmentLine>;
using FxDynamicArrayTaxLine = FxPayrollList<FxTaxLine, &FxDataObjFactory::NewTaxLine>;
using FxDynamicArrayDirectDepositLine = FxPayrollList<FxDirectDepositLine, &FxDataObjFactory::NewDirectDepositLine>;
