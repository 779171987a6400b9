#pragma once

#include "cvfxsd32/payroll/operations/efile/form.h"

/// The federal wage and tax boxes that a W-2 gives for one employee, and a W-3 for all.
class FX_API FxPfWageBoxes : public FxDataObj {
protected:
    FxPfWageBoxes() = default;

    static constexpr auto WageRows();

private:
    FxPfAmount m_totalCompensation;
    FxPfAmount m_federalTaxWithheld;
    FxPfAmount m_ssWages;
    FxPfAmount m_ssTaxWithheld;
    FxPfAmount m_medicareWages;
    FxPfAmount m_medicareTaxWithheld;
    FxPfAmount m_ssTips;
    FxPfAmount m_aeic;
    FxPfAmount m_dependentCare;
    FxPfAmount m_deferred401k;
    FxPfAmount m_deferred403b;
    FxPfAmount m_deferred408k;
    FxPfAmount m_deferred457b;
    FxPfAmount m_deferred501c;
    FxPfAmount m_nonqualified457;
    FxPfAmount m_nonqualifiedOther;
    FxPfAmount m_groupLifeCost;
};

/// Form W-2, one employee's wage and tax statement (V.W2). Every element is required.
class FX_API FxPfW2 : public FxPfWageBoxes {
public:
    FxPfW2();

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    // The employee
    FxString9 m_ssn;
    FxString m_firstName;
    FxString m_middleName;
    FxString m_lastName;
    FxString m_suffix;
    FxString32 m_locationAddress;
    FxString32 m_deliveryAddress;
    FxString32 m_city;
    FxString5 m_addressState;
    FxString11 m_zipCode;
    FxString11 m_zipCodeExtension;
    FxString23 m_foreignProvince;
    FxString15 m_foreignPostalCode;
    FxString2 m_countryCode;

    // The other federal boxes
    FxPfAmount m_incomeFromNso;
    FxFlag m_statutoryEmployee;
    FxFlag m_retirementPlan;
    FxFlag m_thirdPartySickPay;
    FxPfAmount m_allocatedTips;
    FxPfAmount m_uncollectedTaxOnTips;
    FxPfAmount m_medicalSavings;
    FxPfAmount m_simpleRetirement;
    FxPfAmount m_adoptionExpenses;
    FxPfAmount m_uncollectedSsOnGroupLife;
    FxPfAmount m_uncollectedMedicareOnGroupLife;

    // The state and local filing
    FxString5 m_filingState;
    FxString m_taxingAuthority;
    FxString3 m_optionalCode;
    FxDateTime m_reportingPeriod;
    FxPfAmount m_quarterUiWages;
    FxPfAmount m_taxableQuarterUiWages;
    FxPrecisionInteger m_weeksWorked;
    FxDateTime m_dateFirstEmployed;
    FxDateTime m_dateReleased;
    FxString m_stateEmployerAccount;
    FxPfAmount m_stateTaxableWages;
    FxPfAmount m_stateTaxWithheld;
    FxString m_otherStateData;
    FxString3 m_taxTypeCode;
    FxPfAmount m_localTaxableWages;
    FxPfAmount m_localTaxWithheld;
    FxPrecisionInteger m_stateControlNumber;
    FxString m_supplementalData1;
    FxString m_supplementalData2;
};

/// Form W-3, which transmits an employer's statements with their totals (V.W3).
class FX_API FxPfW3 : public FxPfWithEmployer<FxPfWageBoxes> {
public:
    FxPfW3();

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxFlag m_finalReturn;
    FxDateTime m_taxYear;
    FxString3 m_employmentCode;
    FxFlag m_thirdPartySickPay;
    FxPfAmount m_taxWithheldByThirdParty;
    FxPfAmount m_incomeFromNso;
};

/// The annual filing with the social security administration (V.SSAW2W3). Child 0 is the W-3, which is written last.
class FX_API FxPfSsaW2W3 : public FxPfFiling {
public:
    FxPfSsaW2W3();

    FX_LIST_OPERATIONS(W2, FxPfW2, FXTAG_V_W2, m_statements);

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxChildList<FxPfW2> m_statements;
    FxOwned<FxPfW3> m_transmittal;
};
