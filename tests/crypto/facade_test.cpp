/*
 * Runs the base64 encoder, the base64 decoder and the digest facade the way a caller does:
 * construct one, give it input, then read its output buffer. Feed does most of these runs and
 * turns a refused one into kFailed, so answers and refusals can share one table. Many tests reuse
 * one facade for several runs, so state left over from one run would spoil the next answer. Two
 * templates put the three facades through the same checks for copying and for running out of
 * memory.
 */
#include "cvfxsd32/crypto/facade.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/support/allocation.h"

namespace {

struct Input : FxBuffer {
    explicit Input(std::string_view bytes) : FxBuffer(0, 0) { Append(bytes); }
};

const std::string kFailed = "<failed>";

// The forwarding reference accepts both a facade that is reused and a temporary one. The result is
// a copy, so it outlives the next run and the temporary.
template <class Facade>
std::string Feed(Facade&& facade, std::string_view bytes) {
    Input input(bytes);
    if (facade.SetInputData(&input) != FXSEC_OK) return kFailed;
    // A successful run must rewind its output. The first base64 test moves the offset to the end
    // after each run, and an offset left there would show up here.
    EXPECT_EQ(facade.GetOutputData()->GetBufferOffset(), 0u);
    return std::string(facade.GetOutputData()->View());
}

std::string Hex(std::string_view bytes) {
    std::string text;
    // Going through uint8_t keeps octets from 0x80 up from becoming negative indexes where char is
    // signed. 0xA9 gives the indexes 10 and 9, hence "a9".
    for (uint8_t byte : bytes) text += {"0123456789abcdef"[byte >> 4], "0123456789abcdef"[byte & 15]};
    return text;
}

TEST(Base64Facade, GivesThePublishedAnswersRunAfterRun) {
    // Lengths 1 to 6 pass twice through two, one and no padding signs. The last row needs its
    // explicit length because of the zero octet; FB FF BF splits into the six-bit values 62, 63,
    // 62, 63, which are the symbols "+" and "/".
    const std::pair<std::string, std::string> cases[] = {
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {"", ""},
        {{"\xFB\xFF\xBF\0", 4}, "+/+/AA=="},
    };
    FxEncode encoder;
    FxDecode decoder;
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Feed(encoder, bytes), text);
        EXPECT_EQ(Feed(decoder, text), bytes);
        // A host that has read the result must not find it again in an empty one.
        encoder.GetOutputData()->SetBufferOffset(text.size());
        decoder.GetOutputData()->SetBufferOffset(bytes.size());
    }
}

TEST(Base64Facade, ToleratesBlanksAndRecoversFromBadText) {
    // "Zh==" gives "f" because the four low bits of "h", 0001, belong to no octet and are dropped.
    // In "Zg=x" the symbol after the first padding sign is not looked at. 0xF6 is "v" with its
    // high bit set, so a decoder that looked at seven bits only would wrongly take it.
    const std::pair<std::string, std::string> cases[] = {
        {" Zm\t9v\r\nYg = =\n", "foob"},
        {"Zg=x", "f"},
        {"Zh==", "f"},
        {" \r\n", ""},
        {"Zm9", kFailed},
        {"Zm9vY", kFailed},
        {"Zm-v", kFailed},
        {"Z===", kFailed},
        {"=g==", kFailed},
        {"QQ==QQ==", kFailed},
        {"Zm9\xF6", kFailed},
        {{"Zm9v\0", 5}, kFailed},
    };
    FxDecode decoder;
    for (const auto& [text, bytes] : cases) {
        EXPECT_EQ(Feed(decoder, text), bytes) << text;
        // The good text after each row shows that a failed run leaves no pending symbols behind,
        // such as the single "Y" of "Zm9vY".
        EXPECT_EQ(Feed(decoder, "Zm9v"), "foo") << "after " << text;
    }
}

TEST(Base64Facade, TakesItsOwnOutputAsInput) {
    // The 704 octets become 940 symbols, then 1256, so the output has to grow while it is also the
    // input. A run that cleared or reallocated its output before reading the input would lose the
    // text.
    const std::string bytes = std::string(700, 'x') + "tail";
    FxEncode encoder;
    const std::string once = Feed(encoder, bytes);
    ASSERT_EQ(encoder.SetInputData(encoder.GetOutputData()), FXSEC_OK);
    const std::string twice(encoder.GetOutputData()->View());
    EXPECT_EQ(twice, Feed(FxEncode(), once));

    FxDecode decoder;
    Feed(decoder, twice);
    ASSERT_EQ(decoder.SetInputData(decoder.GetOutputData()), FXSEC_OK);
    EXPECT_EQ(decoder.GetOutputData()->View(), bytes);
}

TEST(DigestFacade, GivesThePublishedAnswersRunAfterRun) {
    FxDigest sha1;
    EXPECT_EQ(Hex(Feed(sha1, "abc")), "a9993e364706816aba3e25717850c26c9cd0d89d");
    // These 56 octets, one octet of padding and the eight-octet length make 65, so the digest has
    // to spill into a second 64-octet block.
    EXPECT_EQ(Hex(Feed(sha1, "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq")),
              "84983e441c3bd26ebaae4aa1f95129e5e54670f1");
    EXPECT_EQ(Hex(Feed(sha1, std::string(1'000'000, 'a'))), "34aa973cd4c4daa4f61eeb2bdbad27316534016f");
    const FxString nothing;
    EXPECT_EQ(sha1.SetInputStr(&nothing), FXSEC_OK);
    EXPECT_EQ(Hex(sha1.GetOutputData()->View()), "da39a3ee5e6b4b0d3255bfef95601890afd80709");

    FxDigest md5(FxCryptoInfoMD5);
    EXPECT_EQ(Hex(Feed(md5, "")), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Hex(Feed(md5, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789")),
              "d174ab98d277d9f5a5611c2c9f419d9f");
}

TEST(Facades, RunAtOnceWhenConstructedWithInput) {
    Input input("YWJj");
    const FxString text("abc");
    EXPECT_EQ(FxEncode(&input, FxCryptoInfoBase64).GetOutputData()->View(), "WVdKag==");
    FxDecode decoder(&input, FxCryptoInfoBase64);
    EXPECT_EQ(Hex(FxDigest(decoder.GetOutputData(), FxCryptoInfoMD5).GetOutputData()->View()),
              "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Hex(FxDigest(&text, FxCryptoInfoMD5).GetOutputData()->View()), "900150983cd24fb0d6963f7d28e17f72");
}

// A refused null must not clear what the run in the constructor produced: the decoder still holds
// "foo" and the digest its 20 octets.
TEST(Facades, RefuseNullInputAndKeepTheOutput) {
    Input input("Zm9v");
    const FxString text("abc");
    FxEncode encoder(&input, FxCryptoInfoBase64);
    FxDecode decoder(&input, FxCryptoInfoBase64);
    FxDigest digest(&text, FxCryptoInfoSHA1);
    EXPECT_EQ(encoder.SetInputData(nullptr), FXSEC_ENCODEFAILED);
    EXPECT_EQ(decoder.SetInputData(nullptr), FXSEC_DECODEFAILED);
    EXPECT_EQ(digest.SetInputData(nullptr), FXSEC_DIGESTFAILED);
    EXPECT_EQ(decoder.GetOutputData()->View(), "foo");
    EXPECT_EQ(digest.GetOutputData()->GetBufferSize(), 20u);
}

TEST(Facades, FailEveryRunWithAGetterOfTheWrongKind) {
    Input input("Zm9v");
    EXPECT_EQ(FxEncode(FxCryptoInfoSHA1).SetInputData(&input), FXSEC_ENCODEFAILED);
    EXPECT_EQ(FxDecode(FxCryptoInfoMD5).SetInputData(&input), FXSEC_DECODEFAILED);
    EXPECT_EQ(FxDigest(FxCryptoInfoBase64).SetInputData(&input), FXSEC_DIGESTFAILED);
    // This getter returns 1 without setting its out parameter, so the return value has to be
    // checked before the pointer is used.
    EXPECT_EQ(FxDigest([](uint8_t**) { return 1; }).SetInputData(&input), FXSEC_DIGESTFAILED);
    EXPECT_EQ(FxEncode(nullptr).SetInputData(&input), FXSEC_ENCODEFAILED);
}

template <class Facade>
void ExpectIndependentCopies(FxCryptoInfoGetter getter) {
    auto source = std::make_unique<Facade>(getter);
    // The order matters: "Zm9v" runs last, so its result is what the copies take over, while the
    // answer for "YmFy" has to be known before the source is destroyed.
    const std::string second = Feed(*source, "YmFy");
    const std::string first = Feed(*source, "Zm9v");
    Facade copy(*source);
    // A default FxDigest computes SHA-1, so in the MD5 case the assignment must carry over the
    // algorithm as well as the output.
    Facade assigned;
    assigned = *source;
    Feed(*source, "AAAA");
    source.reset();
    for (Facade* facade : {&copy, &assigned}) {
        EXPECT_EQ(facade->GetOutputData()->View(), first);
        EXPECT_EQ(Feed(*facade, "YmFy"), second);
    }
}

TEST(Facades, CopiesShareNothing) {
    ExpectIndependentCopies<FxEncode>(FxCryptoInfoBase64);
    ExpectIndependentCopies<FxDecode>(FxCryptoInfoBase64);
    ExpectIndependentCopies<FxDigest>(FxCryptoInfoMD5);
}

template <class Facade>
void ExpectRightOrFailedWithoutMemory() {
    // A thousand "A"s are valid base64 as well as plain octets, so one input serves the three
    // facades.
    const std::string bytes(1000, 'A');
    const std::string expected = Feed(Facade(), bytes);
    Input input(bytes);
    for (size_t allowed = 0;; ++allowed) {
        test::FailingAllocations failing(allowed);
        Facade facade;
        const bool succeeded = facade.SetInputData(&input) == FXSEC_OK;
        // Success must coincide exactly with no allocation having failed; a swallowed failure and
        // a needless error both stop the test. The limit grows by one per round until a run gets
        // through.
        ASSERT_EQ(succeeded, !failing.AnyFailed());
        if (!succeeded) continue;
        EXPECT_EQ(facade.GetOutputData()->View(), expected);
        return;
    }
}

TEST(Facades, ReportRunningOutOfMemory) {
    ExpectRightOrFailedWithoutMemory<FxEncode>();
    ExpectRightOrFailedWithoutMemory<FxDecode>();
    ExpectRightOrFailedWithoutMemory<FxDigest>();
}

}  // namespace
