#pragma once

#include "cvfxsd32/payroll/operations/transaction.h"
#include "cvfxsd32/payroll/setup/company.h"
#include "cvfxsd32/payroll/setup/employee.h"
#include "cvfxsd32/payroll/setup/payroll_item.h"

using FxDynamicArrayEmployeeMod = FxPayrollList<FxEmployeeMod, &FxDataObjFactory::NewEmployeeMod>;

/// The four operations of a list of deleted ids: `Set<Name>(index, id)`, `Append<Name>(id)`, `Get<Name>(index)` and
/// `GetNum<Name>()`. A hole is not written, and reads as an empty text, as does an index beyond the count.
#define FX_ID_LIST_ACCESSORS(Name, tag, list)                                                            \
    uint16_t Set##Name(uint16_t index, const FxString& id) { return StoreID(tag, list, index, id); }     \
    uint16_t Append##Name(const FxString& id) { return StoreID(tag, list, list.Entries(), id); }         \
    FxString Get##Name(uint16_t index) const { return list.Get(index) ? *list.Get(index) : FxString(); } \
    uint16_t GetNum##Name() const { return list.Entries(); }                                             \
    static_assert(true)

/// Changed and deleted records. The host reports its own in a payroll request, and the service its own in an update.
template <class Base>
class FX_API FxPayrollChanges : public Base {
public:
    FX_LIST_ACCESSORS(PayrollItemMod, FxPayrollItemMod, FXTAG_V_PITEMMOD, m_itemMods);
    FX_LIST_ACCESSORS(EmployeeMod, FxEmployeeMod, FXTAG_V_EMPMOD, m_employeeMods);
    FX_LIST_ACCESSORS(PayrollTxMod, FxPayrollTxMod, FXTAG_V_PAYROLLTXMOD, m_transactionMods);

    uint16_t SetCompanyInfoMod(FxCompanyInfoMod* change) { return Adopt(FXTAG_V_COINFOMOD, m_companyMod, change); }
    FxCompanyInfoMod* GetCompanyInfoMod() const { return m_companyMod; }

    FX_ID_LIST_ACCESSORS(PayrollItemDelID, FXTAG_V_PITEMDELID, m_deletedItems);
    FX_ID_LIST_ACCESSORS(EmployeeDelID, FXTAG_V_EMPDELID, m_deletedEmployees);
    FX_ID_LIST_ACCESSORS(PayrollTxDelID, FXTAG_V_PAYROLLTXDELID, m_deletedTransactions);
    FX_ID_LIST_ACCESSORS(PaycheckDelID, FXTAG_V_PAYCHKDELID, m_deletedPaychecks);

protected:
    using Base::Adopt;
    using Base::StoreEntry;

    FxPayrollChanges() {}

    FxDynamicArrayPayrollItemMod m_itemMods{2, 2};
    FxDynamicArrayEmployeeMod m_employeeMods{2, 2};
    FxDynamicArrayPayrollTxMod m_transactionMods{5, 5};
    FxOwned<FxCompanyInfoMod> m_companyMod;
    FxDynamicArrayStringLen m_deletedItems{2, 2};
    FxDynamicArrayStringLen m_deletedEmployees{2, 2};
    FxDynamicArrayStringLen m_deletedTransactions{2, 2};
    FxDynamicArrayStringLen m_deletedPaychecks{2, 2};

private:
    uint16_t StoreID(FxTagID tag, FxDynamicArrayString& list, uint16_t index, const FxString& id) {
        if (!this->IsValidTag(tag)) return FXSET_REFUSED;
        return list.SetVal(index, id) ? this->SetTag(tag) : this->Refuse(tag, id, FXPW_NULLPOINTER);
    }
};

#undef FX_ID_LIST_ACCESSORS
