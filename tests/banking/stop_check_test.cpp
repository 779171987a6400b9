/*
 * Checks stop-check messages from three sides: the text written from a filled request, the
 * completeness answer with its list of missing tags, and the children that a reply reports.
 * Objects are built with Make and handed to their parents through release(), so a parent's setter
 * receives a raw pointer.
 */
#include "cvfxsd32/banking/stop_check.h"

#include "tests/banking/banking_support.h"

namespace {

using namespace test;

TEST(StopCheck, RequestIsWrittenAsTheHostFilledIt) {
    // The end is set before the start, the amount before the name, and the account last. The
    // expected text therefore shows that the classes fix the writing order, not the calls.
    auto range = Make<FxCheckRange>();
    range->SetChkNumEnd("0205");
    range->SetChkNumStart("0200");
    auto check = Make<FxCheckDescription>();
    check->SetTxAmount(FxString("19.95"));
    check->SetDateTimeUser(FxString("20240302"));
    check->SetCheckNum("207");
    check->SetName("A & B");
    const auto request = Make<FxStopCheckRq>();
    request->SetCheckDescription(check.release());
    request->SetCheckRange(range.release());
    request->SetAccountFrom(NewBankAccount());

    EXPECT_EQ(Written(*request), Unindented(R"(
        <STPCHKRQ>
          <BANKACCTFROM>
            <BANKID>1
            <ACCTID>11
            <ACCTTYPE>CHECKING
          </BANKACCTFROM>
          <CHKRANGE>
            <CHKNUMSTART>0200
            <CHKNUMEND>0205
          </CHKRANGE>
          <CHKDESC>
            <NAME>A &amp; B
            <CHECKNUM>207
            <DTUSER>20240302
            <TRNAMT>19.95
          </CHKDESC>
        </STPCHKRQ>
    )"));
}

TEST(StopCheck, RequestNeedsAnAccountAndEitherARangeOrADescription) {
    const struct {
        Tags present;
        uint16_t complete;
        Tags missing;
    } cases[] = {
        {{}, 0, {FXTAG_BANKACCTFROM, FXTAG_CHKRANGE, FXTAG_CHKDESC}},
        {{FXTAG_CHKRANGE}, 0, {FXTAG_BANKACCTFROM}},
        {{FXTAG_BANKACCTFROM}, 0, {FXTAG_CHKRANGE, FXTAG_CHKDESC}},
        {{FXTAG_BANKACCTFROM, FXTAG_CHKRANGE}, 1, {FXTAG_CHKDESC}},
        {{FXTAG_BANKACCTFROM, FXTAG_CHKDESC}, 1, {FXTAG_CHKRANGE}},
        {{FXTAG_BANKACCTFROM, FXTAG_CHKRANGE, FXTAG_CHKDESC}, 0, {}},
    };
    // Tags are marked without setting child objects. Beside the account, either the range or the
    // description completes the request, and the unused one is still listed as missing. With both
    // present the answer is 0 while the missing list is empty, so an empty list does not prove
    // completeness.
    for (const auto& [present, complete, missing] : cases) {
        const auto request = Make<FxStopCheckRq>();
        for (const FxTagID tag : present) request->SetTag(tag);
        EXPECT_EQ(request->AllRequiredPresent(), complete);
        EXPECT_EQ(MissingTags(*request), missing);
    }
}

TEST(StopCheck, ReplyNumbersItsAccountOnlyWhenItHasOne) {
    const auto reply = Make<FxStopCheckRs>();
    reply->AppendStopCheckNumber(Make<FxStopCheckNumber>().release());
    // No placeholder stands for the absent account. Once set, it comes first although the number
    // was appended earlier.
    EXPECT_EQ(ChildTypes(*reply), "STPCHKNUM");
    reply->SetAccountFrom(NewBankAccount());
    EXPECT_EQ(ChildTypes(*reply), "BANKACCTFROM STPCHKNUM");
}

}  // namespace
