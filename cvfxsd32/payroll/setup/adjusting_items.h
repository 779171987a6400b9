// The kinds of payroll item that adjust a paycheck: additions, deductions and the company's contributions.
#pragma once

#include "cvfxsd32/payroll/setup/calculated_item.h"

/// What the three have in common. A new one has a flat rate and no form line.
class FX_API FxAdjustingItem : public FxReportedItem {
public:
    /// The ids of the tax items that this item affects. An index beyond the count leaves holes, and a hole ends a build
    /// with `FXBUILD_BLANKSTRING`.
    uint16_t SetTaxAffectedPayrollItemID(uint16_t index, const FxString& id);
    uint16_t AppendTaxAffectedPayrollItemID(const FxString& id) {
        return SetTaxAffectedPayrollItemID(m_taxesAffected.Entries(), id);
    }
    /// Null for a hole and beyond the count.
    FxString* GetTaxAffectedPayrollItemID(uint16_t index) const { return m_taxesAffected.Get(index); }
    uint16_t GetNumTaxAffectedPayrollItemID() const { return m_taxesAffected.Entries(); }

    uint16_t SetDefaultRate(const FxPayrollAmount& rate) { return Store(FXTAG_V_DEFRATE, m_defaultRate, rate); }
    uint16_t SetDefaultRate(const char* text) { return StoreText(FXTAG_V_DEFRATE, m_defaultRate, text); }
    const FxPayrollAmount& GetDefaultRate() const { return m_defaultRate; }

protected:
    FxAdjustingItem() : FxReportedItem(FXCALC_FLATRATE, FXFORMLINE_NONE) {}

    static constexpr auto LeadingRows();
    static constexpr auto DefaultRows();
    static constexpr auto TaxFormRows();

private:
    FxBuildStatus WriteTaxesAffected(FxBuilder& builder) const;

    FxDynamicArrayStringLen m_taxesAffected{5, 5};
    FxPayrollAmount m_defaultRate;
};

/// An addition to an employee's pay (V.ADDITEM).
class FX_API FxAdditionItem : public FxAdjustingItem {
public:
    FxAdditionItem();

    uint16_t SetExpenseAccount(const FxString& text) { return StoreText(FXTAG_V_EXPACCT, m_expenseAccount, text); }
    const FxString& GetExpenseAccount() const { return m_expenseAccount; }

    uint16_t SetExpensesByJob(uint16_t flag) { return Store(FXTAG_V_EXPBYJOB, m_byJob, flag); }
    uint16_t SetExpensesByJob(const FxString& text) { return StoreOrWarn(FXTAG_V_EXPBYJOB, m_byJob, text); }
    uint16_t GetExpensesByJob() const { return m_byJob; }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxString m_expenseAccount;
    FxFlag m_byJob;
};

/// An adjusting item whose amounts the company owes to an agency.
class FX_API FxOwedItem : public FxAdjustingItem {
public:
    uint16_t SetLiabilityAccount(const FxString& text) { return StoreText(FXTAG_V_LIABACCT, m_account, text); }
    const FxString& GetLiabilityAccount() const { return m_account; }

    uint16_t SetLiabilityAgency(const FxString& text) { return StoreText(FXTAG_V_LIABAGENCY, m_agency, text); }
    const FxString& GetLiabilityAgency() const { return m_agency; }

    uint16_t SetCompanyID(const FxString& text) { return StoreText(FXTAG_V_COMPID, m_companyID, text); }
    const FxString& GetCompanyID() const { return m_companyID; }

    uint16_t SetOnService(uint16_t flag) { return Store(FXTAG_V_ONSERVICE, m_onService, flag); }
    uint16_t SetOnService(const FxString& text) { return StoreOrWarn(FXTAG_V_ONSERVICE, m_onService, text); }
    uint16_t GetOnService() const { return m_onService; }

protected:
    FxOwedItem() {}

    FxString m_account;
    FxString m_agency;
    FxString m_companyID;
    FxFlag m_onService;
};

/// A deduction from an employee's pay (V.DEDUCTITEM).
class FX_API FxDeductionItem : public FxOwedItem {
public:
    FxDeductionItem();

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;
};

/// A contribution by the company (V.CONTRIBITEM).
class FX_API FxContributionItem : public FxOwedItem {
public:
    FxContributionItem();

    uint16_t SetExpenseAccount(const FxString& text) { return StoreText(FXTAG_V_EXPACCT, m_expenseAccount, text); }
    const FxString& GetExpenseAccount() const { return m_expenseAccount; }

    uint16_t SetExpensesByJob(uint16_t flag) { return Store(FXTAG_V_EXPBYJOB, m_byJob, flag); }
    uint16_t SetExpensesByJob(const FxString& text) { return StoreOrWarn(FXTAG_V_EXPBYJOB, m_byJob, text); }
    uint16_t GetExpensesByJob() const { return m_byJob; }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxString m_expenseAccount;
    FxFlag m_byJob;
};
