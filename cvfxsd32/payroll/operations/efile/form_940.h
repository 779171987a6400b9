#pragma once

#include "cvfxsd32/payroll/operations/efile/form.h"

/// Payments that are exempt from the unemployment tax (V.EXEMPTION).
class FX_API FxPfExemption : public FxDataObj {
public:
    FxPfExemption();

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxPrecisionInteger m_code;
    FxPfAmount m_amount;
};

/// The contributions to a state during one period of its experience rate (V.EXPERIENCERATEDATA).
class FX_API FxPfExperienceRateData : public FxDataObj {
public:
    FxPfExperienceRateData();

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxPfAmount m_taxablePayroll;
    FxString m_periodFrom;
    FxString m_periodTo;
    FxString m_experienceRate;
    FxPfAmount m_atRate;
    FxPfAmount m_atExperienceRate;
    FxPfAmount m_additionalCredit;
    FxPfAmount m_timelyContributions;
};

/// The contributions to one state's unemployment fund (V.STATECONTRIBUTION).
class FX_API FxPfStateContribution : public FxDataObj {
public:
    FxPfStateContribution();

    FX_LIST_OPERATIONS(ExperienceRateData, FxPfExperienceRateData, FXTAG_V_EXPERIENCERATEDATA, m_rates);

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    uint16_t ReadReportingNumber(const FxString& text);

    FxString5 m_stateCode;
    FxDynamicArrayString15 m_reportingNumbers;
    FxPfAmount m_creditReductionWages;
    FxChildList<FxPfExperienceRateData> m_rates;
};

/// Form 940, the employer's annual federal unemployment tax return (V.IRS940). V.REFUND is read as Y or N and written
/// as 1 or 0.
class FX_API FxPfIrs940 : public FxPfWithEmployer<FxPfFiling> {
public:
    FxPfIrs940();

    FX_LIST_OPERATIONS(Exemption, FxPfExemption, FXTAG_V_EXEMPTION, m_exemptions);
    FX_LIST_OPERATIONS(StateContribution, FxPfStateContribution, FXTAG_V_STATECONTRIBUTION, m_states);

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxFlag m_finalReturn;
    FxFlag m_questionA;
    FxFlag m_questionB;
    FxFlag m_questionC;
    FxPfAmount m_totalStateContributions;
    FxPfAmount m_totalWages;
    FxPfAmount m_wagesOverLimit;
    FxPfAmount m_futaTax;
    FxPfAmount m_taxesDeposited;
    FxPfAmount m_overpaidLastYear;
    FxPfAmount m_balanceDue;
    FxPfAmount m_overpayment;
    FxFlag m_refund;
    FxPfAmount m_taxesDepositedForYear;
    FxPfAmount m_quarter1Liability;
    FxPfAmount m_quarter2Liability;
    FxPfAmount m_quarter3Liability;
    FxPfAmount m_quarter4Liability;
    FxChildList<FxPfExemption> m_exemptions;
    FxChildList<FxPfStateContribution> m_states;
};
