#include "cvfxsd32/banking/statement.h"
#include "cvfxsd32/catalog/internal/define_class.h"

FX_DEFINE_CLASS(BankStatementTx);
FX_DEFINE_CLASS(BankTransactionList);
FX_DEFINE_CLASS(BankStatementRq);
FX_DEFINE_CLASS(BankStatementRs);
FX_DEFINE_CLASS(CCStatementRq);
FX_DEFINE_CLASS(CCStatementRs);
