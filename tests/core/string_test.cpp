/*
 * Exercises the string class and the subclasses that add a length limit or password handling. A
 * string carries its text, an encoding flag, a specification length that is only measured, and a
 * block whose size is reported exactly. The tests follow these through assignment, joining,
 * locking and CDATA marking. Text that cannot be held leaves the string empty and raises a flag
 * that TakeOutOfMemory reads and resets, so each expected failure has to be taken before the next
 * check.
 */
#include "cvfxsd32/core/string.h"

#include <cstring>

#include "tests/core/value_test.h"
#include "tests/support/allocation.h"

namespace {

using String = test::ValueTest;

FxString Filled(size_t length) { return FxString(std::string(length, 'x')); }

TEST_F(String, ReportsAnExactCapacityThatOnlyGrows) {
    FxString text(nullptr);
    EXPECT_TRUE(text.IsNull());
    EXPECT_STREQ(text, "");

    std::string expected;
    for (int i = 0; i < 300; ++i) {
        expected += static_cast<char>('a' + i % 26);
        text += expected.back();
        // Appending a zero character must add nothing, or the text would no longer match the
        // expected one.
        text += '\0';
        ASSERT_EQ(text.View(), expected);
        ASSERT_EQ(text.BufferSize(), expected.size() + 1);
    }
    text = "ab";
    text.Truncate(0);
    // The 300 letters plus the terminator. Shorter text and truncation keep the block; only
    // assigning an empty C text, as below, gives it up.
    EXPECT_EQ(text.BufferSize(), 301);
    EXPECT_TRUE(text.IsEmpty() && !text.IsNull());
    text = "";
    EXPECT_TRUE(text.IsNull());
}

TEST_F(String, SpecificationLengthMeasuresButNeverCuts) {
    FxString32 text(Filled(32));
    EXPECT_TRUE(text.IsValid());
    text += "12345678";
    EXPECT_EQ(text.GetStrLength(), 40);
    EXPECT_FALSE(text.IsValid());
    // Appending went past the limit of 32 without cutting; this call is what brings the text back
    // to it.
    text.TruncateToSpec();
    EXPECT_TRUE(text == Filled(32));
}

TEST_F(String, OnlyAPlainStringTakesTheLimitOfWhatItIsAssigned) {
    FxString80 source("text");
    source.SetEncoding(FXENCODE_CDATA);
    FxString plain;
    FxMultiLenString multi;
    FxString32 fixed;
    FxUserPassword password;
    // Assignment goes through a base pointer here, and each target must still follow the rule of
    // its own class. The separate assignment to multi below uses the operator of that class
    // directly.
    const std::pair<FxString*, uint16_t> cases[] = {{&plain, 80}, {&multi, 0xFFFF}, {&fixed, 32}, {&password, 171}};
    for (const auto& [target, limit] : cases) {
        *target = source;
        EXPECT_STREQ(*target, "text");
        EXPECT_EQ(target->GetEncoding(), FXENCODE_CDATA);
        EXPECT_EQ(target->SpecLength(), limit);
    }
    multi = source;
    EXPECT_EQ(multi.SpecLength(), FxString::kNoLimit);
}

TEST_F(String, EmptyCTextDropsTheLimitWithTheBlock) {
    FxString32 text;
    // There is no block to give up yet, so the limit of 32 stays. Once text is held, assigning ""
    // drops the block, the limit and the encoding together, while assigning an empty FxString
    // keeps the limit.
    text = "";
    text = "held";
    text = FxString();
    EXPECT_EQ(text.SpecLength(), 32);

    text.ToCDATA();
    text = "";
    EXPECT_EQ(text.SpecLength(), FxString::kNoLimit);
    EXPECT_EQ(text.GetEncoding(), FXENCODE_PLAIN);
}

TEST_F(String, Compares) {
    const FxString text("ABC");
    const char* const null = nullptr;
    EXPECT_TRUE(text == "ABC" && text == FxString3(text) && FxString() == null);
    EXPECT_TRUE(text != "abc" && text != FxString("AB") && text != null);
    // True means equal, the opposite of the C function's zero. Only ASCII letters are folded, so
    // \xC4 and \xE4 stay different.
    EXPECT_TRUE(text.strcmpi("abc") && FxString().strcmpi(null));
    EXPECT_FALSE(text.strcmpi("") || text.strcmpi("abcd") || FxString("\xC4").strcmpi("\xE4"));
    EXPECT_TRUE(FxString(" \t\r\n").IsWhiteSpace() && FxString().IsWhiteSpace());
    EXPECT_FALSE(FxString(" a ").IsWhiteSpace());
}

TEST_F(String, JoinTakesTheLeftLimitAndEitherFlag) {
    FxString right("cd");
    right.SetEncoding(FXENCODE_CDATA);
    const FxString joined = FxString12("ab") + right;
    EXPECT_STREQ(joined, "abcd");
    EXPECT_EQ(joined.SpecLength(), 12);
    EXPECT_EQ(joined.GetEncoding(), FXENCODE_CDATA);
}

TEST_F(String, ChangesInPlace) {
    FxString text("  \tZz\xE4 [\t  ");
    text.TrimLeadingSpaces();
    text.TrimTrailingSpaces();
    text.MakeUpper();
    // Only spaces are trimmed, so the tabs stop the trimming at both ends.
    EXPECT_EQ(text.View(), "\tZZ\xE4 [\t");
    text.MakeLower();
    EXPECT_EQ(text.View(), "\tzz\xE4 [\t");

    for (const auto trim : {&FxString::TrimLeadingSpaces, &FxString::TrimTrailingSpaces}) {
        FxString blank("   ");
        (blank.*trim)();
        EXPECT_TRUE(blank.IsEmpty() && !blank.IsNull());
    }
}

TEST_F(String, LockedBlockIsZeroFilledAndAlwaysTerminated) {
    FxString text;
    EXPECT_EQ(text.LockBuffer(0), nullptr);
    // No terminator is copied; the zero-filled block supplies it. UnlockBuffer then takes the new
    // length from the text.
    std::memcpy(text.LockBuffer(10), "abc", 3);
    text.UnlockBuffer();
    EXPECT_EQ(text.View(), "abc");

    char* block = text.LockBuffer(100);
    EXPECT_STREQ(block, "abc");
    // Fills all 100 bytes, the last one included. Unlocking puts the terminator there, which
    // leaves 99 characters.
    std::memset(block, 'x', 100);
    text.UnlockBuffer();
    EXPECT_TRUE(text == Filled(99));

    text = "a";
    text.Clear('x');
    EXPECT_TRUE(text == Filled(99));
    text.Clear();
    EXPECT_TRUE(text.IsEmpty() && !text.IsNull());
}

TEST_F(String, CDataMarkers) {
    FxString32 text("a<b");
    text.ToCDATA();
    // The second call must not wrap the text again.
    text.ToCDATA();
    EXPECT_STREQ(text, "<![CDATA[a<b]]>");
    EXPECT_EQ(text.GetEncoding(), FXENCODE_CDATA);
    EXPECT_EQ(text.SpecLength(), 32);

    // A missing end marker is tolerated, but an end marker without a start marker is ordinary text
    // and stays.
    const std::pair<const char*, const char*> cases[] = {
        {"<![CDATA[a<b]]>", "a<b"}, {"<![CDATA[]]>", ""}, {"<![CDATA[unclosed", "unclosed"}, {"plain]]>", "plain]]>"}};
    for (const auto& [section, content] : cases) {
        text = section;
        text.SetEncoding(FXENCODE_CDATA);
        text.FromCDATA();
        EXPECT_STREQ(text, content);
        EXPECT_EQ(text.GetEncoding(), FXENCODE_PLAIN);
    }
}

TEST_F(String, LimitMeasuresACDataSectionByItsContent) {
    const struct {
        const char* text;
        FxStringEncode encoding;
        bool exceeds;
    } cases[] = {
        {"<![CDATA[abc]]>", FXENCODE_CDATA, false},
        {"<![CDATA[abcd]]>", FXENCODE_CDATA, true},
        {"<![CDATA[abc", FXENCODE_CDATA, false},
        {"abcd", FXENCODE_CDATA, true},
        {"<![CDATA[abc]]>", FXENCODE_PLAIN, true},  // a plain text that only looks like a section
    };
    for (const auto& [text, encoding, exceeds] : cases) {
        SCOPED_TRACE(text);
        FxString3 limited{FxString(text)};
        limited.SetEncoding(encoding);
        EXPECT_EQ(limited.ExceedsSpecLength(), exceeds);
        EXPECT_EQ(limited.IsValid(), !exceeds);
    }

    FxEMailMsgBody body;
    // The two markers add 12 characters, so the longer text has 2172 and is still valid; only the
    // 2160 inside count.
    for (const auto& [length, valid] : {std::pair{2160, true}, {2161, false}}) {
        body = Filled(length);
        body.ToCDATA();
        EXPECT_EQ(body.IsValid(), valid) << length;
    }
}

TEST_F(String, ArgumentMayLieInItsOwnBlock) {
    FxString text("0123456789");
    std::string expected(text);
    for (int i = 0; i < 5; ++i) {
        // The argument lies in the block that has to grow, so it must be read before that block is
        // released. Five doublings make 320 characters.
        text += text;
        expected += expected;
    }
    text = text.TextAt(3);
    EXPECT_EQ(text.View(), expected.substr(3));

    FxUserPassword password("open sesame");
    password = static_cast<const FxString&>(password);
    // A password wipes its old text, so the tail has to be moved before the wiping reaches it.
    password = password.TextAt(5);
    EXPECT_STREQ(password, "sesame");
}

TEST_F(String, TextTooLongToHoldIsRefusedNotCut) {
    FxString text = Filled(FxString::kMaxLength);
    EXPECT_EQ(text.GetStrLength(), 65'534);
    EXPECT_FALSE(TakeOutOfMemory());
    text += 'x';
    EXPECT_TRUE(text.IsEmpty() && TakeOutOfMemory());
    // 65'539 is 3 in 16 bits, so a length narrowed before the check would pass as a short text.
    EXPECT_TRUE(Filled(65'539).IsEmpty() && TakeOutOfMemory());

    // The 12 marker characters raise this to 65'542, past the limit of 65'534.
    text = Filled(65'530);
    text.ToCDATA();
    EXPECT_TRUE(text.IsEmpty() && TakeOutOfMemory());
}

TEST_F(String, FailedGrowthLeavesItEmpty) {
    const FxString large = Filled(1000);
    FxString assigned = Filled(100);
    FxString appended = Filled(100);
    FxString locked = Filled(100);
    test::FailingAllocations failing;
    assigned = large;
    appended += large;
    EXPECT_EQ(locked.LockBuffer(1000), nullptr);
    // The 100 characters held before are given up too; a failed growth does not fall back to the
    // old text.
    EXPECT_TRUE(assigned.IsNull() && appended.IsNull() && locked.IsNull());
    EXPECT_TRUE((large + FxString("tail")).IsEmpty());
    EXPECT_TRUE(TakeOutOfMemory());
}

TEST_F(String, PasswordLeavesNothingBehind) {
    // The object is built in this array so that its bytes can still be read after its destructor
    // has run.
    alignas(FxUserPassword) char room[sizeof(FxUserPassword)] = {};
    const std::string_view bytes(room, sizeof(room));
    auto* password = new (room) FxUserPassword("the old secret");
    // Shows that the text lies inside the object itself. Without this the later searches would
    // find nothing and prove nothing.
    ASSERT_NE(bytes.find("secret"), bytes.npos);
    *password = "hunter2";
    EXPECT_EQ(bytes.find("secret"), bytes.npos);
    password->~FxUserPassword();
    EXPECT_EQ(bytes.find("hunter2"), bytes.npos);
}

TEST_F(String, MailBodyHasTwoLimits) {
    FxEMailMsgBody body;
    EXPECT_FALSE(body.IsValid());
    body = FxString10000(Filled(10'000));
    EXPECT_TRUE(body.IsValid());
    body += 'x';
    EXPECT_FALSE(body.IsValid());

    body = Filled(2160);
    // The reported limit is 2000 although up to 2160 characters are valid, so SpecLength alone
    // does not decide here. The 10'000 above came with the string that was assigned.
    EXPECT_EQ(body.SpecLength(), 2000);
    EXPECT_TRUE(body.IsValid());
    body += 'x';
    EXPECT_FALSE(body.IsValid());
}

}  // namespace
