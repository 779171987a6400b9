// The rules that every aggregate follows, shown on the classes of a bank statement.
#include "cvfxsd32/framework/data_object.h"

#include "cvfxsd32/banking/statement.h"
#include "cvfxsd32/framework/factory.h"
#include "cvfxsd32/framework/parse_logger.h"
#include "cvfxsd32/framework/thread_state.h"
#include "tests/support/aggregates.h"

namespace {

using test::Lines;
using test::Make;
using test::TakeWarnings;
using test::Written;

// SetUp empties the warning log, so that what a test takes from it is its own. TearDown takes out
// a factory that a test installed: such a factory is a local of the test's body, and the static
// pointer would outlive it.
class Aggregate : public testing::Test {
    void SetUp() override { TakeWarnings(); }
    void TearDown() override { FxDataObj::SetFactory(nullptr); }
};

TEST_F(Aggregate, MarksOnlyWhatItsVersionHas) {
    // The version is a mask with a bit for each version: 1 brings MEMO, 2 brings MEMO2, 0xFFFF
    // both and 0 neither. The middle fields are what the two setters return.
    const struct {
        uint16_t version, memo, memo2;
        const char* content;
    } cases[] = {{0, 0, 0, ""}, {1, 1, 0, "<MEMO>a\n"}, {2, 0, 1, "<MEMO2>b\n"}, {0xFFFF, 1, 1, "<MEMO>a\n<MEMO2>b\n"}};
    for (const auto& expected : cases) {
        const auto tx = Make<FxBankStatementTx>(expected.version);
        // MEMO2 is set first and still written last: the order of the output does not come from
        // the order of the calls.
        EXPECT_EQ(tx->SetMemo2("b"), expected.memo2);
        EXPECT_EQ(tx->SetMemo("a"), expected.memo);
        // The text is stored even where the version has no MEMO. Only the mark of presence is
        // withheld, and the writer goes by that mark.
        EXPECT_EQ(tx->GetMemo(), "a");
        EXPECT_EQ(Written(*tx), std::string("<STMTTRN>\n") + expected.content + "</STMTTRN>\n");
    }
    EXPECT_EQ(Make<FxPayee>()->ClearTag(FXTAG_MEMO), 0);
    // The setters that returned 0 above logged nothing; only clearing a tag that the payee does
    // not know adds a line.
    EXPECT_EQ(TakeWarnings(), Lines{"UNKNOWNTAG MEMO"});
}

TEST_F(Aggregate, WalksItsMissingTags) {
    const auto balance = Make<FxBalance>();
    EXPECT_EQ(balance->AnyValidPresent(), 0);
    balance->SetName("n");
    // Exactly one element must be present: NAME alone gives 1, and NAME with the balance type
    // gives 0 again.
    EXPECT_EQ(balance->OneValidPresent(), 1);
    balance->SetBalanceType(FXBALTYPE_DOLLAR);
    EXPECT_EQ(balance->OneValidPresent(), 0);
    // Each answer is passed back in to get the next one. NAME and the type are set, so the walk is
    // VALUE, DESC, then FXTAG_NONE.
    EXPECT_EQ(balance->GetFirstMissingRequiredTag(FXTAG_NONE), FXTAG_VALUE);
    EXPECT_EQ(balance->GetFirstMissingRequiredTag(FXTAG_VALUE), FXTAG_DESC);
    EXPECT_EQ(balance->GetFirstMissingRequiredTag(FXTAG_DESC), FXTAG_NONE);
    EXPECT_EQ(balance->GetFirstMissingRequiredTag(FXTAG_NAME), FXTAG_NONE) << "NAME is not missing";
    EXPECT_EQ(balance->IsTagRequired(FXTAG_NAME), 1);
    EXPECT_EQ(balance->IsTagRequired(FXTAG_DTASOF), 0);
}

TEST_F(Aggregate, KeepsLongTextAndReportsEmptyText) {
    const auto currency = Make<FxCurrency>();
    EXPECT_EQ(currency->SetCurrencySymbol(""), FXSET_EMPTY);
    EXPECT_EQ(currency->ValidateTag(FXTAG_CURSYM), 0);
    // One character too many is a warning, not a refusal: the setter still reports success and
    // nothing is cut off. The empty text before it is reported by its return value alone and logs
    // nothing.
    EXPECT_EQ(currency->SetCurrencySymbol("EURO"), FXSET_OK);
    EXPECT_EQ(currency->GetCurrencySymbol(), "EURO");
    EXPECT_EQ(TakeWarnings(), Lines{"TOOLONG CURSYM 'EURO'"});
}

TEST_F(Aggregate, MeasuresACDataTextByItsContentWhereverItsLimitIsChecked) {
    const std::string name = "EFTPOS WDL HANDYWAY ALDI STORE  ";  // as long as NAME allows
    const std::string section = "<![CDATA[" + name + "]]>";
    const std::string longer = "<![CDATA[" + name + "!]]>";
    // The markers around a section add 12 characters that do not count: the first case is 44
    // characters long, but its content is the 32 that NAME allows. With 33 the strict build fails,
    // and the lenient one cuts the content and keeps the closing marker, which gives the first
    // case's text.
    const struct {
        std::string sent;
        Lines warnings;
        FxStringEncode encoding;
        std::string strict, lenient;  // what NAME is written as; nothing when the strict build fails
    } cases[] = {
        {section, {}, FXENCODE_CDATA, section, section},
        {"<![CDATA[Birch <&> Oak]]>", {}, FXENCODE_CDATA, "<![CDATA[Birch <&> Oak]]>", "<![CDATA[Birch <&> Oak]]>"},
        {longer, {"TOOLONG NAME '" + longer + "'"}, FXENCODE_CDATA, "", section},
        // Text after the section: a plain value, which reads back as itself
        {"<![CDATA[Birch]]> &amp; Oak",
         {},
         FXENCODE_PLAIN,
         "&lt;![CDATA[Birch]]&gt; &amp;amp; Oak",
         "&lt;![CDATA[Birch]]&gt; &amp;amp; Oak"},
    };
    for (const auto& [sent, warnings, encoding, strict, lenient] : cases) {
        SCOPED_TRACE(sent);
        const auto tx = Make<FxBankStatementTx>();
        EXPECT_EQ(test::ReadInto(*tx, "<STMTTRN><NAME>" + sent + "<MEMO>m</STMTTRN>"),
                  warnings.empty() ? FXPARSE_OK : FXPARSE_WARNINGS);
        EXPECT_EQ(TakeWarnings(), warnings);
        // Reading keeps the text as it was sent, markers and excess included; a cut is made only
        // in lenient writing.
        EXPECT_EQ(tx->GetName().View(), sent);
        EXPECT_EQ(tx->GetName().GetEncoding(), encoding);
        EXPECT_EQ(tx->GetName().IsValid(), warnings.empty());

        // Both ways of copying must carry the encoding along with the text. Without it a copy
        // would escape the section's markers as plain text.
        FxBankStatementTx constructed(*tx), copy;
        ASSERT_EQ(copy.DeepCopyFrom(tx.get()), 1);
        for (FxBankStatementTx* object : {tx.get(), &constructed, &copy}) {
            std::string text;
            FxBuilder builder;
            EXPECT_EQ(test::Write(*object, text, builder), strict.empty() ? FXBUILD_TOOLONG : FXBUILD_OK);
            if (!strict.empty()) {
                EXPECT_EQ(text, "<STMTTRN>\n<NAME>" + strict + "\n<MEMO>m\n</STMTTRN>\n");
            }
            FxBuffer buffer(0, 0);
            // The same builder is used again after a strict build that may have failed, so a
            // failure must not stick to it. This call writes the contents alone, without the
            // STMTTRN tags around them.
            EXPECT_EQ(builder.Build(&buffer, object, FXSTRINGS_LENIENT, 0, 0), FXBUILD_OK);
            EXPECT_EQ(buffer.View(), "<NAME>" + lenient + "\n<MEMO>m\n");
        }
    }
}

TEST_F(Aggregate, AnEmptyTextClearsAPresentElement) {
    const auto tx = Make<FxBankStatementTx>();
    tx->SetTxType(FXBANKTX_DEBIT);
    EXPECT_EQ(tx->SetMemo("lunch"), FXSET_OK);
    // An empty text takes away the old value and the mark of presence, so MEMO disappears from the
    // output while the type set before it stays.
    EXPECT_EQ(tx->SetMemo(""), FXSET_EMPTY);
    EXPECT_EQ(tx->ValidateTag(FXTAG_MEMO), 0);
    EXPECT_EQ(tx->GetMemo(), "");
    EXPECT_EQ(Written(*tx), "<STMTTRN>\n<TRNTYPE>DEBIT\n</STMTTRN>\n");
    EXPECT_EQ(TakeWarnings(), Lines{});
}

TEST_F(Aggregate, RefusedTextChangesNothingPresentOrAbsent) {
    // Each text converts in part: a setter must not leave that part behind, whether the element was there or not.
    const struct {
        const char* amount;
        const char* posted;
        const char* type;
    } refused[] = {{"$5.00", "2026-03-10", "CREDITS"}, {"12x", "20261301", "D"}, {"1.2.3", "2026031", ""}};
    // 12x would convert as far as 12 and 1.2.3 as far as 1.2; 20261301 has all its digits but a
    // month 13, and 2026031 is one digit short.
    for (const auto& text : refused) {
        const auto absent = Make<FxBankStatementTx>();
        EXPECT_EQ(absent->SetTxAmount(FxString(text.amount)), FXSET_REFUSED) << text.amount;
        EXPECT_EQ(absent->SetDateTimePosted(FxString(text.posted)), FXSET_REFUSED) << text.posted;
        EXPECT_EQ(absent->SetTxType(FxString(text.type)), FXSET_REFUSED) << text.type;
        EXPECT_EQ(absent->GetTxAmount(), 0) << text.amount;
        FxString date;
        EXPECT_EQ(absent->GetDateTimePosted().GetDateString(date), 0) << text.posted << " left " << date.View();
        // CREDIT is what an absent type reads as, not a remnant of CREDITS: the rows with D and
        // with an empty text give it too.
        EXPECT_EQ(absent->GetTxType(), FXBANKTX_CREDIT) << text.type;
        EXPECT_EQ(absent->AnyValidPresent(), 0);

        const auto present = Make<FxBankStatementTx>();
        // All three elements hold good values first, so the text written after the refusals shows
        // whether any of them was touched.
        test::ReadInto(*present, "<STMTTRN><TRNTYPE>DEBIT<DTPOSTED>20240229<TRNAMT>-7.25</STMTTRN>");
        present->SetTxAmount(FxString(text.amount));
        present->SetDateTimePosted(FxString(text.posted));
        present->SetTxType(FxString(text.type));
        EXPECT_EQ(Written(*present), "<STMTTRN>\n<TRNTYPE>DEBIT\n<DTPOSTED>20240229\n<TRNAMT>-7.25\n</STMTTRN>\n");
    }
    // Drops the warnings of the loop, so that the next check sees only those of the balance.
    TakeWarnings();

    const auto balance = Make<FxLedgerBalance>();
    EXPECT_EQ(balance->SetBalanceAmount(FxString("7x")), FXSET_REFUSED);
    // One refused text logs two lines: the first has the value alone, the second also names the
    // element.
    EXPECT_EQ(TakeWarnings(), (Lines{"BADFORMAT '7x'", "BADFORMAT BALAMT '7x'"}));
    EXPECT_EQ(balance->GetBalanceAmount(), 0);
    EXPECT_EQ(Written(*balance), "<LEDGERBAL>\n</LEDGERBAL>\n");

    // The same rule holds in parsing: a repeated element with a bad value leaves the earlier good
    // one in place. The amount 10.00 is written back as 10.
    test::ReadInto(*balance, "<LEDGERBAL><BALAMT>10.00<BALAMT>1x5<DTASOF>20240101<DTASOF>20241301</LEDGERBAL>");
    EXPECT_EQ(Written(*balance), "<LEDGERBAL>\n<BALAMT>10\n<DTASOF>20240101\n</LEDGERBAL>\n");
}

TEST_F(Aggregate, ChildSettersKeepReplaceAndClear) {
    const auto tx = Make<FxBankStatementTx>();
    FxBankOrCCAccount* bank = FxBankOrCCAccount::NewAcctTo(FXTAG_BANKACCTTO);
    EXPECT_EQ(tx->SetAccountTo(bank), FXSET_OK);
    // Setting the child that is already held must keep it. A setter that deleted the old child
    // first would be left with a dangling pointer.
    EXPECT_EQ(tx->SetAccountTo(bank), FXSET_OK);
    EXPECT_EQ(test::ChildTypes(*tx), "- BANKACCTTO -");

    // Both kinds of account share one slot, so the new child replaces the old one and the mark
    // moves from one tag to the other.
    tx->SetAccountTo(FxBankOrCCAccount::NewAcctTo(FXTAG_CCACCTTO));
    EXPECT_EQ(tx->ValidateTag(FXTAG_BANKACCTTO), 0);
    EXPECT_EQ(tx->ValidateTag(FXTAG_CCACCTTO), 1);
    EXPECT_EQ(tx->SetAccountTo(nullptr), FXSET_OK);
    EXPECT_EQ(tx->AnyValidPresent(), 0);
}

TEST_F(Aggregate, ARepeatedChildReplacesTheFirstAndLeavesItsWarningsToTheHolder) {
    const auto tx = Make<FxBankStatementTx>();
    EXPECT_EQ(test::ReadInto(
                  *tx, "<STMTTRN><CURRENCY><CURSYM>EURO</CURRENCY><ORIGCURRENCY><CURSYM>CHF</ORIGCURRENCY></STMTTRN>"),
              FXPARSE_WARNINGS);
    // CURRENCY and ORIGCURRENCY share a slot, so the object that the first warning was about is
    // gone by now. The warning names the transaction that held it instead.
    EXPECT_EQ(FxParseLogger::TheFxParseLogger()->Get(0)->object, tx.get());
    EXPECT_EQ(TakeWarnings(), (Lines{"TOOLONG CURSYM 'EURO'", "EXTRAAGG ORIGCURRENCY"}));
    EXPECT_EQ(Written(*tx), "<STMTTRN>\n<ORIGCURRENCY>\n<CURSYM>CHF\n</ORIGCURRENCY>\n</STMTTRN>\n");
}

TEST_F(Aggregate, AFullListRefusesTheNextEntry) {
    std::string text = "<BANKTRANLIST>";
    // The loop runs up to and including the limit, which makes 65536 entries, one more than the
    // list takes.
    for (int i = 0; i <= FxDynamicArray::kMaxEntries; ++i) text += "<STMTTRN></STMTTRN>";
    const auto list = Make<FxBankTransactionList>();
    EXPECT_EQ(test::ReadInto(*list, text + "</BANKTRANLIST>"), FXPARSE_REFUSED);
    EXPECT_EQ(list->GetNumberOfChildren(), 65535);
    EXPECT_EQ(FxGetThreadError(), FXTHREAD_OK) << "no memory ran out";
    ASSERT_EQ(FxParseLogger::TheFxParseLogger()->Entries(), 1);
    // The refused entry is not kept, so the warning names the list.
    EXPECT_EQ(FxParseLogger::TheFxParseLogger()->Get(0)->object, list.get());
    EXPECT_EQ(TakeWarnings(), Lines{"INVALIDAGG STMTTRN"});
}

TEST_F(Aggregate, ACopyLeavesNothingOfAUsedTarget) {
    constexpr char kSource[] =
        "<BANKTRANLIST>\n<STMTTRN>\n<CCACCTTO>\n<ACCTID>1\n</CCACCTTO>\n</STMTTRN>\n"
        "<STMTTRN>\n<NAME>b\n</STMTTRN>\n</BANKTRANLIST>\n";
    const auto source = Make<FxBankTransactionList>();
    // The source text is already in the form that the writer gives, so it can be compared directly
    // with what a copy writes.
    test::ReadInto(*source, kSource);

    for (const bool byAssignment : {false, true}) {
        const auto target = Make<FxBankTransactionList>();
        test::ReadInto(*target,
                       "<BANKTRANLIST><DTEND>20240101<STMTTRN><MEMO>m<PAYEE><NAME>n</PAYEE>"
                       "<BANKACCTTO><BANKID>2</BANKACCTTO></STMTTRN></BANKTRANLIST>");
        // Index 4 lies past the one entry parsed above; after the copy the count must still be the
        // source's 2.
        target->SetStatementTx(4, Make<FxBankStatementTx>().release());
        if (byAssignment) {
            *target = *source;
        } else {
            EXPECT_EQ(target->DeepCopyFrom(source.get()), 1);
        }
        EXPECT_EQ(Written(*target), kSource);
        EXPECT_EQ(target->GetNumStatementTx(), 2);
        // The target's first transaction held a bank account in this slot. The copy must put in an
        // object of the source's class, not fill the old one.
        EXPECT_NE(dynamic_cast<FxCCAccount*>(target->GetStatementTx(0)->GetAccountTo()), nullptr);
    }

    // Copying an object onto itself succeeds and must not clear it first. A null source gives 0
    // and changes nothing.
    EXPECT_EQ(source->DeepCopyFrom(source.get()), 1);
    EXPECT_EQ(source->DeepCopyFrom(nullptr), 0);
    EXPECT_EQ(Written(*source), kSource);
    // A source of another class is turned down at run time with 0.
    FxBankStatementRq unrelated;
    EXPECT_EQ(FxBankStatementRs().DeepCopyFrom(&unrelated), 0);
}

// A host's own classes

struct HostTransaction : FxBankStatementTx {
    // The added mark shows how often the setter ran: parsing gives "a!", and a copy that went
    // through the setter again would give "a!!".
    uint16_t SetName(const FxString& text) override { return FxBankStatementTx::SetName(text + "!"); }
    // Holds on to the last element passed in before the base class answers, so the test can see
    // what the parser handed over.
    FxParseStatus HandleTagElement(const FxTagDictionaryEntry* entry, const char* text) override {
        declined = std::string(entry->name) + "=" + text;
        return FxBankStatementTx::HandleTagElement(entry, text);
    }
    using FxBankStatementTx::HandleTagElement;
    std::string declined;
};

struct HostPayee : FxPayee {
    // CITY is set only if the base class has copied, so its presence in the output proves that
    // this override ran.
    uint16_t DeepCopyFrom(FxPayee* source) override { return FxPayee::DeepCopyFrom(source) && SetCity("copied"); }
};

struct HostFactory : FxDataObjFactory {
    // Version 0 asks for the factory's own version, here 7; any other request, such as 2, is kept.
    uint16_t GetVersion() const override { return 7; }
    FxBankStatementTx* NewBankStatementTx(uint16_t) override { return new HostTransaction; }
    FxPayee* NewPayee(uint16_t) override { return new HostPayee; }
};

TEST_F(Aggregate, CallsAHostsOverridesWhileParsingAndCopying) {
    HostFactory factory;
    FxDataObj::SetFactory(&factory);
    // Installing the factory that is already in use must leave it in use.
    FxDataObj::SetFactory(FxDataObj::GetFactory());
    EXPECT_EQ(std::unique_ptr<FxCurrency>(factory.NewCurrency(0))->GetMsgSetVersion(), 7);
    EXPECT_EQ(std::unique_ptr<FxCurrency>(factory.NewCurrency(2))->GetMsgSetVersion(), 2);

    const auto list = Make<FxBankTransactionList>();
    // CURRENCY is an aggregate, so text in its place is refused and ends the parse. What was read
    // before it stays in the list.
    EXPECT_EQ(test::ReadInto(*list, "<BANKTRANLIST><STMTTRN><NAME>a<PAYEE><NAME>b</PAYEE><CURRENCY>x</STMTTRN>"),
              FXPARSE_REFUSED);
    EXPECT_EQ(dynamic_cast<HostTransaction&>(*list->GetStatementTx(0)).declined, "CURRENCY=x");

    FxBankTransactionList copy;
    EXPECT_EQ(copy.DeepCopyFrom(list.get()), 1);
    EXPECT_EQ(Written(dynamic_cast<HostTransaction&>(*copy.GetStatementTx(0))),
              "<STMTTRN>\n<NAME>a!\n<PAYEE>\n<NAME>b\n<CITY>copied\n</PAYEE>\n</STMTTRN>\n");
    // The copy constructor must also make the host's class; a plain transaction would turn this
    // cast into null.
    EXPECT_NE(dynamic_cast<HostTransaction*>(FxBankTransactionList(copy).GetStatementTx(0)), nullptr);
}

TEST_F(Aggregate, FollowsAHostsTableOfTags) {
    struct NameOnly : FxPayee {
        uint16_t GetArrayOfValidTags(FxArrayOfTags& tags) const override {
            // The caller gets a pointer to this table, so it must be static to outlive the call.
            // MEMO is listed although FxPayee has no such element, and CITY is left out, which is
            // why its setter refuses.
            static constexpr FxTagEntry kTags[] = {{FXTAG_MEMO, FXVERSIONS_ALL}, {FXTAG_NAME, FXVERSIONS_ALL}};
            tags = {kTags, 2};
            return 1;
        }
    };
    const auto payee = Make<NameOnly>();
    EXPECT_EQ(payee->SetCity("c"), FXSET_REFUSED);
    EXPECT_EQ(payee->SetName("n"), FXSET_OK);
    EXPECT_EQ(Written(*payee), "<PAYEE>\n<NAME>n\n</PAYEE>\n");
}

}  // namespace
