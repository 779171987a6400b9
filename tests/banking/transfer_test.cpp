/*
 * Follows transfers from the shared detail aggregate through single requests and replies up to the
 * recurring models that hold them. Details are filled first and then handed upwards by release().
 * The results are judged by the written text, the list of children and the completeness check.
 * BankToCard supplies a complete detail, and its version must suit the message that will hold it.
 */
#include "cvfxsd32/banking/recurring_transfer.h"
#include "cvfxsd32/framework/utility.h"
#include "tests/banking/banking_support.h"

namespace {

using namespace test;

// The amount and the target account are set before the source account, so the text expected below
// cannot come from the order of calls. No date is set, and the detail is complete without one.
std::unique_ptr<FxXferInfo> BankToCard(uint16_t version = 1) {
    auto info = Make<FxXferInfo>(version);
    info->SetTranAmount(FxString("250.75"));
    info->SetAccountTo(NewCardAccount(FXTAG_CCACCTTO));
    info->SetAccountFrom(NewBankAccount());
    return info;
}

TEST(Transfer, IsWrittenAsTheHostFilledItWithoutWhatItsVersionLacks) {
    auto info = BankToCard();
    EXPECT_EQ(info->SetDateDue(FxString("20240401")), FXSET_OK);
    // Version 1 has neither of these two tags. The setters refuse, and the values leave no trace
    // in the text below.
    EXPECT_EQ(info->SetDateAvail(FxString("20240403")), FXSET_REFUSED);
    EXPECT_EQ(info->SetMemo2("April"), FXSET_REFUSED);
    // The factory returns a raw pointer that the caller owns, hence the immediate wrapping.
    const std::unique_ptr<FxTransferRq> request(FxTransferRq::NewTransferRq(FXTAG_INTRARQ));
    request->SetXferInfo(info.release());

    EXPECT_EQ(Written(*request), Unindented(R"(
        <INTRARQ>
          <XFERINFO>
            <BANKACCTFROM>
              <BANKID>1
              <ACCTID>11
              <ACCTTYPE>CHECKING
            </BANKACCTFROM>
            <CCACCTTO>
              <ACCTID>4444
            </CCACCTTO>
            <TRNAMT>250.75
            <DTDUE>20240401
          </XFERINFO>
        </INTRARQ>
    )"));
}

TEST(Transfer, MessagesAreMadeOnlyForTheirOwnTags) {
    EXPECT_EQ(std::unique_ptr<FxTransferRq>(FxTransferRq::NewTransferRq(FXTAG_INTERRQ))->GetType(), FXTAG_INTERRQ);
    EXPECT_EQ(std::unique_ptr<FxTransferRs>(FxTransferRs::NewTransferRs(FXTAG_INTRARS))->GetType(), FXTAG_INTRARS);
    EXPECT_EQ(std::unique_ptr<FxTransferRs>(FxTransferRs::NewTransferRs(FXTAG_INTERRS))->GetType(), FXTAG_INTERRS);
    // A tag of the opposite direction gives null rather than a message of a default type, so a
    // caller must test the result before using it.
    EXPECT_EQ(FxTransferRq::NewTransferRq(FXTAG_INTRARS), nullptr);
    EXPECT_EQ(FxTransferRs::NewTransferRs(FXTAG_INTRARQ), nullptr);
}

TEST(Transfer, NeedsAnAmountAndOneAccountOnEachSide) {
    const struct {
        Tags present;
        uint16_t complete;
        Tags missing;
    } cases[] = {
        {{}, 0, {FXTAG_TRNAMT}},
        {{FXTAG_BANKACCTFROM, FXTAG_BANKACCTTO}, 0, {FXTAG_TRNAMT}},
        {{FXTAG_TRNAMT, FXTAG_BANKACCTFROM, FXTAG_CCACCTTO}, 1, {FXTAG_CCACCTFROM, FXTAG_BANKACCTTO}},
        {{FXTAG_TRNAMT, FXTAG_CCACCTFROM, FXTAG_BANKACCTTO}, 1, {FXTAG_BANKACCTFROM, FXTAG_CCACCTTO}},
        {{FXTAG_TRNAMT, FXTAG_BANKACCTFROM}, 0, {FXTAG_BANKACCTTO, FXTAG_CCACCTTO}},
        {{FXTAG_TRNAMT, FXTAG_BANKACCTFROM, FXTAG_CCACCTFROM, FXTAG_CCACCTTO}, 0, {}},
        {{FXTAG_TRNAMT, FXTAG_CCACCTFROM, FXTAG_BANKACCTTO, FXTAG_CCACCTTO}, 0, {}},
    };
    // A detail is complete with an amount and exactly one account on each side. While the amount
    // is missing, it alone is reported, even if no account is there. When complete, the list still
    // names the unused alternatives. Two accounts on one side give 0 with nothing listed as
    // missing.
    for (const auto& [present, complete, missing] : cases) {
        const auto info = Make<FxXferInfo>();
        for (const FxTagID tag : present) info->SetTag(tag);
        EXPECT_EQ(info->AllRequiredPresent(), complete);
        EXPECT_EQ(MissingTags(*info), missing);
    }
}

TEST(Transfer, LeavesAReplacedAccountToTheCallerAndStaysComplete) {
    const auto info = BankToCard();
    // Setting a new account does not free the old one, so the old pointer is taken into ownership
    // before the call. Reading its number afterwards shows that it is still alive.
    const std::unique_ptr<const FxBankOrCCAccount> from(info->GetAccountFrom());
    info->SetAccountFrom(NewCardAccount());
    // Between this delete and the next call the detail holds a dangling pointer, so nothing may
    // read or write it in between.
    delete info->GetAccountTo();
    info->SetAccountTo(NewBankAccount(FXTAG_BANKACCTTO));

    EXPECT_STREQ(from->GetAccountID(), "11");
    EXPECT_EQ(ChildTypes(*info), "CCACCTFROM BANKACCTTO");
    // Changing from bank to card must also clear the tag of the old kind. Otherwise one side would
    // carry two accounts and the answer would be 0, as in the table of the test above.
    EXPECT_EQ(info->AllRequiredPresent(), 1);
}

TEST(Transfer, OfANegativeAmountIsNeverWritten) {
    const auto info = Make<FxXferInfo>();
    // The text setter refuses a negative number and leaves the tag unset, so an empty aggregate is
    // written. The typed setter further down stores the same number, and there the builder is what
    // stops it.
    EXPECT_EQ(info->SetTranAmount(FxString("-5")), FXSET_REFUSED);
    EXPECT_EQ(TakeWarnings(), (Lines{"BADFORMAT '-5'", "BADFORMAT TRNAMT '-5'"}));
    EXPECT_EQ(Written(*info), "<XFERINFO>\n</XFERINFO>\n");

    EXPECT_EQ(info->GetTranAmount(), 0);

    EXPECT_EQ(info->SetTranAmount(FxPrecisionInteger(-5, 0)), FXSET_OK);
    std::string text;
    FxBuilder builder;
    EXPECT_EQ(Write(*info, text, builder), FXBUILD_BADVALUE);
}

TEST(Transfer, ReplyIsWrittenThroughTheHalvesThatAHostOverrides) {
    struct Reply : FxInterRs {
        FxBuildStatus BuildSecondHalf(FxBuilder* builder) const override {
            // The host's line goes out before the base half runs. It lands between REFNUM and
            // RECSRVRTID, which shows where the second half begins.
            builder->AddTagFxString(FXTAG_MEMO, FxString("host"));
            return FxInterRs::BuildSecondHalf(builder);
        }
    };
    const auto reply = Make<Reply>();
    ReadInto(*reply, "<INTERRS>\n<RECSRVRTID>m\n<REFNUM>r\n<CURDEF>USD\n</INTERRS>\n");
    reply->SetXferProcessingStatus(Make<FxXferProcessingStatus>().release());
    // The child object stays set but its tag is cleared. Writing goes by the tag, so the status
    // does not appear.
    reply->ClearTag(FXTAG_XFERPRCSTS);
    EXPECT_EQ(Written(*reply), "<INTERRS>\n<CURDEF>USD\n<REFNUM>r\n<MEMO>host\n<RECSRVRTID>m\n</INTERRS>\n");
}

TEST(RecurringTransfer, ShowsEveryChildToTheRequiredCheck) {
    const auto model = Make<FxRecIntraRq>(2);
    model->SetXferInfo(Make<FxXferInfo>(2).release());
    EXPECT_EQ(ChildTypes(*model), "XFERINFO");

    auto rule = Make<FxRecInstruction>(2);
    rule->SetFrequency(FXFREQ_MONTHLY);
    model->SetRecInstruction(rule.release());
    auto foreign = Make<FxInterRq>(2);
    foreign->SetXferInfo(BankToCard(2).release());
    // The refusal does not mean that the object was dropped: the model lists and writes the
    // foreign request all the same. The caller has already released it and must not free it after
    // this result.
    EXPECT_EQ(model->SetTransferRq(foreign.release()), FXSET_REFUSED);
    EXPECT_EQ(ChildTypes(*model), "RECURRINST INTERRQ XFERINFO");
    EXPECT_NE(Written(*model).find("</INTERRQ>\n<XFERINFO>\n</XFERINFO>"), std::string::npos);

    // The check takes the pointer by address and moves it to the aggregate that fails. Here the
    // rule and the foreign request are complete, so it ends at the empty detail with its missing
    // amount.
    FxDataObj* incomplete = model.get();
    FxTagID missing = FXTAG_NONE;
    EXPECT_EQ(FxUtility::AllRequiredPresent(&incomplete, &missing), 0);
    EXPECT_EQ(incomplete, model->GetXferInfo());
    EXPECT_EQ(missing, FXTAG_TRNAMT);
}

TEST(Transfer, ThatAHostMadeFromTheBaseClassIsCopiedWithItsHolder) {
    auto transfer = Make<FxTransferRq>();
    transfer->SetType(FXTAG_INTERRQ);
    transfer->SetXferInfo(BankToCard().release());
    // The expected text is taken now because the transfer is released two lines later and could
    // not be written then. The type was set by hand on a base class object, so a copy has to carry
    // it over instead of relying on a derived class.
    const std::string expected = "<RECINTERRQ>\n" + Written(*transfer) + "</RECINTERRQ>\n";
    const auto model = Make<FxRecInterRq>();
    model->SetTransferRq(transfer.release());

    FxRecInterRq copy;
    EXPECT_EQ(copy.DeepCopyFrom(model.get()), 1);
    EXPECT_EQ(Written(copy), expected);
    EXPECT_EQ(Written(FxRecInterRq(*model)), expected);
}

}  // namespace
