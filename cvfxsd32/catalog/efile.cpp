#include "cvfxsd32/catalog/internal/define_class.h"
#include "cvfxsd32/payroll/operations/efile/messages.h"

FX_DEFINE_CLASS(PfEFileMsgsRqV1);
FX_DEFINE_CLASS(PfEFileSyncRq);
FX_DEFINE_CLASS(PfEFileTrnRq);
FX_DEFINE_CLASS(PfEFileRq);
FX_DEFINE_CLASS(PfIrs940);
FX_DEFINE_CLASS(PfIrs941);
FX_DEFINE_CLASS(PfEPay);
FX_DEFINE_CLASS(PfSsaW2W3);
FX_DEFINE_CLASS(PfExperienceRateData);
FX_DEFINE_CLASS(PfExemption);
FX_DEFINE_CLASS(PfStateContribution);
FX_DEFINE_CLASS(PfMonthLiability);
FX_DEFINE_CLASS(PfSubcategory);
FX_DEFINE_CLASS(PfOverrides);
FX_DEFINE_CLASS(PfW2);
FX_DEFINE_CLASS(PfW3);
FX_DEFINE_CLASS(PfEFileMsgsRsV1);
FX_DEFINE_CLASS(PfEFileSyncRs);
FX_DEFINE_CLASS(PfEFileTrnRs);
FX_DEFINE_CLASS(PfEFileRs);
