// The answer to V.PAYROLLUPDATERQ, by which the service keeps the host's records in step.
#pragma once

#include "cvfxsd32/envelope/sync.h"
#include "cvfxsd32/payroll/operations/changes.h"
#include "cvfxsd32/payroll/operations/paycheck.h"
#include "cvfxsd32/payroll/operations/services.h"

/// The records that the service changed or deleted since the host's token (V.PAYROLLUPDATEDATA).
class FX_API FxPayrollUpdateData : public FxPayrollChanges<FxDataObj> {
public:
    FxPayrollUpdateData();

    FX_LIST_ACCESSORS(PayCheckMod, FxPayCheckMod, FXTAG_V_PAYCHKMOD, m_paycheckMods);

    /// Ids are compared exactly, case included.
    uint16_t EmployeeWasDeleted(const FxString& id) const;
    uint16_t PayrollItemWasDeleted(const FxString& id) const;

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxDynamicArrayPayCheckMod m_paycheckMods{1, 5};
};

/// The synchronisation response that also brings the next free ids, the state of the services and the changed records
/// (V.PAYROLLUPDATERS). It ignores V.RESETSTATUS. A deep copy that meets one gives 0; assignment copies it.
class FX_API FxPayrollUpdateRs : public FxSyncRs {
public:
    FxPayrollUpdateRs();

    uint16_t SetPayCheckNextID(const FxString& id) { return StoreID(FXTAG_V_PAYCHKNEXTID, m_nextPaycheck, id); }
    const FxString& GetPayCheckNextID() const { return m_nextPaycheck; }

    uint16_t SetPayrollTxNextID(const FxString& id) { return StoreID(FXTAG_V_PAYROLLTXNEXTID, m_nextTransaction, id); }
    const FxString& GetPayrollTxNextID() const { return m_nextTransaction; }

    uint16_t SetEmployeeNextID(const FxString& id) { return StoreID(FXTAG_V_EMPNEXTID, m_nextEmployee, id); }
    const FxString& GetEmployeeNextID() const { return m_nextEmployee; }

    uint16_t SetPayrollItemNextID(const FxString& id) { return StoreID(FXTAG_V_PITEMNEXTID, m_nextItem, id); }
    const FxString& GetPayrollItemNextID() const { return m_nextItem; }

    uint16_t SetPayrollUpdateData(FxPayrollUpdateData* data) { return Hold(FXTAG_V_PAYROLLUPDATEDATA, m_data, data); }
    FxPayrollUpdateData* GetPayrollUpdateData() const { return m_data; }

    uint16_t SetTaxServiceStatus(FxTaxServiceStatus* status) { return Hold(FXTAG_V_TAXSERVSTATUS, m_taxes, status); }
    FxTaxServiceStatus* GetTaxServiceStatus() const { return m_taxes; }

    uint16_t SetDirectDepositStatus(FxDirectDepositStatus* status) {
        return Hold(FXTAG_V_DDSTATUS, m_deposits, status);
    }
    FxDirectDepositStatus* GetDirectDepositStatus() const { return m_deposits; }

    FxGuidelineStatus* GetGuidelineStatus() const { return m_guideline; }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    // The payroll rules hold for this class's own members and not for those it inherits, so these two and the ids'
    // rows apply them: an empty id is marked and written without a value, and a replaced child is not deleted.
    uint16_t StoreID(FxTagID tag, FxString& member, const FxString& id);
    uint16_t Hold(FxTagID tag, fx::ChildSlot& slot, FxDataObj* child);

    FxString m_nextPaycheck;
    FxString m_nextTransaction;
    FxString m_nextEmployee;
    FxString m_nextItem;
    FxOwned<FxPayrollUpdateData> m_data;
    FxOwned<FxTaxServiceStatus> m_taxes;
    FxOwned<FxDirectDepositStatus> m_deposits;
    FxOwned<FxGuidelineStatus> m_guideline;
};
