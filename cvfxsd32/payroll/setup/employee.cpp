/*
 * Builds the schemas for an employee, a change to an employee, and a custom field. Both employee
 * forms draw on one shared set of rows, and the change form then narrows what is required. Two of
 * the rows, birth date and job title, name their own write methods, which ask a feature switch
 * first and skip the element when it is off. Rows() has a deduced return type, so its definition
 * has to stay above the two Schema() methods that call it.
 */
#include "cvfxsd32/payroll/setup/employee.h"

#include "cvfxsd32/payroll/setup/features.h"
#include "cvfxsd32/payroll/setup/internal/rules.h"
#include "platform/feature_values.h"

using namespace fx;

namespace {

// A switch is off only when its answer is exactly "0"; "1", "00" or "false" all count as on.
// Nothing is cached here, so the question is asked again at each write.
bool IsOn(const FxFeatureSwitch& featureSwitch) {
    FxString answer;
    FileSystem::RVX::GetValue2(featureSwitch.feature, featureSwitch.name, answer);
    return answer.View() != "0";
}

}  // namespace

FxCustomField::FxCustomField() { SetType(FXTAG_V_CUSTOMFLD); }

const FxSchema& FxCustomField::Schema() const {
    using Self = FxCustomField;
    static constexpr auto description = DescribePayroll(TaggedElement<&Self::m_name>(FXTAG_V_FLDNAME).Required(),
                                                        TaggedElement<&Self::m_value>(FXTAG_V_FLDVALUE).Required());
    return kSchema<description>;
}

FxEmployee::FxEmployee() { SetType(FXTAG_V_EMP); }

FxBuildStatus FxEmployee::WriteBirthDate(FxBuilder& builder) const {
    // Skipping reports success, so the rest of the employee is still written. The switch affects
    // writing alone; the stored date stays as it is.
    if (!IsOn(kFxBirthDateSwitch)) return FXBUILD_OK;
    return ValueWriter<FxPayrollDateTime>::Write(builder, FXTAG_V_BIRTHDATE, m_birthDate);
}

FxBuildStatus FxEmployee::WriteJobTitle(FxBuilder& builder) const {
    return IsOn(kFxJobTitleSwitch) ? WriteKeptText(builder, FXTAG_V_JOBTITLE, m_jobTitle) : FXBUILD_OK;
}

// Being a member of FxEmployee, this may name its private fields, which FxEmployeeMod could not do
// itself. The 24 rows and the 24 valid tags cover the same elements in different orders, so an
// element added to one list belongs in the other too.
constexpr auto FxEmployee::Rows() {
    using Self = FxEmployee;
    return DescribePayroll(
               TaggedElement<&Self::m_id>(FXTAG_V_EMPID).Required(),
               TaggedElement<&Self::m_uniqueId>(FXTAG_V_CVUNIQUEID),
               TaggedElement<&Self::m_created>(FXTAG_V_CREATETIMESTAMP),
               TaggedElement<&Self::m_modified>(FXTAG_V_MODTIMESTAMP),
               Child<&Self::m_address>(FXTAG_V_ADDRINFO).Required(),
               TaggedElement<&Self::m_ssn>(FXTAG_V_SSN).Required(),
               TaggedElement<&Self::m_hired>(FXTAG_V_DTHIRE).Required(),
               TaggedElement<&Self::m_released>(FXTAG_V_DTRELEASE),
               TaggedElement<&Self::m_birthDate>(FXTAG_V_BIRTHDATE).Required().WrittenBy<&Self::WriteBirthDate>(),
               TaggedElement<&Self::m_jobTitle>(FXTAG_V_JOBTITLE).WrittenBy<&Self::WriteJobTitle>(),
               Child<&Self::m_payroll>(FXTAG_V_PAYROLL),
               Child<&Self::m_taxInfo>(FXTAG_V_EMPTAX),
               Child<&Self::m_sick>(FXTAG_V_SICK),
               Child<&Self::m_vacation>(FXTAG_V_VAC),
               Child<&Self::m_directDeposit>(FXTAG_V_EMPDD),
               Child<&Self::m_compliance>(FXTAG_V_EMPCOMPLIANCE),
               TaggedElement<&Self::m_inactive>(FXTAG_V_INACTIVE).Required(),
               TaggedElement<&Self::m_name>(FXTAG_V_EMPNAME),
               TaggedElement<&Self::m_billPayAccount>(FXTAG_V_BILLPAYACCT),
               TaggedElement<&Self::m_hasCustomField>(FXTAG_V_HASCUSTOMFLD),
               TaggedElement<&Self::m_employeeType>(FXTAG_V_EMPTYPE).Required(),
               TaggedElement<&Self::m_seasonal>(FXTAG_V_EMPSEASONAL),
               TaggedElement<&Self::m_gender>(FXTAG_V_EMPGENDER),
               Children<&Self::m_customFields>(FXTAG_V_CUSTOMFLD))
        .ValidTags(FXTAG_V_ADDRINFO,
                   FXTAG_V_PAYROLL,
                   FXTAG_V_EMPTAX,
                   FXTAG_V_SICK,
                   FXTAG_V_VAC,
                   FXTAG_V_HASCUSTOMFLD,
                   FXTAG_V_CUSTOMFLD,
                   FXTAG_V_EMPID,
                   FXTAG_V_SSN,
                   FXTAG_V_DTHIRE,
                   FXTAG_V_DTRELEASE,
                   FXTAG_V_INACTIVE,
                   FXTAG_V_EMPNAME,
                   FXTAG_V_BILLPAYACCT,
                   FXTAG_V_EMPDD,
                   FXTAG_V_EMPTYPE,
                   FXTAG_V_EMPGENDER,
                   FXTAG_V_EMPCOMPLIANCE,
                   FXTAG_V_CVUNIQUEID,
                   FXTAG_V_CREATETIMESTAMP,
                   FXTAG_V_MODTIMESTAMP,
                   FXTAG_V_EMPSEASONAL,
                   FXTAG_V_BIRTHDATE,
                   FXTAG_V_JOBTITLE);
}

const FxSchema& FxEmployee::Schema() const {
    static constexpr auto description = Rows();
    return kSchema<description>;
}

FxEmployeeMod::FxEmployeeMod() { SetType(FXTAG_V_EMPMOD); }

const FxSchema& FxEmployeeMod::Schema() const {
    // Starts from the same rows, seven of which are marked Required, and names V.EMPID as the one
    // required tag. A change that carries an id and a new job title is therefore complete without
    // the address or hire date that V.EMP demands.
    static constexpr auto description = Rows().RequiredTags(FXTAG_V_EMPID);
    return kSchema<description>;
}
