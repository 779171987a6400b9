#include "cvfxsd32/catalog/internal/define_class.h"
#include "cvfxsd32/envelope/message_set.h"
#include "cvfxsd32/investments/account_info.h"
#include "cvfxsd32/investments/security_list.h"
#include "cvfxsd32/investments/statement.h"

uint16_t FxMessageSetRs::SetSecList(FxSecList* list) { return Adopt(FXTAG_SECLIST, m_securities, list); }

FxSecList* FxMessageSetRs::GetSecList() const { return static_cast<FxSecList*>(m_securities.Get()); }

// Accounts and statements
FX_DEFINE_CLASS(InvAcctInfo);
FX_DEFINE_CLASS(IncPos);
FX_DEFINE_CLASS(InvStmtRq);
FX_DEFINE_CLASS(InvStmtRs);
FX_DEFINE_CLASS(InvBal);
FX_DEFINE_CLASS(BalList);

// Transactions
FX_DEFINE_CLASS(InvTranList);
FX_DEFINE_CLASS(InvTran);
FX_DEFINE_CLASS(InvBuy);
FX_DEFINE_CLASS(InvSell);
FX_DEFINE_CLASS(BuyDebt);
FX_DEFINE_CLASS(BuyMF);
FX_DEFINE_CLASS(BuyOpt);
FX_DEFINE_CLASS(BuyOther);
FX_DEFINE_CLASS(BuyStock);
FX_DEFINE_CLASS(SellDebt);
FX_DEFINE_CLASS(SellMF);
FX_DEFINE_CLASS(SellOpt);
FX_DEFINE_CLASS(SellOther);
FX_DEFINE_CLASS(SellStock);
FX_DEFINE_CLASS(Income);
FX_DEFINE_CLASS(Reinvest);
FX_DEFINE_CLASS(RetOfCap);
FX_DEFINE_CLASS(InvExpense);
FX_DEFINE_CLASS(MarginInterest);
FX_DEFINE_CLASS(JrnlFund);
FX_DEFINE_CLASS(JrnlSec);
FX_DEFINE_CLASS(ClosureOpt);
FX_DEFINE_CLASS(Split);
FX_DEFINE_CLASS(Transfer);
FX_DEFINE_CLASS(InvBankTran);

// Positions
FX_DEFINE_CLASS(InvPosList);
FX_DEFINE_CLASS(InvPos);
FX_DEFINE_CLASS(PosDebt);
FX_DEFINE_CLASS(PosMF);
FX_DEFINE_CLASS(PosOpt);
FX_DEFINE_CLASS(PosOther);
FX_DEFINE_CLASS(PosStock);

// Open orders
FX_DEFINE_CLASS(InvOOList);
FX_DEFINE_CLASS(OO);
FX_DEFINE_CLASS(OOBuyDebt);
FX_DEFINE_CLASS(OOBuyMF);
FX_DEFINE_CLASS(OOBuyOpt);
FX_DEFINE_CLASS(OOBuyOther);
FX_DEFINE_CLASS(OOBuyStock);
FX_DEFINE_CLASS(OOSellDebt);
FX_DEFINE_CLASS(OOSellMF);
FX_DEFINE_CLASS(OOSellOpt);
FX_DEFINE_CLASS(OOSellOther);
FX_DEFINE_CLASS(OOSellStock);
FX_DEFINE_CLASS(OOSwitchMF);

// Securities
FX_DEFINE_CLASS(SecID);
FX_DEFINE_CLASS(SecInfo);
FX_DEFINE_CLASS(DebtInfo);
FX_DEFINE_CLASS(MFInfo);
FX_DEFINE_CLASS(OptInfo);
FX_DEFINE_CLASS(OtherInfo);
FX_DEFINE_CLASS(StockInfo);
FX_DEFINE_CLASS(Portion);
FX_DEFINE_CLASS(FIPortion);
FX_DEFINE_CLASS(MFAssetClass);
FX_DEFINE_CLASS(FIMFAssetClass);
FX_DEFINE_CLASS(SecRq);
FX_DEFINE_CLASS(SecListRq);
FX_DEFINE_CLASS(SecListRs);
FX_DEFINE_CLASS(SecList);
FX_DEFINE_CLASS(SecListMsgSetV1);
FX_DEFINE_CLASS(SecListMsgSetV2);
