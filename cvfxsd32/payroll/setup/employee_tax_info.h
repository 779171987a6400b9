/*
 * Gathers what an employee's taxes depend on: nine flags, a child object for each of four taxes, a
 * list of other taxes, and health care cover. Flags and children are stored independently, so
 * setting a flag neither creates nor removes the child for that tax. FxHealthCare offers no
 * setters or getters of its own, and its two values are reached through the member pointers in its
 * schema.
 */
#pragma once

#include "cvfxsd32/payroll/setup/employee_taxes.h"
#include "cvfxsd32/payroll/setup/members.h"

/// Who provides an employee's health care, and whom it covers (V.HEALTHCARE). It is only read, copied and written.
class FX_API FxHealthCare : public FxDataObj {
public:
    FxHealthCare();

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    // With no setter in the class, both values stay at NOTSET until the object is read or copied
    // into.
    FxHealthCareProvider m_provider = FXHEALTHPROVIDER_NOTSET;
    FxHealthCareLevel m_level = FXHEALTHLEVEL_NOTSET;
};

/// The taxes that one employee is subject to (V.EMPTAX). A child setter does not delete the child it replaces.
class FX_API FxEmployeeTaxInfo : public FxDataObj {
public:
    FxEmployeeTaxInfo();

    // The flag form and the text form write the same member under the same tag. The getter returns
    // the flag as a number, whichever form was used.
    uint16_t SetSubjectToFit(uint16_t flag) { return Store(FXTAG_V_SUBJTOFIT, m_subjectToFit, flag); }
    uint16_t SetSubjectToFit(const FxString& text) { return StoreText(FXTAG_V_SUBJTOFIT, m_subjectToFit, text); }
    uint16_t GetSubjectToFit() const { return m_subjectToFit; }

    uint16_t SetSubjectToSocialSecurity(uint16_t flag) {
        return Store(FXTAG_V_SUBJTOSS, m_subjectToSocialSecurity, flag);
    }
    uint16_t SetSubjectToSocialSecurity(const FxString& text) {
        return StoreText(FXTAG_V_SUBJTOSS, m_subjectToSocialSecurity, text);
    }
    // The uint16_t returned here is the flag itself, while the one returned by the setters is the
    // result of storing it.
    uint16_t GetSubjectToSocialSecurity() const { return m_subjectToSocialSecurity; }

    uint16_t SetSubjectToFuta(uint16_t flag) { return Store(FXTAG_V_SUBJTOFUTA, m_subjectToFuta, flag); }
    uint16_t SetSubjectToFuta(const FxString& text) { return StoreText(FXTAG_V_SUBJTOFUTA, m_subjectToFuta, text); }
    uint16_t GetSubjectToFuta() const { return m_subjectToFuta; }

    uint16_t SetSubjectToMedicare(uint16_t flag) { return Store(FXTAG_V_SUBJTOMCARE, m_subjectToMedicare, flag); }
    uint16_t SetSubjectToMedicare(const FxString& text) {
        return StoreText(FXTAG_V_SUBJTOMCARE, m_subjectToMedicare, text);
    }
    uint16_t GetSubjectToMedicare() const { return m_subjectToMedicare; }

    uint16_t SetQualifiesForAeic(uint16_t flag) { return Store(FXTAG_V_QUALFORAEIC, m_qualifiesForAeic, flag); }
    uint16_t SetQualifiesForAeic(const FxString& text) {
        return StoreText(FXTAG_V_QUALFORAEIC, m_qualifiesForAeic, text);
    }
    uint16_t GetQualifiesForAeic() const { return m_qualifiesForAeic; }

    // Required by the schema although it is usually no, so it has to be set for a living employee
    // too.
    uint16_t SetDeceased(uint16_t flag) { return Store(FXTAG_V_DECEASED, m_deceased, flag); }
    uint16_t SetDeceased(const FxString& text) { return StoreText(FXTAG_V_DECEASED, m_deceased, text); }
    uint16_t GetDeceased() const { return m_deceased; }

    uint16_t SetOfficer(uint16_t flag) { return Store(FXTAG_V_OFFICER, m_officer, flag); }
    uint16_t SetOfficer(const FxString& text) { return StoreText(FXTAG_V_OFFICER, m_officer, text); }
    uint16_t GetOfficer() const { return m_officer; }

    // One of the three optional flags, with the officer and statutory ones; leaving it unset does
    // not make the object incomplete.
    uint16_t SetEnforceSubjectTo(uint16_t flag) { return Store(FXTAG_V_ENFORCESUBJECTTO, m_enforceSubjectTo, flag); }
    uint16_t SetEnforceSubjectTo(const FxString& text) {
        return StoreText(FXTAG_V_ENFORCESUBJECTTO, m_enforceSubjectTo, text);
    }
    uint16_t GetEnforceSubjectTo() const { return m_enforceSubjectTo; }

    uint16_t SetStatutoryEmployee(uint16_t flag) { return Store(FXTAG_V_STATUTORY, m_statutory, flag); }
    uint16_t SetStatutoryEmployee(const FxString& text) { return StoreText(FXTAG_V_STATUTORY, m_statutory, text); }
    uint16_t GetStatutoryEmployee() const { return m_statutory; }

    // The child is kept by pointer, so it has to outlive the call and must not be a local object.
    // The flag set by SetSubjectToFit is left as it was.
    uint16_t SetEmployeeFit(FxEmployeeFit* child) { return Adopt(FXTAG_V_EMPFIT, m_fit, child); }
    FxEmployeeFit* GetEmployeeFit() const { return m_fit; }

    // One pointer and not a list: a second call replaces the first child, so an employee has at
    // most one of these at a time.
    uint16_t SetEmployeeSit(FxEmployeeSit* child) { return Adopt(FXTAG_V_EMPSIT, m_sit, child); }
    FxEmployeeSit* GetEmployeeSit() const { return m_sit; }

    uint16_t SetEmployeeSui(FxEmployeeSui* child) { return Adopt(FXTAG_V_EMPSUI, m_sui, child); }
    FxEmployeeSui* GetEmployeeSui() const { return m_sui; }

    uint16_t SetEmployeeSdi(FxEmployeeSdi* child) { return Adopt(FXTAG_V_EMPSDI, m_sdi, child); }
    FxEmployeeSdi* GetEmployeeSdi() const { return m_sdi; }

    // The only tax entry here that can occur more than once. Its tag has to match the PayrollList
    // row for m_otherTaxes.
    FX_LIST_ACCESSORS(EmployeeOtherTax, FxEmployeeOtherTax, FXTAG_V_EMPOTHERTAX, m_otherTaxes);

    uint16_t SetHealthCare(FxHealthCare* child) { return Adopt(FXTAG_V_HEALTHCARE, m_healthCare, child); }
    // Returns the held object, but FxHealthCare has no public accessors for its provider and
    // level, so callers can pass it on or attach it and not look inside.
    FxHealthCare* GetHealthCare() const { return m_healthCare; }

    // Forwards to CopyFrom of the base class and limits the source to another FxEmployeeTaxInfo.
    uint16_t DeepCopyFrom(FxEmployeeTaxInfo* source) { return CopyFrom(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxFlag m_subjectToFit;
    FxFlag m_subjectToSocialSecurity;
    FxFlag m_subjectToFuta;
    FxFlag m_subjectToMedicare;
    FxFlag m_qualifiesForAeic;
    FxFlag m_deceased;
    FxFlag m_officer;
    FxFlag m_enforceSubjectTo;
    FxFlag m_statutory;
    // The getters return these members as raw pointers, and a const tax object still gives access
    // to children that can be changed.
    FxOwned<FxEmployeeFit> m_fit;
    FxOwned<FxEmployeeSit> m_sit;
    FxOwned<FxEmployeeSui> m_sui;
    FxOwned<FxEmployeeSdi> m_sdi;
    FxDynamicArrayEmployeeOtherTax m_otherTaxes{2, 2};
    FxOwned<FxHealthCare> m_healthCare;
};
