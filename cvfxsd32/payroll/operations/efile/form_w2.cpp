/*
 * Ties the elements of the W-2, the W-3 and the filing that holds them to data members. The wage
 * boxes common to both statements are described once, in WageRows, and each Schema places that
 * block where its own form needs it. The filing object keeps a list of W-2 objects and owns a
 * single W-3, and its table also fixes how these children are numbered and written. The W-3 totals
 * are elements of their own: no code here adds up the statements.
 */
#include "cvfxsd32/payroll/operations/efile/form_w2.h"

#include "cvfxsd32/payroll/operations/efile/internal/form_rows.h"

using namespace fx;

// The return type is deduced, so the definition has to stand above the Schema methods that call
// it; moved below them, it would not compile. It belongs to FxPfWageBoxes because the members are
// private there, and the derived forms could not name them in their own tables.
constexpr auto FxPfWageBoxes::WageRows() {
    using Self = FxPfWageBoxes;
    // A change to these seventeen rows alters both the W-2 and the W-3, in content and in order.
    // Each kind of deferred compensation has its own element and member, so no plan code is needed
    // to tell the amounts apart.
    return Describe(Element<&Self::m_totalCompensation>(FXTAG_V_TOTALCOMPENSATION).Required(),
                    Element<&Self::m_federalTaxWithheld>(FXTAG_V_FEDERALINCTAXWH).Required(),
                    Element<&Self::m_ssWages>(FXTAG_V_SSWAGES).Required(),
                    Element<&Self::m_ssTaxWithheld>(FXTAG_V_SSTAXWH).Required(),
                    Element<&Self::m_medicareWages>(FXTAG_V_MEDICAREWAGES).Required(),
                    Element<&Self::m_medicareTaxWithheld>(FXTAG_V_MEDICARETAXWH).Required(),
                    Element<&Self::m_ssTips>(FXTAG_V_SSTIPS).Required(),
                    Element<&Self::m_aeic>(FXTAG_V_AEIC).Required(),
                    Element<&Self::m_dependentCare>(FXTAG_V_DEPCAREBENEFIT).Required(),
                    Element<&Self::m_deferred401k>(FXTAG_V_DEFERREDCOMP401K).Required(),
                    Element<&Self::m_deferred403b>(FXTAG_V_DEFERREDCOMP403B).Required(),
                    Element<&Self::m_deferred408k>(FXTAG_V_DEFERREDCOMP408K).Required(),
                    Element<&Self::m_deferred457b>(FXTAG_V_DEFERREDCOMP457B).Required(),
                    Element<&Self::m_deferred501c>(FXTAG_V_DEFERREDCOMP501C).Required(),
                    Element<&Self::m_nonqualified457>(FXTAG_V_NONQUALPLAN457).Required(),
                    Element<&Self::m_nonqualifiedOther>(FXTAG_V_NONQUALPLANNON457).Required(),
                    Element<&Self::m_groupLifeCost>(FXTAG_V_GRPTERMLIFECOST).Required());
}

// The same tag marks the statements in the Children row of FxPfSsaW2W3::Schema, and the two have
// to agree.
FxPfW2::FxPfW2() { SetType(FXTAG_V_W2); }

const FxSchema& FxPfW2::Schema() const {
    using Self = FxPfW2;
    // Two different states occur in this table. FXTAG_STATE fills m_addressState, part of the
    // employee's address, while FXTAG_V_STATE fills m_filingState, which opens the state and local
    // part. The income from options follows WageRows directly here, but on the W-3 another element
    // comes between them, so it cannot move into the shared block without changing the order of
    // one form.
    static constexpr auto description =
        Describe(Element<&Self::m_ssn>(FXTAG_V_SSN).Required(),
                 Element<&Self::m_firstName>(FXTAG_V_FIRSTNAME).Required(),
                 Element<&Self::m_middleName>(FXTAG_V_MIDDLENAME).Required(),
                 Element<&Self::m_lastName>(FXTAG_V_LASTNAME).Required(),
                 Element<&Self::m_suffix>(FXTAG_V_SUFFIX).Required(),
                 Element<&Self::m_locationAddress>(FXTAG_V_LOCATIONADDRESS).Required(),
                 Element<&Self::m_deliveryAddress>(FXTAG_V_DELIVERYADDRESS).Required(),
                 Element<&Self::m_city>(FXTAG_CITY).Required(),
                 Element<&Self::m_addressState>(FXTAG_STATE).Required(),
                 Element<&Self::m_zipCode>(FXTAG_V_ZIPCODE).Required(),
                 Element<&Self::m_zipCodeExtension>(FXTAG_V_ZIPCODEEXT).Required(),
                 Element<&Self::m_foreignProvince>(FXTAG_V_FOREIGNSTATEPROVINCE).Required(),
                 Element<&Self::m_foreignPostalCode>(FXTAG_V_FOREIGNPOSTALCODE).Required(),
                 Element<&Self::m_countryCode>(FXTAG_V_COUNTRYCODE).Required(),
                 WageRows(),
                 Element<&Self::m_incomeFromNso>(FXTAG_V_INCOMEFROMNSO).Required(),
                 Element<&Self::m_statutoryEmployee>(FXTAG_V_STATUTORYEMPLOYEEINDICATOR).Required(),
                 Element<&Self::m_retirementPlan>(FXTAG_V_RETIREMENTPLANINDICATOR).Required(),
                 Element<&Self::m_thirdPartySickPay>(FXTAG_V_THIRDPARTYSICKPAYINDICATOR).Required(),
                 Element<&Self::m_allocatedTips>(FXTAG_V_ALLOCATEDTIPS).Required(),
                 Element<&Self::m_uncollectedTaxOnTips>(FXTAG_V_UNCOLLECTEDTAXONTIPS).Required(),
                 Element<&Self::m_medicalSavings>(FXTAG_V_MEDICALSAVINGS).Required(),
                 Element<&Self::m_simpleRetirement>(FXTAG_V_SIMPLERETIREMENT).Required(),
                 Element<&Self::m_adoptionExpenses>(FXTAG_V_QUALADOPTIONEXPENSES).Required(),
                 Element<&Self::m_uncollectedSsOnGroupLife>(FXTAG_V_UNCOLLSSORRRTATAXONGTL).Required(),
                 Element<&Self::m_uncollectedMedicareOnGroupLife>(FXTAG_V_UNCOLLMETAXONGTL).Required(),
                 Element<&Self::m_filingState>(FXTAG_V_STATE).Required(),
                 Element<&Self::m_taxingAuthority>(FXTAG_V_TAXINGAUTHORITY).Required(),
                 Element<&Self::m_optionalCode>(FXTAG_V_OPTIONALCODE).Required(),
                 Element<&Self::m_reportingPeriod>(FXTAG_V_REPORTINGPERIOD).Required(),
                 Element<&Self::m_quarterUiWages>(FXTAG_V_STATETOTALQTRUIWAGES).Required(),
                 Element<&Self::m_taxableQuarterUiWages>(FXTAG_V_STATETOTALTAXABLEQTRUIWAGES).Required(),
                 Element<&Self::m_weeksWorked>(FXTAG_V_WEEKSWORKED).Required(),
                 Element<&Self::m_dateFirstEmployed>(FXTAG_V_DATEFIRSTEMPLOYED).Required(),
                 Element<&Self::m_dateReleased>(FXTAG_V_DATERELEASED).Required(),
                 Element<&Self::m_stateEmployerAccount>(FXTAG_V_STATEEMPLOYERACCTNUM).Required(),
                 Element<&Self::m_stateTaxableWages>(FXTAG_V_STATETAXABLEWAGES).Required(),
                 Element<&Self::m_stateTaxWithheld>(FXTAG_V_STATEINCOMETAXWH).Required(),
                 Element<&Self::m_otherStateData>(FXTAG_V_OTHERSTATEDATA).Required(),
                 Element<&Self::m_taxTypeCode>(FXTAG_V_TAXTYPECODE).Required(),
                 Element<&Self::m_localTaxableWages>(FXTAG_V_LOCALTAXABLEWAGES).Required(),
                 Element<&Self::m_localTaxWithheld>(FXTAG_V_LOCALINCTAXWH).Required(),
                 Element<&Self::m_stateControlNumber>(FXTAG_V_STATECONTROLNUM).Required(),
                 Element<&Self::m_supplementalData1>(FXTAG_V_SUPPLEMENTALDATA1).Required(),
                 Element<&Self::m_supplementalData2>(FXTAG_V_SUPPLEMENTALDATA2).Required());
    return kSchema<description>;
}

// Must match the tag of the Child row in FxPfSsaW2W3::Schema, as the W-2 tag must match that of
// the Children row.
FxPfW3::FxPfW3() { SetType(FXTAG_V_W3); }

const FxSchema& FxPfW3::Schema() const {
    using Self = FxPfW3;
    // The W-3 takes the employer rows but no filing rows, since its base is FxPfWithEmployer over
    // FxPfWageBoxes; version and PIN belong to the enclosing filing. The sick pay indicator comes
    // before the wage boxes here and after them on the W-2, which is why each form keeps its own
    // member for it.
    static constexpr auto description =
        Describe(EmployerRows(),
                 Element<&Self::m_finalReturn>(FXTAG_V_FINALRETURN).Required(),
                 Element<&Self::m_taxYear>(FXTAG_V_TAXYEAR).Required(),
                 Element<&Self::m_employmentCode>(FXTAG_V_EMPLOYMENTCODE).Required(),
                 Element<&Self::m_thirdPartySickPay>(FXTAG_V_THIRDPARTYSICKPAYINDICATOR).Required(),
                 WageRows(),
                 Element<&Self::m_taxWithheldByThirdParty>(FXTAG_V_INCTAXWHTHIRDPARTY).Required(),
                 Element<&Self::m_incomeFromNso>(FXTAG_V_INCOMEFROMNSO).Required());
    return kSchema<description>;
}

FxPfSsaW2W3::FxPfSsaW2W3() { SetType(FXTAG_V_SSAW2W3); }

const FxSchema& FxPfSsaW2W3::Schema() const {
    using Self = FxPfSsaW2W3;
    // Three orders meet in this table. The rows give the order of writing: filing data, W-2
    // statements, then the W-3. ChildOrder puts the W-3 ahead of the statements, so with three
    // statements it is child 0 and they are children 1 to 3. ValidTags has an order of its own,
    // with both children ahead of the filing tags. It repeats the five tags of FilingRows by hand,
    // so a row added there does not change this list, and the two have to be kept in step.
    static constexpr auto description = Describe(FilingRows(),
                                                 Children<&Self::m_statements>(FXTAG_V_W2).Required(),
                                                 Child<&Self::m_transmittal>(FXTAG_V_W3).Required())
                                            .ValidTags(FXTAG_V_W2,
                                                       FXTAG_V_W3,
                                                       FXTAG_V_VERSION,
                                                       FXTAG_V_PIN,
                                                       FXTAG_V_ISUPDATE,
                                                       FXTAG_V_DEBUGXMIT,
                                                       FXTAG_V_TESTXMIT)
                                            .ChildOrder(FXTAG_V_W3, FXTAG_V_W2)
                                            .With(kTakesUnmarkedEntries);
    return kSchema<description>;
}
