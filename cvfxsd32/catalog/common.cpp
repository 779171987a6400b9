#include "cvfxsd32/catalog/internal/define_class.h"
#include "cvfxsd32/common/accounts.h"
#include "cvfxsd32/common/balances.h"
#include "cvfxsd32/common/currency.h"
#include "cvfxsd32/common/inclusion.h"
#include "cvfxsd32/common/payee.h"

FX_DEFINE_CLASS(Currency);
FX_DEFINE_CLASS(IncTransaction);
FX_DEFINE_CLASS(BankAccount);
FX_DEFINE_CLASS(CCAccount);
FX_DEFINE_CLASS(InvAcctFrom);
FX_DEFINE_CLASS(ExtBankAcctTo);
FX_DEFINE_CLASS(PaymentBankAcctTo);
FX_DEFINE_CLASS(LedgerBalance);
FX_DEFINE_CLASS(AvailableBalance);
FX_DEFINE_CLASS(Balance);
FX_DEFINE_CLASS(Payee);
FX_DEFINE_CLASS(Payee2);
FX_DEFINE_CLASS(ExtendedPayee);
