/*
 * Holds payroll totals in two layers: a quarter with its year, and under it a list of employee
 * summaries, each with its own identity, flags, amounts and lists. A setter passes its tag, member
 * and value to an inherited helper (Store for a typed value, StoreText for text, Adopt for a child
 * object) and returns that helper's result, while a getter reads the member directly. The list
 * alias for summaries stands between the two classes because it names the first and the second has
 * a member of that type.
 */
#pragma once

#include "cvfxsd32/payroll/setup/address.h"
#include "cvfxsd32/payroll/setup/members.h"
#include "cvfxsd32/payroll/setup/total_amounts.h"

/// What one employee earned and was taxed in a quarter (V.EMPTAXSUMMARY).
class FX_API FxEmployeeTaxSummary : public FxDataObj {
public:
    FxEmployeeTaxSummary();

    uint16_t SetEmployeeID(const FxString& text) { return StoreText(FXTAG_V_EMPID, m_employeeId, text); }
    // The reference points into this object: it shows the effect of later setter calls and must
    // not outlive the object.
    const FxString& GetEmployeeID() const { return m_employeeId; }

    uint16_t SetState(const FxString& text) { return StoreText(FXTAG_V_STATE, m_state, text); }
    const FxString& GetState() const { return m_state; }

    /// Does not delete the address it replaces.
    uint16_t SetAddrInfo(FxAddrInfo* child) { return Adopt(FXTAG_V_ADDRINFO, m_address, child); }
    // Fetch the old address here before calling SetAddrInfo with a new one. The setter does not
    // delete the old one, and afterwards this object no longer leads to it.
    FxAddrInfo* GetAddrInfo() const { return m_address; }

    uint16_t SetSsn(const FxString& text) { return StoreText(FXTAG_V_SSN, m_ssn, text); }
    const FxString& GetSsn() const { return m_ssn; }

    uint16_t SetDateHire(const FxPayrollDateTime& date) { return Store(FXTAG_V_DTHIRE, m_hired, date); }
    // Takes text directly, although an FxPayrollDateTime can be built from text. That constructor
    // drops the result of the conversion, while here the result of StoreText reaches the caller.
    uint16_t SetDateHire(const char* text) { return StoreText(FXTAG_V_DTHIRE, m_hired, text); }
    const FxPayrollDateTime& GetDateHire() const { return m_hired; }

    uint16_t SetDateRelease(const FxPayrollDateTime& date) { return Store(FXTAG_V_DTRELEASE, m_released, date); }
    uint16_t SetDateRelease(const char* text) { return StoreText(FXTAG_V_DTRELEASE, m_released, text); }
    // A date that was never set is not marked empty: the flag starts at 0, and text such as "^@~*"
    // raises it.
    const FxPayrollDateTime& GetDateRelease() const { return m_released; }

    uint16_t SetOfficer(uint16_t flag) { return Store(FXTAG_V_OFFICER, m_officer, flag); }
    // Both overloads must name the same tag and member, or a flag set by number and one set by
    // text would land in different places. The flags below follow the same pattern.
    uint16_t SetOfficer(const FxString& text) { return StoreText(FXTAG_V_OFFICER, m_officer, text); }
    uint16_t GetOfficer() const { return m_officer; }

    uint16_t SetDeceased(uint16_t flag) { return Store(FXTAG_V_DECEASED, m_deceased, flag); }
    uint16_t SetDeceased(const FxString& text) { return StoreText(FXTAG_V_DECEASED, m_deceased, text); }
    uint16_t GetDeceased() const { return m_deceased; }

    uint16_t SetStatutoryEmployee(uint16_t flag) { return Store(FXTAG_V_STATUTORY, m_statutory, flag); }
    uint16_t SetStatutoryEmployee(const FxString& text) { return StoreText(FXTAG_V_STATUTORY, m_statutory, text); }
    uint16_t GetStatutoryEmployee() const { return m_statutory; }

    uint16_t SetDeferredCompensation(uint16_t flag) { return Store(FXTAG_V_DEFRDCOMP, m_deferredCompensation, flag); }
    uint16_t SetDeferredCompensation(const FxString& text) {
        return StoreText(FXTAG_V_DEFRDCOMP, m_deferredCompensation, text);
    }
    uint16_t GetDeferredCompensation() const { return m_deferredCompensation; }

    uint16_t SetPensionPlan(uint16_t flag) { return Store(FXTAG_V_PENSIONPLAN, m_pensionPlan, flag); }
    uint16_t SetPensionPlan(const FxString& text) { return StoreText(FXTAG_V_PENSIONPLAN, m_pensionPlan, text); }
    uint16_t GetPensionPlan() const { return m_pensionPlan; }

    // The three month flags are independent: each has its own tag and member, and setting one
    // leaves the other two as they were.
    uint16_t SetMonth1(uint16_t flag) { return Store(FXTAG_V_MONTH1, m_month1, flag); }
    uint16_t SetMonth1(const FxString& text) { return StoreText(FXTAG_V_MONTH1, m_month1, text); }
    uint16_t GetMonth1() const { return m_month1; }

    uint16_t SetMonth2(uint16_t flag) { return Store(FXTAG_V_MONTH2, m_month2, flag); }
    uint16_t SetMonth2(const FxString& text) { return StoreText(FXTAG_V_MONTH2, m_month2, text); }
    uint16_t GetMonth2() const { return m_month2; }

    uint16_t SetMonth3(uint16_t flag) { return Store(FXTAG_V_MONTH3, m_month3, flag); }
    uint16_t SetMonth3(const FxString& text) { return StoreText(FXTAG_V_MONTH3, m_month3, text); }
    uint16_t GetMonth3() const { return m_month3; }

    uint16_t SetHoursWorked(const FxPayrollAmount& amount) { return Store(FXTAG_V_HRSWORKED, m_hoursWorked, amount); }
    // The text also decides the kind of the amount: "40" makes a plain number and "$40" a dollar
    // amount, and those two neither compare equal nor add up.
    uint16_t SetHoursWorked(const char* text) { return StoreText(FXTAG_V_HRSWORKED, m_hoursWorked, text); }
    const FxPayrollAmount& GetHoursWorked() const { return m_hoursWorked; }

    uint16_t SetWeeksWorked(const FxPayrollAmount& amount) { return Store(FXTAG_V_WKSWORKED, m_weeksWorked, amount); }
    uint16_t SetWeeksWorked(const char* text) { return StoreText(FXTAG_V_WKSWORKED, m_weeksWorked, text); }
    const FxPayrollAmount& GetWeeksWorked() const { return m_weeksWorked; }

    uint16_t SetSuiTaxID(const FxString& text) { return StoreText(FXTAG_V_SUITAXID, m_suiTaxId, text); }
    const FxString& GetSuiTaxID() const { return m_suiTaxId; }

    uint16_t SetTotalWage(const FxPayrollAmount& amount) { return Store(FXTAG_V_TOTALWAGE, m_totalWage, amount); }
    // A string literal picks this overload because it needs no conversion to a class. Through the
    // other one, the amount would be built by a constructor that drops the result of the
    // conversion, and the caller could not tell bad text from good.
    uint16_t SetTotalWage(const char* text) { return StoreText(FXTAG_V_TOTALWAGE, m_totalWage, text); }
    const FxPayrollAmount& GetTotalWage() const { return m_totalWage; }

    // Stored as given. Nothing in this class derives it from the total wage or keeps the two in
    // step, so whoever changes one must see to the other.
    uint16_t SetTotalWageYtd(const FxPayrollAmount& amount) {
        return Store(FXTAG_V_TOTALWAGEYTD, m_totalWageYtd, amount);
    }
    uint16_t SetTotalWageYtd(const char* text) { return StoreText(FXTAG_V_TOTALWAGEYTD, m_totalWageYtd, text); }
    const FxPayrollAmount& GetTotalWageYtd() const { return m_totalWageYtd; }

    // The arguments belong together: the name used in the accessors, the element type, the tag of
    // one element and the member that holds the list.
    FX_LIST_ACCESSORS(EmployeeTaxQtd, FxEmployeeTaxQtd, FXTAG_V_EMPTAXQTD, m_taxesQtd);

    // Filled apart from the QTD list, with its own element type and tag. Nothing in this class
    // matches an entry here with one there.
    FX_LIST_ACCESSORS(EmployeeTaxYtd, FxEmployeeTaxYtd, FXTAG_V_EMPTAXYTD, m_taxesYtd);

    FX_LIST_ACCESSORS(EmployeeReportingQtd, FxEmployeeReportingQtd, FXTAG_V_EMPRPTQTD, m_reportingQtd);

    FX_LIST_ACCESSORS(EmployeeReportingYtd, FxEmployeeReportingYtd, FXTAG_V_EMPRPTYTD, m_reportingYtd);

    FX_LIST_ACCESSORS(W2Other, FxW2Other, FXTAG_V_W2OTHER, m_w2Others);

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxString m_employeeId;
    FxString m_state;
    FxOwned<FxAddrInfo> m_address;
    FxString m_ssn;
    FxPayrollDateTime m_hired;
    FxPayrollDateTime m_released;
    FxFlag m_officer;
    FxFlag m_deceased;
    FxFlag m_statutory;
    FxFlag m_deferredCompensation;
    FxFlag m_pensionPlan;
    FxFlag m_month1;
    FxFlag m_month2;
    FxFlag m_month3;
    // Starts as a zero of the dollar kind, which is what the default constructor of
    // FxPayrollAmount makes, although hours set from text without a dollar sign become a plain
    // number.
    FxPayrollAmount m_hoursWorked;
    FxPayrollAmount m_weeksWorked;
    FxString m_suiTaxId;
    FxPayrollAmount m_totalWage;
    FxPayrollAmount m_totalWageYtd;
    FxDynamicArrayEmployeeTaxQtd m_taxesQtd{5, 5};
    FxDynamicArrayEmployeeTaxYtd m_taxesYtd{5, 5};
    FxDynamicArrayEmployeeReportingQtd m_reportingQtd{5, 5};
    FxDynamicArrayEmployeeReportingYtd m_reportingYtd{5, 5};
    FxDynamicArrayW2Other m_w2Others{5, 5};
};

using FxDynamicArrayEmployeeTaxSummary = FxPayrollList<FxEmployeeTaxSummary, &FxDataObjFactory::NewEmployeeTaxSummary>;

/// The tax summaries of all employees for one quarter (V.EMPQTRTOTALS).
class FX_API FxEmployeeQtrTotals : public FxDataObj {
public:
    FxEmployeeQtrTotals();

    // Passes the number on as it is; this setter does not itself compare it with the range 1 to 4.
    uint16_t SetQuarter(uint16_t number) { return Store(FXTAG_V_QTR, m_quarter, number); }
    uint16_t SetQuarter(const FxString& text) { return StoreText(FXTAG_V_QTR, m_quarter, text); }
    uint16_t GetQuarter() const { return m_quarter; }

    uint16_t SetYear(uint16_t number) { return Store(FXTAG_V_YR, m_year, number); }
    uint16_t SetYear(const FxString& text) { return StoreText(FXTAG_V_YR, m_year, text); }
    uint16_t GetYear() const { return m_year; }

    uint16_t SetInterviewDone(uint16_t flag) { return Store(FXTAG_V_INTERVIEWDONE, m_interviewDone, flag); }
    uint16_t SetInterviewDone(const FxString& text) { return StoreText(FXTAG_V_INTERVIEWDONE, m_interviewDone, text); }
    uint16_t GetInterviewDone() const { return m_interviewDone; }

    // Ties the two layers together: each element is a complete FxEmployeeTaxSummary with lists of
    // its own.
    FX_LIST_ACCESSORS(EmployeeTaxSummary, FxEmployeeTaxSummary, FXTAG_V_EMPTAXSUMMARY, m_summaries);

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    // Zero until set, as is the year, so a quarter that was never stored differs from the real
    // quarters 1 to 4.
    uint16_t m_quarter = 0;
    uint16_t m_year = 0;
    FxFlag m_interviewDone;
    FxDynamicArrayEmployeeTaxSummary m_summaries{5, 5};
};
