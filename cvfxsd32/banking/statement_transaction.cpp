/*
 * Ties every STMTTRN tag to the member that holds its value and adds two rules that the table
 * cannot express. Most element rows also name a setter, so values handled through them meet the
 * same treatment as values set by a caller. AllRequiredPresent then counts tags to refuse
 * conflicting payees or accounts.
 */
#include "cvfxsd32/banking/statement_transaction.h"

#include "cvfxsd32/framework/internal/schema.h"

using namespace fx;

FxBankStatementTx::FxBankStatementTx() { SetType(FXTAG_STMTTRN); }

uint16_t FxBankStatementTx::SetCheckNum(const FxString& text) {
    // The view only moves its own start, so the caller's text stays as it was. The loop also ends
    // when nothing is left, because an empty view starts with no character.
    std::string_view number = text.View();
    while (number.starts_with('0')) number.remove_prefix(1);
    // "000123" is stored as "123" and "1020" stays whole, while "0000" reaches StoreText as an
    // empty string.
    return StoreText(FXTAG_CHECKNUM, m_checkNum, FxString(number));
}

uint16_t FxBankStatementTx::AllRequiredPresent() {
    // None of the three is fine, since the limit is at most one: NAME with PAYEE2 counts 2 and
    // fails. The base check runs first, and a failure there skips both counts.
    return FxTransBase::AllRequiredPresent() && CountPresent({FXTAG_NAME, FXTAG_PAYEE, FXTAG_PAYEE2}) <= 1 &&
           CountPresent({FXTAG_BANKACCTTO, FXTAG_CCACCTTO}) <= 1;
}

const FxSchema& FxBankStatementTx::Schema() const {
    using Self = FxBankStatementTx;
    // PAYEE and PAYEE2 share m_payee, BANKACCTTO and CCACCTTO share m_accountTo, and the two
    // currency tags share m_currency. The second template argument of a child row gives the
    // concrete class where the member's declared type is more general.
    static constexpr auto description =
        Describe(
            ValidTag(FXTAG_STMTTRN),
            Element<&Self::m_txType, &Self::SetTxType>(FXTAG_TRNTYPE).Required().WrittenBy<&FxBuilder::AddBankTxType>(),
            Element<&Self::m_posted, &Self::SetDateTimePosted>(FXTAG_DTPOSTED).Required(),
            Element<&Self::m_userDate, &Self::SetDateTimeUser>(FXTAG_DTUSER),
            Element<&Self::m_available, &Self::SetDateTimeAvailable>(FXTAG_DTAVAIL),
            Element<&Self::m_amount, &Self::SetTxAmount>(FXTAG_TRNAMT).Required(),
            Element<&Self::m_fitId, &Self::SetFITId>(FXTAG_FITID).Required(),
            Element<&Self::m_correctedFitId, &Self::SetCorrectedFITId>(FXTAG_CORRECTFITID),
            Element<&Self::m_correctAction, &Self::SetCorrectAction>(FXTAG_CORRECTACTION)
                .WrittenBy<&FxBuilder::AddBankAction>(),
            Element<&Self::m_serverTxId>(FXTAG_SRVRTID).OnlyV1(),
            Element<&Self::m_serverTxId2>(FXTAG_SRVRTID2).FromV2(),
            Element<&Self::m_checkNum, &Self::SetCheckNum>(FXTAG_CHECKNUM),
            Element<&Self::m_referenceNum, &Self::SetReferenceNum>(FXTAG_REFNUM),
            Element<&Self::m_sic, &Self::SetSIC>(FXTAG_SIC),
            Element<&Self::m_payeeId, &Self::SetPayeeId>(FXTAG_PAYEEID).OnlyV1(),
            Element<&Self::m_payeeId2>(FXTAG_PAYEEID2).FromV2(),
            Element<&Self::m_name, &Self::SetName>(FXTAG_NAME),
            Child<&Self::m_payee>(FXTAG_PAYEE).OnlyV1(),
            Child<&Self::m_payee, FxPayee2>(FXTAG_PAYEE2).FromV2(),
            Child<&Self::m_accountTo, FxBankAccount>(FXTAG_BANKACCTTO),
            Child<&Self::m_accountTo, FxCCAccount>(FXTAG_CCACCTTO),
            Element<&Self::m_memo, &Self::SetMemo>(FXTAG_MEMO).OnlyV1(),
            Element<&Self::m_memo2, &Self::SetMemo2>(FXTAG_MEMO2).FromV2(),
            Child<&Self::m_currency>(FXTAG_CURRENCY),
            Child<&Self::m_currency>(FXTAG_ORIGCURRENCY))
            .With(kNeedsParserOnlyToPush);
    return kSchema<description>;
}
