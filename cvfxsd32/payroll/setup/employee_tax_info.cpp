/*
 * Describes an employee's tax settings and health care cover as schema rows. The tax object
 * combines flags of its own, single child objects for four taxes and for health care, and a list
 * for the remaining taxes. Each child or list entry has its own schema, so the rows here say only
 * where it is attached.
 */
#include "cvfxsd32/payroll/setup/employee_tax_info.h"

#include "cvfxsd32/payroll/setup/internal/rules.h"

using namespace fx;

FxHealthCare::FxHealthCare() { SetType(FXTAG_V_HEALTHCARE); }

const FxSchema& FxHealthCare::Schema() const {
    using Self = FxHealthCare;
    // Both rows are required, so health care cover that names a provider but no level is
    // incomplete.
    static constexpr auto description = DescribePayroll(TaggedElement<&Self::m_provider>(FXTAG_V_PROVIDER).Required(),
                                                        TaggedElement<&Self::m_level>(FXTAG_V_LEVEL).Required());
    return kSchema<description>;
}

FxEmployeeTaxInfo::FxEmployeeTaxInfo() { SetType(FXTAG_V_EMPTAX); }

const FxSchema& FxEmployeeTaxInfo::Schema() const {
    using Self = FxEmployeeTaxInfo;
    // The first six flags are required and the officer, enforcement and statutory flags are not.
    // The children and the list are optional, so an employee can be marked as subject to a tax
    // without the matching child. The 15 rows have the same tags as the ValidTags list, though in
    // another order: V.STATUTORY is last here but next to last there.
    static constexpr auto description =
        DescribePayroll(TaggedElement<&Self::m_subjectToFit>(FXTAG_V_SUBJTOFIT).Required(),
                        TaggedElement<&Self::m_subjectToSocialSecurity>(FXTAG_V_SUBJTOSS).Required(),
                        TaggedElement<&Self::m_subjectToFuta>(FXTAG_V_SUBJTOFUTA).Required(),
                        TaggedElement<&Self::m_subjectToMedicare>(FXTAG_V_SUBJTOMCARE).Required(),
                        TaggedElement<&Self::m_qualifiesForAeic>(FXTAG_V_QUALFORAEIC).Required(),
                        TaggedElement<&Self::m_deceased>(FXTAG_V_DECEASED).Required(),
                        TaggedElement<&Self::m_officer>(FXTAG_V_OFFICER),
                        TaggedElement<&Self::m_enforceSubjectTo>(FXTAG_V_ENFORCESUBJECTTO),
                        Child<&Self::m_fit>(FXTAG_V_EMPFIT),
                        Child<&Self::m_sit>(FXTAG_V_EMPSIT),
                        Child<&Self::m_sui>(FXTAG_V_EMPSUI),
                        Child<&Self::m_sdi>(FXTAG_V_EMPSDI),
                        PayrollList<&Self::m_otherTaxes>(FXTAG_V_EMPOTHERTAX),
                        Child<&Self::m_healthCare>(FXTAG_V_HEALTHCARE),
                        TaggedElement<&Self::m_statutory>(FXTAG_V_STATUTORY))
            .ValidTags(FXTAG_V_EMPFIT,
                       FXTAG_V_EMPSIT,
                       FXTAG_V_EMPSUI,
                       FXTAG_V_EMPSDI,
                       FXTAG_V_EMPOTHERTAX,
                       FXTAG_V_HEALTHCARE,
                       FXTAG_V_SUBJTOFIT,
                       FXTAG_V_SUBJTOSS,
                       FXTAG_V_SUBJTOFUTA,
                       FXTAG_V_SUBJTOMCARE,
                       FXTAG_V_QUALFORAEIC,
                       FXTAG_V_DECEASED,
                       FXTAG_V_OFFICER,
                       FXTAG_V_STATUTORY,
                       FXTAG_V_ENFORCESUBJECTTO);
    return kSchema<description>;
}
