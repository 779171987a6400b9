/*
 * Models an employee's pay as a payroll that holds two lists, one of wages and one of adjustments.
 * An entry in either list refers to a payroll item by id, with the item's name as an optional
 * extra, and carries the figure for this employee. The entry classes come first because the list
 * types, and then the payroll's members, are built from them. Values enter through setters that
 * pair a tag with a member, and the same pairs appear in each Schema().
 */
#pragma once

#include "cvfxsd32/payroll/setup/members.h"

/// A payroll item that an employee earns, with its rate (V.WAGE).
class FX_API FxWage : public FxDataObj {
public:
    FxWage();

    // Stores the id alone. The name has its own setter, and neither one updates or checks the
    // other.
    uint16_t SetPayrollItemID(const FxString& text) { return StoreText(FXTAG_V_PITEMID, m_itemId, text); }
    const FxString& GetPayrollItemID() const { return m_itemId; }

    uint16_t SetRate(const FxPayrollAmount& amount) { return Store(FXTAG_V_RATE, m_rate, amount); }
    // For a rate given as text; the other overload takes an amount that has already been built.
    // Both store under V.RATE in the same member, so the later call wins.
    uint16_t SetRate(const char* text) { return StoreText(FXTAG_V_RATE, m_rate, text); }
    const FxPayrollAmount& GetRate() const { return m_rate; }

    uint16_t SetPayrollItemName(const FxString& text) { return StoreText(FXTAG_V_PITEMNAME, m_itemName, text); }
    const FxString& GetPayrollItemName() const { return m_itemName; }

    uint16_t DeepCopyFrom(FxWage* source) { return CopyFrom(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxString m_itemId;
    FxPayrollAmount m_rate;
    FxString m_itemName;
};

/// A payroll item that is added to an employee's pay or taken from it, up to a limit (V.ADJ).
class FX_API FxPayrollAdjustment : public FxDataObj {
public:
    FxPayrollAdjustment();

    // Same tag as in FxWage but a separate member; the two classes share no base that holds the
    // payroll item.
    uint16_t SetPayrollItemID(const FxString& text) { return StoreText(FXTAG_V_PITEMID, m_itemId, text); }
    const FxString& GetPayrollItemID() const { return m_itemId; }

    uint16_t SetAmount(const FxPayrollAmount& amount) { return Store(FXTAG_V_AMT, m_amount, amount); }
    uint16_t SetAmount(const char* text) { return StoreText(FXTAG_V_AMT, m_amount, text); }
    const FxPayrollAmount& GetAmount() const { return m_amount; }

    uint16_t SetPayrollItemName(const FxString& text) { return StoreText(FXTAG_V_PITEMNAME, m_itemName, text); }
    const FxString& GetPayrollItemName() const { return m_itemName; }

    // Optional in the schema, unlike the amount. Storing a limit does not alter or test the
    // amount.
    uint16_t SetLimit(const FxPayrollAmount& amount) { return Store(FXTAG_V_LIMIT, m_limit, amount); }
    uint16_t SetLimit(const char* text) { return StoreText(FXTAG_V_LIMIT, m_limit, text); }
    const FxPayrollAmount& GetLimit() const { return m_limit; }

    uint16_t DeepCopyFrom(FxPayrollAdjustment* source) { return CopyFrom(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxString m_itemId;
    FxPayrollAmount m_amount;
    FxString m_itemName;
    FxPayrollAmount m_limit;
};

using FxDynamicArrayWage = FxPayrollList<FxWage, &FxDataObjFactory::NewWage>;
using FxDynamicArrayPayrollAdjustment = FxPayrollList<FxPayrollAdjustment, &FxDataObjFactory::NewPayrollAdjustment>;

/// How one employee is paid (V.PAYROLL).
class FX_API FxPayroll : public FxDataObj {
public:
    FxPayroll();

    // Text and enum forms end in the same member, and GetPayPeriod() returns the enum whichever
    // was used.
    uint16_t SetPayPeriod(FxPayrollFrequency value) { return Store(FXTAG_V_PAYPD, m_payPeriod, value); }
    uint16_t SetPayPeriod(const FxString& text) { return StoreText(FXTAG_V_PAYPD, m_payPeriod, text); }
    FxPayrollFrequency GetPayPeriod() const { return m_payPeriod; }

    uint16_t SetClass(const FxString& text) { return StoreText(FXTAG_V_CLASS, m_class, text); }
    const FxString& GetClass() const { return m_class; }

    // The one value that a payroll has to have, so a caller that wants no must still set it
    // explicitly.
    uint16_t SetUseTime(uint16_t flag) { return Store(FXTAG_V_USETIME, m_useTime, flag); }
    uint16_t SetUseTime(const FxString& text) { return StoreText(FXTAG_V_USETIME, m_useTime, text); }
    uint16_t GetUseTime() const { return m_useTime; }

    uint16_t SetPensionPlanOverride(uint16_t flag) { return Store(FXTAG_V_PPLANOVERRIDE, m_pensionPlanOverride, flag); }
    uint16_t SetPensionPlanOverride(const FxString& text) {
        return StoreText(FXTAG_V_PPLANOVERRIDE, m_pensionPlanOverride, text);
    }
    uint16_t GetPensionPlanOverride() const { return m_pensionPlanOverride; }

    // The tag given here has to match the PayrollList row for m_wages in Schema(), as does V.ADJ
    // for the adjustments below.
    FX_LIST_ACCESSORS(Wage, FxWage, FXTAG_V_WAGE, m_wages);

    FX_LIST_ACCESSORS(PayrollAdjustment, FxPayrollAdjustment, FXTAG_V_ADJ, m_adjustments);

    // Accepts an FxPayroll only. The argument is a pointer to non-const, so a const payroll cannot
    // be passed as the source.
    uint16_t DeepCopyFrom(FxPayroll* source) { return CopyFrom(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    // Without a start value a plain enum would be indeterminate. The flags and text below have
    // class types and start as their constructors leave them.
    FxPayrollFrequency m_payPeriod = FXPAYFREQ_NOTSET;
    FxString m_class;
    FxFlag m_useTime;
    FxFlag m_pensionPlanOverride;
    FxDynamicArrayWage m_wages{2, 2};
    FxDynamicArrayPayrollAdjustment m_adjustments{2, 2};
};
