// Payroll items: the types of line that a company's paychecks are made of.
#pragma once

#include "cvfxsd32/payroll/setup/adjusting_items.h"
#include "cvfxsd32/payroll/setup/earning_items.h"
#include "cvfxsd32/payroll/setup/tax_item.h"

/// The kind of payroll item that books direct deposits (V.DDITEM).
class FX_API FxDirectDepositItem : public FxDataObj {
public:
    FxDirectDepositItem();

    // Required, as is the agency. Both use the bare style, where an empty text is written as a
    // start tag with nothing after it.
    uint16_t SetLiabilityAccount(const FxString& text) { return StoreText(FXTAG_V_LIABACCT, m_account, text); }
    const FxString& GetLiabilityAccount() const { return m_account; }

    uint16_t SetLiabilityAgency(const FxString& text) { return StoreText(FXTAG_V_LIABAGENCY, m_agency, text); }
    const FxString& GetLiabilityAgency() const { return m_agency; }

    // Optional, unlike the account and the agency.
    uint16_t SetCompanyID(const FxString& text) { return StoreText(FXTAG_V_COMPID, m_companyID, text); }
    const FxString& GetCompanyID() const { return m_companyID; }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxString m_account;
    FxString m_agency;
    FxString m_companyID;
};

/// A payroll item (V.PITEM). Its child says what kind of item it is.
class FX_API FxPayrollItem : public FxDataObj {
public:
    FxPayrollItem();

    // The one element that stays required in a FxPayrollItemMod.
    uint16_t SetPayrollItemID(const FxString& text) { return StoreText(FXTAG_V_PITEMID, m_id, text); }
    const FxString& GetPayrollItemID() const { return m_id; }

    uint16_t SetPayrollItemName(const FxString& text) { return StoreText(FXTAG_V_PITEMNAME, m_name, text); }
    const FxString& GetPayrollItemName() const { return m_name; }

    // Required in a full item, so a host sets it for an active item too: the starting flag does
    // not count as given.
    uint16_t SetInactive(uint16_t flag) { return Store(FXTAG_V_INACTIVE, m_inactive, flag); }
    // The schema also calls this overload for an INACTIVE element that is read.
    uint16_t SetInactive(const FxString& text);
    uint16_t GetInactive() const { return m_inactive; }

    uint16_t SetIsEmployeePayrollItem(uint16_t flag) { return Store(FXTAG_V_ISEMP, m_isEmployees, flag); }
    uint16_t SetIsEmployeePayrollItem(const FxString& text) { return StoreText(FXTAG_V_ISEMP, m_isEmployees, text); }
    uint16_t GetIsEmployeePayrollItem() const { return m_isEmployees; }

    // A value for which no keyword is found ends the writing of this element with
    // FXBUILD_BADVALUE.
    uint16_t SetPayrollItemSpecialType(FxPayrollItemSpecialType type) {
        return Store(FXTAG_V_SPECIALTYPE, m_special, type);
    }
    uint16_t SetPayrollItemSpecialType(const FxString& text) { return StoreText(FXTAG_V_SPECIALTYPE, m_special, text); }
    // Gives FXSPECIALTYPE_NOTSET until a type is stored.
    FxPayrollItemSpecialType GetPayrollItemSpecialType() const { return m_special; }

    // The detail type is a signed number and not an enum, so it is written as a number and has no
    // keyword.
    uint16_t SetDetailType(int32_t type) { return Store(FXTAG_V_DETAILTYPE, m_detailType, type); }
    uint16_t SetDetailType(const FxString& text);
    int32_t GetDetailType() const { return m_detailType; }

    // Kept as free text and not as an enum, so a frequency is stored as it comes, with no keyword
    // to match.
    uint16_t SetPmtFrequency(const FxString& text) { return StoreText(FXTAG_V_PMTFREQUENCY, m_frequency, text); }
    const FxString& GetPmtFrequency() const { return m_frequency; }

    uint16_t SetCVUniqueID(const FxString& text) { return StoreText(FXTAG_V_CVUNIQUEID, m_uniqueID, text); }
    const FxString& GetCVUniqueID() const { return m_uniqueID; }

    // Both time stamps are kept as text and not as FxPayrollDateTime, so they are stored and
    // written without a date conversion.
    uint16_t SetCreateTimeStamp(const FxString& text) { return StoreText(FXTAG_V_CREATETIMESTAMP, m_created, text); }
    const FxString& GetCreateTimeStamp() const { return m_created; }

    uint16_t SetModTimeStamp(const FxString& text) { return StoreText(FXTAG_V_MODTIMESTAMP, m_modified, text); }
    const FxString& GetModTimeStamp() const { return m_modified; }

    // The kinds. Each has a slot of its own: setting one leaves the others.

    uint16_t SetSalaryItem(FxSalaryItem* kind) { return Adopt(FXTAG_V_SALARYITEM, m_salary, kind); }
    // The item still owns the child that this returns. The setters of the kinds take over the new
    // child but do not delete the one it replaces, which is the caller's again.
    FxSalaryItem* GetSalaryItem() const { return m_salary; }

    uint16_t SetHourlyItem(FxHourlyItem* kind) { return Adopt(FXTAG_V_HRLYITEM, m_hourly, kind); }
    FxHourlyItem* GetHourlyItem() const { return m_hourly; }

    uint16_t SetAdditionItem(FxAdditionItem* kind) { return Adopt(FXTAG_V_ADDITEM, m_addition, kind); }
    FxAdditionItem* GetAdditionItem() const { return m_addition; }

    uint16_t SetDeductionItem(FxDeductionItem* kind) { return Adopt(FXTAG_V_DEDUCTITEM, m_deduction, kind); }
    FxDeductionItem* GetDeductionItem() const { return m_deduction; }

    uint16_t SetContributionItem(FxContributionItem* kind) { return Adopt(FXTAG_V_CONTRIBITEM, m_contribution, kind); }
    FxContributionItem* GetContributionItem() const { return m_contribution; }

    uint16_t SetCommissionItem(FxCommissionItem* kind) { return Adopt(FXTAG_V_COMMITEM, m_commission, kind); }
    FxCommissionItem* GetCommissionItem() const { return m_commission; }

    uint16_t SetBonusItem(FxBonusItem* kind) { return Adopt(FXTAG_V_BONUSITEM, m_bonus, kind); }
    // Comes last in the child order, although its slot stands before those for tax and direct
    // deposit.
    FxBonusItem* GetBonusItem() const { return m_bonus; }

    uint16_t SetTaxItem(FxTaxItem* kind) { return Adopt(FXTAG_V_TAXITEM, m_tax, kind); }
    FxTaxItem* GetTaxItem() const { return m_tax; }

    uint16_t SetDirectDepositItem(FxDirectDepositItem* kind) { return Adopt(FXTAG_V_DDITEM, m_directDeposit, kind); }
    FxDirectDepositItem* GetDirectDepositItem() const { return m_directDeposit; }

protected:
    // Both Schema() functions in the .cpp file start from these rows, so an element added there
    // appears in items and in changes to items alike.
    static constexpr auto Rows();
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxString m_id;
    FxString m_name;
    // FxFlag and not uint16_t, since the bare writer picks its form by type: a flag goes out as a
    // boolean, a uint16_t as a number.
    FxFlag m_inactive;
    FxFlag m_isEmployees;
    FxPayrollItemSpecialType m_special = FXSPECIALTYPE_NOTSET;
    // 0 is the starting value and a possible type as well; the presence mark tells whether it was
    // set.
    int32_t m_detailType = 0;
    FxString m_frequency;
    FxString m_uniqueID;
    FxString m_created;
    FxString m_modified;

    // There is one slot for each kind and no field that says which is in use, so code that needs
    // the kind has to look through the slots.
    FxOwned<FxSalaryItem> m_salary;
    FxOwned<FxHourlyItem> m_hourly;
    FxOwned<FxAdditionItem> m_addition;
    FxOwned<FxDeductionItem> m_deduction;
    FxOwned<FxContributionItem> m_contribution;
    FxOwned<FxCommissionItem> m_commission;
    FxOwned<FxBonusItem> m_bonus;
    FxOwned<FxTaxItem> m_tax;
    FxOwned<FxDirectDepositItem> m_directDeposit;
};

/// A change to a payroll item, which needs only the id (V.PITEMMOD).
class FX_API FxPayrollItemMod : public FxPayrollItem {
public:
    FxPayrollItemMod();

protected:
    // Relaxes what is required and changes nothing else: setters, slots and rows are those of the
    // full item.
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;
};

using FxDynamicArrayPayrollItem = FxPayrollList<FxPayrollItem, &FxDataObjFactory::NewPayrollItem>;
using FxDynamicArrayPayrollItemMod = FxPayrollList<FxPayrollItemMod, &FxDataObjFactory::NewPayrollItemMod>;
