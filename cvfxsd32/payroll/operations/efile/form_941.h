/*
 * Declares the quarterly return and the monthly liability objects that it keeps in a list. Both
 * give their layout through Schema, so the order of the members here does not decide the order of
 * the elements.
 */
#pragma once

#include "cvfxsd32/payroll/operations/efile/form.h"

/// The tax liability of one month, day by day (V.MONTHLIABILITY). The daily amounts are kept as texts.
class FX_API FxPfMonthLiability : public FxDataObj {
public:
    FxPfMonthLiability();

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    // Named in the schema row of m_dayAmounts as its reader, which is why it takes the bare text
    // of one element.
    uint16_t ReadDayAmount(const FxString& text);

    // No day is stored beside an amount, so only the position in the list can tell the days apart.
    FxDynamicArrayString32 m_dayAmounts;
    FxPfAmount m_total;
};

/// Form 941, the employer's quarterly federal tax return (V.IRS941). V.REFUND is read as Y or N and written as 1 or 0.
class FX_API FxPfIrs941 : public FxPfWithEmployer<FxPfFiling> {
public:
    FxPfIrs941();

    FX_LIST_OPERATIONS(MonthLiability, FxPfMonthLiability, FXTAG_V_MONTHLIABILITY, m_months);

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxDateTime m_taxPeriod;
    FxFlag m_finalReturn;
    FxString m_depositStateCode;
    FxFlag m_semiweeklyDepositor;
    FxFlag m_seasonalEmployer;
    FxDateTime m_dateFinalWagesPaid;
    FxPrecisionInteger m_numberOfEmployees;
    FxPfAmount m_totalCompensation;
    FxPfAmount m_incomeTaxWithheld;
    FxPfAmount m_priorQuarterAdjustment;
    FxPfAmount m_adjustedIncomeTaxWithheld;
    FxPfAmount m_ssWages;
    FxPfAmount m_taxOnSsWages;
    FxPfAmount m_ssTips;
    FxPfAmount m_taxOnSsTips;
    FxPfAmount m_medicareWages;
    FxPfAmount m_taxOnMedicareWages;
    // A flag, though it stands among amounts and its name suggests one.
    FxFlag m_wagesNotSubject;
    FxPfAmount m_ssMedicareTaxes;
    FxPfAmount m_ssMedicareAdjustment;
    FxPfAmount m_sickPayAdjustment;
    FxPfAmount m_fractionsAdjustment;
    FxPfAmount m_otherAdjustment;
    FxPfAmount m_totalAdjustments;
    FxPfAmount m_adjustedSsMedicareTaxes;
    FxPfAmount m_totalTax;
    FxPfAmount m_aeicPayments;
    FxPfAmount m_netTaxes;
    FxPfAmount m_ftdPayments;
    FxPfAmount m_overpaidLastQuarter;
    FxPfAmount m_totalPayments;
    FxPfAmount m_balanceDue;
    FxPfAmount m_overpayment;
    FxFlag m_refund;
    FxPfAmount m_month1Liability;
    FxPfAmount m_month2Liability;
    FxPfAmount m_month3Liability;
    // Held as its own element, not computed from the three month amounts or from m_months.
    FxPfAmount m_quarterLiability;
    FxChildList<FxPfMonthLiability> m_months;
};
