// The code of docs/reading-replies.md stands here word for word, and the tests below run it on replies.
#include "tests/docs/code_blocks.h"
#include "tests/support/documents.h"

// The page's code.

#include <cvfxsd32/cvfxsd32.h>

#include <cstdio>
#include <string>
#include <vector>

/// Reads a reply. False when it could not be read, or held no OFX at all.
bool Read(FxBuffer& text, FxFileRs& reply) {
    const FxParseStatus status = FxSimpleParser().Parse(&text, &reply, /*checkRequired=*/1, /*xmlQuoteMacros=*/0);
    return (status == FXPARSE_OK || status == FXPARSE_WARNINGS) && reply.GetNumberOfResponse() > 0;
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

/// An amount as the library writes it: 12.50 as "12.5".
std::string Text(const FxPrecisionInteger& amount) {
    char scratch[FxPrecisionInteger::kTextSize];
    return std::string(amount.Format(scratch));
}

/// A date as "2024-03-31".
std::string Day(const FxDateTime& date) {
    char text[32];
    std::snprintf(text, sizeof text, "%04u-%02u-%02u", date.GetYear(), date.GetMonth(), date.GetDay());
    return text;
}

/// The transactions and balances of a bank or a credit-card statement (STMTRS, CCSTMTRS), a line each.
std::string StatementLines(const FxGenericStatementRs& statement) {
    std::string text;
    if (const FxBankTransactionList* list = statement.GetBankTransactionList()) {
        for (uint16_t i = 0; i < list->GetNumStatementTx(); ++i) {
            const FxBankStatementTx* tx = list->GetStatementTx(i);
            const FxString& name = tx->GetPayee() ? tx->GetPayee()->GetName() : tx->GetName();
            text += Day(tx->GetDateTimePosted()) + ' ' + Text(tx->GetTxAmount()) + ' ';
            text += std::string(name.View()) + '\n';
        }
    }
    if (const FxLedgerBalance* ledger = statement.GetLedgerBalance()) {
        text += Day(ledger->GetDateAsOf()) + ' ' + Text(ledger->GetBalanceAmount()) + " ledger\n";
    }
    if (const FxAvailableBalance* available = statement.GetAvailableBalance()) {
        text += Day(available->GetDateAsOf()) + ' ' + Text(available->GetBalanceAmount()) + " available\n";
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
        text += Day(closing->GetDateTimeClose()) + ' ' + Text(closing->GetBalanceClose()) + '\n';
    }
    return text;
}

/// The amount of an investment transaction, which each kind keeps in a place of its own. Null for the kinds that move
/// only units: JRNLSEC, SPLIT, TRANSFER and CLOSUREOPT. `kind` is an entry of INVTRANLIST, such as an FxBuyStock.
const FxPrecisionInteger* AmountOf(const FxDataObj& kind) {
    if (const auto* purchase = dynamic_cast<const FxBuyTransaction*>(&kind)) {  // BUYSTOCK, BUYMF ...
        return purchase->GetInvBuy() ? &purchase->GetInvBuy()->GetTotal() : nullptr;
    }
    if (const auto* sale = dynamic_cast<const FxSellTransaction*>(&kind)) {  // SELLSTOCK, SELLMF ...
        return sale->GetInvSell() ? &sale->GetInvSell()->GetTotal() : nullptr;
    }
    if (const auto* payment = dynamic_cast<const FxSecPayment*>(&kind)) {  // INCOME, REINVEST, RETOFCAP, INVEXPENSE
        return &payment->GetTotal();
    }
    if (const auto* interest = dynamic_cast<const FxMarginInterest*>(&kind)) return &interest->GetTotal();
    if (const auto* journal = dynamic_cast<const FxJrnlFund*>(&kind)) return &journal->GetTotal();
    if (const auto* bank = dynamic_cast<const FxInvBankTran*>(&kind)) {
        return bank->GetBankStatementTx() ? &bank->GetBankStatementTx()->GetTxAmount() : nullptr;
    }
    return nullptr;
}

/// Each transaction of an investment statement (INVSTMTRS), by its kind, with its amount or "-".
std::string InvestmentLines(const FxInvStmtRs& statement) {
    std::string text;
    const FxInvTranList* list = statement.GetInvTranList();
    for (uint16_t i = 0; list && i < list->GetNumberOfChildren(); ++i) {
        const FxDataObj* kind = list->GetChild(i);
        const FxPrecisionInteger* amount = AmountOf(*kind);
        const std::string tag(FxUtility::TagToString(kind->GetType()).View());
        text += tag + ' ' + (amount ? Text(*amount) : "-") + '\n';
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
        text += Text(body->GetUnits()) + " of " + name + " worth " + Text(body->GetMktVal()) + '\n';
    }
    return text;
}

/// The cash of an investment account (INVBAL), and the further balances that the institution names (BALLIST).
std::string CashLines(const FxInvStmtRs& statement) {
    std::string text;
    if (const FxInvBal* balances = statement.GetInvBal()) {
        text += "cash " + Text(balances->GetAvailCash()) + '\n';
        const FxBalList* others = balances->GetBalList();
        for (uint16_t i = 0; others && i < others->GetNumBalance(); ++i) {
            const FxBalance* balance = others->GetBalance(i);
            text += std::string(balance->GetName().View()) + ' ' + Text(balance->GetValue()) + '\n';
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
    if (details) text += Text(details->GetTransactionAmount()) + " due " + Day(details->GetDateDue()) + ' ';
    if (state) {
        FxString code;
        FxDataConversion::KeywordToString(state->GetPaymentPrcCode(), code);
        text += std::string(code.View()) + ' ' + Day(state->GetDtPaymentProc());
    }
    return text;
}

/// The payroll transactions of a payroll reply (V.PAYROLLRS), by their ids, with the amount of each line.
std::string PayrollLines(const FxPayrollRs& reply) {
    std::string text;
    for (uint16_t i = 0; i < reply.GetNumPayrollTx(); ++i) {
        const FxPayrollTx* tx = reply.GetPayrollTx(i);
        text += std::string(tx->GetPayrollTxID().View());
        for (uint16_t j = 0; j < tx->GetNumTxLine(); ++j) text += ' ' + Text(tx->GetTxLine(j)->GetAmount());
        text += '\n';
    }
    return text;
}

// The tests.

namespace {

std::unique_ptr<FxFileRs> ReadFile(const std::filesystem::path& path) {
    const std::string bytes = test::ReadFile(path);
    FxBuffer text(0, 0);
    EXPECT_EQ(text.WriteLarge(bytes.data(), bytes.size()), FXBUFFER_OK);
    auto reply = std::make_unique<FxFileRs>();
    EXPECT_TRUE(Read(text, *reply)) << path;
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

TEST(ReadingReplies, BankAndCardStatements) {
    const struct {
        const char* file;
        const char* tags;
        const char* lines;
    } cases[] = {
        {"examples/statement.ofx",
         "STMTRS ",
         "2026-03-02 2450 Harbor Tools\n2026-03-04 -1200 Birch & Oak Homes\n2026-03-17 -86.4 Corner Grocery\n"
         "2026-03-31 .52 Loopback Bank\n2026-03-31 3164.12 ledger\n"},
        {"tests/replies/card_statement_rs.ofx",
         "CCSTMTRS ",
         "2024-03-05 -42.17 COFFEE HOUSE\n2024-03-10 1250 PAYMENT THANK YOU\n2024-03-31 -35 ANNUAL FEE\n"
         "2024-03-31 -1234.56 ledger\n2024-03-31 8765.44 available\n"},
    };
    for (const auto& [file, tags, lines] : cases) {
        SCOPED_TRACE(file);
        const auto reply = ReadFile(test::kProject / file);
        EXPECT_EQ(MessageTags(*reply), tags);
        const auto* statement = dynamic_cast<const FxGenericStatementRs*>(MessagesOf(*reply).at(0));
        ASSERT_NE(statement, nullptr);
        EXPECT_EQ(StatementLines(*statement), lines);
    }
}

TEST(ReadingReplies, Closings) {
    const auto reply = ReadFile(test::kProject / "tests/fixtures/banking/services_v1_rs.ofx");
    std::string lines;
    for (const FxTransBase* message : MessagesOf(*reply)) lines += ClosingLines(*message);
    // Two bank periods, then one card period, as the fixture has them.
    EXPECT_EQ(lines, "2024-02-29 2.5\n2024-03-31 8.5\n2024-02-29 -2.5\n");
}

TEST(ReadingReplies, InvestmentAmountsThroughTheirKinds) {
    const auto reply = ReadFile(test::kProject / "tests/fixtures/investments/statement_v1_rs.ofx");
    const auto* statement = dynamic_cast<const FxInvStmtRs*>(MessagesOf(*reply).at(0));
    ASSERT_NE(statement, nullptr);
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
        throughBodies += std::string(body.GetFITID().View()) + ' ' + (amount ? Text(*amount) : "-") + ' ';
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

}  // namespace
