#include "cvfxsd32/catalog/internal/define_class.h"
#include "cvfxsd32/vendor/brand.h"
#include "cvfxsd32/vendor/client_log.h"
#include "cvfxsd32/vendor/market_tier.h"
#include "cvfxsd32/vendor/survey.h"
#include "cvfxsd32/vendor/usage_log.h"

FX_DEFINE_CLASS(VelmSoftware);
FX_DEFINE_CLASS(VelmBrowserCentric);
FX_DEFINE_CLASS(VelmBIDInfo);
FX_DEFINE_CLASS(VelmSelectByBID);
FX_DEFINE_CLASS(VelmServiceList);
FX_DEFINE_CLASS(VelmSPURLList);
FX_DEFINE_CLASS(VelmTierDef);
FX_DEFINE_CLASS(VelmBrandData);
FX_DEFINE_CLASS(VelmBrandDataList);
FX_DEFINE_CLASS(VelmBrandDetails);
FX_DEFINE_CLASS(VelmBrandRs);
FX_DEFINE_CLASS(VelmBrandRq);
FX_DEFINE_CLASS(VelmMktTierRs);
FX_DEFINE_CLASS(VelmMktTierRq);
FX_DEFINE_CLASS(VelmSPChange);
FX_DEFINE_CLASS(VelmCuUsageLogRQ);
FX_DEFINE_CLASS(VelmFiUsageLogRQ);
FX_DEFINE_CLASS(VelmFiUsage);
FX_DEFINE_CLASS(VelmCuUsage);
FX_DEFINE_CLASS(VelmOfxMsgSetInfo);
FX_DEFINE_CLASS(VelmPlatformInfo);
FX_DEFINE_CLASS(VelmSwInfo);
FX_DEFINE_CLASS(VelmHwInfo);
FX_DEFINE_CLASS(VelmOsInfo);
FX_DEFINE_CLASS(VelmIntConfig);
FX_DEFINE_CLASS(VelmOfxMessage);
FX_DEFINE_CLASS(VelmCustInfo);
FX_DEFINE_CLASS(VelmSurveyInfo);
FX_DEFINE_CLASS(VelmSurveyItem);
FX_DEFINE_CLASS(VelmSurveyRq);
FX_DEFINE_CLASS(VelmClientLogRq);
