// Statements shaped as banks and card issuers send them, untidier than anything the writer makes: empty elements,
// decimal commas, digits grouped in lakhs, white space from entities, and elements whose end tags come late, as if
// they nested. Each reply is read whole, written back and
// read again, with the same values both times.
#include "cvfxsd32/cvfxsd32.h"
#include "tests/support/documents.h"

namespace {

using test::Find;
using test::Lines;
using test::Reply;

FxDateTime Day(int month, int day) { return FxDateTime(2024, month, day); }

/// What a transaction must hold. An absent text is null.
struct Transaction {
    FxBankTxType type;
    FxDateTime posted;
    // Digits followed by the number of decimals: {-10000, 2} is -100.00.
    FxPrecisionInteger amount;
    const char* fitId;
    const char* name;
    const char* memo;
};

// Checks presence and text separately, because the getter returns an empty text for an absent
// element too. For a null expectation the tag must not validate and the text must be empty.
void ExpectText(const FxDataObj& object, FxTagID tag, const FxString& text, const char* expected) {
    EXPECT_EQ(object.ValidateTag(tag), expected != nullptr) << fx::TagName(tag);
    EXPECT_EQ(text, expected ? expected : "") << fx::TagName(tag);
}

// Both dates are fixed, so this serves only statements that cover the whole of March 2024. The
// statement must hold a transaction list, since the pointer is dereferenced unchecked.
void ExpectTransactions(const FxGenericStatementRs& statement, const std::vector<Transaction>& expected) {
    const FxBankTransactionList& list = *statement.GetBankTransactionList();
    EXPECT_EQ(list.GetStartDateTime(), Day(3, 1));
    EXPECT_EQ(list.GetEndDateTime(), Day(3, 31));
    // Guards the loop, which reads the list by the indexes of the expected table. ASSERT returns
    // from this helper alone and needs it to return void.
    ASSERT_EQ(list.GetNumStatementTx(), expected.size());
    for (uint16_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].fitId);
        const FxBankStatementTx& tx = *list.GetStatementTx(i);
        EXPECT_EQ(tx.GetTxType(), expected[i].type);
        EXPECT_EQ(tx.GetDateTimePosted(), expected[i].posted);
        char text[FxPrecisionInteger::kTextSize];
        // The comparison is by value and not by scale, since the scale need not survive being
        // written. The buffer is filled only when the check fails, to show the amount in the
        // message.
        EXPECT_TRUE(tx.GetTxAmount() == expected[i].amount) << tx.GetTxAmount().Format(text);
        EXPECT_EQ(tx.GetFITId(), expected[i].fitId);
        ExpectText(tx, FXTAG_NAME, tx.GetName(), expected[i].name);
        ExpectText(tx, FXTAG_MEMO, tx.GetMemo(), expected[i].memo);
    }
}

// Both balances must be present and dated 31 March. Amounts are compared by value, so the number
// of decimals may differ between the two readings.
void ExpectBalances(const FxGenericStatementRs& statement, const FxPrecisionInteger& ledger,
                    const FxPrecisionInteger& available) {
    EXPECT_TRUE(statement.GetLedgerBalance()->GetBalanceAmount() == ledger);
    EXPECT_EQ(statement.GetLedgerBalance()->GetDateAsOf(), Day(3, 31));
    EXPECT_TRUE(statement.GetAvailableBalance()->GetBalanceAmount() == available);
    EXPECT_EQ(statement.GetAvailableBalance()->GetDateAsOf(), Day(3, 31));
}

/// Reads the reply, hands it to `check`, writes it, reads what was written and hands that to `check` too.
template <class Check>
void ReadWriteAndReadAgain(const std::string& text, Check check) {
    FxFileRs reply;
    // A reply that does not parse ends the helper here, so `check` does not run on half a
    // document.
    ASSERT_EQ(test::Parse(text, reply, true), FXPARSE_OK);
    EXPECT_EQ(test::TakeWarnings(), Lines{});
    // The flag tells `check` that it sees the reply as it was sent. Details that writing may
    // normalise, such as an amount's scale, can be tested only on this pass.
    check(reply, true);

    const std::string written = test::WrittenDocument(reply);
    FxFileRs again;
    ASSERT_EQ(test::Parse(written, again, true), FXPARSE_OK);
    EXPECT_EQ(test::TakeWarnings(), Lines{});
    check(again, false);
    // The first written text may differ from the untidy original, so it is not compared with that.
    // Writing what was read back must reproduce it exactly, which shows that the writer's own form
    // is stable.
    EXPECT_EQ(test::WrittenDocument(again), written);
}

TEST(BankReply, WithEmptyElementsAndDecimalCommasIsReadWhole) {
    ReadWriteAndReadAgain(Reply("bank_statement_rs"), [](FxFileRs& reply, bool asSent) {
        const auto& statement = Find<FxBankStatementRs>(reply, FXTAG_STMTRS);
        EXPECT_EQ(statement.GetCurrencyDefault(), "EUR");
        EXPECT_EQ(statement.GetAccountFrom()->GetAccountID(), "00012345678");
        // The statement hands out the account through a more general type without a branch. The
        // cast to a reference throws if the account is of another kind, which fails the test.
        EXPECT_EQ(dynamic_cast<const FxBankAccount&>(*statement.GetAccountFrom()).GetBranchID(), "01234");
        // The amounts have different numbers of decimals on purpose: {-125, 1} is -12.5 and
        // {-12345678, 4} is -1234.5678. Empty elements appear as null, meaning absent, and not as
        // an empty text that is present.
        ExpectTransactions(
            statement,
            {
                {FXBANKTX_DEBIT, Day(3, 4), {-10000, 2}, "240304A0001", "CARTE 0403 BOULANGERIE", nullptr},
                {FXBANKTX_CREDIT, Day(3, 15), {250050, 2}, "240315A0002", nullptr, "VIR SALAIRE MARS"},
                {FXBANKTX_DEBIT, Day(3, 20), {-125, 1}, "240320A0003", nullptr, "PRLV ELECTRICITE"},
                {FXBANKTX_DEBIT, Day(3, 25), {-12345678, 4}, "240325A0004", "ACHAT USD", nullptr},
                {FXBANKTX_CHECK, Day(3, 28), {-7530, 2}, "240328A0005", "CHEQUE", nullptr},
            });
        ExpectBalances(statement, {340217, 2}, {3400, 0});

        const FxBankTransactionList& list = *statement.GetBankTransactionList();
        EXPECT_EQ(list.GetStatementTx(4)->GetCheckNum(), "1234");
        const FxCurrency& currency = *list.GetStatementTx(3)->GetCurrency();
        // The digits 10825 with four decimals make a rate of 1.0825.
        EXPECT_TRUE(currency.GetCurrencyRate() == FxPrecisionInteger(10825, 4));
        EXPECT_EQ(currency.GetCurrencySymbol(), "USD");
        // The first amount is a whole -100 sent with two decimals, so only the scale shows whether
        // they were kept. After writing this is no longer promised, so the second pass skips it.
        if (asSent) {
            EXPECT_EQ(list.GetStatementTx(0)->GetTxAmount().Decimal(), 2) << "the scale is kept as written";
            EXPECT_EQ(currency.GetCurrencyRate().Decimal(), 4);
        }
    });
}

TEST(BankReply, WithAmountsGroupedInLakhsAndNamesPaddedWithEntitiesIsReadWhole) {
    ReadWriteAndReadAgain(Reply("lakh_statement_rs"), [](FxFileRs& reply, bool) {
        const auto& statement = Find<FxBankStatementRs>(reply, FXTAG_STMTRS);
        EXPECT_EQ(statement.GetCurrencyDefault(), "INR");
        EXPECT_EQ(statement.GetAccountFrom()->GetAccountID(), "50100012345678");
        // Lakh grouping puts a comma after the last three digits and then after every two, so
        // 125000.00, here {12500000, 2}, becomes 1,25,000.00. A parser that expected groups of
        // three would fail on it. The names are expected without the white space that pads them.
        ExpectTransactions(
            statement,
            {
                {FXBANKTX_CREDIT, Day(3, 1), {12500000, 2}, "S240301001", "SALARY MARCH", "NEFT CR"},
                {FXBANKTX_DEBIT, Day(3, 5), {-3500000, 2}, "S240305002", "RENT & MAINTENANCE", nullptr},
                {FXBANKTX_XFER, Day(3, 18), {-25000050, 2}, "S240318003", "RTGS TO R SHARMA", "FIXED DEPOSIT"},
                {FXBANKTX_INT, Day(3, 31), {123456, 2}, "S240331004", "INTEREST", nullptr},
            });
        ExpectBalances(statement, {123456789, 2}, {1000000, 0});
    });
}

TEST(CardReply, WithEveryElementClosedLateIsReadWhole) {
    ReadWriteAndReadAgain(Reply("card_statement_rs"), [](FxFileRs& reply, bool) {
        const auto& signOn = Find<FxSignOnRs>(reply, FXTAG_SONRS);
        EXPECT_EQ(signOn.GetStatus()->GetCode(), 0);
        EXPECT_EQ(signOn.GetStatus()->GetSeverity(), FXSEVERITY_INFO);
        EXPECT_EQ(signOn.GetStatus()->GetMessageText(), "OK");
        EXPECT_EQ(signOn.GetLanguage().GetString(), "ENG");

        // The wrapper is looked up by tag as well as type, because FxTransRs is not specific to
        // card statements. Its status is separate from that of the sign-on.
        const auto& wrapper = Find<FxTransRs>(reply, FXTAG_CCSTMTTRNRS);
        EXPECT_EQ(wrapper.GetStatus()->GetSeverity(), FXSEVERITY_INFO);
        // Only the presence of the identifier is checked, not its value.
        EXPECT_TRUE(wrapper.ValidateTag(FXTAG_TRNUID));

        const auto& statement = Find<FxCCStatementRs>(reply, FXTAG_CCSTMTRS);
        EXPECT_EQ(statement.GetCurrencyDefault(), "USD");
        EXPECT_EQ(statement.GetAccountFrom()->GetAccountID(), "4111111111111111");
        // Elements closed late look nested, so a name could swallow the memo after it. The first
        // transaction, which has both, shows that each keeps its own text.
        ExpectTransactions(statement,
                           {
                               {FXBANKTX_DEBIT, Day(3, 5), {-4217, 2}, "2024030500001", "COFFEE HOUSE", "STORE 12"},
                               {FXBANKTX_CREDIT, Day(3, 10), {1250, 0}, "2024031000002", "PAYMENT THANK YOU", nullptr},
                               {FXBANKTX_FEE, Day(3, 31), {-35, 0}, "2024033100003", "ANNUAL FEE", nullptr},
                           });
        ExpectBalances(statement, {-123456, 2}, {876544, 2});
    });
}

TEST(CardReply, WithNamesInCDataSectionsIsReadWhole) {
    // The name has 32 characters, counting the two spaces at its end. They must survive, although
    // white space at the edges of ordinary values is trimmed.
    const std::string name = "EFTPOS WDL HANDYWAY ALDI STORE  ";  // as long as NAME allows
    // The marks add 12 characters, giving 44 in all, so this is accepted only if the limit applies
    // to the text inside the section.
    const std::string section = "<![CDATA[" + name + "]]>";
    ReadWriteAndReadAgain(Reply("cdata_card_statement_rs"), [&](FxFileRs& reply, bool) {
        const auto& statement = Find<FxCCStatementRs>(reply, FXTAG_CCSTMTRS);
        EXPECT_EQ(statement.GetCurrencyDefault(), "AUD");
        EXPECT_EQ(statement.GetAccountFrom()->GetAccountID(), "5520000012345678");
        // The getters return the section with its marks, so the table expects them too. The
        // pointer from section.c_str() stays valid because `section` outlives both readings.
        ExpectTransactions(
            statement,
            {
                {FXBANKTX_DEBIT,
                 Day(3, 4),
                 {-2340, 2},
                 "240304000001",
                 section.c_str(),
                 "<![CDATA[CARD 1234 <CANBERRA> AU]]>"},
                {FXBANKTX_DEBIT, Day(3, 12), {-8615, 2}, "240312000002", "<![CDATA[Birch <&> Oak]]>", nullptr},
                {FXBANKTX_CREDIT, Day(3, 20), {50000, 2}, "240320000003", "PAYMENT RECEIVED - THANK YOU", nullptr},
            });
        ExpectBalances(statement, {-160955, 2}, {839045, 2});

        const FxBankTransactionList& list = *statement.GetBankTransactionList();
        EXPECT_EQ(list.GetStatementTx(0)->GetName().GetEncoding(), FXENCODE_CDATA);
        EXPECT_EQ(list.GetStatementTx(2)->GetName().GetEncoding(), FXENCODE_PLAIN);
        // A copy is taken because FromCDATA strips the marks in place. The reply must keep its own
        // section for the check of the written text that follows.
        FxString bare = list.GetStatementTx(0)->GetName();
        bare.FromCDATA();
        EXPECT_EQ(bare.View(), name);
        EXPECT_NE(test::WrittenDocument(reply).find("<NAME>" + section + "\n"), std::string::npos);
    });
}

}  // namespace
