// The kinds of payroll item that an employee earns.
#pragma once

#include "cvfxsd32/payroll/setup/calculated_item.h"

/// A salary (V.SALARYITEM).
class FX_API FxSalaryItem : public FxDataObj {
public:
    FxSalaryItem();

    // The tag and member given here have to be the same pair as in the schema row; the setter and
    // the row are two separate statements of it.
    uint16_t SetExpenseAccount(const FxString& text) { return StoreText(FXTAG_V_EXPACCT, m_expenseAccount, text); }
    const FxString& GetExpenseAccount() const { return m_expenseAccount; }

    uint16_t SetPayType(FxPayType type) { return Store(FXTAG_V_PAYTYPE, m_payType, type); }
    uint16_t SetPayType(const FxString& text) { return StoreText(FXTAG_V_PAYTYPE, m_payType, text); }
    FxPayType GetPayType() const { return m_payType; }

    /// The overtime multiplier is written only by an item of type V.HRLYITEM.
    uint16_t SetOTMultiplier(const FxPayrollAmount& factor) { return Store(FXTAG_V_OTMULTIPLIER, m_overtime, factor); }
    // A literal 0 converts to a null const char* and so picks this overload. Pass a numeric zero
    // as an FxPayrollAmount.
    uint16_t SetOTMultiplier(const char* text) { return StoreText(FXTAG_V_OTMULTIPLIER, m_overtime, text); }
    const FxPayrollAmount& GetOTMultiplier() const { return m_overtime; }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    // Reached through the V.OTMULTIPLIER row, which names it in WrittenBy; the setters store the
    // multiplier whatever the item's type is.
    FxBuildStatus WriteOvertime(FxBuilder& builder) const;

    FxString m_expenseAccount;
    // The start value matters: a plain enum member without one would be indeterminate until a
    // setter ran.
    FxPayType m_payType = FXPAYTYPE_NOTSET;
    FxPayrollAmount m_overtime;
};

/// An hourly wage (V.HRLYITEM).
class FX_API FxHourlyItem : public FxSalaryItem {
public:
    FxHourlyItem();

protected:
    // Schema() is not overridden, so the rows of FxSalaryItem apply here unchanged. A row added
    // there for salaries appears in hourly items too, unless its writer tests the type as
    // WriteOvertime does.
    const FxClass& Class() const override;
};

/// A commission (V.COMMITEM).
class FX_API FxCommissionItem : public FxCalculatedItem {
public:
    FxCommissionItem();

    uint16_t SetEarningsTable(uint16_t flag) { return Store(FXTAG_V_EARNINGSTABLE, m_earningsTable, flag); }
    uint16_t SetEarningsTable(const FxString& text) { return StoreText(FXTAG_V_EARNINGSTABLE, m_earningsTable, text); }
    uint16_t GetEarningsTable() const { return m_earningsTable; }

    uint16_t SetExpenseAccount(const FxString& text) { return StoreText(FXTAG_V_EXPACCT, m_expenseAccount, text); }
    const FxString& GetExpenseAccount() const { return m_expenseAccount; }

    uint16_t SetExpensesByJob(uint16_t flag) { return Store(FXTAG_V_EXPBYJOB, m_byJob, flag); }
    // Goes through StoreOrWarn, where the other text setters of this class use StoreText. The
    // V.EXPBYJOB row in Schema() also names SetExpensesByJob, so a new name or signature has to
    // suit that row as well.
    uint16_t SetExpensesByJob(const FxString& text) { return StoreOrWarn(FXTAG_V_EXPBYJOB, m_byJob, text); }
    uint16_t GetExpensesByJob() const { return m_byJob; }

    uint16_t SetDefaultRate(const FxPayrollAmount& rate) { return Store(FXTAG_V_DEFRATE, m_defaultRate, rate); }
    uint16_t SetDefaultRate(const char* text) { return StoreText(FXTAG_V_DEFRATE, m_defaultRate, text); }
    const FxPayrollAmount& GetDefaultRate() const { return m_defaultRate; }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxFlag m_earningsTable;
    FxString m_expenseAccount;
    FxFlag m_byJob;
    FxPayrollAmount m_defaultRate;
};

/// A bonus (V.BONUSITEM).
class FX_API FxBonusItem : public FxDataObj {
public:
    FxBonusItem();

    uint16_t SetExpenseAccount(const FxString& text) { return StoreText(FXTAG_V_EXPACCT, m_expenseAccount, text); }
    const FxString& GetExpenseAccount() const { return m_expenseAccount; }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    // Held separately by the salary, commission and bonus classes, which have no common base here
    // that carries it. A change to how the account is kept has to be made in all three.
    FxString m_expenseAccount;
};
