#include "cvfxsd32/catalog/internal/define_class.h"
#include "cvfxsd32/enrollment/account_info.h"
#include "cvfxsd32/enrollment/account_list.h"
#include "cvfxsd32/enrollment/account_service.h"
#include "cvfxsd32/enrollment/bank_account_info.h"
#include "cvfxsd32/enrollment/bank_profiles.h"
#include "cvfxsd32/enrollment/descriptor.h"
#include "cvfxsd32/enrollment/enroll.h"
#include "cvfxsd32/enrollment/message_set_list.h"
#include "cvfxsd32/enrollment/profile.h"
#include "cvfxsd32/enrollment/sign_on_info.h"
#include "cvfxsd32/enrollment/signup_descriptor.h"
#include "cvfxsd32/enrollment/statement_descriptors.h"
#include "cvfxsd32/enrollment/transfer_descriptors.h"
#include "cvfxsd32/enrollment/user_changes.h"

FX_DEFINE_CLASS(AccountInfoBase);
FX_DEFINE_CLASS(BankAccountInfo);
FX_DEFINE_CLASS(CCAccountInfo);
FX_DEFINE_CLASS(AccountInfo);
FX_DEFINE_CLASS(AccountInfoRq);
FX_DEFINE_CLASS(AccountInfoRs);

FX_DEFINE_CLASS(Action);
FX_DEFINE_CLASS(AccountServiceRq);
FX_DEFINE_CLASS(AccountServiceRs);

FX_DEFINE_CLASS(EnrollRq);
FX_DEFINE_CLASS(EnrollRs);
FX_DEFINE_CLASS(ChangeUserInfoRq);
FX_DEFINE_CLASS(ChangeUserInfoRs);
FX_DEFINE_CLASS(PinChangeRq);
FX_DEFINE_CLASS(PinChangeRs);

FX_DEFINE_CLASS(ProfileRq);
FX_DEFINE_CLASS(ProfileRs);
FX_DEFINE_CLASS(MessageSetProfile);
FX_DEFINE_CLASS(MessageSetList);
FX_DEFINE_CLASS(SignOnInfo);
FX_DEFINE_CLASS(SignOnInfoList);

FX_DEFINE_CLASS(MessageSetCore);
FX_DEFINE_CLASS(MessageSetVersion);
FX_DEFINE_CLASS(ProfileMessageSetV1);
FX_DEFINE_CLASS(ProfileMessageSetV2);
FX_DEFINE_CLASS(SignOnMessageSetV1);
FX_DEFINE_CLASS(SignOnMessageSetV2);
FX_DEFINE_CLASS(ClientEnroll);
FX_DEFINE_CLASS(WebEnroll);
FX_DEFINE_CLASS(OtherEnroll);
FX_DEFINE_BASE_CLASS(SignUpMessageSetBase, SignUpMessageSetV1);
FX_DEFINE_CLASS(SignUpMessageSetV1);
FX_DEFINE_CLASS(SignUpMessageSetV2);
FX_DEFINE_CLASS(BankMessageSetV1);
FX_DEFINE_CLASS(BankMessageSetV2);
FX_DEFINE_CLASS(CreditCardMessageSetV1);
FX_DEFINE_CLASS(CreditCardMessageSetV2);
FX_DEFINE_CLASS(InvStmtMsgSetV1);
FX_DEFINE_CLASS(InvStmtMsgSetV2);
FX_DEFINE_CLASS(InterXferMessageSetV1);
FX_DEFINE_CLASS(InterXferMessageSetV2);
FX_DEFINE_CLASS(WireXferMessageSetV1);
FX_DEFINE_CLASS(WireXferMessageSetV2);
FX_DEFINE_CLASS(XferProfile);
FX_DEFINE_CLASS(StopCheckProfile);
FX_DEFINE_CLASS(EMailProfile);
