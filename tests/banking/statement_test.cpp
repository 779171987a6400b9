/*
 * Checks that statements and their transactions are read, completed, copied and written without
 * losing or altering a value. The round-trip tests feed whole aggregates through reader and
 * writer, and the tables probe the edges: stray or empty elements, zone offsets, years and digit
 * counts. BuiltTransaction and TransactionText form a pair, one building a transaction and the
 * other giving the exact text expected of it. What cannot be read back as it was set must make the
 * build fail, and the builder then names the object at fault. Warnings collect in a shared list
 * that TakeWarnings empties, so a test that provokes some also takes them.
 */
#include "cvfxsd32/banking/statement.h"

#include "tests/support/aggregates.h"

namespace {

using test::Lines;
using test::Make;
using test::RoundTrip;
using namespace std::string_view_literals;

TEST(Statement, OfABankAccountHoldsEveryElement) {
    const auto statement = RoundTrip<FxBankStatementRs>(R"(
        <STMTRS>
          <CURDEF>USD
          <BANKACCTFROM>
            <BANKID>121099999
            <ACCTID>999988
            <ACCTTYPE>CHECKING
          </BANKACCTFROM>
          <BANKTRANLIST>
            <DTSTART>20240301
            <DTEND>20240331
            <STMTTRN>
              <TRNTYPE>CHECK
              <DTPOSTED>20240304120000.000[-5:EST]
              <DTUSER>20240302
              <DTAVAIL>20240305
              <TRNAMT>-200.25
              <FITID>f1
              <CORRECTFITID>f0
              <CORRECTACTION>DELETE
              <SRVRTID>s1
              <CHECKNUM>1000
              <REFNUM>r1
              <SIC>5411
              <PAYEEID>p1
              <PAYEE>
                <NAME>Smith &amp; Sons
                <ADDR1>a1
                <ADDR2>a2
                <ADDR3>a3
                <CITY>Salem
                <STATE>OR
                <POSTALCODE>97301
                <COUNTRY>USA
                <PHONE>555
              </PAYEE>
              <BANKACCTTO>
                <BANKID>1
                <ACCTID>2
                <ACCTTYPE>SAVINGS
              </BANKACCTTO>
              <MEMO>Rent
              <ORIGCURRENCY>
                <CURRATE>.92
                <CURSYM>EUR
              </ORIGCURRENCY>
            </STMTTRN>
          </BANKTRANLIST>
          <LEDGERBAL>
            <BALAMT>200.29
            <DTASOF>20240331
          </LEDGERBAL>
          <AVAILBAL>
            <BALAMT>150
            <DTASOF>20240401
          </AVAILBAL>
          <MKTGINFO>Open a savings account
        </STMTRS>
        )");
    const FxBankStatementTx& tx = *statement->GetBankTransactionList()->GetStatementTx(0);
    EXPECT_EQ(tx.GetTxType(), FXBANKTX_CHECK);
    // The text says 12:00 in a zone five hours behind GMT, and the getter gives the time in GMT,
    // hence 17.
    EXPECT_EQ(tx.GetDateTimePosted(), FxDateTime(2024, 3, 4, 17));
    EXPECT_EQ(tx.GetTxAmount(), FxPrecisionInteger(-20025, 2));
    EXPECT_EQ(tx.GetCorrectAction(), FXBANKACTION_DELETE);
    EXPECT_EQ(tx.GetPayee()->GetName(), "Smith & Sons");
    EXPECT_EQ(statement->GetAvailableBalance()->GetBalanceAmount(), 150);
    EXPECT_EQ(test::RequiredTags(*statement), "CURDEF BANKACCTFROM LEDGERBAL");
    // A card statement requires its parts in a different order from a bank statement, with the
    // currency last.
    EXPECT_EQ(test::RequiredTags(FxCCStatementRs()), "CCACCTFROM LEDGERBAL CURDEF");
}

TEST(Statement, TransactionOfVersion2HasTheSecondForms) {
    const auto tx = RoundTrip<FxBankStatementTx>(R"(
        <STMTTRN>
          <TRNTYPE>XFER
          <DTPOSTED>20240304
          <TRNAMT>1
          <FITID>f
          <SRVRTID2>s
          <PAYEEID2>p
          <PAYEE2>
            <NAME>n
          </PAYEE2>
          <CCACCTTO>
            <ACCTID>4
            <ACCTKEY>k
          </CCACCTTO>
          <MEMO2>m
        </STMTTRN>
        )",
                                                 2);
    // The transaction already names its payee through PAYEE2. A name beside it makes two forms of
    // the same thing, and the required check then fails although nothing is absent.
    tx->SetName("also named");
    EXPECT_EQ(tx->AllRequiredPresent(), 0);
}

TEST(Statement, CheckNumbersLoseTheirLeadingZeros) {
    const auto tx = Make<FxBankStatementTx>();
    // Stripping zeros leaves nothing of "0000", so the number counts as empty and not as "0".
    EXPECT_EQ(tx->SetCheckNum("0000"), FXSET_EMPTY);
    EXPECT_EQ(tx->SetCheckNum("00120"), FXSET_OK);
    EXPECT_EQ(tx->GetCheckNum(), "120");
}

TEST(Statement, RequestFilledByAHostLeavesTheAccountTypeOpen) {
    // The fields are set in reverse order, and the type in lower case. The output still has them
    // in the order of the format, with the type as SAVINGS.
    auto account = Make<FxBankAccount>();
    account->SetAccountType("savings");
    account->SetAccountID("2");
    account->SetBankID("1");
    auto inclusion = Make<FxIncTransaction>();
    inclusion->SetInclude(1);
    inclusion->SetDtStart(FxDateTime(2024, 3, 1));
    const auto request = Make<FxBankStatementRq>();
    // The request takes ownership through release(). The inclusion is set before the account on
    // purpose, to show that the account is still written first.
    request->SetIncTransaction(inclusion.release());
    EXPECT_EQ(test::ChildTypes(*request), "INCTRAN");
    request->SetAccountFrom(account.release());

    // End tags are switched on, and the other elements get theirs, but ACCTTYPE does not. This is
    // the exception that the exact text pins down.
    EXPECT_EQ(
        test::Written(*request, FxBuilder(FXCRLF_CRLF, 1)),
        "<STMTRQ>\n<BANKACCTFROM>\n<BANKID>1\n</BANKID>\n<ACCTID>2\n</ACCTID>\n<ACCTTYPE>SAVINGS\n</BANKACCTFROM>\n"
        "<INCTRAN>\n<DTSTART>20240301\n</DTSTART>\n<INCLUDE>Y\n</INCLUDE>\n</INCTRAN>\n</STMTRQ>\n");
}

TEST(Statement, WithoutTransactionsStillHasItsBalancesChecked) {
    const auto statement = Make<FxBankStatementRs>();
    // The transaction list is left out, and the ledger balance after it lacks its date. Its
    // absence must not end the checks early, so the parse goes through and reports the missing
    // date as a warning.
    EXPECT_EQ(test::ReadInto(*statement,
                             "<STMTRS><CURDEF>USD<BANKACCTFROM><BANKID>1<ACCTID>2<ACCTTYPE>CHECKING"
                             "</BANKACCTFROM><LEDGERBAL><BALAMT>1</LEDGERBAL></STMTRS>",
                             true),
              FXPARSE_WARNINGS);
    EXPECT_EQ(test::TakeWarnings(), Lines{"MISSINGTAG DTASOF"});
    // Unset children keep their places, shown as dashes, so a new card statement already has four.
    EXPECT_EQ(test::ChildTypes(*Make<FxCCStatementRs>()), "- - - -");
}

TEST(Statement, OfACardIsNotCopiedIntoOneOfABank) {
    const auto card = Make<FxCCStatementRs>();
    card->SetCurrencyDefault("EUR");
    const auto bank = Make<FxBankStatementRs>();
    bank->SetCurrencyDefault("USD");
    // The copy is refused as a whole: the currency stays USD and nothing of the card statement is
    // carried over.
    EXPECT_EQ(bank->DeepCopyFrom(card.get()), 0);
    EXPECT_EQ(test::Written(*bank), "<STMTRS>\n<CURDEF>USD\n</STMTRS>\n");
}

// An element without a value (or with only white space, such as "&nbsp;"), or with an end tag that comes late, goes to
// the class's setter; any other stray tag is refused as before. White space from entities at a value's edges is
// trimmed.
TEST(Statement, ATransactionTakesEmptyAndLateClosedElements) {
    const struct {
        // Follows the opening tag, so each body brings its own closing tag.
        const char* body;
        FxParseStatus status;
        Lines warnings;
        // What is expected after the type line. It is checked even when the parse fails, since
        // values read before the error are kept.
        const char* written;
    } cases[] = {
        {"<FITID><NAME>a<MEMO></STMTTRN>", FXPARSE_OK, {}, "<NAME>a\n"},
        {"<NAME></NAME><MEMO>m</MEMO></MEMO></STMTTRN>", FXPARSE_OK, {}, "<MEMO>m\n"},
        {"<NAME>a<MEMO>m</MEMO></NAME></STMTTRN>", FXPARSE_OK, {}, "<NAME>a\n<MEMO>m\n"},
        {"<MEMO2><NAME>a</STMTTRN>", FXPARSE_WARNINGS, {"INVALIDELEM MEMO2"}, "<NAME>a\n"},
        {"<TRNAMT><NAME>a</STMTTRN>", FXPARSE_WARNINGS, {"BADFORMAT", "BADFORMAT TRNAMT"}, "<NAME>a\n"},
        {"<NAME>a</BANKACCTTO></STMTTRN>", FXPARSE_BADENDTAG, {"INVALIDENDAGG BANKACCTTO"}, "<NAME>a\n"},
        {"<NAME>a</BALAMT></STMTTRN>", FXPARSE_BADENDTAG, {"INVALIDENDAGG BALAMT"}, "<NAME>a\n"},
        {"<NAME>&nbsp;<MEMO>a&nbsp;b</STMTTRN>", FXPARSE_OK, {}, "<MEMO>a b\n"},
        {"<NAME>&nbsp;Harbor Tools&nbsp;</STMTTRN>", FXPARSE_OK, {}, "<NAME>Harbor Tools\n"},
        {"<NAME> &nbsp;&nbsp; </NAME><TRNAMT>&nbsp;<MEMO>m</STMTTRN>",
         FXPARSE_WARNINGS,
         {"BADFORMAT", "BADFORMAT TRNAMT"},
         "<MEMO>m\n"},
        {"<NAME>a<BALAMT><MEMO>m</STMTTRN>",
         FXPARSE_WARNINGS,
         {"INVALIDAGG BALAMT", "BADFORMAT 'BALAMT'"},
         "<NAME>a\n<MEMO>m\n"},
    };
    // An empty text element is dropped silently, as with FITID in the first case. An empty amount
    // goes to a setter that cannot accept it, which gives two warnings, and the name after it is
    // still read.
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.body);
        const auto tx = Make<FxBankStatementTx>();
        // Set before the parse, so that each written text starts with the same type line. It also
        // shows that reading adds to what the object holds.
        tx->SetTxType(FXBANKTX_DEBIT);
        EXPECT_EQ(test::ReadInto(*tx, std::string("<STMTTRN>") + expected.body), expected.status);
        EXPECT_EQ(test::TakeWarnings(), expected.warnings);
        EXPECT_EQ(test::Written(*tx), std::string("<STMTTRN>\n<TRNTYPE>DEBIT\n") + expected.written + "</STMTTRN>\n");
    }
}

TEST(Statement, ABadPeriodEndsTheParseOnlyInAReply) {
    // The same bad date is fatal in the list of a reply, but only a warning in the inclusion of a
    // request.
    EXPECT_EQ(test::ReadInto(*Make<FxBankTransactionList>(), "<BANKTRANLIST><DTEND>x</BANKTRANLIST>"), FXPARSE_REFUSED);
    EXPECT_EQ(test::ReadInto(*Make<FxIncTransaction>(), "<INCTRAN><DTEND>x</INCTRAN>"), FXPARSE_WARNINGS);
}

/// A complete transaction with the date and amount given, written with the required check and strictly: the status,
/// and the text when it succeeded. A failing build must name the transaction.
std::pair<FxBuildStatus, std::string> BuiltTransaction(const FxDateTime& posted, const FxPrecisionInteger& amount) {
    const auto tx = Make<FxBankStatementTx>();
    tx->SetTxType(FXBANKTX_DEBIT);
    tx->SetDateTimePosted(posted);
    tx->SetTxAmount(amount);
    tx->SetFITId("f1");
    FxBuilder builder;
    std::string text;
    // The four fields set above satisfy the required check, so a failure can come only from the
    // date or the amount.
    const FxBuildStatus status = test::Write(*tx, text, builder, /*checkRequired=*/true);
    if (status != FXBUILD_OK) {
        EXPECT_EQ(builder.GetFailingObject(), tx.get());
        // A failed build may leave part of its output behind. Clearing it gives callers an empty
        // text with every failure.
        text.clear();
    }
    return {status, text};
}

// Only the date and the amount vary. Both are inserted as given, so the caller must pass them in
// the exact form that the writer uses.
std::string TransactionText(const std::string& posted, const std::string& amount) {
    return "<STMTTRN>\n<TRNTYPE>DEBIT\n<DTPOSTED>" + posted + "\n<TRNAMT>" + amount + "\n<FITID>f1\n</STMTTRN>\n";
}

// An offset is written as a sign, hours and hundredths, so the hundredths take the sign of the hours: -3:30 is -3 and
// -50. Any other offset fails the build.
TEST(Statement, IsWrittenOnlyWithAZoneOffsetThatReadsBack) {
    const struct {
        int16_t hours, fraction;
        // The hour stays 09:30 in each text, because setting a zone labels the time and does not
        // shift it.
        const char* posted;  // null when the build fails
    } cases[] = {
        {-3, -50, "20240304093000.000[-3.50:XYZ]"},
        {0, -50, "20240304093000.000[-0.50:XYZ]"},
        {0, 50, "20240304093000.000[0.50:XYZ]"},
        {5, 30, "20240304093000.000[5.30:XYZ]"},
        {12, 99, "20240304093000.000[12.99:XYZ]"},
        {-12, -99, "20240304093000.000[-12.99:XYZ]"},
        {-1, -150, nullptr},
        {5, -30, nullptr},
        {-3, 50, nullptr},
        {0, 100, nullptr},
        {0, -100, nullptr},
        {13, 0, nullptr},
    };
    // For {0, -50} the hours have no sign to show, so the minus comes from the hundredths: -0.50.
    // {5, -30} fails because the signs disagree, {0, 100} because hundredths end at 99, and {13,
    // 0} because hours end at 12. {-1, -150} is refused and not carried over into -2.50.
    for (const auto& [hours, fraction, posted] : cases) {
        SCOPED_TRACE(std::to_string(hours) + " hours, " + std::to_string(fraction) + " hundredths");
        FxDateTime date(2024, 3, 4, 9, 30);
        date.SetTimeZone("XYZ", hours, fraction);
        const auto [status, text] = BuiltTransaction(date, FxPrecisionInteger(1, 0));
        EXPECT_EQ(status, posted ? FXBUILD_OK : FXBUILD_BADVALUE);
        // A refused build has no text to compare. The second condition also keeps an unexpected
        // failure from being read back as an empty document.
        if (!posted || status != FXBUILD_OK) continue;
        EXPECT_EQ(text, TransactionText(posted, "1"));
        const FxDateTime read = test::Read<FxBankStatementTx>(text)->GetDateTimePosted();
        EXPECT_EQ(read.GetGMTOffset(), hours);
        EXPECT_EQ(read.GetGMTOffsetFraction(), fraction);
        EXPECT_EQ(read.GetTimeZone(), "XYZ");
    }
    // Refused offsets show only in the build status: neither setting nor writing them warns.
    EXPECT_EQ(test::TakeWarnings(), Lines{});
}

TEST(Statement, IsWrittenOnlyWithAYearOfFourDigits) {
    // Years below 1000 are padded, so 0 becomes 0000 and 1 becomes 0001. The year 10000 needs a
    // fifth digit, which would shift the month and everything after it, and -1 would need a sign.
    const std::pair<int16_t, const char*> cases[] = {
        {0, "00000304093000"},
        {1, "00010304093000"},
        {9999, "99990304093000"},
        {10000, nullptr},
        {-1, nullptr},
    };
    for (const auto& [year, posted] : cases) {
        SCOPED_TRACE(year);
        const auto [status, text] = BuiltTransaction(FxDateTime(year, 3, 4, 9, 30), FxPrecisionInteger(1, 0));
        EXPECT_EQ(status, posted ? FXBUILD_OK : FXBUILD_BADVALUE);
        if (!posted || status != FXBUILD_OK) continue;
        EXPECT_EQ(text, TransactionText(posted, "1"));
        const FxDateTime read = test::Read<FxBankStatementTx>(text)->GetDateTimePosted();
        // The cast matches the unsigned getter. Negative years do not get this far, since their
        // build has failed and the loop has moved on.
        EXPECT_EQ(read.GetYear(), static_cast<uint16_t>(year));
        EXPECT_EQ(read.GetMonth(), 3);
        EXPECT_EQ(read.GetDay(), 4);
        EXPECT_EQ(read.GetHour(), 9);
        EXPECT_EQ(read.GetMinute(), 30);
    }
}

// A reader takes at most 28 digits, decimals and the zeros after the point among them.
TEST(Statement, IsWrittenOnlyWithAnAmountOfTheDigitsThatAReaderTakes) {
    const std::string nines(28, '9');
    const FxPrecisionInteger largest(nines.c_str());
    // The sum has 29 digits, one more than a reader takes, although each operand is within the
    // limit.
    FxPrecisionInteger twiceLargest = largest + largest;  // 19999999999999999999999999998
    FxPrecisionInteger widePoint = twiceLargest;
    // Only the point moves, to 1.9999999999999999999999999998. The digit before it counts too, so
    // this is still 29 digits and is refused.
    widePoint.SetDecimal(28);
    FxPrecisionInteger trailingZero("1000000000000000000000000000");
    // Multiplying by ten and then setting one decimal leaves the value as it was but holds one
    // more digit. The limit must therefore apply to the digits written, not to those held.
    trailingZero.Mul10InPlace();
    trailingZero.SetDecimal(1);  // 29 digits held, of which the zero after the point is not written
    const struct {
        FxPrecisionInteger amount;
        const char* written;  // null when the build fails
    } cases[] = {
        {largest, "9999999999999999999999999999"},
        {FxPrecisionInteger(("-" + nines).c_str()), "-9999999999999999999999999999"},
        {FxPrecisionInteger(("-." + nines).c_str()), "-.9999999999999999999999999999"},
        {FxPrecisionInteger(10, 29), ".0000000000000000000000000001"},
        {trailingZero, "1000000000000000000000000000"},
        {twiceLargest, nullptr},
        {widePoint, nullptr},
        {FxPrecisionInteger(1, 29), nullptr},
        {FxPrecisionInteger(-1, 29), nullptr},
    };
    // {10, 29} is ten units in the 29th place, or one in the 28th once its last zero is dropped,
    // so it fits. {1, 29} has no zero to drop and needs 29 decimals, so it fails.
    for (const auto& [amount, written] : cases) {
        SCOPED_TRACE(written ? written : "refused");
        const auto [status, text] = BuiltTransaction(FxDateTime(2024, 3, 4), amount);
        EXPECT_EQ(status, written ? FXBUILD_OK : FXBUILD_BADVALUE);
        if (!written || status != FXBUILD_OK) continue;
        EXPECT_EQ(text, TransactionText("20240304", written));
        // Compared by value, since the amount read back may have another scale: the one with the
        // trailing zero is written without its decimal.
        EXPECT_TRUE(test::Read<FxBankStatementTx>(text)->GetTxAmount() == amount);
    }
}

TEST(Statement, IsWrittenToReadBackAsSetOrNotAtAll) {
    const auto list = test::Read<FxBankTransactionList>(R"(
        <BANKTRANLIST>
          <DTSTART>20240301
          <DTEND>20240331
          <STMTTRN><TRNTYPE>DEBIT<DTPOSTED>20240304<TRNAMT>-1<FITID>f1</STMTTRN>
          <STMTTRN><TRNTYPE>DEBIT<DTPOSTED>20240305<TRNAMT>-2<FITID>f2</STMTTRN>
        </BANKTRANLIST>)");
    // A reference into the list, not a copy, so each change below shows when the list is written.
    FxBankStatementTx& second = *list->GetStatementTx(1);

    // A zone name that would not read back as itself is dropped as it is set, and the offset kept.
    FxDateTime posted = second.GetDateTimePosted();
    posted.SetTimeZone("<B>", 1);
    EXPECT_EQ(test::TakeWarnings(), Lines{"BADFORMAT '<B>'"});
    EXPECT_EQ(second.SetDateTimePosted(posted), FXSET_OK);
    const auto read = test::Read<FxBankTransactionList>(test::Written(*list));
    // An offset of 1 still comes back although the zone has lost its name.
    EXPECT_EQ(read->GetStatementTx(1)->GetDateTimePosted().GetGMTOffset(), 1);
    EXPECT_EQ(test::Written(*read), test::Written(*list));

    // A memo with a zero byte, where a reader would take the document to end, fails the build, which names the
    // transaction.
    EXPECT_EQ(second.SetMemo(FxString("a\0<TRNAMT>9"sv)), FXSET_OK);
    FxBuilder builder;
    std::string text;
    // The memo setter accepted the text, so the zero byte is caught only on writing. The whole
    // list is being written, yet the builder must name the transaction inside it, so that a caller
    // can tell which entry is at fault.
    EXPECT_EQ(test::Write(*list, text, builder), FXBUILD_BADVALUE);
    EXPECT_EQ(builder.GetFailingObject(), &second);
}

}  // namespace
