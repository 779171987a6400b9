/*
 * Holds one employee as plain values, child objects and a list of custom fields, and offers typed
 * setters and getters over them. A setter passes a tag, a member and the new value to a helper of
 * the base class and returns that helper's result. The schema lists the same tags and members for
 * the object as a whole, so a field lives in three places: member, accessors and row.
 * FxEmployeeMod reuses the whole of FxEmployee and differs in its type tag, its class and its
 * required elements.
 */
#pragma once

#include "cvfxsd32/payroll/setup/address.h"
#include "cvfxsd32/payroll/setup/compliance.h"
#include "cvfxsd32/payroll/setup/direct_deposit.h"
#include "cvfxsd32/payroll/setup/employee_pay.h"
#include "cvfxsd32/payroll/setup/employee_tax_info.h"
#include "cvfxsd32/payroll/setup/hours.h"
#include "cvfxsd32/payroll/setup/members.h"

/// A named text that the employer keeps about an employee (V.CUSTOMFLD).
class FX_API FxCustomField : public FxDataObj {
public:
    FxCustomField();

    // Name and value are both required by the schema, so a field with a name alone is incomplete.
    uint16_t SetFieldName(const FxString& text) { return StoreText(FXTAG_V_FLDNAME, m_name, text); }
    const FxString& GetFieldName() const { return m_name; }

    uint16_t SetFieldValue(const FxString& text) { return StoreText(FXTAG_V_FLDVALUE, m_value, text); }
    const FxString& GetFieldValue() const { return m_value; }

    // Forwards to the CopyFrom of the base class, with the parameter narrowed to FxCustomField so
    // that another kind of object does not compile as a source.
    uint16_t DeepCopyFrom(FxCustomField* source) { return CopyFrom(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxString m_name;
    FxString m_value;
};

using FxDynamicArrayCustomField = FxPayrollList<FxCustomField, &FxDataObjFactory::NewCustomField>;

/// One employee (V.EMP). A child setter does not delete the child it replaces.
class FX_API FxEmployee : public FxDataObj {
public:
    FxEmployee();

    uint16_t SetEmployeeID(const FxString& text) { return StoreText(FXTAG_V_EMPID, m_id, text); }
    // Returns a reference to the member, not a copy: it shows later changes and must not be used
    // after the employee is gone.
    const FxString& GetEmployeeID() const { return m_id; }

    uint16_t SetCVUniqueID(const FxString& text) { return StoreText(FXTAG_V_CVUNIQUEID, m_uniqueId, text); }
    const FxString& GetCVUniqueID() const { return m_uniqueId; }

    // Both time stamps are kept as text and have no overload for a date, unlike the hire, release
    // and birth dates.
    uint16_t SetCreateTimeStamp(const FxString& text) { return StoreText(FXTAG_V_CREATETIMESTAMP, m_created, text); }
    const FxString& GetCreateTimeStamp() const { return m_created; }

    uint16_t SetModTimeStamp(const FxString& text) { return StoreText(FXTAG_V_MODTIMESTAMP, m_modified, text); }
    const FxString& GetModTimeStamp() const { return m_modified; }

    // Adopt takes the place of Store for children, since what is kept is the pointer to the object
    // and not a value. Pass an object that this employee can keep, not one on the stack.
    uint16_t SetAddrInfo(FxAddrInfo* child) { return Adopt(FXTAG_V_ADDRINFO, m_address, child); }
    // Hands out the held child itself, so a change made through the pointer changes the employee,
    // even when the employee is const.
    FxAddrInfo* GetAddrInfo() const { return m_address; }

    uint16_t SetSsn(const FxString& text) { return StoreText(FXTAG_V_SSN, m_ssn, text); }
    const FxString& GetSsn() const { return m_ssn; }

    uint16_t SetDateHire(const FxPayrollDateTime& date) { return Store(FXTAG_V_DTHIRE, m_hired, date); }
    uint16_t SetDateHire(const char* text) { return StoreText(FXTAG_V_DTHIRE, m_hired, text); }
    const FxPayrollDateTime& GetDateHire() const { return m_hired; }

    // The release date is optional in the schema, while the hire date is required.
    uint16_t SetDateRelease(const FxPayrollDateTime& date) { return Store(FXTAG_V_DTRELEASE, m_released, date); }
    uint16_t SetDateRelease(const char* text) { return StoreText(FXTAG_V_DTRELEASE, m_released, text); }
    const FxPayrollDateTime& GetDateRelease() const { return m_released; }

    /// Not written while `kFxBirthDateSwitch` (features.h) is off, but required all the same.
    uint16_t SetBirthDate(const FxPayrollDateTime& date) { return Store(FXTAG_V_BIRTHDATE, m_birthDate, date); }
    // The date can be stored whatever the state of the switch, which is consulted only when the
    // employee is written.
    uint16_t SetBirthDate(const char* text) { return StoreText(FXTAG_V_BIRTHDATE, m_birthDate, text); }
    const FxPayrollDateTime& GetBirthDate() const { return m_birthDate; }

    /// Not written while `kFxJobTitleSwitch` is off.
    uint16_t SetJobTitle(const FxString& text) { return StoreText(FXTAG_V_JOBTITLE, m_jobTitle, text); }
    const FxString& GetJobTitle() const { return m_jobTitle; }

    uint16_t SetPayroll(FxPayroll* child) { return Adopt(FXTAG_V_PAYROLL, m_payroll, child); }
    FxPayroll* GetPayroll() const { return m_payroll; }

    uint16_t SetEmployeeTaxInfo(FxEmployeeTaxInfo* child) { return Adopt(FXTAG_V_EMPTAX, m_taxInfo, child); }
    FxEmployeeTaxInfo* GetEmployeeTaxInfo() const { return m_taxInfo; }

    uint16_t SetSick(FxSick* child) { return Adopt(FXTAG_V_SICK, m_sick, child); }
    FxSick* GetSick() const { return m_sick; }

    uint16_t SetVacation(FxVacation* child) { return Adopt(FXTAG_V_VAC, m_vacation, child); }
    FxVacation* GetVacation() const { return m_vacation; }

    // The address is the one child that the schema requires; this one, like payroll, taxes, sick
    // time, vacation and compliance, may be absent.
    uint16_t SetEmployeeDirectDepositInfo(FxEmployeeDirectDepositInfo* child) {
        return Adopt(FXTAG_V_EMPDD, m_directDeposit, child);
    }
    FxEmployeeDirectDepositInfo* GetEmployeeDirectDepositInfo() const { return m_directDeposit; }

    uint16_t SetEmployeeCompliance(FxEmployeeCompliance* child) {
        return Adopt(FXTAG_V_EMPCOMPLIANCE, m_compliance, child);
    }
    FxEmployeeCompliance* GetEmployeeCompliance() const { return m_compliance; }

    // A number goes to this overload and a string to the next. A literal 0 lands here as well,
    // because a conversion to uint16_t ranks above building an FxString.
    uint16_t SetInactive(uint16_t flag) { return Store(FXTAG_V_INACTIVE, m_inactive, flag); }
    uint16_t SetInactive(const FxString& text) { return StoreText(FXTAG_V_INACTIVE, m_inactive, text); }
    uint16_t GetInactive() const { return m_inactive; }

    uint16_t SetEmployeeName(const FxString& text) { return StoreText(FXTAG_V_EMPNAME, m_name, text); }
    const FxString& GetEmployeeName() const { return m_name; }

    uint16_t SetBillPayAccount(const FxString& text) { return StoreText(FXTAG_V_BILLPAYACCT, m_billPayAccount, text); }
    const FxString& GetBillPayAccount() const { return m_billPayAccount; }

    // Sets the flag and leaves the custom field list alone, so a caller that fills the list has to
    // set the flag separately.
    uint16_t SetHasCustomField(uint16_t flag) { return Store(FXTAG_V_HASCUSTOMFLD, m_hasCustomField, flag); }
    uint16_t SetHasCustomField(const FxString& text) { return StoreText(FXTAG_V_HASCUSTOMFLD, m_hasCustomField, text); }
    uint16_t GetHasCustomField() const { return m_hasCustomField; }

    // Required by the schema for V.EMP, whereas the seasonal type and the gender below are
    // optional.
    uint16_t SetEmployeeType(FxEmployeeType value) { return Store(FXTAG_V_EMPTYPE, m_employeeType, value); }
    uint16_t SetEmployeeType(const FxString& text) { return StoreText(FXTAG_V_EMPTYPE, m_employeeType, text); }
    FxEmployeeType GetEmployeeType() const { return m_employeeType; }

    uint16_t SetEmployeeSeasonalType(FxSeasonalType value) { return Store(FXTAG_V_EMPSEASONAL, m_seasonal, value); }
    uint16_t SetEmployeeSeasonalType(const FxString& text) { return StoreText(FXTAG_V_EMPSEASONAL, m_seasonal, text); }
    FxSeasonalType GetEmployeeSeasonalType() const { return m_seasonal; }

    uint16_t SetEmployeeGender(FxEmployeeGender value) { return Store(FXTAG_V_EMPGENDER, m_gender, value); }
    uint16_t SetEmployeeGender(const FxString& text) { return StoreText(FXTAG_V_EMPGENDER, m_gender, text); }
    FxEmployeeGender GetEmployeeGender() const { return m_gender; }

    // Makes the list accessors from a name, an element type, a tag and a member. The tag and
    // member have to agree with the Children row in Rows().
    FX_LIST_ACCESSORS(CustomField, FxCustomField, FXTAG_V_CUSTOMFLD, m_customFields);

    /// Copies values and no presence marks; the copy constructor and the assignment keep those.
    uint16_t DeepCopyFrom(FxEmployee* source) { return CopyFrom(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;
    // Protected so that FxEmployeeMod can build on it. The return type is deduced from the body,
    // so only code that comes after the definition in employee.cpp can call it.
    static constexpr auto Rows();

private:
    // Both writers are named in Rows() through WrittenBy and take over the writing of their
    // element. They are const, so they decide what to leave out without altering the stored value.
    FxBuildStatus WriteBirthDate(FxBuilder& builder) const;
    FxBuildStatus WriteJobTitle(FxBuilder& builder) const;

    FxString m_id;
    FxString m_uniqueId;
    FxString m_created;
    FxString m_modified;
    FxOwned<FxAddrInfo> m_address;
    FxString m_ssn;
    FxPayrollDateTime m_hired;
    FxPayrollDateTime m_released;
    FxPayrollDateTime m_birthDate;
    FxString m_jobTitle;
    FxOwned<FxPayroll> m_payroll;
    FxOwned<FxEmployeeTaxInfo> m_taxInfo;
    FxOwned<FxSick> m_sick;
    FxOwned<FxVacation> m_vacation;
    FxOwned<FxEmployeeDirectDepositInfo> m_directDeposit;
    FxOwned<FxEmployeeCompliance> m_compliance;
    FxFlag m_inactive;
    FxString m_name;
    FxString m_billPayAccount;
    FxFlag m_hasCustomField;
    // These three enums start at their NOTSET values, so a getter called before a setter returns a
    // defined answer.
    FxEmployeeType m_employeeType = FXEMPTYPE_NOTSET;
    FxSeasonalType m_seasonal = FXSEASONAL_NOTSET;
    FxEmployeeGender m_gender = FXGENDER_NOTSET;
    FxDynamicArrayCustomField m_customFields{2, 2};
};

/// A change to an employee (V.EMPMOD), which requires only the employee's id.
class FX_API FxEmployeeMod : public FxEmployee {
public:
    // The FxEmployee constructor runs first and sets V.EMP, which this one then replaces with
    // V.EMPMOD.
    FxEmployeeMod();

protected:
    // Overridden only to change what is required; the rows still come from FxEmployee::Rows(), so
    // a new employee field reaches both forms.
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;
};
