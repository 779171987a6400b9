/*
 * Defines the element tables of additions, deductions and contributions, and the handling of the
 * list of tax items they affect. The shared base supplies three groups of rows: leading, default
 * and tax form. Each Schema method places its own accounts and flags between these groups, so the
 * order of the rows differs by kind. The group functions have deduced return types and must
 * therefore stay above the Schema methods that call them.
 */
#include "cvfxsd32/payroll/setup/adjusting_items.h"

#include "cvfxsd32/payroll/setup/internal/item_rows.h"

using namespace fx;

uint16_t FxAdjustingItem::SetTaxAffectedPayrollItemID(uint16_t index, const FxString& id) {
    // The tag is tested before the list is touched, so a refused call leaves the ids unchanged.
    if (!IsValidTag(FXTAG_V_TAXAFFECTED)) return FXSET_REFUSED;
    // A failure to store is reported as a null pointer, and the tag is not set on that path. The
    // mark is made only once the id is in the list.
    if (!m_taxesAffected.SetVal(index, id)) return Refuse(FXTAG_V_TAXAFFECTED, id, FXPW_NULLPOINTER);
    return SetTag(FXTAG_V_TAXAFFECTED);
}

// Each id gets an element of its own, so two ids give tag, id, tag, id, and an empty list writes
// nothing and gives FXBUILD_OK. The first failure ends the loop and is returned. If index 4 is set
// when there are two ids, slots 2 and 3 are holes: the build stops at slot 2, after its tag has
// been added, and never reaches slot 4.
FxBuildStatus FxAdjustingItem::WriteTaxesAffected(FxBuilder& builder) const {
    FxBuildStatus status = FXBUILD_OK;
    for (uint16_t i = 0; i < m_taxesAffected.Entries() && status == FXBUILD_OK; ++i) {
        status = builder.AddTagElement(FXTAG_V_TAXAFFECTED);
        if (status == FXBUILD_OK) status = builder.AddString(m_taxesAffected.Get(i), FXMACRO_ESCAPE, FXCRLF_AFTER_TEXT);
    }
    return status;
}

constexpr auto FxAdjustingItem::LeadingRows() {
    using Self = FxAdjustingItem;
    // The row takes the appending setter because the element repeats, and needs its own writer for
    // the same reason.
    return Describe(CalculationRows(),
                    BareElement<&Self::m_taxesAffected, &Self::AppendTaxAffectedPayrollItemID>(FXTAG_V_TAXAFFECTED)
                        .WrittenBy<&Self::WriteTaxesAffected>());
}

constexpr auto FxAdjustingItem::DefaultRows() {
    using Self = FxAdjustingItem;
    return Describe(BareElement<&Self::m_defaultRate>(FXTAG_V_DEFRATE).Required(),
                    BareElement<&Self::m_defaultLimit>(FXTAG_V_DEFLIMIT).Required());
}

constexpr auto FxAdjustingItem::TaxFormRows() {
    using Self = FxAdjustingItem;
    return Describe(BareElement<&Self::m_formLine, &Self::SetTaxFormLine>(FXTAG_V_TAXFORMLINE).Required(),
                    BareElement<&Self::m_w2Code, &Self::SetW2TaxTrackCode>(FXTAG_V_W2CODE));
}

FxAdditionItem::FxAdditionItem() { SetType(FXTAG_V_ADDITEM); }

const FxSchema& FxAdditionItem::Schema() const {
    using Self = FxAdditionItem;
    // The by-job flag follows the default rows here, as it does for a contribution.
    static constexpr auto description =
        DescribePayroll(LeadingRows(),
                        BareElement<&Self::m_expenseAccount>(FXTAG_V_EXPACCT).Required(),
                        DefaultRows(),
                        BareElement<&Self::m_byJob, &Self::SetExpensesByJob>(FXTAG_V_EXPBYJOB).Required(),
                        TaxFormRows());
    return kSchema<description>;
}

FxDeductionItem::FxDeductionItem() { SetType(FXTAG_V_DEDUCTITEM); }

const FxSchema& FxDeductionItem::Schema() const {
    using Self = FxDeductionItem;
    // A deduction has no expense account and no by-job flag; it names only the account and agency
    // to which the amount is owed. The company id is the one row of its own that is not required.
    static constexpr auto description =
        DescribePayroll(LeadingRows(),
                        BareElement<&Self::m_account>(FXTAG_V_LIABACCT).Required(),
                        BareElement<&Self::m_agency>(FXTAG_V_LIABAGENCY).Required(),
                        BareElement<&Self::m_onService, &Self::SetOnService>(FXTAG_V_ONSERVICE).Required(),
                        BareElement<&Self::m_companyID>(FXTAG_V_COMPID),
                        DefaultRows(),
                        TaxFormRows());
    return kSchema<description>;
}

FxContributionItem::FxContributionItem() { SetType(FXTAG_V_CONTRIBITEM); }

const FxSchema& FxContributionItem::Schema() const {
    using Self = FxContributionItem;
    // A contribution has both an expense account and a liability account, and both are required.
    // Its service flag comes near the end, whereas a deduction has it before the company id.
    static constexpr auto description =
        DescribePayroll(LeadingRows(),
                        BareElement<&Self::m_expenseAccount>(FXTAG_V_EXPACCT).Required(),
                        BareElement<&Self::m_account>(FXTAG_V_LIABACCT).Required(),
                        BareElement<&Self::m_agency>(FXTAG_V_LIABAGENCY).Required(),
                        BareElement<&Self::m_companyID>(FXTAG_V_COMPID),
                        DefaultRows(),
                        BareElement<&Self::m_byJob, &Self::SetExpensesByJob>(FXTAG_V_EXPBYJOB).Required(),
                        BareElement<&Self::m_onService, &Self::SetOnService>(FXTAG_V_ONSERVICE).Required(),
                        TaxFormRows());
    return kSchema<description>;
}
