// The answer to V.PAYROLLUPDATERQ, by which the service keeps the host's records in step.
#pragma once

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
