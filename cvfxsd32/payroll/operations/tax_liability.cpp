/*
 * Lays out what a payroll run owes in taxes as tagged elements. A disburse advice carries a total,
 * a quarter and a list of liabilities, and each liability gives the figures of one tax item for
 * three periods. The constructors set the tags, and the `Schema` functions return compile-time
 * descriptions that tie each inner tag to its field.
 */
#include "cvfxsd32/payroll/operations/tax_liability.h"

#include "cvfxsd32/payroll/setup/internal/rules.h"

using namespace fx;

FxTaxLiability::FxTaxLiability() { SetType(FXTAG_V_TAXLIAB); }

const FxSchema& FxTaxLiability::Schema() const {
    using Self = FxTaxLiability;
    // The first eight rows are required and the last four are not. The federal, state and other
    // tax rows are all optional, and nothing in this description demands one of them or rules out
    // two together.
    static constexpr auto rows = DescribePayroll(TaggedElement<&Self::m_curAmount>(FXTAG_V_CURAMT).Required(),
                                                 TaggedElement<&Self::m_qtrAmount>(FXTAG_V_QTRAMT).Required(),
                                                 TaggedElement<&Self::m_ytdAmount>(FXTAG_V_YTDAMT).Required(),
                                                 TaggedElement<&Self::m_curWageBase>(FXTAG_V_CURWB).Required(),
                                                 TaggedElement<&Self::m_qtrWageBase>(FXTAG_V_QTRWB).Required(),
                                                 TaggedElement<&Self::m_ytdWageBase>(FXTAG_V_YTDWB).Required(),
                                                 TaggedElement<&Self::m_paymentType>(FXTAG_V_TAXPMTTYPE).Required(),
                                                 TaggedElement<&Self::m_itemID>(FXTAG_V_PITEMID).Required(),
                                                 TaggedElement<&Self::m_federalTax>(FXTAG_V_FEDTAX),
                                                 Child<&Self::m_stateTax>(FXTAG_V_STATETAXDESC),
                                                 TaggedElement<&Self::m_otherTax>(FXTAG_V_OTHERTAX),
                                                 TaggedElement<&Self::m_itemName>(FXTAG_V_PITEMNAME));
    // `rows` is constant, so `ValidTags` yields a new description and leaves `rows` as it was.
    // Pass `description` to `kSchema`, or the valid tags are lost. The same twelve tags appear in
    // both, but the state tax comes first here and tenth in the rows, so add a new tag in both
    // places.
    static constexpr auto description = rows.ValidTags(FXTAG_V_STATETAXDESC,
                                                       FXTAG_V_CURAMT,
                                                       FXTAG_V_QTRAMT,
                                                       FXTAG_V_YTDAMT,
                                                       FXTAG_V_CURWB,
                                                       FXTAG_V_QTRWB,
                                                       FXTAG_V_YTDWB,
                                                       FXTAG_V_TAXPMTTYPE,
                                                       FXTAG_V_PITEMID,
                                                       FXTAG_V_FEDTAX,
                                                       FXTAG_V_OTHERTAX,
                                                       FXTAG_V_PITEMNAME);
    return kSchema<description>;
}

FxDisburseAdvice::FxDisburseAdvice() { SetType(FXTAG_V_DISBURSEADVICE); }

const FxSchema& FxDisburseAdvice::Schema() const {
    using Self = FxDisburseAdvice;
    // The total and the quarter are required but the list is not, so an advice without any
    // liability can be complete.
    static constexpr auto description = DescribePayroll(TaggedElement<&Self::m_total>(FXTAG_V_TAXLIABAMT).Required(),
                                                        TaggedElement<&Self::m_quarter>(FXTAG_V_TAXQTR).Required(),
                                                        PayrollList<&Self::m_liabilities>(FXTAG_V_TAXLIAB))
                                            .ValidTags(FXTAG_V_TAXLIAB, FXTAG_V_TAXLIABAMT, FXTAG_V_TAXQTR);
    return kSchema<description>;
}
