/*
 * Keeps the compliance settings of an employee as a list of small records whose fields are all
 * text. A setting says which domain and state it belongs to and carries a name and a value. The
 * list class gets its accessors from a macro, and both classes are copied through the CopyFrom
 * they inherit.
 */
#pragma once

#include "cvfxsd32/payroll/setup/members.h"

/// One named setting of the rules that a state has for an employee (V.SETTING).
class FX_API FxEmployeeComplianceSetting : public FxDataObj {
public:
    FxEmployeeComplianceSetting();

    uint16_t SetDomain(const FxString& text) { return StoreText(FXTAG_V_DOMAIN, m_domain, text); }
    const FxString& GetDomain() const { return m_domain; }

    uint16_t SetState(const FxString& text) { return StoreText(FXTAG_V_STATE, m_state, text); }
    const FxString& GetState() const { return m_state; }

    uint16_t SetName(const FxString& text) { return StoreText(FXTAG_V_NAME, m_name, text); }
    const FxString& GetName() const { return m_name; }

    // Text whatever the setting means, so it is for the reader of the setting to interpret it by
    // its name.
    uint16_t SetValue(const FxString& text) { return StoreText(FXTAG_V_VALUE, m_value, text); }
    const FxString& GetValue() const { return m_value; }

    uint16_t SetRulesVersion(const FxString& text) { return StoreText(FXTAG_V_RULESVERSION, m_rulesVersion, text); }
    const FxString& GetRulesVersion() const { return m_rulesVersion; }

    uint16_t SetDescription(const FxString& text) { return StoreText(FXTAG_V_DESCRIPTION, m_description, text); }
    const FxString& GetDescription() const { return m_description; }

    // Accepts only another setting, which narrows the inherited CopyFrom to the right type at
    // compile time.
    uint16_t DeepCopyFrom(FxEmployeeComplianceSetting* source) { return CopyFrom(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxString m_domain;
    FxString m_state;
    FxString m_name;
    FxString m_value;
    FxString m_rulesVersion;
    FxString m_description;
};

using FxDynamicArrayEmployeeComplianceSetting =
    FxPayrollList<FxEmployeeComplianceSetting, &FxDataObjFactory::NewEmployeeComplianceSetting>;

/// An employee's compliance settings (V.EMPCOMPLIANCE). They do not count as children, so the required check of a tree
/// passes them by.
class FX_API FxEmployeeCompliance : public FxDataObj {
public:
    FxEmployeeCompliance();

    FX_LIST_ACCESSORS(EmployeeComplianceSetting, FxEmployeeComplianceSetting, FXTAG_V_SETTING, m_settings);

    // A second name for the count, with Fx in it. It forwards to the accessor that the macro above
    // generates, so the two cannot disagree.
    uint16_t GetNumFxEmployeeComplianceSetting() const { return GetNumEmployeeComplianceSetting(); }

    uint16_t DeepCopyFrom(FxEmployeeCompliance* source) { return CopyFrom(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxDynamicArrayEmployeeComplianceSetting m_settings{2, 2};
};
