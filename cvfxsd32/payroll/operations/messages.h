// The payroll service's request and its answer. `DeepCopyFrom` of either copies nothing and gives 0.
#pragma once

#include "cvfxsd32/payroll/operations/changes.h"
#include "cvfxsd32/payroll/operations/run.h"
#include "cvfxsd32/payroll/operations/services.h"
#include "cvfxsd32/payroll/setup/totals.h"

using FxDynamicArrayEmployee = FxPayrollList<FxEmployee, &FxDataObjFactory::NewEmployee>;
using FxDynamicArrayEmployeeQtrTotals = FxPayrollList<FxEmployeeQtrTotals, &FxDataObjFactory::NewEmployeeQtrTotals>;

/// Everything that the host sends in one transaction (V.PAYROLLRQ).
class FX_API FxPayrollRq : public FxPayrollChanges<FxTransBase> {
public:
    FxPayrollRq();

    FX_LIST_ACCESSORS(PayrollItem, FxPayrollItem, FXTAG_V_PITEM, m_items);
    FX_LIST_ACCESSORS(Employee, FxEmployee, FXTAG_V_EMP, m_employees);
    FX_LIST_ACCESSORS(PayrollTx, FxPayrollTx, FXTAG_V_PAYROLLTX, m_transactions);
    FX_LIST_ACCESSORS(PayrollRun, FxPayrollRun, FXTAG_V_PAYROLLRUN, m_runs);
    FX_LIST_ACCESSORS(EmployeeQtrTotals, FxEmployeeQtrTotals, FXTAG_V_EMPQTRTOTALS, m_totals);

    uint16_t SetTaxServiceQuit(FxTaxServiceQuit* request) { return Adopt(FXTAG_V_TAXSERVQUIT, m_taxQuit, request); }
    FxTaxServiceQuit* GetTaxServiceQuit() const { return m_taxQuit; }

    uint16_t SetDirectDepositQuit(FxDirectDepositQuit* request) {
        return Adopt(FXTAG_V_DDQUIT, m_depositQuit, request);
    }
    FxDirectDepositQuit* GetDirectDepositQuit() const { return m_depositQuit; }

    uint16_t SetAnomalyText(const FxString& text) { return StoreText(FXTAG_V_ANOMALYTEXT, m_anomaly, text); }
    const FxString& GetAnomalyText() const { return m_anomaly; }

    uint16_t SetSessionId(const FxString& text) { return StoreText(FXTAG_V_SESSIONID, m_sessionId, text); }
    const FxString& GetSessionId() const { return m_sessionId; }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxDynamicArrayPayrollItem m_items{5, 5};
    FxDynamicArrayEmployee m_employees{5, 5};
    FxDynamicArrayPayrollTx m_transactions{5, 5};
    FxDynamicArrayPayrollRun m_runs{2, 2};
    FxDynamicArrayEmployeeQtrTotals m_totals{2, 2};
    FxOwned<FxTaxServiceQuit> m_taxQuit;
    FxOwned<FxDirectDepositQuit> m_depositQuit;
    FxString m_anomaly;
    FxString m_sessionId;
};

/// The transactions and changes that the service reports back (V.PAYROLLRS).
class FX_API FxPayrollRs : public FxTransBase {
public:
    FxPayrollRs();

    FX_LIST_ACCESSORS(PayrollTx, FxPayrollTx, FXTAG_V_PAYROLLTX, m_transactions);
    FX_LIST_ACCESSORS(PayrollTxMod, FxPayrollTxMod, FXTAG_V_PAYROLLTXMOD, m_transactionMods);
    FX_LIST_ACCESSORS(PayCheckMod, FxPayCheckMod, FXTAG_V_PAYCHKMOD, m_paycheckMods);

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxDynamicArrayPayrollTx m_transactions{2, 2};
    FxDynamicArrayPayrollTxMod m_transactionMods{5, 5};
    FxDynamicArrayPayCheckMod m_paycheckMods{2, 2};
};
