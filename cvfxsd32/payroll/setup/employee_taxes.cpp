/*
 * Describes to the schema engine which elements an employee's tax aggregates have, and fills the
 * list of tax table texts. A constructor sets the aggregate's type; Schema() hands out a table,
 * built at compile time, that joins tags to members. Common rows pass down through the Rows()
 * functions: the tax base gives two, the state base adds the state, and the concrete classes
 * append their own. Rows() carries no valid tags, so the Schema() of a concrete tax names them in
 * full, inherited ones included.
 */
#include "cvfxsd32/payroll/setup/employee_taxes.h"

#include "cvfxsd32/payroll/setup/internal/rules.h"

using namespace fx;

// The tag check comes first, so a class whose schema does not list the element keeps its list
// unchanged. The presence mark is set last, after the text is stored.
uint16_t FxEmployeeTaxBase::SetTaxTableMiscData(uint16_t index, const FxString& text) {
    if (!IsValidTag(FXTAG_V_TAXTBLMISCDATA)) return FXSET_REFUSED;
    if (!m_miscData.SetVal(index, text)) return Refuse(FXTAG_V_TAXTBLMISCDATA, text, FXPW_NULLPOINTER);
    // Relies on the entry that SetVal has just put at this index. The limit is lifted on that
    // entry, as the caller's text is const.
    m_miscData.Get(index)->SetSpecLength(FxString::kNoLimit);
    return SetTag(FXTAG_V_TAXTBLMISCDATA);
}

// The return type is deduced, so this body must stay above the functions that call it. The texts
// are read through the append setter: in an empty list the first one lands at index 0, the next at
// 1.
constexpr auto FxEmployeeTaxBase::Rows() {
    using Self = FxEmployeeTaxBase;
    return DescribePayroll(TaggedElement<&Self::m_taxLawVersion>(FXTAG_V_TAXLAWVER),
                           BareElement<&Self::m_miscData, &Self::AppendTaxTableMiscData>(FXTAG_V_TAXTBLMISCDATA));
}

const FxSchema& FxEmployeeTaxBase::Schema() const {
    static constexpr auto description = Rows().ValidTags();
    return kSchema<description>;
}

FxEmployeeFit::FxEmployeeFit() { SetType(FXTAG_V_EMPFIT); }

const FxSchema& FxEmployeeFit::Schema() const {
    using Self = FxEmployeeFit;
    // A new element needs a row and an entry in the tag list, which names ten tags: eight from
    // here and two from the base. The two orders differ: EXTRAWITHHOLD is the last row but the
    // third tag.
    static constexpr auto description =
        DescribePayroll(Rows(),
                        TaggedElement<&Self::m_filingStatus>(FXTAG_V_FEDFILESTATUS).Required(),
                        TaggedElement<&Self::m_allowances>(FXTAG_V_ALLOWANCES).Required(),
                        TaggedElement<&Self::m_dependentClaim>(FXTAG_V_CLAIMDEPENDENTS).Required(),
                        TaggedElement<&Self::m_otherIncome>(FXTAG_V_OTHERINCOME).Required(),
                        TaggedElement<&Self::m_deductions>(FXTAG_V_DEDUCTIONS).Required(),
                        TaggedElement<&Self::m_multipleJobs>(FXTAG_V_MULTIPLEJOBS).Required(),
                        TaggedElement<&Self::m_w4Year>(FXTAG_V_FEDW4EMPLOYEEPREF).Required(),
                        TaggedElement<&Self::m_extraWithhold>(FXTAG_V_EXTRAWITHHOLD).Required())
            .ValidTags(FXTAG_V_FEDFILESTATUS,
                       FXTAG_V_ALLOWANCES,
                       FXTAG_V_EXTRAWITHHOLD,
                       FXTAG_V_TAXLAWVER,
                       FXTAG_V_TAXTBLMISCDATA,
                       FXTAG_V_CLAIMDEPENDENTS,
                       FXTAG_V_OTHERINCOME,
                       FXTAG_V_DEDUCTIONS,
                       FXTAG_V_MULTIPLEJOBS,
                       FXTAG_V_FEDW4EMPLOYEEPREF);
    return kSchema<description>;
}

constexpr auto FxEmployeeStateTaxBase::Rows() {
    using Self = FxEmployeeStateTaxBase;
    // The call is qualified because a plain Rows() here would name this function itself.
    return DescribePayroll(FxEmployeeTaxBase::Rows(), TaggedElement<&Self::m_state>(FXTAG_V_STATE).Required());
}

// Serves FxEmployeeSui and FxEmployeeSdi unchanged, as they add no elements.
const FxSchema& FxEmployeeStateTaxBase::Schema() const {
    static constexpr auto description = Rows().ValidTags(FXTAG_V_STATE, FXTAG_V_TAXLAWVER, FXTAG_V_TAXTBLMISCDATA);
    return kSchema<description>;
}

FxEmployeeSit::FxEmployeeSit() { SetType(FXTAG_V_EMPSIT); }

const FxSchema& FxEmployeeSit::Schema() const {
    using Self = FxEmployeeSit;
    // Rows() is the state base's here, which hides the one in FxEmployeeTaxBase, so the state is
    // included.
    static constexpr auto description =
        DescribePayroll(Rows(),
                        TaggedElement<&Self::m_filingStatus>(FXTAG_V_STATEFILESTATUS).Required(),
                        TaggedElement<&Self::m_allowances>(FXTAG_V_ALLOWANCES).Required(),
                        TaggedElement<&Self::m_extraWithhold>(FXTAG_V_EXTRAWITHHOLD).Required())
            .ValidTags(FXTAG_V_STATEFILESTATUS,
                       FXTAG_V_ALLOWANCES,
                       FXTAG_V_EXTRAWITHHOLD,
                       FXTAG_V_STATE,
                       FXTAG_V_TAXLAWVER,
                       FXTAG_V_TAXTBLMISCDATA);
    return kSchema<description>;
}

FxEmployeeSui::FxEmployeeSui() { SetType(FXTAG_V_EMPSUI); }

FxEmployeeSdi::FxEmployeeSdi() { SetType(FXTAG_V_EMPSDI); }

FxEmployeeOtherTax::FxEmployeeOtherTax() { SetType(FXTAG_V_EMPOTHERTAX); }

const FxSchema& FxEmployeeOtherTax::Schema() const {
    using Self = FxEmployeeOtherTax;
    // Rows() comes straight from FxEmployeeTaxBase, so there is no state row.
    static constexpr auto description =
        DescribePayroll(Rows(),
                        TaggedElement<&Self::m_itemId>(FXTAG_V_PITEMID).Required(),
                        TaggedElement<&Self::m_w2Name>(FXTAG_V_W2NAME).Required())
            .ValidTags(FXTAG_V_PITEMID, FXTAG_V_W2NAME, FXTAG_V_TAXLAWVER, FXTAG_V_TAXTBLMISCDATA);
    return kSchema<description>;
}
