/*
 * Checks how filings behave as whole trees: read from text or filled by calls, then written,
 * copied and compared. Most tests make an aggregate, give it elements through the parser's
 * handlers or the helpers, and compare the content written with an expected text. The others
 * provoke refusals, blank texts and a lack of memory, and look at the result codes and at what is
 * left behind. Warnings gather in a shared list that TakeWarnings fetches, so a test that checks
 * it depends on what was reported before.
 */
#include <gtest/gtest.h>

#include "cvfxsd32/envelope/wrapper.h"
#include "cvfxsd32/framework/factory.h"
#include "cvfxsd32/framework/parser.h"
#include "cvfxsd32/payroll/operations/efile/messages.h"
#include "tests/payroll/efile/filling.h"
#include "tests/support/allocation.h"
#include "tests/support/documents.h"

using namespace test;

namespace {

// The input puts children before plain elements and later children before earlier ones; the output
// must follow each class's own order. Repeated children keep the order read: the V.W2 with number
// 1 stays ahead of number 2. V.TAXTYPE stands both in V.EPAY and in its V.OVERRIDES, which shows
// that each value lands in its own aggregate.
TEST(EFiling, ChildrenAreWrittenInTheirPlacesWhateverTheOrderRead) {
    const auto sync = Make<FxPfEFileSyncRq>();
    ASSERT_EQ(ReadInto(*sync, R"(
        <V.EFILESYNCRQ><V.EFILETRNRQ><V.EFILERQ>
        <V.SSAW2W3><V.W3><V.EIN>3</V.W3><V.W2><V.SSN>1</V.W2><V.W2><V.SSN>2</V.W2><V.TESTXMIT>Y</V.SSAW2W3>
        <V.EPAY><V.EXTRADATA>last
            <V.BANKACCOUNT><BANKID>123<ACCTID>456<ACCTTYPE>CHECKING</V.BANKACCOUNT>
            <V.OVERRIDES><V.TAXTYPE>inner</V.OVERRIDES>
            <V.SUBCATEGORY><V.AMOUNT>4</V.SUBCATEGORY><V.PAYMENTAMOUNT>5<V.TAXTYPE>outer</V.EPAY>
        <V.IRS941><V.MONTHLIABILITY><V.DAYLIABILITYAMOUNT>6.0<V.DAYLIABILITYAMOUNT>$7</V.MONTHLIABILITY>
            <V.MONTHLIABILITY><V.TOTALMONTHLIABILITY>8</V.MONTHLIABILITY><V.TOTALQUARTERLIABILITY>9</V.IRS941>
        <V.IRS940><V.STATECONTRIBUTION><V.EXPERIENCERATEDATA><V.EXPERIENCERATE>.03</V.EXPERIENCERATEDATA>
            <V.CREDITREDUCTIONWAGES>10</V.STATECONTRIBUTION>
            <V.EXEMPTION><V.EXEMPTIONCODE>11</V.EXEMPTION><V.QUARTER4LIABILITY>12</V.IRS940>
        </V.EFILERQ><V.CLTCOOKIE>cookie<V.TRNUID>uid</V.EFILETRNRQ><REJECTIFMISSING>N<TOKEN>0</V.EFILESYNCRQ>)"),
              FXPARSE_OK);
    EXPECT_EQ(TakeWarnings(), Lines{});

    // Plain elements usually come before the children, but V.EXTRADATA follows V.BANKACCOUNT. The
    // daily amounts are texts, so "6.0" and "$7" come back unchanged instead of being formatted as
    // amounts.
    const std::string expected = Unindented(R"(
        <TOKEN>0
        <REJECTIFMISSING>N
        <V.EFILETRNRQ>
          <V.TRNUID>uid
          <V.CLTCOOKIE>cookie
          <V.EFILERQ>
            <V.IRS940>
              <V.QUARTER4LIABILITY>12
              <V.EXEMPTION>
                <V.EXEMPTIONCODE>11
              </V.EXEMPTION>
              <V.STATECONTRIBUTION>
                <V.CREDITREDUCTIONWAGES>10
                <V.EXPERIENCERATEDATA>
                  <V.EXPERIENCERATE>.03
                </V.EXPERIENCERATEDATA>
              </V.STATECONTRIBUTION>
            </V.IRS940>
            <V.IRS941>
              <V.TOTALQUARTERLIABILITY>9
              <V.MONTHLIABILITY>
                <V.DAYLIABILITYAMOUNT>6.0
                <V.DAYLIABILITYAMOUNT>$7
              </V.MONTHLIABILITY>
              <V.MONTHLIABILITY>
                <V.TOTALMONTHLIABILITY>8
              </V.MONTHLIABILITY>
            </V.IRS941>
            <V.EPAY>
              <V.TAXTYPE>outer
              <V.PAYMENTAMOUNT>5
              <V.SUBCATEGORY>
                <V.AMOUNT>4
              </V.SUBCATEGORY>
              <V.OVERRIDES>
                <V.TAXTYPE>inner
              </V.OVERRIDES>
              <V.BANKACCOUNT>
                <BANKID>123
                <ACCTID>456
                <ACCTTYPE>CHECKING
              </V.BANKACCOUNT>
              <V.EXTRADATA>last
            </V.EPAY>
            <V.SSAW2W3>
              <V.TESTXMIT>Y
              <V.W2>
                <V.SSN>1
              </V.W2>
              <V.W2>
                <V.SSN>2
              </V.W2>
              <V.W3>
                <V.EIN>3
              </V.W3>
            </V.SSAW2W3>
          </V.EFILERQ>
        </V.EFILETRNRQ>
    )");
    EXPECT_EQ(ContentOf(*sync), expected);
    EXPECT_EQ(ContentOf(FxPfEFileSyncRq(*sync)), expected);

    // The order of GetChild is a third one, neither that of reading nor that of writing. V.EPAY
    // counts V.OVERRIDES first but writes V.SUBCATEGORY first, and V.W3 is counted ahead of the
    // V.W2 list though it is written after it.
    const FxDataObj& request = *sync->GetTrans(0)->GetChild(0);
    EXPECT_EQ(ChildTypes(request), "V.IRS940 V.IRS941 V.EPAY V.SSAW2W3");
    EXPECT_EQ(ChildTypes(*request.GetChild(0)), "V.EXEMPTION V.STATECONTRIBUTION");
    EXPECT_EQ(ChildTypes(*request.GetChild(1)), "V.MONTHLIABILITY V.MONTHLIABILITY");
    EXPECT_EQ(ChildTypes(*request.GetChild(2)), "V.OVERRIDES V.BANKACCOUNT V.SUBCATEGORY");
    EXPECT_EQ(ChildTypes(*request.GetChild(3)), "V.W3 V.W2 V.W2");
}

TEST(EFiling, HostFillsAFilingThroughTheHandlersAndLists) {
    FxDataObjFactory& factory = *FxDataObj::GetFactory();
    const std::unique_ptr<FxPfEFileRq> request(factory.NewPfEFileRq());
    // Before a parser has been given the request, starting a child fails with FXPARSE_NOMEMORY.
    // The Parse call below needs no text; after it the same start succeeds.
    EXPECT_EQ(request->HandleTagStart(&EntryOf("V.SSAW2W3")), FXPARSE_NOMEMORY);

    FxParser parser;
    ASSERT_EQ(parser.Parse(nullptr, request.get()), FXPARSE_OK);
    ASSERT_EQ(request->HandleTagStart(&EntryOf("V.SSAW2W3")), FXPARSE_OK);
    // The index is that of the fixed place of V.SSAW2W3, which stays 3 although the three children
    // before it are absent.
    auto& filing = dynamic_cast<FxPfSsaW2W3&>(*request->GetChild(3));
    Give(filing, "V.PIN", "4711");
    FxPfW2* statement = factory.NewPfW2();
    Give(*statement, "V.STATE", "NY");
    Give(*statement, "STATE", "CA");
    EXPECT_EQ(filing.AppendW2(statement), FXSET_OK);
    // V.VERSION is missing as well, but V.W3 comes earlier in the table. The appended statement
    // already satisfies V.W2.
    EXPECT_EQ(filing.GetFirstMissingRequiredTag(), FXTAG_V_W3);
    ASSERT_EQ(filing.HandleTagStart(&EntryOf("V.W3")), FXPARSE_OK);
    Give(*filing.GetChild(0), "V.SSWAGES", "$1200");

    EXPECT_EQ(ContentOf(filing),
              "<V.PIN>4711\n<V.W2>\n<STATE>CA\n<V.STATE>NY\n</V.W2>\n"
              "<V.W3>\n<V.SSWAGES>1200.00\n</V.W3>\n");
}

// An amount given with a dollar sign is formatted with two decimals, and one without is written as
// given. The kind changes with each accepted text: "$1" followed by "1234.5" writes 1234.5. A
// refused text such as "12x3" changes neither value nor kind, so "$100" still writes 100.00.
TEST(EFiling, AmountKeepsItsKindAndSurvivesARefusedText) {
    const struct {
        const char* first;
        const char* second;
        const char* written;
    } cases[] = {
        {"100", "12x3", "100"},
        {"$100", "12x3", "100.00"},
        {"^@~*", "12x3", "^@~*"},
        {"1", "$1234.5", "1234.50"},
        {"$1", "1234.5", "1234.5"},
        {"$1", "7.65%", "7.65%"},
        {"$1", "^@~*", "^@~*"},
        {"^@~*", "$-.25", "-0.25"},
    };
    for (const auto& [first, second, written] : cases) {
        const auto part = Make<FxPfSubcategory>();
        Give(*part, "V.AMOUNT", first);
        Give(*part, "V.AMOUNT", second);
        // Assigns over an existing object, to show that the amount's kind is copied along with its
        // value.
        FxPfSubcategory assigned;
        assigned = *part;
        EXPECT_EQ(ContentOf(*part), "<V.AMOUNT>" + std::string(written) + "\n") << first << ' ' << second;
        EXPECT_EQ(ContentOf(assigned), ContentOf(*part)) << first << ' ' << second;
    }
}

// Every amount that reads is written, and what is written reads without a warning: the padding to cents stops short of
// a 29th digit.
TEST(EFiling, AmountAtTheDigitLimitIsWrittenAsItReads) {
    // The limit is 28 digits. The 27 digits of the third case would become 29 with two cents, so
    // they get none; the 27 of the last have room for one zero. In the second case even the zero
    // before the point is left out.
    const std::pair<const char*, const char*> cases[] = {
        {"-123456789012345678901234567.8%", "-123456789012345678901234567.8%"},
        {"$-.1234567890123456789012345678", "-.1234567890123456789012345678"},
        {"$123456789012345678901234567", "123456789012345678901234567"},
        {"$-12345678901234567890123456.7", "-12345678901234567890123456.70"},
    };
    for (const auto& [text, written] : cases) {
        const auto part = Make<FxPfSubcategory>();
        Give(*part, "V.AMOUNT", text);
        EXPECT_EQ(ContentOf(*part), "<V.AMOUNT>" + std::string(written) + "\n");
        EXPECT_EQ(FxPfAmount().ConvertStringToFxPrecisionInteger(written), 1) << written;
    }
}

TEST(EFiling, AmountWithoutMemoryForItsTextFailsTheBuild) {
    const auto part = Make<FxPfSubcategory>();
    Give(*part, "V.AMOUNT", "$5");
    // Made before the allocations start to fail, so that the failure strikes in the build. The
    // inner block ends before the buffer is examined. The opening tag is already in it by then and
    // isn't taken back.
    FxBuffer buffer(64, 0);
    {
        const FailingAllocations failing;
        EXPECT_EQ(FxBuilder().Build(&buffer, part.get(), FXSTRINGS_STRICT, 0, 0), FXBUILD_NOMEMORY);
    }
    EXPECT_EQ(buffer.View(), "<V.AMOUNT>");
}

// A single space is stored, unlike an empty text, and is found out when the object is written. For
// the repeatable V.DAYLIABILITYAMOUNT the builder names no object; for TOKEN it names the one that
// holds it. One builder serves both writes, the unblamed one first, so the null can't be hidden by
// an earlier result.
TEST(EFiling, BlankTextFailsTheBuildAndOnlyASingleOneIsBlamed) {
    const auto sync = Make<FxPfEFileSyncRq>();
    Give(*sync, "TOKEN", "1");
    Give(*sync, "TOKEN", "");
    EXPECT_EQ(sync->ValidateTag(FXTAG_TOKEN), 0) << "an empty text clears the element";
    Give(*sync, "TOKEN", " ");
    const auto month = Make<FxPfMonthLiability>();
    Give(*month, "V.DAYLIABILITYAMOUNT", " ");

    FxBuilder builder;
    std::string text;
    EXPECT_EQ(Write(*month, text, builder), FXBUILD_BLANKSTRING);
    EXPECT_EQ(builder.GetFailingObject(), nullptr);
    EXPECT_EQ(Write(*sync, text, builder), FXBUILD_BLANKSTRING);
    EXPECT_EQ(builder.GetFailingObject(), sync.get());
}

// These classes list tags as required and still refuse to start or take them. Their child places
// exist but stay empty, shown as one dash each.
TEST(EFiling, MessageSetsAndTheReplyWrapperTakeNothing) {
    const auto requests = Make<FxPfEFileMsgsRqV1>();
    const auto replies = Make<FxPfEFileMsgsRsV1>();
    const auto wrapper = Make<FxPfEFileTrnRs>();
    EXPECT_EQ(requests->HandleTagStart(&EntryOf("V.EFILESYNCRQ")), FXPARSE_REFUSED);
    EXPECT_EQ(replies->HandleTagStart(&EntryOf("V.EFILESYNCRS")), FXPARSE_REFUSED);
    EXPECT_EQ(wrapper->HandleTagStart(&EntryOf("V.EFILERS")), FXPARSE_REFUSED);
    EXPECT_EQ(Give(*wrapper, "V.TRNUID", "1"), FXPARSE_REFUSED);
    EXPECT_EQ(RequiredTags(*requests), "V.EFILESYNCRQ");
    EXPECT_EQ(RequiredTags(*replies), "V.EFILESYNCRS");
    EXPECT_EQ(RequiredTags(*wrapper), "V.TRNUID STATUS V.EFILERS V.CLTCOOKIE");
    EXPECT_EQ(ChildTypes(*requests), "-");
    EXPECT_EQ(ChildTypes(*wrapper), "- -");
}

TEST(EFiling, GenericWrapperWritesARequestButCannotCopyIt) {
    const auto wrapper = Make<FxTransRq>();
    wrapper->SetType(FXTAG_V_EFILETRNRQ);
    wrapper->SetTransUserID("1");
    // Gives up the test's own hold on the request, which is left to the wrapper from here on.
    wrapper->SetActualTrans(Make<FxPfEFileRq>().release());
    EXPECT_EQ(ContentOf(*wrapper), "<TRNUID>1\n<V.EFILERQ>\n</V.EFILERQ>\n");
    // The zero means that nothing was copied, even though source and target are of the same class.
    EXPECT_EQ(FxPfEFileRq().DeepCopyFrom(wrapper->GetActualTrans()), 0);
}

// The round trip is told to expect no deep copies. The cast then shows that the reply was read
// into its own class and not merely into some general aggregate.
TEST(EFiling, ReplyDocumentHoldsTheResultAndRefusesADeepCopy) {
    const auto reply = RoundTripFixture("efile/result_rs", {.deepCopies = false});
    EXPECT_NE(dynamic_cast<FxPfEFileRs*>(Find<FxTransRs>(*reply, FXTAG_V_EFILETRNRS).GetActualTrans()), nullptr);
}

}  // namespace
