/*
 * Tests the list of message sets in a profile, its entries with their descriptors, and the sign-on
 * rules. An entry makes a descriptor from a tag and an index, and accepts any kind that fits its
 * version. The list keeps entries as read and sorts them only when written.
 */
#include "cvfxsd32/enrollment/profile.h"

#include "cvfxsd32/enrollment/statement_descriptors.h"
#include "tests/support/aggregates.h"
#include "tests/support/allocation.h"

namespace {

using test::Lines;
using test::Make;
using test::TakeWarnings;

TEST(MessageSetList, IsWrittenInItsOwnOrderAndTakesAnyDescriptorOfItsVersionInAnyEntry) {
    const auto list = Make<FxMessageSetList>();
    test::ReadInto(*list, R"(
        <MSGSETLIST>
          <BANKMSGSET><PROFMSGSETV1></PROFMSGSETV1></BANKMSGSET>
          <SIGNONMSGSET></SIGNONMSGSET>
          <BANKMSGSET><BANKMSGSETV2></BANKMSGSETV2></BANKMSGSET>
        </MSGSETLIST>)");
    // The descriptor of version 2 is refused by a list of version 1, but its entry stays and is
    // written empty.
    EXPECT_EQ(TakeWarnings(), Lines{"INVALIDAGG BANKMSGSETV2"});
    EXPECT_EQ(test::ChildTypes(*list), "BANKMSGSET SIGNONMSGSET BANKMSGSET");
    EXPECT_EQ(test::Written(*list), test::Unindented(R"(
        <MSGSETLIST>
          <SIGNONMSGSET>
          </SIGNONMSGSET>
          <BANKMSGSET>
            <PROFMSGSETV1>
            </PROFMSGSETV1>
          </BANKMSGSET>
          <BANKMSGSET>
          </BANKMSGSET>
        </MSGSETLIST>
    )"));
}

TEST(MessageSetProfile, MakesTheDescriptorOfATag) {
    const auto entry = Make<FxMessageSetProfile>();
    EXPECT_EQ(entry->NewMsgSetVersion(FXTAG_BANKMSGSETV2, 1), FXPARSE_OK);
    EXPECT_NE(dynamic_cast<FxBankMessageSetV2*>(entry->GetMessageSetVersion(1)), nullptr);
    // BANKMSGSET is the tag of an entry and not of a descriptor, so nothing is made.
    EXPECT_EQ(entry->NewMsgSetVersion(FXTAG_BANKMSGSET, 0), FXPARSE_REFUSED);
    EXPECT_EQ(entry->NewMsgSetVersion(FXTAG_BANKMSGSETV1, FxDynamicArray::kMaxEntries), FXPARSE_NOMEMORY);
    {
        // The block limits the failure to this one call. Index 1 is already taken, and the
        // descriptor there must survive the failed replacement.
        const test::FailingAllocations noMemory;
        EXPECT_EQ(entry->NewMsgSetVersion(FXTAG_PROFMSGSETV1, 1), FXPARSE_NOMEMORY);
    }
    EXPECT_EQ(test::ChildTypes(*entry), "- BANKMSGSETV2");
}

TEST(MessageSetProfile, RefusesAnUntypedDescriptor) {
    const auto entry = Make<FxMessageSetProfile>();
    FxMessageSetVersion untyped(1);
    // The refused object stays with the test, which is why it can live on the stack.
    EXPECT_EQ(entry->AppendMessageSetVersion(&untyped), FXSET_REFUSED);
    EXPECT_EQ(entry->GetNumMessageSetVersion(), 0);
}

TEST(SignOnInfo, HasThreePasswordTypes) {
    const auto info = Make<FxSignOnInfo>(2);
    EXPECT_EQ(info->GetPwType(), FXPWTYPE_FIXED);
    EXPECT_EQ(info->SetPwType("hwtoken"), FXSET_OK);
    EXPECT_EQ(info->SetPwType("DAILY"), FXSET_REFUSED);
    EXPECT_EQ(TakeWarnings(), (Lines{"BADFORMAT 'DAILY'", "BADFORMAT PWTYPE 'DAILY'"}));
    EXPECT_EQ(info->GetPwType(), FXPWTYPE_HWTOKEN);

    // The setter takes NOTSET, but a required value that is not set makes the build fail.
    info->SetPwType(FXPWTYPE_NOTSET);
    FxBuilder builder;
    std::string text;
    EXPECT_EQ(test::Write(*info, text, builder), FXBUILD_BADVALUE);
    EXPECT_EQ(builder.GetFailingObject(), nullptr);
    // Empties the log, so that warnings of the failed build do not reach a later check.
    TakeWarnings();
}

}  // namespace
