#include "cvfxsd32/banking/mail.h"
#include "cvfxsd32/catalog/internal/define_class.h"
#include "cvfxsd32/common/recurrence.h"

FX_DEFINE_CLASS(RecInstruction);
FX_DEFINE_CLASS(Mail);
FX_DEFINE_CLASS(MailRq);
FX_DEFINE_CLASS(MailRs);
FX_DEFINE_CLASS(BankMailRq);
FX_DEFINE_CLASS(BankMailRs);
FX_DEFINE_CLASS(InvestmentMailRq);
FX_DEFINE_CLASS(InvestmentMailRs);
FX_DEFINE_CLASS(CheckMailRs);
FX_DEFINE_CLASS(DepositMailRs);
