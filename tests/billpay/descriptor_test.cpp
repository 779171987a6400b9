/*
 * Reads the bill payment descriptors of both versions from fixtures, each beside an account, and
 * then works on descriptors built in place. The latter cover the list of days off and the refusal
 * to copy between the two versions.
 */
#include "cvfxsd32/billpay/descriptor.h"

#include "cvfxsd32/billpay/account_info.h"
#include "tests/support/documents.h"

using namespace test;

namespace {

TEST(BillPayDescriptor, Version1InAProfileBesideAnAccount) {
    const auto file = RoundTripFixture("billpay/service_v1_rs");

    const auto& descriptor = Find<FxBillPayMessageSetV1>(*file, FXTAG_BILLPAYMSGSETV1);
    EXPECT_EQ(descriptor.GetDaysWithdrawn(), -1);
    EXPECT_EQ(descriptor.GetXferDefaultDaysToPay(), 3);
    EXPECT_EQ(descriptor.GetPostProcessingWindow(), 90);
    EXPECT_EQ(descriptor.GetProcessingDaysOff(2), FXDAY_MONDAY);
    // An index without a day answers FXDAY_NOTSET, so a caller can use that value to detect that
    // nothing is there.
    EXPECT_EQ(descriptor.GetProcessingDaysOff(3), FXDAY_NOTSET);
    EXPECT_EQ(descriptor.GetVelmDateModel(), FXDATEMODEL_MIXED);
    // This tag belongs to the version 2 descriptor, where the next test finds it among the
    // required ones.
    EXPECT_FALSE(descriptor.IsValidTag(FXTAG_HASRECEXTDPMT));

    const auto& account = Find<FxBillPayAccountInfo>(*file, FXTAG_BPACCTINFO);
    EXPECT_STREQ(account.GetBankAccountFrom()->GetAccountID(), "11");
    EXPECT_EQ(account.GetServiceStatus(), FXSVCSTATUS_ACTIVE);
}

TEST(BillPayDescriptor, Version2InAProfileBesideAnAccount) {
    const auto file = RoundTripFixture("billpay/service_v2_rs");
    EXPECT_EQ(RequiredTags(Find<FxBillPayMessageSetV2>(*file, FXTAG_BILLPAYMSGSETV2)),
              "MSGSETCORE DAYSWITH DFLTDAYSTOPAY XFERDAYSWITH XFERDFLTDAYSTOPAY PROCENDTM MODELWND POSTPROCWND "
              "STSVIAMODS PMTBYADDR PMTBYXFER PMTBYPAYEEID CANADDPAYEE HASEXTDPMT HASRECEXTDPMT CANMODPMTS CANMODMDLS "
              "DIFFFIRSTPMT DIFFLASTPMT NEEDTANPMT/2+ NEEDTANPAYEE/2+ SUPPORTDTAVAIL/2+");
    EXPECT_STREQ(Find<FxBillPayAccountInfo>(*file, FXTAG_BPACCTINFO).GetReason(), "Account is closed");
}

TEST(BillPayDescriptor, DaysOffSkipHolesAndRefuseOtherWords) {
    FxBillPayMessageSetV1 descriptor;
    // Setting index 1 in an empty list leaves a hole at index 0. Friday is then at 1 and Sunday at
    // 2, which makes the count 3, while two lines are written. Words are matched without regard to
    // case, and a refused word adds no entry but leaves two warnings.
    EXPECT_EQ(descriptor.SetProcessingDaysOff(1, FXDAY_FRIDAY), FXSET_OK);
    EXPECT_EQ(descriptor.AppendProcessingDaysOff("sunday"), FXSET_OK);
    EXPECT_EQ(descriptor.AppendProcessingDaysOff("PAYDAY"), FXSET_REFUSED);
    EXPECT_EQ(TakeWarnings(), (Lines{"BADFORMAT 'PAYDAY'", "BADFORMAT PROCDAYSOFF 'PAYDAY'"}));
    EXPECT_EQ(descriptor.GetNumProcessingDaysOff(), 3);
    EXPECT_EQ(descriptor.GetProcessingDaysOff(0), FXDAY_NOTSET);
    EXPECT_EQ(Written(descriptor), "<BILLPAYMSGSETV1>\n<PROCDAYSOFF>FRIDAY\n<PROCDAYSOFF>SUNDAY\n</BILLPAYMSGSETV1>\n");
}

TEST(BillPayDescriptor, IsNotCopiedBetweenVersions) {
    FxBillPayMessageSetV1 first;
    FxBillPayMessageSetV2 second;
    // Both directions are tried, since each class decides by itself what it accepts.
    EXPECT_EQ(first.DeepCopyFrom(&second), 0);
    EXPECT_EQ(second.DeepCopyFrom(&first), 0);
}

}  // namespace
