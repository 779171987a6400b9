/*
 * Ties the elements of Form 940 to data members. Each constructor sets the tag of its object, and
 * each Schema gives a constant table that pairs tags with private members; no code here adds up or
 * compares amounts. A return holds lists of exemptions and state contributions, and a state
 * contribution holds a list of experience rate periods, so the tables nest as the lists do. Row
 * order matters, because elements are written in it.
 */
#include "cvfxsd32/payroll/operations/efile/form_940.h"

#include "cvfxsd32/payroll/operations/efile/internal/form_rows.h"

using namespace fx;

// FxPfIrs940::Schema names the same tag in its Children row for exemptions, and the two have to
// agree.
FxPfExemption::FxPfExemption() { SetType(FXTAG_V_EXEMPTION); }

const FxSchema& FxPfExemption::Schema() const {
    using Self = FxPfExemption;
    // The table is a template argument of kSchema, so it must be a constant expression and cannot
    // depend on the values in an object. It is built inside a member function because its pointers
    // name private members.
    static constexpr auto description = Describe(Element<&Self::m_code>(FXTAG_V_EXEMPTIONCODE).Required(),
                                                 Element<&Self::m_amount>(FXTAG_V_EXEMPTIONAMOUNT).Required());
    return kSchema<description>;
}

FxPfExperienceRateData::FxPfExperienceRateData() { SetType(FXTAG_V_EXPERIENCERATEDATA); }

const FxSchema& FxPfExperienceRateData::Schema() const {
    using Self = FxPfExperienceRateData;
    // The two ends of the period and the experience rate go into text members, the other five
    // elements into amounts. Both contribution figures and the additional credit are elements of
    // their own, not worked out from the payroll and the rate.
    static constexpr auto description =
        Describe(Element<&Self::m_taxablePayroll>(FXTAG_V_TAXABLEPAYROLL).Required(),
                 Element<&Self::m_periodFrom>(FXTAG_V_RATEPERIODFROM).Required(),
                 Element<&Self::m_periodTo>(FXTAG_V_RATEPERIODTO).Required(),
                 Element<&Self::m_experienceRate>(FXTAG_V_EXPERIENCERATE).Required(),
                 Element<&Self::m_atRate>(FXTAG_V_CONTRIBUTIONSATRATE).Required(),
                 Element<&Self::m_atExperienceRate>(FXTAG_V_CONTRIBUTIONSATEXPERIENCERATE).Required(),
                 Element<&Self::m_additionalCredit>(FXTAG_V_ADDITIONALCREDIT).Required(),
                 Element<&Self::m_timelyContributions>(FXTAG_V_TIMELYCONTRIBUTIONS).Required());
    return kSchema<description>;
}

FxPfStateContribution::FxPfStateContribution() { SetType(FXTAG_V_STATECONTRIBUTION); }

// Hands the text and the list to AppendListText and returns its status unchanged. The schema row
// names this method beside the list, and both must use the same tag.
uint16_t FxPfStateContribution::ReadReportingNumber(const FxString& text) {
    return AppendListText(*this, FXTAG_V_STATEREPORTINGNUMBER, m_reportingNumbers, text);
}

const FxSchema& FxPfStateContribution::Schema() const {
    using Self = FxPfStateContribution;
    // The rates are the last row, and so written last, but their tag comes first in ValidTags.
    // That list is spelled out by hand, so a new row needs its tag there as well.
    static constexpr auto description =
        Describe(Element<&Self::m_stateCode>(FXTAG_V_STATECODE).Required(),
                 Element<&Self::m_reportingNumbers, &Self::ReadReportingNumber>(FXTAG_V_STATEREPORTINGNUMBER)
                     .Required()
                     .With(kNoBlame),
                 Element<&Self::m_creditReductionWages>(FXTAG_V_CREDITREDUCTIONWAGES).Required(),
                 Children<&Self::m_rates>(FXTAG_V_EXPERIENCERATEDATA).Required())
            .ValidTags(FXTAG_V_EXPERIENCERATEDATA,
                       FXTAG_V_STATECODE,
                       FXTAG_V_STATEREPORTINGNUMBER,
                       FXTAG_V_CREDITREDUCTIONWAGES)
            .With(kTakesUnmarkedEntries);
    return kSchema<description>;
}

FxPfIrs940::FxPfIrs940() { SetType(FXTAG_V_IRS940); }

// The lists are written last, but head the valid table.
const FxSchema& FxPfIrs940::Schema() const {
    using Self = FxPfIrs940;
    // The tags of the two lists occur twice: as ValidTag at the head for the valid table, and as
    // Children at the end for the writing. A further list that follows this pattern needs both
    // entries. Among the elements named directly here, only the balance due is not Required.
    // WrittenBy changes how the refund flag is written and leaves its reading alone.
    static constexpr auto description =
        Describe(ValidTag(FXTAG_V_EXEMPTION),
                 ValidTag(FXTAG_V_STATECONTRIBUTION),
                 FilingRows(),
                 EmployerRows(),
                 Element<&Self::m_finalReturn>(FXTAG_V_FINALRETURN).Required(),
                 Element<&Self::m_questionA>(FXTAG_V_QUESTIONA).Required(),
                 Element<&Self::m_questionB>(FXTAG_V_QUESTIONB).Required(),
                 Element<&Self::m_questionC>(FXTAG_V_QUESTIONC).Required(),
                 Element<&Self::m_totalStateContributions>(FXTAG_V_STATECONTRIBUTIONS).Required(),
                 Element<&Self::m_totalWages>(FXTAG_V_TOTALWAGES).Required(),
                 Element<&Self::m_wagesOverLimit>(FXTAG_V_WAGESOVERLIMIT).Required(),
                 Element<&Self::m_futaTax>(FXTAG_V_TOTALFUTATAX).Required(),
                 Element<&Self::m_taxesDeposited>(FXTAG_V_TOTALTAXESDEPOSIT).Required(),
                 Element<&Self::m_overpaidLastYear>(FXTAG_V_OVERPAYMENTFROMPRIORYEAR).Required(),
                 Element<&Self::m_balanceDue>(FXTAG_V_BALANCEDUE),
                 Element<&Self::m_overpayment>(FXTAG_V_OVERPAYMENTAMOUNT).Required(),
                 Element<&Self::m_refund>(FXTAG_V_REFUND).Required().WrittenBy<WriteFlagAsNumber>(),
                 Element<&Self::m_taxesDepositedForYear>(FXTAG_V_TOTALTAXESDEPOSITFORTAXYEAR).Required(),
                 Element<&Self::m_quarter1Liability>(FXTAG_V_QUARTER1LIABILITY).Required(),
                 Element<&Self::m_quarter2Liability>(FXTAG_V_QUARTER2LIABILITY).Required(),
                 Element<&Self::m_quarter3Liability>(FXTAG_V_QUARTER3LIABILITY).Required(),
                 Element<&Self::m_quarter4Liability>(FXTAG_V_QUARTER4LIABILITY).Required(),
                 Children<&Self::m_exemptions>(FXTAG_V_EXEMPTION).Versions(FXVERSIONS_NONE),
                 Children<&Self::m_states>(FXTAG_V_STATECONTRIBUTION).Versions(FXVERSIONS_NONE))
            .With(kTakesUnmarkedEntries);
    return kSchema<description>;
}
