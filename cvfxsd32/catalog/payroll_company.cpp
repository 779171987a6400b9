#include "cvfxsd32/catalog/internal/define_class.h"
#include "cvfxsd32/payroll/setup/enrollment.h"
#include "cvfxsd32/payroll/setup/payroll_item.h"

FX_DEFINE_CLASS(Contact);
FX_DEFINE_CLASS(CompanyInfo);
FX_DEFINE_CLASS(CompanyInfoMod);
FX_DEFINE_CLASS(PayrollEnrollRq);
FX_DEFINE_CLASS(PayrollEnrollRs);
FX_DEFINE_CLASS(PayrollItem);
FX_DEFINE_CLASS(PayrollItemMod);
FX_DEFINE_CLASS(SalaryItem);
FX_DEFINE_CLASS(HourlyItem);
FX_DEFINE_CLASS(CommissionItem);
FX_DEFINE_CLASS(BonusItem);
FX_DEFINE_CLASS(AdditionItem);
FX_DEFINE_CLASS(DeductionItem);
FX_DEFINE_CLASS(ContributionItem);
FX_DEFINE_CLASS(DirectDepositItem);
FX_DEFINE_CLASS(TaxItem);
FX_DEFINE_CLASS(RateChange);
FX_DEFINE_CLASS(StateTaxDesc);
