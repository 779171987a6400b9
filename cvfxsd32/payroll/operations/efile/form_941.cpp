/*
 * Ties the elements of Form 941 to data members, with a nested object for each month's daily
 * liabilities. The constructors set the tags, and the Schema methods give constant tables whose
 * row order is the order of writing. The return takes its filing and employer rows from its base
 * classes and adds the quarter's own figures after them. Totals, taxes and adjustments are
 * separate elements here, and no code derives one from another.
 */
#include "cvfxsd32/payroll/operations/efile/form_941.h"

#include "cvfxsd32/payroll/operations/efile/internal/form_rows.h"

using namespace fx;

FxPfMonthLiability::FxPfMonthLiability() { SetType(FXTAG_V_MONTHLIABILITY); }

// Takes the text of one daily amount and passes it on to AppendListText, whose status goes back to
// the caller as it is. The texts share a single tag, so a plain member could not hold them and the
// row needs this method.
uint16_t FxPfMonthLiability::ReadDayAmount(const FxString& text) {
    return AppendListText(*this, FXTAG_V_DAYLIABILITYAMOUNT, m_dayAmounts, text);
}

const FxSchema& FxPfMonthLiability::Schema() const {
    using Self = FxPfMonthLiability;
    // The first row names both the list and the method that reads into it. The month's total is a
    // separate element and is not summed from the daily texts.
    static constexpr auto description = Describe(
        Element<&Self::m_dayAmounts, &Self::ReadDayAmount>(FXTAG_V_DAYLIABILITYAMOUNT).Required().With(kNoBlame),
        Element<&Self::m_total>(FXTAG_V_TOTALMONTHLIABILITY).Required());
    return kSchema<description>;
}

// The base classes supply members and rows but do not decide the tag, so the form sets its own.
FxPfIrs941::FxPfIrs941() { SetType(FXTAG_V_IRS941); }

// The list is written last, but heads the valid table.
const FxSchema& FxPfIrs941::Schema() const {
    using Self = FxPfIrs941;
    // The month tag stands first as a ValidTag and last as the Children row; the first gives its
    // place in the valid table, the second its place in the writing. Of the elements named
    // directly here only the balance due is not Required, while the overpayment is. The three
    // month amounts and the quarter's total are independent rows: months of 100, 200 and 300 do
    // not produce 600, which has to be set as an element of its own. A new element belongs at the
    // place where it must be written, not simply at the end.
    static constexpr auto description =
        Describe(ValidTag(FXTAG_V_MONTHLIABILITY),
                 FilingRows(),
                 EmployerRows(),
                 Element<&Self::m_taxPeriod>(FXTAG_V_TAXPERIOD).Required(),
                 Element<&Self::m_finalReturn>(FXTAG_V_FINALRETURN).Required(),
                 Element<&Self::m_depositStateCode>(FXTAG_V_DEPOSITSTATECODE).Required(),
                 Element<&Self::m_semiweeklyDepositor>(FXTAG_V_SEMIWEEKLYSCHEDULEDEPOSITOR).Required(),
                 Element<&Self::m_seasonalEmployer>(FXTAG_V_SEASONALEMPLOYER).Required(),
                 Element<&Self::m_dateFinalWagesPaid>(FXTAG_V_DATEFINALWAGESPAID).Required(),
                 Element<&Self::m_numberOfEmployees>(FXTAG_V_NUMBEROFEMPLOYEES).Required(),
                 Element<&Self::m_totalCompensation>(FXTAG_V_TOTALCOMPENSATION).Required(),
                 Element<&Self::m_incomeTaxWithheld>(FXTAG_V_TOTALINCOMETAXWITHHELD).Required(),
                 Element<&Self::m_priorQuarterAdjustment>(FXTAG_V_WITHHELDINCOMETAXPRIORQTRADJUSTMENT).Required(),
                 Element<&Self::m_adjustedIncomeTaxWithheld>(FXTAG_V_ADJUSTEDTOTALINCOMETAXWITHHELD).Required(),
                 Element<&Self::m_ssWages>(FXTAG_V_TAXABLESOCIALSECURITYWAGES).Required(),
                 Element<&Self::m_taxOnSsWages>(FXTAG_V_TAXONSOCIALSECURITYWAGES).Required(),
                 Element<&Self::m_ssTips>(FXTAG_V_TAXABLESOCIALSECURITYTIPS).Required(),
                 Element<&Self::m_taxOnSsTips>(FXTAG_V_TAXONSOCIALSECURITYTIPS).Required(),
                 Element<&Self::m_medicareWages>(FXTAG_V_TAXABLEMEDICAREWAGESTIPS).Required(),
                 Element<&Self::m_taxOnMedicareWages>(FXTAG_V_TAXONMEDICAREWAGESTIPS).Required(),
                 Element<&Self::m_wagesNotSubject>(FXTAG_V_WAGESNOTSUBJTOSSMEDICARETAXES).Required(),
                 Element<&Self::m_ssMedicareTaxes>(FXTAG_V_TOTALSOCIALSECURITYMEDTAXES).Required(),
                 Element<&Self::m_ssMedicareAdjustment>(FXTAG_V_ADJUSTMENTSSMEDICARETAXES).Required(),
                 Element<&Self::m_sickPayAdjustment>(FXTAG_V_SICKPAYADJUSTMENT).Required(),
                 Element<&Self::m_fractionsAdjustment>(FXTAG_V_FRACTIONSOFCENTSADJUSTMENT).Required(),
                 Element<&Self::m_otherAdjustment>(FXTAG_V_OTHERADJUSTMENT).Required(),
                 Element<&Self::m_totalAdjustments>(FXTAG_V_TOTALADJUSTMENTSSMEDICARETAXES).Required(),
                 Element<&Self::m_adjustedSsMedicareTaxes>(FXTAG_V_ADJUSTEDTOTALSSMEDICARETAXES).Required(),
                 Element<&Self::m_totalTax>(FXTAG_V_TOTALTAX).Required(),
                 Element<&Self::m_aeicPayments>(FXTAG_V_AEICPAYMENTS).Required(),
                 Element<&Self::m_netTaxes>(FXTAG_V_NETTAXES).Required(),
                 Element<&Self::m_ftdPayments>(FXTAG_V_FTDPAYMENTS).Required(),
                 Element<&Self::m_overpaidLastQuarter>(FXTAG_V_OVERPAIDFROMPREVIOUSQTR).Required(),
                 Element<&Self::m_totalPayments>(FXTAG_V_TOTALPAYMENTS).Required(),
                 Element<&Self::m_balanceDue>(FXTAG_V_BALANCEDUE),
                 Element<&Self::m_overpayment>(FXTAG_V_OVERPAYMENTAMOUNT).Required(),
                 Element<&Self::m_refund>(FXTAG_V_REFUND).Required().WrittenBy<WriteFlagAsNumber>(),
                 Element<&Self::m_month1Liability>(FXTAG_V_MONTH1LIABILITY).Required(),
                 Element<&Self::m_month2Liability>(FXTAG_V_MONTH2LIABILITY).Required(),
                 Element<&Self::m_month3Liability>(FXTAG_V_MONTH3LIABILITY).Required(),
                 Element<&Self::m_quarterLiability>(FXTAG_V_TOTALQUARTERLIABILITY).Required(),
                 Children<&Self::m_months>(FXTAG_V_MONTHLIABILITY).Versions(FXVERSIONS_NONE))
            .With(kTakesUnmarkedEntries);
    return kSchema<description>;
}
