// The code of docs/reading-replies.md stands here word for word, and the tests below run it on replies.
#include "tests/docs/code_blocks.h"
#include "tests/support/documents.h"

// The page's code.

#include <cvfxsd32/cvfxsd32.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

/// Appends the bytes of a file to the buffer, such as `FxBuffer text(0, 0)`. False when the file cannot be read whole.
bool Load(const char* path, FxBuffer& text) {
    std::ifstream file(path, std::ios::binary);
    char block[4096];
    while (file.read(block, sizeof block), file.gcount() > 0) {
        if (text.WriteLarge(block, file.gcount()) != FXBUFFER_OK) return false;
    }
    return file.eof();
}

/// Reads a reply. False when it could not be read, or held no OFX at all.
bool Read(FxBuffer& text, FxFileRs& reply) {
    const FxParseStatus status = FxSimpleParser().Parse(&text, &reply, /*checkRequired=*/1, /*xmlQuoteMacros=*/0);
    return (status == FXPARSE_OK || status == FXPARSE_WARNINGS) && reply.GetNumberOfResponse() > 0;
}

/// The character set that the reply's header names, such as "1252", or "" when it names none.
std::string CharacterSet(const FxFileRs& reply) {
    const FxString* name = reply.GetHeader(FXHEADER_CHARSET);
    return name ? std::string(name->View()) : "";
}

/// Every message of a reply: statements, closings, payments, payroll replies ... Set by set, first those that the set's
/// wrappers carry, then those of its synchronisation replies (PMTSYNCRS, V.PAYROLLUPDATERS ...).
std::vector<const FxTransBase*> MessagesOf(const FxFileRs& reply) {
    std::vector<const FxTransBase*> messages;
    const auto take = [&](const FxTransRs* wrapper) {
        if (const FxTransBase* message = wrapper->GetActualTrans()) messages.push_back(message);
    };
    for (uint16_t r = 0; r < reply.GetNumberOfResponse(); ++r) {
        const FxResponse* root = reply.GetResponse(r);
        for (uint16_t s = 0; s < root->GetNumMessageSet(); ++s) {
            const FxMessageSetRs* set = root->GetMessageSet(s);
            for (uint16_t w = 0; w < set->GetNumTrans(); ++w) take(set->GetTrans(w));
            for (uint16_t y = 0; y < set->GetNumSync(); ++y) {
                const FxSyncRs* sync = set->GetSync(y);
                for (uint16_t w = 0; w < sync->GetNumTrans(); ++w) take(sync->GetTrans(w));
            }
        }
    }
    return messages;
}

/// The id of the account that a statement covers (BANKACCTFROM, CCACCTFROM, INVACCTFROM), or "" for other messages.
std::string AccountIdOf(const FxTransBase& message) {
    const FxAccount* account = nullptr;
    if (const auto* bankOrCard = dynamic_cast<const FxGenericStatementRs*>(&message)) {
        account = bankOrCard->GetAccountFrom();
    } else if (const auto* investments = dynamic_cast<const FxInvStmtRs*>(&message)) {
        account = investments->GetInvAcctFrom();
    }
    return account ? std::string(account->GetAccountID().View()) : "";
}

/// The value of the object's element, or null when the object does not hold it.
template <class Value>
const Value* Given(const FxDataObj& object, FxTagID tag, const Value& value) {
    return object.ValidateTag(tag) ? &value : nullptr;
}

/// An amount as the library writes it, 12.50 as "12.5", or "?" for none.
std::string Text(const FxPrecisionInteger* amount) {
    char scratch[FxPrecisionInteger::kTextSize];
    return amount ? std::string(amount->Format(scratch)) : "?";
}

/// A date as "2024-03-31", or "?" for none.
std::string Day(const FxDateTime* date) {
    if (!date) return "?";
    char text[32];
    std::snprintf(text, sizeof text, "%04u-%02u-%02u", date->GetYear(), date->GetMonth(), date->GetDay());
    return text;
}

/// A balance (LEDGERBAL, AVAILBAL) as "2024-03-31 8765.44 available".
std::string BalanceLine(const FxBankBalance& balance, const char* kind) {
    return Day(Given(balance, FXTAG_DTASOF, balance.GetDateAsOf())) + ' ' +
           Text(Given(balance, FXTAG_BALAMT, balance.GetBalanceAmount())) + ' ' + kind + '\n';
}

/// The transactions and balances of a bank or a credit-card statement (STMTRS, CCSTMTRS), a line each.
std::string StatementLines(const FxGenericStatementRs& statement) {
    std::string text;
    if (const FxBankTransactionList* list = statement.GetBankTransactionList()) {
        for (uint16_t i = 0; i < list->GetNumStatementTx(); ++i) {
            const FxBankStatementTx* tx = list->GetStatementTx(i);
            const FxString& name = tx->GetPayee() ? tx->GetPayee()->GetName() : tx->GetName();
            text += Day(Given(*tx, FXTAG_DTPOSTED, tx->GetDateTimePosted())) + ' ';
            text += Text(Given(*tx, FXTAG_TRNAMT, tx->GetTxAmount())) + ' ' + std::string(name.View()) + '\n';
        }
    }
    if (const FxLedgerBalance* ledger = statement.GetLedgerBalance()) text += BalanceLine(*ledger, "ledger");
    if (const FxAvailableBalance* available = statement.GetAvailableBalance()) {
        text += BalanceLine(*available, "available");
    }
    return text;
}

/// The periods that a statement closing reports (STMTENDRS, CCSTMTENDRS): when each closed, and its closing balance.
std::string ClosingLines(const FxTransBase& message) {
    std::vector<const FxGenericClosing*> closings;
    if (const auto* bank = dynamic_cast<const FxStatementEndRs*>(&message)) {
        for (uint16_t i = 0; i < bank->GetNumClosing(); ++i) closings.push_back(bank->GetClosing(i));
    } else if (const auto* card = dynamic_cast<const FxCCStatementEndRs*>(&message)) {
        for (uint16_t i = 0; i < card->GetNumCCClosing(); ++i) closings.push_back(card->GetCCClosing(i));
    }
    std::string text;
    for (const FxGenericClosing* closing : closings) {
        text += Day(Given(*closing, FXTAG_DTCLOSE, closing->GetDateTimeClose())) + ' ';
        text += Text(Given(*closing, FXTAG_BALCLOSE, closing->GetBalanceClose())) + '\n';
    }
    return text;
}

/// The amount of an investment transaction, which each kind keeps in a place of its own. Null where the reply gives
/// none, and for the kinds that move only units: JRNLSEC, SPLIT, TRANSFER and CLOSUREOPT. `kind` is an entry of
/// INVTRANLIST, such as an FxBuyStock.
const FxPrecisionInteger* AmountOf(const FxDataObj& kind) {
    if (const auto* purchase = dynamic_cast<const FxBuyTransaction*>(&kind)) {  // BUYSTOCK, BUYMF ...
        const FxInvBuy* body = purchase->GetInvBuy();
        return body ? Given(*body, FXTAG_TOTAL, body->GetTotal()) : nullptr;
    }
    if (const auto* sale = dynamic_cast<const FxSellTransaction*>(&kind)) {  // SELLSTOCK, SELLMF ...
        const FxInvSell* body = sale->GetInvSell();
        return body ? Given(*body, FXTAG_TOTAL, body->GetTotal()) : nullptr;
    }
    if (const auto* payment = dynamic_cast<const FxSecPayment*>(&kind)) {  // INCOME, REINVEST, RETOFCAP, INVEXPENSE
        return Given(kind, FXTAG_TOTAL, payment->GetTotal());
    }
    if (const auto* interest = dynamic_cast<const FxMarginInterest*>(&kind)) {
        return Given(kind, FXTAG_TOTAL, interest->GetTotal());
    }
    if (const auto* journal = dynamic_cast<const FxJrnlFund*>(&kind)) {
        return Given(kind, FXTAG_TOTAL, journal->GetTotal());
    }
    if (const auto* bank = dynamic_cast<const FxInvBankTran*>(&kind)) {
        const FxBankStatementTx* tx = bank->GetBankStatementTx();
        return tx ? Given(*tx, FXTAG_TRNAMT, tx->GetTxAmount()) : nullptr;
    }
    return nullptr;
}

/// Each transaction of an investment statement (INVSTMTRS), by its kind, with its amount or "-" for none.
std::string InvestmentLines(const FxInvStmtRs& statement) {
    std::string text;
    const FxInvTranList* list = statement.GetInvTranList();
    for (uint16_t i = 0; list && i < list->GetNumberOfChildren(); ++i) {
        const FxDataObj* kind = list->GetChild(i);
        const FxPrecisionInteger* amount = AmountOf(*kind);
        const std::string tag(FxUtility::TagToString(kind->GetType()).View());
        text += tag + ' ' + (amount ? Text(amount) : "-") + '\n';
    }
    return text;
}

/// The security list of a reply (SECLIST), which stands beside the wrappers of SECLISTMSGSRSV1, or null.
const FxSecList* SecurityListOf(const FxFileRs& reply) {
    for (uint16_t r = 0; r < reply.GetNumberOfResponse(); ++r) {
        const FxResponse* root = reply.GetResponse(r);
        for (uint16_t s = 0; s < root->GetNumMessageSet(); ++s) {
            if (const FxSecList* list = root->GetMessageSet(s)->GetSecList()) return list;
        }
    }
    return nullptr;
}

/// The description (SECINFO) of the security with this id, or null.
const FxSecInfo* Find(const FxSecList& securities, const FxSecID& id) {
    for (uint16_t i = 0; i < securities.GetNumberOfChildren(); ++i) {  // DEBTINFO, MFINFO ... STOCKINFO
        const auto* description = dynamic_cast<const FxSecDescription*>(securities.GetChild(i));
        const FxSecInfo* info = description ? description->GetSecInfo() : nullptr;
        const FxSecID* known = info ? info->GetSecID() : nullptr;
        if (known && known->GetUniqueID() == id.GetUniqueID() && known->GetUniqueIDType() == id.GetUniqueIDType()) {
            return info;
        }
    }
    return nullptr;
}

/// What an investment account holds: the units, the security's name and the market value of each position.
std::string HoldingLines(const FxInvStmtRs& statement, const FxSecList* securities) {
    std::string text;
    const FxInvPosList* list = statement.GetInvPosList();
    for (uint16_t i = 0; list && i < list->GetNumberOfChildren(); ++i) {  // POSDEBT, POSMF ... POSSTOCK
        const auto* position = dynamic_cast<const FxPosition*>(list->GetChild(i));
        const FxInvPos* body = position ? position->GetInvPos() : nullptr;
        if (!body) continue;
        const FxSecInfo* security = securities && body->GetSecID() ? Find(*securities, *body->GetSecID()) : nullptr;
        const std::string name = security ? std::string(security->GetSecName().View()) : "?";
        text += Text(Given(*body, FXTAG_UNITS, body->GetUnits())) + " of " + name + " worth ";
        text += Text(Given(*body, FXTAG_MKTVAL, body->GetMktVal())) + '\n';
    }
    return text;
}

/// The cash of an investment account (INVBAL), and the further balances that the institution names (BALLIST).
std::string CashLines(const FxInvStmtRs& statement) {
    std::string text;
    if (const FxInvBal* balances = statement.GetInvBal()) {
        text += "cash " + Text(Given(*balances, FXTAG_AVAILCASH, balances->GetAvailCash())) + '\n';
        const FxBalList* others = balances->GetBalList();
        for (uint16_t i = 0; others && i < others->GetNumBalance(); ++i) {
            const FxBalance* balance = others->GetBalance(i);
            text += std::string(balance->GetName().View()) + ' ';
            text += Text(Given(*balance, FXTAG_VALUE, balance->GetValue())) + '\n';
        }
    }
    return text;
}

/// What a bill-pay reply says of a payment (PMTRS, PMTMODRS, PMTINQRS): its amount and due date, and how far it has
/// come. Empty for the other messages.
std::string PaymentLine(const FxTransBase& message) {
    const FxPaymentInfo* details = nullptr;
    const FxPaymentPrcSts* state = nullptr;
    if (const auto* made = dynamic_cast<const FxPaymentRs*>(&message)) {
        details = made->GetPaymentInfo();
        state = made->GetPaymentPrcSts();
    } else if (const auto* changed = dynamic_cast<const FxPaymentModifyRs*>(&message)) {
        details = changed->GetPaymentInfo();
        state = changed->GetPaymentPrcSts();
    } else if (const auto* asked = dynamic_cast<const FxPaymentInquiryRs*>(&message)) {
        state = asked->GetPaymentPrcSts();
    }
    std::string text;
    if (details) {
        text += Text(Given(*details, FXTAG_TRNAMT, details->GetTransactionAmount())) + " due ";
        text += Day(Given(*details, FXTAG_DTDUE, details->GetDateDue())) + ' ';
    }
    if (state) {
        FxString code("?");
        if (state->ValidateTag(FXTAG_PMTPRCCODE)) FxDataConversion::KeywordToString(state->GetPaymentPrcCode(), code);
        text += std::string(code.View()) + ' ' + Day(Given(*state, FXTAG_DTPMTPRC, state->GetDtPaymentProc()));
    }
    return text;
}

/// The payroll transactions of a payroll reply (V.PAYROLLRS), by their ids, with the amount of each line.
std::string PayrollLines(const FxPayrollRs& reply) {
    std::string text;
    for (uint16_t i = 0; i < reply.GetNumPayrollTx(); ++i) {
        const FxPayrollTx* tx = reply.GetPayrollTx(i);
        text += std::string(tx->GetPayrollTxID().View());
        for (uint16_t j = 0; j < tx->GetNumTxLine(); ++j) {
            const FxTxLine* line = tx->GetTxLine(j);
            text += ' ' + Text(Given(*line, FXTAG_V_AMT, line->GetAmount()));
        }
        text += '\n';
    }
    return text;
}

// The tests.

namespace {

std::unique_ptr<FxFileRs> ReadFile(const std::filesystem::path& path) {
    FxBuffer text(0, 0);
    EXPECT_TRUE(Load(path.c_str(), text)) << path;
    auto reply = std::make_unique<FxFileRs>();
    EXPECT_TRUE(Read(text, *reply)) << path;
    return reply;
}

std::unique_ptr<FxFileRs> ReadText(const std::string& bytes) {
    FxBuffer text(0, 0);
    EXPECT_EQ(text.WriteLarge(bytes.data(), bytes.size()), FXBUFFER_OK);
    auto reply = std::make_unique<FxFileRs>();
    EXPECT_TRUE(Read(text, *reply));
    return reply;
}

std::string TagOf(const FxDataObj& object) { return std::string(FxUtility::TagToString(object.GetType()).View()); }

/// The messages of the reply, by their tags.
std::string MessageTags(const FxFileRs& reply) {
    std::string tags;
    for (const FxTransBase* message : MessagesOf(reply)) tags += TagOf(*message) + ' ';
    return tags;
}

TEST(ReadingReplies, PageHoldsOnlyCodeThatIsHere) {
    const std::string page = test::ReadFile(test::kProject / "docs/reading-replies.md");
    const std::string here = test::ReadFile(test::kProject / "tests/docs/reading_replies_test.cpp");
    const std::vector<std::string> blocks = test::CppBlocks(page);
    EXPECT_GE(blocks.size(), 5u);
    for (const std::string& block : blocks) {
        EXPECT_NE(here.find(block), std::string::npos)
            << "docs/reading-replies.md has code that tests/docs/reading_replies_test.cpp does not; make them the "
               "same:\n"
            << block;
    }
}

TEST(ReadingReplies, TellsTextWithoutOfx) {
    for (const char* text : {"", "<html><body>Service unavailable</body></html>"}) {
        FxBuffer buffer(0, 0);
        buffer += text;
        FxFileRs reply;
        EXPECT_FALSE(Read(buffer, reply)) << text;
    }
}

TEST(ReadingReplies, LoadsOnlyAFileThatCanBeReadWhole) {
    for (const std::filesystem::path& path : {test::kProject / "no such file", test::kProject / "docs"}) {
        FxBuffer text(0, 0);
        EXPECT_FALSE(Load(path.c_str(), text)) << path;
    }

    // Several blocks, and part of another.
    const std::filesystem::path path = test::kProject / "tests/fixtures/investments/statement_v1_rs.ofx";
    const std::string bytes = test::ReadFile(path);
    ASSERT_GT(bytes.size(), 3 * 4096u);
    ASSERT_NE(bytes.size() % 4096, 0u);
    FxBuffer text(0, 0);
    ASSERT_TRUE(Load(path.c_str(), text));
    ASSERT_EQ(text.GetBufferSize(), bytes.size());
    EXPECT_EQ(std::string_view(text.GetBufferPtr(), text.GetBufferSize()), bytes);
}

TEST(ReadingReplies, BankAndCardStatements) {
    // An amount in parentheses, a transaction whose date is empty, and a ledger balance of empty elements in the form
    // of XML, as a card issuer sent them.
    const std::string unreadable = std::string(test::kDefaultHeader) + R"(<OFX>
<SIGNONMSGSRSV1><SONRS><STATUS><CODE>0<SEVERITY>INFO</STATUS><DTSERVER>20260331<LANGUAGE>ENG</SONRS></SIGNONMSGSRSV1>
<CREDITCARDMSGSRSV1><CCSTMTTRNRS><TRNUID>0<STATUS><CODE>0<SEVERITY>INFO</STATUS>
<CCSTMTRS><CURDEF>USD<CCACCTFROM><ACCTID>4417000011112222</CCACCTFROM>
<BANKTRANLIST><DTSTART>20260301<DTEND>20260331
<STMTTRN><TRNTYPE>DEBIT<DTPOSTED>20260305<TRNAMT>(19.99)<FITID>1<NAME>STREAMING SERVICE</STMTTRN>
<STMTTRN><TRNTYPE>CREDIT<DTPOSTED><TRNAMT>250.00<FITID>2<NAME>PAYMENT</STMTTRN>
</BANKTRANLIST>
<LEDGERBAL><BALAMT/><DTASOF/></LEDGERBAL>
<AVAILBAL><BALAMT>4750.01<DTASOF>20260331</AVAILBAL>
</CCSTMTRS></CCSTMTTRNRS></CREDITCARDMSGSRSV1>
</OFX>
)";
    const struct {
        const char* what;
        std::unique_ptr<FxFileRs> reply;
        const char* tags;
        const char* account;
        const char* lines;
    } cases[] = {
        {"the README's statement",
         ReadFile(test::kProject / "examples/statement.ofx"),
         "STMTRS ",
         "999988",
         "2026-03-02 2450 Harbor Tools\n2026-03-04 -1200 Birch & Oak Homes\n2026-03-17 -86.4 Corner Grocery\n"
         "2026-03-31 .52 Loopback Bank\n2026-03-31 3164.12 ledger\n"},
        {"a card statement",
         ReadFile(test::kProject / "tests/replies/card_statement_rs.ofx"),
         "CCSTMTRS ",
         "4111111111111111",
         "2024-03-05 -42.17 COFFEE HOUSE\n2024-03-10 1250 PAYMENT THANK YOU\n2024-03-31 -35 ANNUAL FEE\n"
         "2024-03-31 -1234.56 ledger\n2024-03-31 8765.44 available\n"},
        {"a card statement with values that cannot be read",
         ReadText(unreadable),
         "CCSTMTRS ",
         "4417000011112222",
         "2026-03-05 ? STREAMING SERVICE\n? 250 PAYMENT\n? ? ledger\n2026-03-31 4750.01 available\n"},
    };
    for (const auto& [what, reply, tags, account, lines] : cases) {
        SCOPED_TRACE(what);
        EXPECT_EQ(MessageTags(*reply), tags);
        const auto* statement = dynamic_cast<const FxGenericStatementRs*>(MessagesOf(*reply).at(0));
        ASSERT_NE(statement, nullptr);
        EXPECT_EQ(AccountIdOf(*statement), account);
        EXPECT_EQ(StatementLines(*statement), lines);
    }
}

TEST(ReadingReplies, TextIsTheBytesOfTheReplyAndTheMemoThatOfItsVersion) {
    const std::string statement = test::ReadFile(test::kProject / "examples/statement.ofx");
    const struct {
        const char* what;
        std::string text;
        const char* characterSet;
        const char* name;  // of the first transaction
    } cases[] = {
        {"code page 1252", test::Replaced(statement, "Harbor Tools", "Caf\xE9 Harbor"), "1252", "Caf\xE9 Harbor"},
        {"UTF-8",
         test::Replaced(
             test::Replaced(
                 test::Replaced(statement, "ENCODING:USASCII", "ENCODING:UTF-8"), "CHARSET:1252", "CHARSET:NONE"),
             "Harbor Tools",
             "Caf\xC3\xA9 Harbor"),
         "NONE",
         "Caf\xC3\xA9 Harbor"},
        {"no character set", test::Replaced(statement, "CHARSET:1252\n", ""), "", "Harbor Tools"},
    };
    for (const auto& [what, text, characterSet, name] : cases) {
        SCOPED_TRACE(what);
        const auto reply = ReadText(text);
        EXPECT_EQ(CharacterSet(*reply), characterSet);
        const auto& tx = test::Find<FxBankStatementTx>(*reply, FXTAG_STMTTRN);
        EXPECT_EQ(tx.GetName().View(), name);
        EXPECT_EQ(tx.GetMemo().View(), "Salary");
        EXPECT_EQ(tx.GetMemo2().View(), "");
    }

    // In message sets of version 2, MEMO2 is the memo, and MEMO is refused.
    std::string version2 = test::Replaced(statement, "<MEMO>Salary", "<MEMO2>Salary");
    for (size_t at; (at = version2.find("MSGSRSV1")) != version2.npos;) version2.replace(at, 8, "MSGSRSV2");
    const auto reply = ReadText(version2);
    const test::Lines warnings = test::TakeWarnings();
    const auto& salary = test::Find<FxBankStatementTx>(*reply, FXTAG_STMTTRN, 0);
    EXPECT_EQ(salary.GetMemo2().View(), "Salary");
    EXPECT_EQ(salary.GetMemo().View(), "");
    const auto& rent = test::Find<FxBankStatementTx>(*reply, FXTAG_STMTTRN, 1);
    EXPECT_EQ(rent.GetMemo().View(), "");
    EXPECT_EQ(rent.GetMemo2().View(), "");
    EXPECT_NE(std::find(warnings.begin(), warnings.end(), "INVALIDELEM MEMO 'Rent'"), warnings.end());
}

TEST(ReadingReplies, Closings) {
    const auto reply = ReadFile(test::kProject / "tests/fixtures/banking/services_v1_rs.ofx");
    std::string lines;
    for (const FxTransBase* message : MessagesOf(*reply)) lines += ClosingLines(*message);
    // Two bank periods, then one card period, as the fixture has them.
    EXPECT_EQ(lines, "2024-02-29 2.5\n2024-03-31 8.5\n2024-02-29 -2.5\n");
    EXPECT_EQ(AccountIdOf(*MessagesOf(*reply).at(0)), "");
}

TEST(ReadingReplies, InvestmentAmountsThroughTheirKinds) {
    const auto reply = ReadFile(test::kProject / "tests/fixtures/investments/statement_v1_rs.ofx");
    const auto* statement = dynamic_cast<const FxInvStmtRs*>(MessagesOf(*reply).at(0));
    ASSERT_NE(statement, nullptr);
    EXPECT_EQ(AccountIdOf(*statement), "4711");
    // The fixture's TOTAL, or TRNAMT, of each kind, in the order of INVTRANLIST's lists.
    EXPECT_EQ(InvestmentLines(*statement),
              "BUYSTOCK -5041.61\nBUYMF -50\nBUYOPT -50\nBUYDEBT -50\nBUYOTHER -50\nSELLSTOCK 2436.73\nSELLMF 50\n"
              "SELLDEBT 50\nSELLOPT 50\nSELLOTHER 50\nINCOME 81.5\nJRNLFUND 500\nJRNLSEC -\nMARGININTEREST -14.2\n"
              "REINVEST -60\nRETOFCAP 33\nSPLIT -\nTRANSFER -\nCLOSUREOPT -\nINVEXPENSE -3.75\nINVBANKTRAN 1000\n");

    // Each INVTRAN, inside INVBUY and INVSELL too, leads to its kind.
    std::string throughBodies;
    for (FxDataObj* found : test::FindAll(*reply, FXTAG_INVTRAN)) {
        const auto& body = dynamic_cast<const FxInvTran&>(*found);
        const FxPrecisionInteger* amount = AmountOf(*body.GetChildObj());
        throughBodies += std::string(body.GetFITID().View()) + ' ' + (amount ? Text(amount) : "-") + ' ';
    }
    EXPECT_EQ(throughBodies,
              "t5 -5041.61 t2 -50 t3 -50 t1 -50 t4 -50 t18 2436.73 t15 50 t14 50 t16 50 t17 50 t7 81.5 t9 500 t10 - "
              "t11 -14.2 t12 -60 t13 33 t19 - t20 - t6 - t8 -3.75 ");
}

TEST(ReadingReplies, HoldingsWithTheirSecuritiesAndCash) {
    const std::string text = std::string(test::kDefaultHeader) + R"(<OFX>
<SIGNONMSGSRSV1><SONRS><STATUS><CODE>0<SEVERITY>INFO</STATUS><DTSERVER>20240301<LANGUAGE>ENG</SONRS></SIGNONMSGSRSV1>
<INVSTMTMSGSRSV1><INVSTMTTRNRS><TRNUID>1<STATUS><CODE>0<SEVERITY>INFO</STATUS>
<INVSTMTRS><DTASOF>20240301<CURDEF>USD<INVACCTFROM><BROKERID>broker.example<ACCTID>4711</INVACCTFROM>
<INVPOSLIST>
<POSSTOCK><INVPOS><SECID><UNIQUEID>000000001<UNIQUEIDTYPE>CUSIP</SECID><HELDINACCT>CASH<POSTYPE>LONG<UNITS>100
<UNITPRICE>50.25<MKTVAL>5025<DTPRICEASOF>20240229</INVPOS></POSSTOCK>
<POSOPT><INVPOS><SECID><UNIQUEID>000000009<UNIQUEIDTYPE>CUSIP</SECID><HELDINACCT>CASH<POSTYPE>SHORT<UNITS>-2
<UNITPRICE>1.5<MKTVAL>-300<DTPRICEASOF>20240229</INVPOS></POSOPT>
<POSMF><INVPOS><SECID><UNIQUEID>000000002<UNIQUEIDTYPE>CUSIP</SECID><HELDINACCT>CASH<POSTYPE>LONG<UNITS>12.5
<UNITPRICE>20<MKTVAL>250<DTPRICEASOF>20240229</INVPOS></POSMF>
</INVPOSLIST>
<INVBAL><AVAILCASH>200.5<MARGINBALANCE>0<SHORTBALANCE>0
<BALLIST><BAL><NAME>Margin rate<DESC>Rate<BALTYPE>PERCENT<VALUE>7.85</BAL></BALLIST></INVBAL>
</INVSTMTRS></INVSTMTTRNRS></INVSTMTMSGSRSV1>
<SECLISTMSGSRSV1><SECLIST>
<STOCKINFO><SECINFO><SECID><UNIQUEID>000000001<UNIQUEIDTYPE>ISIN</SECID><SECNAME>Another id's type</SECINFO></STOCKINFO>
<STOCKINFO><SECINFO><SECID><UNIQUEID>000000001<UNIQUEIDTYPE>CUSIP</SECID><SECNAME>Acme Widgets</SECINFO></STOCKINFO>
<MFINFO><SECINFO><SECID><UNIQUEID>000000002<UNIQUEIDTYPE>CUSIP</SECID><SECNAME>Harbor Bond Fund</SECINFO></MFINFO>
</SECLIST></SECLISTMSGSRSV1>
</OFX>
)";
    FxBuffer buffer(0, 0);
    buffer += text.c_str();
    FxFileRs reply;
    ASSERT_TRUE(Read(buffer, reply));
    const auto* statement = dynamic_cast<const FxInvStmtRs*>(MessagesOf(reply).at(0));
    ASSERT_NE(statement, nullptr);

    // By the kinds of position, funds before options and stocks; the option's security is not in the list.
    EXPECT_EQ(HoldingLines(*statement, SecurityListOf(reply)),
              "12.5 of Harbor Bond Fund worth 250\n-2 of ? worth -300\n100 of Acme Widgets worth 5025\n");
    EXPECT_EQ(HoldingLines(*statement, nullptr), "12.5 of ? worth 250\n-2 of ? worth -300\n100 of ? worth 5025\n");
    EXPECT_EQ(CashLines(*statement), "cash 200.5\nMargin rate 7.85\n");
}

TEST(ReadingReplies, BillPayAndPayrollReplies) {
    const auto payments = ReadFile(test::kProject / "tests/fixtures/billpay/payments_v1_rs.ofx");
    std::string lines;
    for (const FxTransBase* message : MessagesOf(*payments))
        lines += TagOf(*message) + ": " + PaymentLine(*message) + '\n';
    EXPECT_EQ(lines,
              "PAYEERS: \nPAYEEMODRS: \nPAYEEDELRS: \n"
              "PMTRS: 95.75 due 2024-03-20 WILLPROCESSON 2024-03-18\n"
              "PMTMODRS: 12.25 due 2024-04-20 FAILEDON 2024-03-18\n"
              "PMTCANCRS: \nRECPMTRS: \nRECPMTMODRS: \nRECPMTCANCRS: \n"
              "PMTINQRS: PROCESSEDON 2024-03-18\nPMTMAILRS: \n");

    // The payroll reply comes inside the synchronisation reply V.PAYROLLUPDATERS.
    const auto payroll = ReadFile(test::kProject / "tests/fixtures/payroll/update_rs.ofx");
    EXPECT_EQ(MessageTags(*payroll), "V.PAYROLLENROLLRS V.PAYROLLRS ");
    const auto* reply = dynamic_cast<const FxPayrollRs*>(MessagesOf(*payroll).at(1));
    ASSERT_NE(reply, nullptr);
    EXPECT_EQ(PayrollLines(*reply), "30 $1188.00\n");
}

TEST(ReadingReplies, LinesShowNoValueThatTheReplyDoesNotGive) {
    // Each value that a line would show is absent, empty, or of a form that cannot be read.
    const std::string text = std::string(test::kDefaultHeader) + R"(<OFX>
<SIGNONMSGSRSV1><SONRS><STATUS><CODE>0<SEVERITY>INFO</STATUS><DTSERVER>20240301<LANGUAGE>ENG</SONRS></SIGNONMSGSRSV1>
<BANKMSGSRSV1><STMTENDTRNRS><TRNUID>1<STATUS><CODE>0<SEVERITY>INFO</STATUS>
<STMTENDRS><BANKACCTFROM><BANKID>121099999<ACCTID>999988<ACCTTYPE>CHECKING</BANKACCTFROM>
<CLOSING><FITID>feb<DTCLOSE><BALCLOSE>2.5<DTPOSTSTART>20240201<DTPOSTEND>20240229</CLOSING>
<CLOSING><FITID>mar<DTCLOSE>20240331<BALCLOSE>n/a<DTPOSTSTART>20240301<DTPOSTEND>20240331</CLOSING>
</STMTENDRS></STMTENDTRNRS></BANKMSGSRSV1>
<BILLPAYMSGSRSV1><PMTTRNRS><TRNUID>2<STATUS><CODE>0<SEVERITY>INFO</STATUS>
<PMTRS><SRVRTID>S100<PAYEELSTID>L4<CURDEF>USD
<PMTINFO><BANKACCTFROM><BANKID>121099999<ACCTID>11<ACCTTYPE>CHECKING</BANKACCTFROM><TRNAMT>$95.75<PAYEELSTID>L4
<PAYACCT>1<DTDUE></PMTINFO>
<PMTPRCSTS><PMTPRCCODE>SOON<DTPMTPRC>20240318</PMTPRCSTS></PMTRS></PMTTRNRS></BILLPAYMSGSRSV1>
<INVSTMTMSGSRSV1><INVSTMTTRNRS><TRNUID>3<STATUS><CODE>0<SEVERITY>INFO</STATUS>
<INVSTMTRS><DTASOF>20240301<CURDEF>USD<INVACCTFROM><BROKERID>broker.example<ACCTID>4711</INVACCTFROM>
<INVTRANLIST><DTSTART>20240201<DTEND>20240301
<BUYSTOCK><INVBUY><INVTRAN><FITID>t1<DTTRADE>20240205</INVTRAN><SECID><UNIQUEID>000000001<UNIQUEIDTYPE>CUSIP</SECID>
<UNITS>10<UNITPRICE>5<TOTAL>-50,0,0<SUBACCTSEC>CASH<SUBACCTFUND>CASH</INVBUY><BUYTYPE>BUY</BUYSTOCK>
<INCOME><INVTRAN><FITID>t7<DTTRADE>20240205</INVTRAN><SECID><UNIQUEID>000000001<UNIQUEIDTYPE>CUSIP</SECID>
<INCOMETYPE>DIV<TOTAL><SUBACCTSEC>CASH<SUBACCTFUND>CASH</INCOME>
</INVTRANLIST>
<INVPOSLIST><POSSTOCK><INVPOS><SECID><UNIQUEID>000000001<UNIQUEIDTYPE>CUSIP</SECID><HELDINACCT>CASH<POSTYPE>LONG
<UNITS>1O0<UNITPRICE>50.25<DTPRICEASOF>20240229</INVPOS></POSSTOCK></INVPOSLIST>
<INVBAL><AVAILCASH>--5<MARGINBALANCE>0<SHORTBALANCE>0
<BALLIST><BAL><NAME>Margin rate<DESC>Rate<BALTYPE>PERCENT<VALUE></BAL></BALLIST></INVBAL>
</INVSTMTRS></INVSTMTTRNRS></INVSTMTMSGSRSV1>
<V.PAYROLLMSGSRSV1><V.PAYROLLUPDATERS><TOKEN>42<V.PAYROLLTRNRS><TRNUID>4<STATUS><CODE>0<SEVERITY>INFO</STATUS>
<V.PAYROLLRS><V.PAYROLLTX><V.PAYROLLTXID>30<V.DTTX>20240420<V.PAYROLLTXTYPE>DDRETURN
<V.TXLINE><V.AMT>$12.50<V.ISDD>Y</V.TXLINE><V.TXLINE><V.AMT>$1.234,50<V.ISDD>Y</V.TXLINE><V.TXLINE><V.ISDD>Y</V.TXLINE>
</V.PAYROLLTX></V.PAYROLLRS></V.PAYROLLTRNRS>
<V.PAYCHKNEXTID>71<V.PAYROLLTXNEXTID>31<V.EMPNEXTID>9<V.PITEMNEXTID>13</V.PAYROLLUPDATERS></V.PAYROLLMSGSRSV1>
</OFX>
)";
    const auto reply = ReadText(text);
    ASSERT_EQ(MessageTags(*reply), "STMTENDRS PMTRS INVSTMTRS V.PAYROLLRS ");
    const std::vector<const FxTransBase*> messages = MessagesOf(*reply);
    EXPECT_EQ(ClosingLines(*messages[0]), "? 2.5\n2024-03-31 ?\n");
    EXPECT_EQ(PaymentLine(*messages[1]), "? due ? ? 2024-03-18");
    const auto& investments = dynamic_cast<const FxInvStmtRs&>(*messages[2]);
    EXPECT_EQ(InvestmentLines(investments), "BUYSTOCK -\nINCOME -\n");
    EXPECT_EQ(HoldingLines(investments, SecurityListOf(*reply)), "? of ? worth ?\n");
    EXPECT_EQ(CashLines(investments), "cash ?\nMargin rate ?\n");
    EXPECT_EQ(PayrollLines(dynamic_cast<const FxPayrollRs&>(*messages[3])), "30 $12.50 ? ?\n");
}

}  // namespace
