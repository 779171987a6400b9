#include "cvfxsd32/catalog/internal/define_class.h"
#include "cvfxsd32/payroll/setup/employee.h"
#include "cvfxsd32/payroll/setup/totals.h"

FX_DEFINE_CLASS(Employee);
FX_DEFINE_CLASS(EmployeeMod);
FX_DEFINE_CLASS(CustomField);
FX_DEFINE_CLASS(AddrInfo);
FX_DEFINE_CLASS(Sick);
FX_DEFINE_CLASS(Vacation);
FX_DEFINE_CLASS(EmployeeCompliance);
FX_DEFINE_CLASS(EmployeeComplianceSetting);
FX_DEFINE_CLASS(EmployeeDirectDepositInfo);
FX_DEFINE_CLASS(DirectDepositAccount);

FX_DEFINE_CLASS(Payroll);
FX_DEFINE_CLASS(Wage);
FX_DEFINE_CLASS(PayrollAdjustment);

FX_DEFINE_CLASS(EmployeeTaxInfo);
FX_DEFINE_CLASS(EmployeeFit);
FX_DEFINE_CLASS(EmployeeSit);
FX_DEFINE_CLASS(EmployeeSui);
FX_DEFINE_CLASS(EmployeeSdi);
FX_DEFINE_CLASS(EmployeeOtherTax);
FX_DEFINE_CLASS(HealthCare);

FX_DEFINE_CLASS(EmployeeQtrTotals);
FX_DEFINE_CLASS(EmployeeTaxSummary);
FX_DEFINE_CLASS(EmployeeTaxQtd);
FX_DEFINE_CLASS(EmployeeTaxYtd);
FX_DEFINE_CLASS(EmployeeReportingQtd);
FX_DEFINE_CLASS(EmployeeReportingYtd);
FX_DEFINE_CLASS(W2Other);
