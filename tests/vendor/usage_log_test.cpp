/*
 * Checks the usage log aggregates without documents: the text they write, the range of a status,
 * their required tags and what they refuse. Children are built first and handed over with
 * release(), after which they are reached through their parent.
 */
#include "cvfxsd32/vendor/usage_log.h"

#include <gtest/gtest.h>

#include "tests/support/aggregates.h"

using namespace test;

namespace {

// Every object is made for version 2, and most setters run from the last element to the first, so
// the expected order can only come from the aggregates.
TEST(UsageLog, IsFilledByItsSetters) {
    auto message = Make<FxVelmOfxMessage>(2);
    message->SetVelmStatus(-1);
    // The setter of the version 1 element: its text must not appear in the result, which holds
    // VELM.MESSAGE2 alone.
    message->SetVelmMessage("not of this version");
    message->SetVelmMessage2("STMTRQ");
    auto msgSet = Make<FxVelmOfxMsgSetInfo>(2);
    msgSet->AppendOfxMessage(message.release());
    msgSet->SetVelmVersion("2");
    msgSet->SetVelmOfxMsgSet("BANK");
    auto os = Make<FxVelmOsInfo>(2);
    os->SetVelmOs("Linux");
    auto usage = Make<FxVelmFiUsage>(2);
    usage->AppendOfxMsgSetInfo(msgSet.release());
    usage->SetVelmPlatformInfo(Make<FxVelmPlatformInfo>(2).release());
    usage->GetVelmPlatformInfo()->SetVelmOsInfo(os.release());
    usage->SetVelmSessionId("session");
    usage->SetVelmDtEnd(FxString("20240131120500"));
    usage->SetVelmDtStart(FxDateTime(2024, 1, 31, 12, 0, 0, 0));
    usage->SetPostalCode("94040");
    usage->SetVelmStatus("200");
    usage->SetVelmSp("Provider");
    usage->SetURL("https://one.example");
    usage->SetURL2("https://two.example");
    usage->SetVelmBid(42);
    usage->SetVelmUid2("user");
    // The order of the child slots is not the order of writing: the message sets come first here,
    // but the platform is written before them.
    EXPECT_EQ(ChildTypes(*usage), "VELM.OFXMSGSETINFO VELM.PLATFORMINFO");
    const auto request = Make<FxVelmFiUsageLogRQ>(2);
    // Index 1 leaves entry 0 without a record, and the writer passes over it: the text has a
    // single VELM.FIUSAGE.
    request->SetVelmFiUsage(1, usage.release());

    EXPECT_EQ(Written(*request), Unindented(R"(
        <VELM.FIUSAGELOGRQ>
          <VELM.FIUSAGE>
            <VELM.UID2>user
            <VELM.BID>42
            <URL2>https://two.example
            <VELM.SP>Provider
            <VELM.HTTPSTATUS>200
            <POSTALCODE>94040
            <DTSTART>20240131120000
            <DTEND>20240131120500
            <VELM.SESSIONID>session
            <VELM.PLATFORMINFO>
              <VELM.OSINFO>
                <VELM.OS>Linux
              </VELM.OSINFO>
            </VELM.PLATFORMINFO>
            <VELM.OFXMSGSETINFO>
              <VELM.OFXMSGSET>BANK
              <VELM.VERSION>2
              <VELM.OFXMESSAGE>
                <VELM.MESSAGE2>STMTRQ
                <VELM.MSGSTATUS>-1
              </VELM.OFXMESSAGE>
            </VELM.OFXMSGSETINFO>
          </VELM.FIUSAGE>
        </VELM.FIUSAGELOGRQ>
    )"));
}

TEST(UsageLog, StatusOutOfRangeIsStoredButNotMarked) {
    // The accepted range is -99999 to 999999, which is what fits in six characters with the sign:
    // -100000 and 1000000 both need seven.
    for (const auto& [status, accepted] :
         {std::pair{-100'000, false}, {-99'999, true}, {999'999, true}, {1'000'000, false}}) {
        const std::string text = std::to_string(status);
        const auto usage = Make<FxVelmCuUsage>();
        const auto message = Make<FxVelmOfxMessage>();
        TakeWarnings();
        EXPECT_EQ(usage->SetVelmStatus(text.c_str()), accepted);
        EXPECT_EQ(message->SetVelmStatus(text.c_str()), accepted);
        // The number is stored even when the setter returns 0. Only the tag's mark tells whether
        // it was accepted, so the getter alone is not enough.
        EXPECT_EQ(usage->GetVelmStatus(), status);
        EXPECT_EQ(usage->ValidateTag(FXTAG_VELM_HTTPSTATUS), accepted);
        const Lines refusals = {"TOOLONG VELM.HTTPSTATUS '" + text + "'", "TOOLONG VELM.MSGSTATUS '" + text + "'"};
        EXPECT_EQ(TakeWarnings(), accepted ? Lines{} : refusals);
    }
}

// The required order differs from the written one: the message sets lead this table but end the
// written record.
TEST(UsageLog, RecordsRequireTheirTagsInTableOrder) {
    EXPECT_EQ(RequiredTags(FxVelmCuUsage()),
              "VELM.OFXMSGSETINFO VELM.REGID VELM.SESSIONID DTSTART DTEND VELM.HTTPSTATUS");
    EXPECT_EQ(RequiredTags(FxVelmFiUsage()),
              "VELM.OFXMSGSETINFO VELM.UID2 VELM.BID URL/1 URL2/2+ VELM.HTTPSTATUS DTSTART DTEND VELM.SESSIONID");
    EXPECT_EQ(RequiredTags(FxVelmCustInfo()), "VELM.CUSTTYPE FIRSTNAME LASTNAME ADDR1 CITY STATE POSTALCODE COUNTRY");
}

// A source of another class makes the deep copy give 0.
TEST(UsageLog, OneKindOfLogIsNoCopyOfTheOther) {
    EXPECT_EQ(Make<FxVelmCuUsageLogRQ>()->DeepCopyFrom(Make<FxVelmFiUsageLogRQ>().get()), 0);
}

TEST(UsageLog, AListOfMessagesMakesEntriesOfItsOwnClass) {
    FxDynamicArrayVelmOfxMessage messages;
    EXPECT_EQ(messages.OkToAlloc(3), 1);
    // Growing the list makes real entries, which already know their tag before any is filled.
    EXPECT_EQ(messages[1].GetType(), FXTAG_VELM_OFXMESSAGE);
}

TEST(CustomerInfo, RefusedTextsChangeNothing) {
    const auto customer = Make<FxVelmCustInfo>();
    EXPECT_EQ(customer->SetVelmCustType("LARGEBUSINESS"), FXSET_REFUSED);
    EXPECT_STREQ(customer->GetVelmCustType(), "");
    EXPECT_EQ(customer->SetLanguage(FxString("ENGLISH")), FXSET_REFUSED);
    // After the refusal the language still reads like a default one.
    EXPECT_EQ(customer->GetLanguage().GetString().View(), FxLanguage().GetString().View());

    EXPECT_EQ(customer->SetVelmCustType("individual"), FXSET_OK);
    EXPECT_EQ(customer->GetVelmCustTypeEnum(), 1);
    // Input in small letters is accepted and given back in the capitals of the keyword.
    EXPECT_STREQ(customer->GetVelmCustType(), "INDIVIDUAL");
}

}  // namespace
