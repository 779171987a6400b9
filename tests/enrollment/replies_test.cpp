// A profile shaped as an institution sends it, with times left empty. An empty time is no time: the element is absent,
// and is written back as absent, never as midnight.
#include <fstream>
#include <sstream>

#include "cvfxsd32/cvfxsd32.h"
#include "tests/support/documents.h"

namespace {

using test::Find;
using test::Lines;

std::string Reply(const std::string& name) {
    std::ostringstream text;
    EXPECT_TRUE(text << std::ifstream(FX_TESTS_DIR "/replies/" + name + ".ofx").rdbuf()) << "no reply " << name;
    return text.str();
}

size_t Count(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

/// The three empty times are absent, the one whole time is read, and what stands around them is read too.
void ExpectProfile(FxFileRs& reply) {
    const auto& transfers = Find<FxXferProfile>(reply, FXTAG_XFERPROF);
    EXPECT_EQ(transfers.ValidateTag(FXTAG_PROCENDTM), 0);
    EXPECT_EQ(transfers.GetNumberDayOfWeek(), 2);
    EXPECT_EQ(transfers.GetCanSchedule(), 1);

    const auto& stopChecks = Find<FxStopCheckProfile>(reply, FXTAG_STPCHKPROF);
    EXPECT_EQ(stopChecks.ValidateTag(FXTAG_PROCENDTM), 1);
    EXPECT_EQ(stopChecks.GetTimeProcessEnd().GetHour(), 16);
    EXPECT_EQ(stopChecks.GetTimeProcessEnd().GetGMTOffset(), -5);
    EXPECT_TRUE(stopChecks.GetStopCheckFee() == FxPrecisionInteger(3000, 2));

    const auto& wires = Find<FxWireXferMessageSetV1>(reply, FXTAG_WIREXFERMSGSETV1);
    EXPECT_EQ(wires.ValidateTag(FXTAG_PROCENDTM), 0);
    EXPECT_EQ(wires.ValidateTag(FXTAG_CANSCHED), 1);

    const auto& billPay = Find<FxBillPayMessageSetV1>(reply, FXTAG_BILLPAYMSGSETV1);
    EXPECT_EQ(billPay.ValidateTag(FXTAG_PROCENDTM), 0);
    EXPECT_EQ(billPay.GetNumProcessingDaysOff(), 1);
    EXPECT_EQ(billPay.ValidateTag(FXTAG_MODELWND), 1);
    EXPECT_EQ(billPay.GetPostProcessingWindow(), 180);
}

TEST(ProfileReply, WithEmptyTimesIsReadWholeAndWrittenWithoutThem) {
    // Each empty time is refused as an empty date is; the check of required tags then names the first one.
    const Lines refusal = {"BADFORMAT", "BADFORMAT PROCENDTM"};
    Lines warnings;
    for (int i = 0; i < 3; ++i) warnings.insert(warnings.end(), refusal.begin(), refusal.end());
    warnings.push_back("MISSINGTAG PROCENDTM");

    FxFileRs reply;
    ASSERT_EQ(test::Parse(Reply("profile_rs"), reply, true), FXPARSE_WARNINGS);
    EXPECT_EQ(test::TakeWarnings(), warnings);
    ExpectProfile(reply);

    const std::string written = test::WrittenDocument(reply);
    EXPECT_EQ(Count(written, "<PROCENDTM>"), 1);
    EXPECT_EQ(Count(written, "<PROCENDTM>160000[-5:EST]\n"), 1);

    FxFileRs again;
    ASSERT_EQ(test::Parse(written, again, true), FXPARSE_WARNINGS);
    EXPECT_EQ(test::TakeWarnings(), Lines{"MISSINGTAG PROCENDTM"});
    ExpectProfile(again);
    EXPECT_EQ(test::WrittenDocument(again), written);
}

}  // namespace
