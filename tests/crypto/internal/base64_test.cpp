/*
 * Checks the base64 algorithm below the facades, against OpenSSL and at the limits of the output
 * room.
 */
#include <openssl/evp.h>

#include "tests/crypto/internal/toolkit.h"

namespace fx::crypto {
namespace {

struct Base64 : testing::Test {
    Base64() {
        decoder.decrypts = true;
        FxCryptoEncryptInit(encoder);
        FxCryptoDecryptInit(decoder);
    }

    Algorithm encoder{FxCryptoInfoBase64};
    Algorithm decoder{FxCryptoInfoBase64};
};

TEST_F(Base64, AgreesWithOpenSslInPieces) {
    Dice dice;
    for (size_t size = 0; size < 200; ++size) {
        const Bytes bytes = dice.Draw(size);
        // EVP_EncodeBlock also writes a terminating zero, which the room allows for and the resize
        // to the returned length drops.
        Bytes text(2 * size + 5);
        text.resize(EVP_EncodeBlock(text.data(), bytes.data(), size));
        EXPECT_EQ(encoder.Run(bytes), text);
        EXPECT_EQ(decoder.Run(text), bytes);
    }
}

TEST_F(Base64, KeepsWhatIsPendingWhenRoomIsShort) {
    EXPECT_EQ(encoder.Update(Text("foob"), 3), FXCRYPTO_OUTPUTTOOSMALL);
    // The count wraps to 0 in 32 bits and would seem to fit, so the refusal must come before the
    // null pointer is read.
    EXPECT_EQ(encoder.Update({nullptr, 0xC0000000}, 4), FXCRYPTO_OUTPUTTOOSMALL);  // 2^32 symbols
    EXPECT_EQ(encoder.Update(Text("foob"), 4), FXCRYPTO_OK);
    EXPECT_EQ(encoder.Final(3), FXCRYPTO_OUTPUTTOOSMALL);
    EXPECT_EQ(encoder.Final(4), FXCRYPTO_OK);
    EXPECT_EQ(encoder.output, Text("Zm9vYg=="));

    // The encoder was given its refused text again. The decoder keeps the refused symbols, so the
    // next call goes on with what follows them.
    EXPECT_EQ(decoder.Update(Text("Zm9vY"), 2), FXCRYPTO_OUTPUTTOOSMALL);
    EXPECT_EQ(decoder.Update(Text("mE="), 3), FXCRYPTO_OK);
    EXPECT_EQ(decoder.Final(1), FXCRYPTO_OUTPUTTOOSMALL);
    EXPECT_EQ(decoder.Final(2), FXCRYPTO_OK);
    EXPECT_EQ(decoder.output, Text("fooba"));
}

TEST_F(Base64, StaysFailedAfterPaddingInTheMiddle) {
    for (int i = 0; i < 10; ++i) EXPECT_EQ(decoder.Update(Text("QQ==QQ==")), FXCRYPTO_BADDATA);
    EXPECT_EQ(decoder.Final(), FXCRYPTO_BADLENGTH);
}

}  // namespace
}  // namespace fx::crypto
