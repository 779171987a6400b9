// What the tax forms have in common.
//
// The e-file classes have no accessors for their elements. A host makes one through the factory, which gives it a
// version, hands it each element as text with `HandleTagElement`, and adds repeated children with the list operations.
// A single child comes only from `HandleTagStart`, which needs a live parser: attach one with the base
// `FxParser::Parse`, and take the child from `GetChild`. A plain `FxBuilder` writes them.
#pragma once

#include "cvfxsd32/framework/members.h"
#include "cvfxsd32/payroll/setup/values.h"

/// The member for a money line. Unlike its base, it is assigned with its kind and its empty flag.
class FX_API FxPfAmount : public FxPayrollAmountXPT {
public:
    FxPfAmount() : FxPayrollAmountXPT(FXAMOUNT_DOLLAR) {}
    FxPfAmount(const FxPfAmount&) = default;

    using FxPayrollAmountXPT::operator=;
    FxPfAmount& operator=(const FxPfAmount& other) {
        FxPayrollAmount::operator=(static_cast<const FxPayrollAmount&>(other));
        return *this;
    }
};

/// The header that each of the four filings begins with.
class FX_API FxPfFiling : public FxDataObj {
protected:
    FxPfFiling() = default;

    static constexpr auto FilingRows();

private:
    FxString m_formVersion;
    FxSecretString<FxString::kNoLimit> m_pin;
    FxFlag m_isUpdate;
    FxString m_debugXmit;
    FxFlag m_testXmit;
};

/// Adds the employer's name, address and identification number to a form.
template <class Base>
class FX_API FxPfWithEmployer : public Base {
protected:
    FxPfWithEmployer() = default;

    static constexpr auto EmployerRows();

private:
    FxString m_businessName1;
    FxString m_businessName2;
    FxString4 m_nameControl;
    FxString32 m_address1;
    FxString32 m_address2;
    FxString32 m_city;
    FxString5 m_state;
    FxString11 m_zipCode;
    FxString9 m_ein;
    FxFlag m_addressChange;
};
