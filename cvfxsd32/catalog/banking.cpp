#include "cvfxsd32/banking/closing.h"
#include "cvfxsd32/banking/email_descriptor.h"
#include "cvfxsd32/banking/mail.h"
#include "cvfxsd32/banking/mime.h"
#include "cvfxsd32/banking/multi_transfer.h"
#include "cvfxsd32/banking/recurring_transfer.h"
#include "cvfxsd32/banking/stop_check.h"
#include "cvfxsd32/banking/transfer.h"
#include "cvfxsd32/banking/transfer_change.h"
#include "cvfxsd32/banking/transfer_info.h"
#include "cvfxsd32/banking/wire.h"
#include "cvfxsd32/catalog/internal/define_class.h"
#include "cvfxsd32/common/recurrence.h"

FX_DEFINE_CLASS(Closing);
FX_DEFINE_CLASS(CCClosing);
FX_DEFINE_CLASS(StatementEndRq);
FX_DEFINE_CLASS(CCStatementEndRq);
FX_DEFINE_CLASS(StatementEndRs);
FX_DEFINE_CLASS(CCStatementEndRs);

FX_DEFINE_CLASS(EMailMessageSetV1);
FX_DEFINE_CLASS(EMailMessageSetV2);

FX_DEFINE_CLASS(Mail);
FX_DEFINE_BASE_CLASS(MailBase, MailRq);
FX_DEFINE_CLASS(MailRq);
FX_DEFINE_CLASS(MailRs);
FX_DEFINE_BASE_CLASS(BankMailBase, BankMailRq);
FX_DEFINE_CLASS(BankMailRq);
FX_DEFINE_CLASS(BankMailRs);
FX_DEFINE_BASE_CLASS(InvMailBase, InvestmentMailRq);
FX_DEFINE_CLASS(InvestmentMailRq);
FX_DEFINE_CLASS(InvestmentMailRs);
FX_DEFINE_CLASS(CheckMailRs);
FX_DEFINE_CLASS(DepositMailRs);

FX_DEFINE_CLASS(GetMimeRq);
FX_DEFINE_CLASS(GetMimeRs);

FX_DEFINE_CLASS(MultiTransRq);
FX_DEFINE_CLASS(MultiTransRs);

FX_DEFINE_CLASS(RecInstruction);
FX_DEFINE_CLASS(RecIntraRq);
FX_DEFINE_CLASS(RecInterRq);
FX_DEFINE_CLASS(RecIntraRs);
FX_DEFINE_CLASS(RecInterRs);
FX_DEFINE_CLASS(RecIntraModifyRq);
FX_DEFINE_CLASS(RecInterModifyRq);
FX_DEFINE_CLASS(RecIntraModifyRs);
FX_DEFINE_CLASS(RecInterModifyRs);
FX_DEFINE_CLASS(RecIntraCancelRq);
FX_DEFINE_CLASS(RecIntraCancelRs);
FX_DEFINE_CLASS(RecInterCancelRq);
FX_DEFINE_CLASS(RecInterCancelRs);

FX_DEFINE_CLASS(CheckRange);
FX_DEFINE_CLASS(CheckDescription);
FX_DEFINE_CLASS(StopCheckNumber);
FX_DEFINE_CLASS(StopCheckRq);
FX_DEFINE_CLASS(StopCheckRs);

FX_DEFINE_BASE_CLASS(TransferRq, IntraRq);
FX_DEFINE_CLASS(IntraRq);
FX_DEFINE_CLASS(InterRq);
FX_DEFINE_BASE_CLASS(TransferRs, IntraRs);
FX_DEFINE_CLASS(IntraRs);
FX_DEFINE_CLASS(InterRs);

FX_DEFINE_CLASS(IntraModifyRq);
FX_DEFINE_CLASS(InterModifyRq);
FX_DEFINE_CLASS(IntraModifyRs);
FX_DEFINE_CLASS(InterModifyRs);
FX_DEFINE_CLASS(IntraCancelRq);
FX_DEFINE_CLASS(IntraCancelRs);
FX_DEFINE_CLASS(InterCancelRq);
FX_DEFINE_CLASS(InterCancelRs);

FX_DEFINE_CLASS(XferInfo);
FX_DEFINE_CLASS(XferProcessingStatus);

FX_DEFINE_CLASS(ExtBankDesc);
FX_DEFINE_CLASS(WireDestinationBank);
FX_DEFINE_CLASS(WireBeneficiary);
FX_DEFINE_CLASS(WireRq);
FX_DEFINE_CLASS(WireRs);
FX_DEFINE_CLASS(WireCancelRq);
FX_DEFINE_CLASS(WireCancelRs);
