// How each single tax applies to an employee.
#pragma once

#include "cvfxsd32/common/text_list.h"
#include "cvfxsd32/payroll/setup/members.h"

/// What all of them have: the version of the tax law, and the texts that the tax table asks for.
class FX_API FxEmployeeTaxBase : public FxDataObj {
public:
    uint16_t SetTaxLawVersion(uint32_t number) { return Store(FXTAG_V_TAXLAWVER, m_taxLawVersion, number); }
    // A text that does not convert leaves the earlier version and its mark as they were.
    uint16_t SetTaxLawVersion(const FxString& text) { return StoreText(FXTAG_V_TAXLAWVER, m_taxLawVersion, text); }
    // Gives 0 while nothing is set, so the number alone does not tell an unset version from a
    // stored 0.
    uint32_t GetTaxLawVersion() const { return m_taxLawVersion; }

    // The index counts from 0. Gives FXSET_REFUSED, with the list untouched, when the schema of
    // the object's class does not list the element.
    uint16_t SetTaxTableMiscData(uint16_t index, const FxString& text);
    // The entry count serves as the next index: with two entries, the text goes to index 2. The
    // schema row names this as the element's setter, so reading a message appends too.
    uint16_t AppendTaxTableMiscData(const FxString& text) { return SetTaxTableMiscData(m_miscData.Entries(), text); }
    /// Empty for a hole and beyond the count.
    FxString GetTaxTableMiscData(uint16_t index) const { return fx::GetListText(m_miscData, index); }
    // Needed to tell a hole from an index past the end, since the getter gives an empty text for
    // both.
    uint16_t GetNumTaxTableMiscData() const { return m_miscData.Entries(); }

    // Copies values without presence marks, so a copy into a fresh object does not mark its
    // elements as given. Gives 0 when the target has more texts than the source, for example two
    // against one.
    uint16_t DeepCopyFrom(FxEmployeeTaxBase* source) { return CopyFrom(source); }

protected:
    // Protected, since this class sets no type; the concrete classes do so in their constructors.
    FxEmployeeTaxBase() = default;

    /// Has no valid tags: those come from the derived class.
    const FxSchema& Schema() const override;
    // Has a deduced return type and its body in the .cpp file, so other source files cannot call
    // it.
    static constexpr auto Rows();

private:
    uint32_t m_taxLawVersion = 0;
    FxDynamicArrayString m_miscData{3, 1};
};

/// Federal income tax, as the employee's form W-4 has it (V.EMPFIT).
class FX_API FxEmployeeFit : public FxEmployeeTaxBase {
public:
    FxEmployeeFit();

    uint16_t SetFederalFilingStatus(FxFederalFilingStatus value) {
        return Store(FXTAG_V_FEDFILESTATUS, m_filingStatus, value);
    }
    uint16_t SetFederalFilingStatus(const FxString& text) {
        return StoreText(FXTAG_V_FEDFILESTATUS, m_filingStatus, text);
    }
    FxFederalFilingStatus GetFederalFilingStatus() const { return m_filingStatus; }

    uint16_t SetAllowances(uint16_t number) { return Store(FXTAG_V_ALLOWANCES, m_allowances, number); }
    uint16_t SetAllowances(const FxString& text) { return StoreText(FXTAG_V_ALLOWANCES, m_allowances, text); }
    uint16_t GetAllowances() const { return m_allowances; }

    uint16_t SetDependentClaimAmount(const FxPayrollAmount& amount) {
        return Store(FXTAG_V_CLAIMDEPENDENTS, m_dependentClaim, amount);
    }
    uint16_t SetDependentClaimAmount(const char* text) {
        return StoreText(FXTAG_V_CLAIMDEPENDENTS, m_dependentClaim, text);
    }
    // Refers to the member itself, so a later setter call shows through a reference that the
    // caller kept.
    const FxPayrollAmount& GetDependentClaimAmount() const { return m_dependentClaim; }

    uint16_t SetOtherIncome(const FxPayrollAmount& amount) { return Store(FXTAG_V_OTHERINCOME, m_otherIncome, amount); }
    uint16_t SetOtherIncome(const char* text) { return StoreText(FXTAG_V_OTHERINCOME, m_otherIncome, text); }
    const FxPayrollAmount& GetOtherIncome() const { return m_otherIncome; }

    uint16_t SetDeductionAmount(const FxPayrollAmount& amount) {
        return Store(FXTAG_V_DEDUCTIONS, m_deductions, amount);
    }
    uint16_t SetDeductionAmount(const char* text) { return StoreText(FXTAG_V_DEDUCTIONS, m_deductions, text); }
    const FxPayrollAmount& GetDeductionAmount() const { return m_deductions; }

    uint16_t SetIsInMultipleJobAtSameTime(uint16_t flag) { return Store(FXTAG_V_MULTIPLEJOBS, m_multipleJobs, flag); }
    uint16_t SetIsInMultipleJobAtSameTime(const FxString& text) {
        return StoreText(FXTAG_V_MULTIPLEJOBS, m_multipleJobs, text);
    }
    uint16_t GetIsInMultipleJobAtSameTime() const { return m_multipleJobs; }

    /// `FXW4YEAR_NONE` has a blank keyword, and so fails a build.
    uint16_t SetFederalW4FilingYear(FxFederalW4FilingYear value) {
        return Store(FXTAG_V_FEDW4EMPLOYEEPREF, m_w4Year, value);
    }
    uint16_t SetFederalW4FilingYear(const FxString& text) {
        return StoreText(FXTAG_V_FEDW4EMPLOYEEPREF, m_w4Year, text);
    }
    FxFederalW4FilingYear GetFederalW4FilingYear() const { return m_w4Year; }

    uint16_t SetExtraWithhold(const FxPayrollAmount& amount) {
        return Store(FXTAG_V_EXTRAWITHHOLD, m_extraWithhold, amount);
    }
    uint16_t SetExtraWithhold(const char* text) { return StoreText(FXTAG_V_EXTRAWITHHOLD, m_extraWithhold, text); }
    const FxPayrollAmount& GetExtraWithhold() const { return m_extraWithhold; }

    // Hides the base's version, so a call through this class needs another FxEmployeeFit as its
    // source.
    uint16_t DeepCopyFrom(FxEmployeeFit* source) { return CopyFrom(source); }

protected:
    // Adds the W-4 elements, which are all required, to the two optional ones of the base.
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    // A keyword element in the tagged style: a value without a keyword writes nothing, and that
    // failure does not make this object the builder's failing object.
    FxFederalFilingStatus m_filingStatus = FXFILINGSTATUS_NOTSET;
    // 0 is a possible count as well as the starting value; the presence mark, not the number,
    // tells whether it was set.
    uint16_t m_allowances = 0;
    // Amounts go out as a start tag and the value, with no end tag, although this class uses the
    // tagged style.
    FxPayrollAmount m_dependentClaim;
    FxPayrollAmount m_otherIncome;
    FxPayrollAmount m_deductions;
    FxFlag m_multipleJobs;
    // The starting value NOTSET is a different constant from FXW4YEAR_NONE.
    FxFederalW4FilingYear m_w4Year = FXW4YEAR_NOTSET;
    FxPayrollAmount m_extraWithhold;
};

/// A tax that a state levies.
class FX_API FxEmployeeStateTaxBase : public FxEmployeeTaxBase {
public:
    // An empty text is stored and marked as given, yet it fails the build later, because the
    // tagged style does not accept a blank text.
    uint16_t SetState(const FxString& text) { return StoreText(FXTAG_V_STATE, m_state, text); }
    const FxString& GetState() const { return m_state; }

    // Also serves FxEmployeeSui and FxEmployeeSdi, which declare no DeepCopyFrom of their own.
    uint16_t DeepCopyFrom(FxEmployeeStateTaxBase* source) { return CopyFrom(source); }

protected:
    const FxSchema& Schema() const override;
    // Hides the base's Rows() but includes its result, so a derived class that calls Rows() gets
    // the law version, the texts and the state.
    static constexpr auto Rows();

private:
    FxString m_state;
};

/// State income tax (V.EMPSIT).
class FX_API FxEmployeeSit : public FxEmployeeStateTaxBase {
public:
    FxEmployeeSit();

    // The status is a plain number here, not an enum as for the federal tax, so its text form has
    // to be a number and not a keyword.
    uint16_t SetStateFilingStatus(uint32_t number) { return Store(FXTAG_V_STATEFILESTATUS, m_filingStatus, number); }
    uint16_t SetStateFilingStatus(const FxString& text) {
        return StoreText(FXTAG_V_STATEFILESTATUS, m_filingStatus, text);
    }
    uint32_t GetStateFilingStatus() const { return m_filingStatus; }

    // Uses the same tag as the federal allowances, but belongs to a separate aggregate: setting
    // one leaves the other.
    uint16_t SetAllowances(uint16_t number) { return Store(FXTAG_V_ALLOWANCES, m_allowances, number); }
    uint16_t SetAllowances(const FxString& text) { return StoreText(FXTAG_V_ALLOWANCES, m_allowances, text); }
    uint16_t GetAllowances() const { return m_allowances; }

    uint16_t SetExtraWithhold(const FxPayrollAmount& amount) {
        return Store(FXTAG_V_EXTRAWITHHOLD, m_extraWithhold, amount);
    }
    uint16_t SetExtraWithhold(const char* text) { return StoreText(FXTAG_V_EXTRAWITHHOLD, m_extraWithhold, text); }
    const FxPayrollAmount& GetExtraWithhold() const { return m_extraWithhold; }

    uint16_t DeepCopyFrom(FxEmployeeSit* source) { return CopyFrom(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    uint32_t m_filingStatus = 0;
    uint16_t m_allowances = 0;
    FxPayrollAmount m_extraWithhold;
};

/// State unemployment insurance (V.EMPSUI).
class FX_API FxEmployeeSui : public FxEmployeeStateTaxBase {
public:
    // The type set here and Class() are what set this aggregate apart from FxEmployeeSdi; both
    // have the same elements and setters.
    FxEmployeeSui();

protected:
    const FxClass& Class() const override;
};

/// State disability insurance (V.EMPSDI).
class FX_API FxEmployeeSdi : public FxEmployeeStateTaxBase {
public:
    // Elements, setters and copying come from the state base. An element for this tax alone would
    // need a Schema() of its own.
    FxEmployeeSdi();

protected:
    const FxClass& Class() const override;
};

/// Any other tax, named by its payroll item (V.EMPOTHERTAX).
class FX_API FxEmployeeOtherTax : public FxEmployeeTaxBase {
public:
    FxEmployeeOtherTax();

    // Refers to the payroll item by its id and not by a pointer, so this object neither owns the
    // item nor keeps it alive.
    uint16_t SetPayrollItemID(const FxString& text) { return StoreText(FXTAG_V_PITEMID, m_itemId, text); }
    const FxString& GetPayrollItemID() const { return m_itemId; }

    // Required like the item id, and a blank name fails the build.
    uint16_t SetW2Name(const FxString& text) { return StoreText(FXTAG_V_W2NAME, m_w2Name, text); }
    const FxString& GetW2Name() const { return m_w2Name; }

    uint16_t DeepCopyFrom(FxEmployeeOtherTax* source) { return CopyFrom(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxString m_itemId;
    FxString m_w2Name;
};

using FxDynamicArrayEmployeeOtherTax = FxPayrollList<FxEmployeeOtherTax, &FxDataObjFactory::NewEmployeeOtherTax>;
