/*
 * Tests the enrollment request and the messages that carry secrets. A repeated account replaces
 * the earlier one. Passwords over their limit are stored whole but left out of the warning, and
 * the bytes of a destroyed message must no longer hold them.
 */
#include "cvfxsd32/enrollment/enroll.h"

#include "cvfxsd32/enrollment/account_service.h"
#include "cvfxsd32/enrollment/user_changes.h"
#include "tests/support/aggregates.h"

namespace {

using test::Lines;
using test::Make;
using test::TakeWarnings;

TEST(EnrollRq, ARepeatedAccountReplacesTheEarlierWithoutAWarning) {
    const auto request = Make<FxEnrollRq>();
    EXPECT_EQ(test::ReadInto(*request, "<ENROLLRQ><BANKACCTFROM></BANKACCTFROM><INVACCTFROM></INVACCTFROM></ENROLLRQ>"),
              FXPARSE_OK);
    EXPECT_NE(dynamic_cast<FxInvAcctFrom*>(request->GetAccountFrom()), nullptr);
    // The bank account is gone, but its tag stays marked, so the mark only says that the tag was
    // read.
    EXPECT_TRUE(request->ValidateTag(FXTAG_BANKACCTFROM));
}

TEST(Passwords, ThatAreTooLongAreKeptButNeverShown) {
    const auto reply = Make<FxEnrollRs>();
    EXPECT_EQ(reply->SetTempPass(std::string(32, 't').c_str()), FXSET_OK);
    // 32 characters fit and the 33rd brings a warning; below, the limit is 171.
    EXPECT_EQ(reply->SetTempPass(std::string(33, 't').c_str()), FXSET_OK);
    EXPECT_EQ(reply->GetTempPass().GetStrLength(), 33);

    const auto change = Make<FxPinChangeRq>();
    EXPECT_EQ(change->SetNewUserPass(std::string(171, 'n').c_str()), FXSET_OK);
    EXPECT_EQ(change->SetNewUserPass(std::string(172, 'n').c_str()), FXSET_OK);
    EXPECT_EQ(TakeWarnings(),
              (Lines{"TOOLONG TEMPPASS 'Password too long'", "TOOLONG NEWUSERPASS 'Password too long'"}));
}

/// Whether the storage of a message holds a short password before the message is destroyed, and no longer after.
template <class Message>
bool WipesPassword(uint16_t (Message::*setPassword)(const FxString&)) {
    constexpr const char* kPassword = "open sesame";
    // The message lives in a buffer of the test, so its bytes can still be searched after the
    // destructor. Only a password stored within the object itself is found, hence a short one.
    alignas(Message) char storage[sizeof(Message)] = {};
    const auto holdsPassword = [&] {
        return std::string_view(storage, sizeof storage).find(kPassword) != std::string_view::npos;
    };

    auto* message = new (storage) Message;
    (message->*setPassword)(kPassword);
    // Without this check a password that was never in the buffer would pass as wiped.
    const bool held = holdsPassword();
    message->~Message();
    return held && !holdsPassword();
}

TEST(Passwords, AreWipedWithTheirMessages) {
    EXPECT_TRUE(WipesPassword(&FxEnrollRs::SetTempPass));
    EXPECT_TRUE(WipesPassword(&FxPinChangeRq::SetNewUserPass));
    EXPECT_TRUE(WipesPassword(&FxEnrollRq::SetSecurityName));
    EXPECT_TRUE(WipesPassword(&FxAction::SetPreAuthToken));
}

}  // namespace
