/*
 * Ties the tags of a compliance setting, and of the list that holds such settings, to their
 * members. Each of the two classes sets its own type when built and hands out a compile-time table
 * through Schema.
 */
#include "cvfxsd32/payroll/setup/compliance.h"

#include "cvfxsd32/payroll/setup/internal/rules.h"

using namespace fx;

FxEmployeeComplianceSetting::FxEmployeeComplianceSetting() { SetType(FXTAG_V_SETTING); }

const FxSchema& FxEmployeeComplianceSetting::Schema() const {
    using Self = FxEmployeeComplianceSetting;
    // A setting is complete only with its domain, state, name and value; the version of the rules
    // and the description may be missing.
    static constexpr auto description = DescribePayroll(TaggedElement<&Self::m_domain>(FXTAG_V_DOMAIN).Required(),
                                                        TaggedElement<&Self::m_state>(FXTAG_V_STATE).Required(),
                                                        TaggedElement<&Self::m_name>(FXTAG_V_NAME).Required(),
                                                        TaggedElement<&Self::m_value>(FXTAG_V_VALUE).Required(),
                                                        TaggedElement<&Self::m_rulesVersion>(FXTAG_V_RULESVERSION),
                                                        TaggedElement<&Self::m_description>(FXTAG_V_DESCRIPTION));
    return kSchema<description>;
}

FxEmployeeCompliance::FxEmployeeCompliance() { SetType(FXTAG_V_EMPCOMPLIANCE); }

const FxSchema& FxEmployeeCompliance::Schema() const {
    using Self = FxEmployeeCompliance;
    // The two marks work at different levels: kNotAChild belongs to the row of the settings, while
    // kIgnoresOtherElements belongs to the description as a whole.
    static constexpr auto description =
        DescribePayroll(Children<&Self::m_settings>(FXTAG_V_SETTING).With(kNotAChild)).With(kIgnoresOtherElements);
    return kSchema<description>;
}
