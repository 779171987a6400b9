/*
 * Tests the accounts of an enrollment reply, from single entries up to the request that asks for
 * them. Entries are polymorphic: a tag picks the class, and a deep copy has to bring over the
 * class along with the values. The version given to Make decides which status elements an entry
 * accepts. Results are judged by return codes, marked tags, written text and the warnings fetched
 * with TakeWarnings.
 */
#include "cvfxsd32/enrollment/account_list.h"

#include "cvfxsd32/enrollment/bank_account_info.h"
#include "tests/support/aggregates.h"

namespace {

using test::Lines;
using test::Make;
using test::TakeWarnings;
using test::Written;

TEST(AccountEntry, WritesTheStatusOfItsVersionWithAnEndTag) {
    const auto written = [](uint16_t version) {
        const auto entry = Make<FxBankAccountInfo>(version);
        // The setters return 1 or 0, so the comparison with a bool says it all: version 1 takes
        // SVCSTATUS, version 2 takes SVCSTATUS2 and REASON.
        EXPECT_EQ(entry->SetServiceStatus("active"), version == 1);
        EXPECT_EQ(entry->SetServiceStatus2(FXSVCSTATUS2_REJECTED), version == 2);
        EXPECT_EQ(entry->SetReason("closed"), version == 2);
        return Written(*entry, FxBuilder(FXCRLF_CRLF, 1));
    };
    EXPECT_EQ(written(1), "<BANKACCTINFO>\n<SVCSTATUS>ACTIVE\n</SVCSTATUS>\n</BANKACCTINFO>\n");
    EXPECT_EQ(written(2),
              "<BANKACCTINFO>\n<SVCSTATUS2>REJECTED\n</SVCSTATUS2>\n<REASON>closed\n</REASON>\n</BANKACCTINFO>\n");
}

TEST(AccountInfo, MakesAndMarksEntriesByTheirTags) {
    const auto account = Make<FxAccountInfo>();
    EXPECT_EQ(account->NewAcctInfoBase(FXTAG_DESC), nullptr);
    EXPECT_EQ(account->NewAcctInfoBase(FXTAG_ACCTINFO), nullptr);

    EXPECT_EQ(account->AppendAccountInfoBase(account->NewAcctInfoBase(FXTAG_CCACCTINFO)), FXSET_OK);
    EXPECT_NE(dynamic_cast<FxCCAccountInfo*>(account->GetAccountInfoBase(0)), nullptr);
    // Appending marks the tag of the entry's own class, so the other kinds stay unmarked.
    EXPECT_TRUE(account->ValidateTag(FXTAG_CCACCTINFO));
    EXPECT_FALSE(account->ValidateTag(FXTAG_BANKACCTINFO));
}

TEST(AccountInfo, CopyReplacesEntriesOfAnotherKindAndRefusesUnknownOnes) {
    const auto source = Make<FxAccountInfo>();
    source->AppendAccountInfoBase(new FxCCAccountInfo);
    const auto target = Make<FxAccountInfo>();
    target->AppendAccountInfoBase(new FxBankAccountInfo);
    target->AppendAccountInfoBase(new FxBankAccountInfo);

    // Two bank entries become one card entry; neither the surplus entry nor the old class may
    // survive.
    EXPECT_EQ(target->DeepCopyFrom(source.get()), 1);
    EXPECT_EQ(test::ChildTypes(*target), "CCACCTINFO");
    EXPECT_NE(dynamic_cast<FxCCAccountInfo*>(target->GetAccountInfoBase(0)), nullptr);

    FxAccountInfoBase untyped;  // stays ours: the list cannot mark it
    EXPECT_EQ(source->AppendAccountInfoBase(&untyped), FXSET_REFUSED);
    EXPECT_EQ(source->GetNumAccountInfoBase(), 1);
    EXPECT_EQ(source->DeepCopyFrom(source.get()), 1);
    EXPECT_EQ(FxBankAccountInfo().DeepCopyFrom(source->GetAccountInfoBase(0)), 0);
}

TEST(AccountInfoRq, ARefusedDateLeavesNoTrace) {
    const auto request = Make<FxAccountInfoRq>();
    // March has no day 99. The getter still returns a default date, and the required tag counts as
    // missing.
    EXPECT_EQ(request->SetDateTimeAccountUp(FxString("20240399")), FXSET_REFUSED);
    EXPECT_EQ(TakeWarnings().back(), "BADFORMAT DTACCTUP '20240399'");
    EXPECT_EQ(request->GetDateTimeAccountUp().GetYear(), FxDateTime().GetYear());
    EXPECT_FALSE(request->AllRequiredPresent());
}

}  // namespace
