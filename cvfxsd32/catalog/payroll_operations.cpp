#include "cvfxsd32/catalog/internal/define_class.h"
#include "cvfxsd32/payroll/operations/messages.h"
#include "cvfxsd32/payroll/operations/update.h"

FX_DEFINE_CLASS(PayrollRq);
FX_DEFINE_CLASS(PayrollRs);
FX_DEFINE_CLASS(PayrollUpdateRs);
FX_DEFINE_CLASS(PayrollUpdateData);
FX_DEFINE_CLASS(PayrollTx);
FX_DEFINE_CLASS(PayrollTxMod);
FX_DEFINE_CLASS(TxLine);
FX_DEFINE_CLASS(TerminationInfo);
FX_DEFINE_CLASS(TaxServiceStatus);
FX_DEFINE_CLASS(DirectDepositStatus);
FX_DEFINE_CLASS(GuidelineStatus);
FX_DEFINE_CLASS(TaxServiceQuit);
FX_DEFINE_CLASS(DirectDepositQuit);
FX_DEFINE_CLASS(PayCheck);
FX_DEFINE_CLASS(PayCheckMod);
FX_DEFINE_CLASS(PayCheckInfo);
FX_DEFINE_CLASS(SalaryLine);
FX_DEFINE_CLASS(HourlyWageLine);
FX_DEFINE_CLASS(AdjustmentLine);
FX_DEFINE_CLASS(TaxLine);
FX_DEFINE_CLASS(DirectDepositLine);
FX_DEFINE_CLASS(PayrollRun);
FX_DEFINE_CLASS(DisburseAdvice);
FX_DEFINE_CLASS(TaxLiability);
FX_DEFINE_CLASS(DirectDepositAdvice);
FX_DEFINE_CLASS(DirectDeposit);
