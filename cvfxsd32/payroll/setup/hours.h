/*
 * Holds an employee's balance of paid hours off with the terms by which more accrue, and carries
 * it under one of two types. The setters store a typed value or convert a text. Fields, accessors
 * and schema live in the common base, so the derived classes add just a type and a class identity.
 */
#pragma once

#include "cvfxsd32/payroll/setup/members.h"

/// The paid hours off that an employee has, and how they accrue.
class FX_API FxHours : public FxDataObj {
public:
    uint16_t SetHoursCurrentBalance(const FxPayrollAmount& amount) { return Store(FXTAG_V_HRS, m_balance, amount); }
    uint16_t SetHoursCurrentBalance(const char* text) { return StoreText(FXTAG_V_HRS, m_balance, text); }
    const FxPayrollAmount& GetHoursCurrentBalance() const { return m_balance; }

    uint16_t SetAccrualPeriod(FxAccrualPeriod value) { return Store(FXTAG_V_ACCRUALPD, m_accrualPeriod, value); }
    uint16_t SetAccrualPeriod(const FxString& text) { return StoreText(FXTAG_V_ACCRUALPD, m_accrualPeriod, text); }
    FxAccrualPeriod GetAccrualPeriod() const { return m_accrualPeriod; }

    uint16_t SetHoursPerPeriod(const FxPayrollAmount& amount) {
        return Store(FXTAG_V_HRSPERPD, m_hoursPerPeriod, amount);
    }
    uint16_t SetHoursPerPeriod(const char* text) { return StoreText(FXTAG_V_HRSPERPD, m_hoursPerPeriod, text); }
    const FxPayrollAmount& GetHoursPerPeriod() const { return m_hoursPerPeriod; }

    // The setters do not compare the maximum with the balance, so the two may be set in either
    // order.
    uint16_t SetMaxHours(const FxPayrollAmount& amount) { return Store(FXTAG_V_MAXHRS, m_maxHours, amount); }
    uint16_t SetMaxHours(const char* text) { return StoreText(FXTAG_V_MAXHRS, m_maxHours, text); }
    const FxPayrollAmount& GetMaxHours() const { return m_maxHours; }

    uint16_t SetNewYearReset(uint16_t flag) { return Store(FXTAG_V_NEWYRRESET, m_newYearReset, flag); }
    uint16_t SetNewYearReset(const FxString& text) { return StoreText(FXTAG_V_NEWYRRESET, m_newYearReset, text); }
    uint16_t GetNewYearReset() const { return m_newYearReset; }

    // Takes the common base, so a vacation object can be the source for a sick one: the hours are
    // copied, while the target keeps its own type.
    uint16_t DeepCopyFrom(FxHours* source) { return CopyFrom(source); }

protected:
    const FxSchema& Schema() const override;

private:
    // This and the other two amounts go out without an end tag, despite the tagged style.
    FxPayrollAmount m_balance;
    // A value without a keyword writes nothing for this element.
    FxAccrualPeriod m_accrualPeriod = FXACCRUAL_NOTSET;
    FxPayrollAmount m_hoursPerPeriod;
    FxPayrollAmount m_maxHours;
    FxFlag m_newYearReset;
};

/// Sick hours (V.SICK).
class FX_API FxSick : public FxHours {
public:
    FxSick();

protected:
    const FxClass& Class() const override;
};

/// Vacation hours (V.VAC).
class FX_API FxVacation : public FxHours {
public:
    FxVacation();

protected:
    const FxClass& Class() const override;
};
