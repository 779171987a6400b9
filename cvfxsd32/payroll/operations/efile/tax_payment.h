#pragma once

#include "cvfxsd32/payroll/operations/efile/form.h"

class FxBankAccount;

/// One part of a tax payment's amount (V.SUBCATEGORY).
class FX_API FxPfSubcategory : public FxDataObj {
public:
    FxPfSubcategory();

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxString m_amountType;
    FxPfAmount m_amount;
};

/// The checks that a tax payment overrides (V.OVERRIDES).
class FX_API FxPfOverrides : public FxDataObj {
public:
    FxPfOverrides();

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxFlag m_duplicatePayment;
    FxFlag m_amountLimit;
    FxString6 m_taxType;
    FxFlag m_outOfBalance;
};

/// An electronic tax payment (V.EPAY). Child 0 is the overrides and child 1 the bank account.
class FX_API FxPfEPay : public FxPfFiling {
public:
    FxPfEPay();

    FX_LIST_OPERATIONS(Subcategory, FxPfSubcategory, FXTAG_V_SUBCATEGORY, m_subcategories);

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxString2 m_authorityCode;
    FxString m_authority;
    FxString m_tin;
    FxString6 m_taxType;
    FxString6 m_reason;
    FxDateTime m_settlementDate;
    FxDateTime m_taxPeriod;
    FxPfAmount m_amount;
    FxChildList<FxPfSubcategory> m_subcategories;
    FxOwned<FxPfOverrides> m_overrides;
    FxOwned<FxBankAccount> m_account;
    FxString20 m_extraData;
};
