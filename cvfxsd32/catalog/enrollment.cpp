#include "cvfxsd32/catalog/internal/define_class.h"
#include "cvfxsd32/enrollment/account_info.h"
#include "cvfxsd32/enrollment/descriptor.h"

FX_DEFINE_CLASS(AccountInfoBase);

FX_DEFINE_CLASS(MessageSetCore);
FX_DEFINE_CLASS(MessageSetVersion);
FX_DEFINE_CLASS(ProfileMessageSetV1);
FX_DEFINE_CLASS(ProfileMessageSetV2);
FX_DEFINE_CLASS(SignOnMessageSetV1);
FX_DEFINE_CLASS(SignOnMessageSetV2);
