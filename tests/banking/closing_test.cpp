#include "cvfxsd32/banking/closing.h"

#include "tests/banking/banking_support.h"

namespace {

using namespace test;

template <class Message>
void ExpectCopiesOnlyWithABankAccount() {
    const auto source = Make<Message>();
    const auto target = Make<Message>();
    target->SetAccountFrom(NewBankAccount());
    const std::string before = Written(*target);

    source->SetAccountFrom(NewCardAccount(FXTAG_BANKACCTFROM));
    EXPECT_EQ(target->DeepCopyFrom(source.get()), 0);
    EXPECT_EQ(Written(*target), before);

    source->SetAccountFrom(nullptr);
    EXPECT_EQ(target->DeepCopyFrom(source.get()), 1);
    EXPECT_EQ(target->GetAccountFrom(), nullptr);
    EXPECT_EQ(target->GetFirstMissingRequiredTag(), FXTAG_BANKACCTFROM);
}

TEST(Closing, MessagesOfABankAreNotCopiedWithAnotherKindOfAccount) {
    ExpectCopiesOnlyWithABankAccount<FxStatementEndRq>();
    ExpectCopiesOnlyWithABankAccount<FxStatementEndRs>();
}

TEST(Closing, BelongsToTheCallerOnceDisconnected) {
    const auto reply = Make<FxStatementEndRs>();
    for (const char* id : {"first", "second"}) {
        auto closing = Make<FxClosing>();
        closing->SetFITId(id);
        reply->AppendClosing(closing.release());
    }

    const std::unique_ptr<FxClosing> first(reply->GetClosing(0));
    EXPECT_EQ(reply->DisconnectClosing(0), 1);
    EXPECT_EQ(reply->DisconnectClosing(1), 0);
    EXPECT_STREQ(first->GetFITId(), "first");
    EXPECT_EQ(Written(*reply), "<STMTENDRS>\n<CLOSING>\n<FITID>second\n</CLOSING>\n</STMTENDRS>\n");
}

}  // namespace
