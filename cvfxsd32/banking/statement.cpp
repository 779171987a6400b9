#include "cvfxsd32/banking/statement.h"

#include "cvfxsd32/framework/internal/schema.h"

using namespace fx;

FxBankTransactionList::FxBankTransactionList() { SetType(FXTAG_BANKTRANLIST); }

const FxSchema& FxBankTransactionList::Schema() const {
    using Self = FxBankTransactionList;
    static constexpr auto description = Describe(Element<&Self::m_start>(FXTAG_DTSTART).Required(),
                                                 Element<&Self::m_end>(FXTAG_DTEND).Required(),
                                                 Children<&Self::m_transactions>(FXTAG_STMTTRN))
                                            .With(kRefusalEndsParse | kNeedsParserOnlyToPush);
    return kSchema<description>;
}

FxDataObj* FxGenericStatementRq::GetChild(uint16_t index) const {
    if (index == 0 && m_account) return m_account;
    return m_inclusion;
}

template <class Account>
constexpr auto FxGenericStatementRq::Rows(FxTagID accountTag) {
    using Self = FxGenericStatementRq;
    return Describe(Child<&Self::m_account, Account>(accountTag).Required(), Child<&Self::m_inclusion>(FXTAG_INCTRAN))
        .With(kCountedIfHeld);
}

FxBankStatementRq::FxBankStatementRq() { SetType(FXTAG_STMTRQ); }

const FxSchema& FxBankStatementRq::Schema() const {
    static constexpr auto description = Rows<FxBankAccount>(FXTAG_BANKACCTFROM).With(kNeedsParserOnlyToPush);
    return kSchema<description>;
}

FxCCStatementRq::FxCCStatementRq() { SetType(FXTAG_CCSTMTRQ); }

const FxSchema& FxCCStatementRq::Schema() const {
    static constexpr auto description = Rows<FxCCAccount>(FXTAG_CCACCTFROM).With(kIgnoresOtherAggregates);
    return kSchema<description>;
}

template <class Account>
constexpr auto FxGenericStatementRs::RowsAfterCurrency(FxTagID accountTag) {
    using Self = FxGenericStatementRs;
    return Describe(Child<&Self::m_account, Account>(accountTag).Required(),
                    Child<&Self::m_transactions>(FXTAG_BANKTRANLIST),
                    Child<&Self::m_ledger>(FXTAG_LEDGERBAL).Required(),
                    Child<&Self::m_available>(FXTAG_AVAILBAL),
                    Element<&Self::m_marketing, &Self::SetMarketingInfo>(FXTAG_MKTGINFO));
}

FxBankStatementRs::FxBankStatementRs() { SetType(FXTAG_STMTRS); }

FxParseStatus FxBankStatementRs::HandleTagStart(const FxTagDictionaryEntry* entry) {
    return entry && entry->tag == FXTAG_CURDEF ? FXPARSE_OK : FxGenericStatementRs::HandleTagStart(entry);
}

const FxSchema& FxBankStatementRs::Schema() const {
    using Self = FxBankStatementRs;
    static constexpr auto description =
        Describe(Element<&Self::m_currency, &Self::SetCurrencyDefault>(FXTAG_CURDEF)
                     .Required()
                     .WrittenFrom<&Self::GetCurrencyDefault>(),
                 RowsAfterCurrency<FxBankAccount>(FXTAG_BANKACCTFROM))
            .ValidTags(
                FXTAG_CURDEF, FXTAG_BANKACCTFROM, FXTAG_LEDGERBAL, FXTAG_AVAILBAL, FXTAG_BANKTRANLIST, FXTAG_MKTGINFO)
            .With(kRefusalEndsParse | kNeedsParserOnlyToPush | kCountedIfHeld);
    return kSchema<description>;
}

FxCCStatementRs::FxCCStatementRs() { SetType(FXTAG_CCSTMTRS); }

const FxSchema& FxCCStatementRs::Schema() const {
    using Self = FxCCStatementRs;
    static constexpr auto description =
        Describe(Element<&Self::m_currency, &Self::SetCurrencyDefault>(FXTAG_CURDEF).Required(),
                 RowsAfterCurrency<FxCCAccount>(FXTAG_CCACCTFROM))
            .ValidTags(
                FXTAG_CCACCTFROM, FXTAG_BANKTRANLIST, FXTAG_LEDGERBAL, FXTAG_AVAILBAL, FXTAG_CURDEF, FXTAG_MKTGINFO)
            .With(kIgnoresOtherElements | kIgnoresOtherAggregates);
    return kSchema<description>;
}
