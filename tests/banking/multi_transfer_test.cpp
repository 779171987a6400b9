/*
 * Checks which parts a batch of transfers requires, in which version it accepts them, and what a
 * copy from a plain wrapper leaves behind. Appending a transfer hands its ownership to the batch,
 * provided that the append succeeds.
 */
#include "cvfxsd32/banking/multi_transfer.h"

#include "tests/support/aggregates.h"

namespace {

using namespace test;

TEST(MultipleTransfers, RequestNeedsOnlyATransfer) {
    const auto batch = Make<FxMultiTransRq>(2);
    EXPECT_EQ(batch->AppendInterRq(Make<FxInterRq>(2).release()), FXSET_OK);
    EXPECT_EQ(batch->AllRequiredPresent(), 1);
    EXPECT_EQ(Written(*batch), "<MULTIINTERTRNRQ>\n<INTERRQ>\n</INTERRQ>\n</MULTIINTERTRNRQ>\n");

    batch->DeleteAllInterRq();
    batch->SetTransUserID("1");
    EXPECT_EQ(batch->AllRequiredPresent(), 0);
    EXPECT_EQ(batch->GetFirstMissingRequiredTag(), FXTAG_INTERRQ);
    // Given a tag, the search goes on after it, so nothing more is found.
    EXPECT_EQ(batch->GetFirstMissingRequiredTag(FXTAG_INTERRQ), FXTAG_NONE);
}

TEST(MultipleTransfers, ReplyNeedsOnlyItsIdAndAlwaysNumbersTheStatus) {
    const auto batch = Make<FxMultiTransRs>(2);
    EXPECT_EQ(batch->AllRequiredPresent(), 0);
    EXPECT_EQ(batch->GetFirstMissingRequiredTag(), FXTAG_TRNUID);
    EXPECT_EQ(batch->GetFirstMissingRequiredTag(FXTAG_TRNUID), FXTAG_NONE);
    batch->SetTransUserID("1");
    EXPECT_EQ(batch->AllRequiredPresent(), 1);

    batch->AppendInterRs(Make<FxInterRs>(2).release());
    // The dash is the empty place of the status, which is counted even when unset, so the first
    // transfer reply is child 1 and not 0.
    EXPECT_EQ(ChildTypes(*batch), "- INTERRS");
}

TEST(MultipleTransfers, AreRefusedInVersion1) {
    const auto batch = Make<FxMultiTransRq>(1);
    // The test keeps ownership and passes only get(), because a refused append does not take the
    // transfer.
    const auto transfer = Make<FxInterRq>();
    EXPECT_EQ(batch->AppendInterRq(transfer.get()), FXSET_REFUSED);
    EXPECT_EQ(batch->GetNumInterRq(), 0);
    EXPECT_EQ(Written(*batch), "<MULTIINTERTRNRQ>\n</MULTIINTERTRNRQ>\n");
}

TEST(MultipleTransfers, DoNotOutliveACopyFromAPlainWrapper) {
    const auto request = Make<FxMultiTransRq>(2);
    request->AppendInterRq(Make<FxInterRq>(2).release());
    // The copy succeeds, and the transfers go because the source has none.
    EXPECT_EQ(request->DeepCopyFrom(Make<FxTransRq>(2).get()), 1);
    EXPECT_EQ(request->GetNumInterRq(), 0);

    const auto reply = Make<FxMultiTransRs>(2);
    reply->AppendInterRs(Make<FxInterRs>(2).release());
    EXPECT_EQ(reply->DeepCopyFrom(Make<FxTransRs>(2).get()), 1);
    EXPECT_EQ(reply->GetNumInterRs(), 0);
}

}  // namespace
