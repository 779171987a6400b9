/*
 * Checks the Triple DES CBC cipher against fixed answers and against OpenSSL as the oracle.
 * Encryptor and Decryptor set up an algorithm object in their constructors, and the tests feed it
 * through the steps inherited from Algorithm, often with several messages in a row to see that
 * each starts from the right IV. RecordCipher puts the same cipher behind an info type of its own,
 * to test how an IV inside a parameter record is copied and replaced.
 */
#include "cvfxsd32/crypto/internal/des/triple_des.h"

#include <openssl/evp.h>

#include "cvfxsd32/crypto/internal/des/des.h"
#include "tests/crypto/internal/toolkit.h"

namespace fx::crypto {
namespace {

const Bytes kKey = Hex("0123456789abcdef 23456789abcdef01 456789abcdef0123");
const Bytes kIv = Hex("f69f2445df4f9b17");

// `plain` must be whole blocks: there is no final call, so no padding is added and an incomplete
// block would never be written.
Bytes OracleEncrypt(const Bytes& plain, const Bytes& iv = kIv, const Bytes& key = kKey) {
    Oracle<EVP_CIPHER_CTX, EVP_CIPHER_CTX_free> context = EVP_CIPHER_CTX_new();
    Bytes cipher(plain.size());
    int size = 0;
    EVP_EncryptInit(context, EVP_des_ede3_cbc(), key.data(), iv.data());
    EVP_EncryptUpdate(context, cipher.data(), &size, plain.data(), plain.size());
    return cipher;
}

struct Encryptor : Algorithm {
    explicit Encryptor(const Bytes& iv = kIv, const Bytes& key = kKey)
        : Algorithm(FxCryptoInfoTripleDesCbc, iv.data()) {
        // The temporary key is destroyed at the end of this statement, so the cipher must work
        // without the key object from here on. The assignment replaces the status that the base
        // constructor left.
        status = FxCryptoEncryptInit(object, Key(FxKeyInfoTripleDes, key.data()), FxCryptoTripleDesChooser);
    }
};

struct Decryptor : Algorithm {
    explicit Decryptor(uint32_t mode, const Bytes& iv = kIv, const Bytes& key = kKey)
        : Algorithm(FxCryptoInfoTripleDesCbc, iv.data()) {
        // This key type takes an item, which carries a length, so a key of the wrong size can be
        // told apart. The encryptor passes a bare pointer instead.
        const FxCryptoItem keyBytes = Item(key);
        decrypts = true;
        FxCryptoSetKeyFlag(object, mode);
        status = FxCryptoDecryptInit(object, Key(FxKeyInfoPlainBytes, &keyBytes), FxCryptoTripleDesChooser);
    }
};

TEST(Des, GivesThePublishedAnswers) {
    DesSchedule schedule;
    MakeDesSchedule(kKey.data(), Direction::kEncrypt, schedule);
    EXPECT_EQ(DesBlock(0x4E6F772069732074, {&schedule, 1}), 0x3FA40E8A984D4815u);
    // With an IV of zeros, the XOR before the first block changes nothing, so this one block is
    // the cipher's bare answer.
    EXPECT_EQ(Encryptor(Bytes(8)).Run(Text("The qufc")), Hex("a826fd8ce53b855f"));
}

TEST(TripleDes, AgreesWithOpenSslInPiecesAndInEveryMode) {
    Dice dice;
    for (uint32_t round = 0; round < 60; ++round) {
        const Bytes key = dice.Draw(24), iv = dice.Draw(8);
        Encryptor encryptor(iv, key);
        Decryptor decryptor(round % 3, iv, key);
        // Two messages go through the same objects, so the second also shows that Final restored
        // the IV. Round 10 uses mode 1 with 10 blocks and then 1; rounds below 7 end with an empty
        // message.
        for (size_t blocks : {round, round / 7}) {
            const Bytes plain = dice.Draw(8 * blocks);
            const Bytes cipher = OracleEncrypt(plain, iv, key);
            EXPECT_EQ(encryptor.Run(plain), cipher);
            EXPECT_EQ(decryptor.Run(cipher), plain);
        }
    }
}

TEST(TripleDes, HoldsBackByMode) {
    for (uint32_t mode : {kCbcHoldNothing, kCbcHoldOneBlock, kCbcHoldTwoBlocks}) {
        Decryptor decryptor(mode);
        // The mode's value is the number of blocks held back. At 2, the update may write only 8 of
        // the 24 bytes, and Final gives the other 16. The room is exact, so holding back too
        // little would be refused.
        EXPECT_EQ(decryptor.Update(Bytes(24), 24 - 8 * mode), FXCRYPTO_OK);
        EXPECT_EQ(decryptor.Final(8 * mode), FXCRYPTO_OK);
        EXPECT_EQ(decryptor.produced, 8 * mode);
    }
    EXPECT_EQ(Decryptor(3).Update(Bytes(8)), FXCRYPTO_BADMODE);
}

TEST(TripleDes, RefusesPartialBlocksAndShortRoomAndThenStartsAfresh) {
    const Bytes plain = Text("sixteen bytes!!!");
    Encryptor encryptor;
    // Twenty bytes hold two whole blocks, which need 16 bytes of room. The refusal must take no
    // input: the same call then succeeds with 16, which 40 gathered bytes would not fit.
    EXPECT_EQ(encryptor.Update(Bytes(20), 15), FXCRYPTO_OUTPUTTOOSMALL);
    EXPECT_EQ(encryptor.Update(Bytes(20), 16), FXCRYPTO_OK);
    // Four bytes are pending. Added to UINT32_MAX in 32 bits they would wrap to 3, which looks
    // like no output at all, so the sum must be wider. The null pointer shows that room is checked
    // before input is read.
    EXPECT_EQ(encryptor.Update({nullptr, UINT32_MAX}, 16), FXCRYPTO_OUTPUTTOOSMALL);
    EXPECT_EQ(encryptor.Final(0), FXCRYPTO_BADLENGTH);
    encryptor.TakeOutput();
    EXPECT_EQ(encryptor.Run(plain), OracleEncrypt(plain));

    Decryptor decryptor(kCbcHoldOneBlock);
    decryptor.Update(Bytes(13));
    EXPECT_EQ(decryptor.Final(), FXCRYPTO_BADLENGTH);
    // Had the 13 bytes survived the failed Final, 29 would be pending in all and the next Final
    // would report a bad length instead of short room.
    decryptor.Update(Bytes(16));
    EXPECT_EQ(decryptor.Final(7), FXCRYPTO_OUTPUTTOOSMALL);
    decryptor.TakeOutput();
    EXPECT_EQ(decryptor.Run(OracleEncrypt(plain)), plain);
}

TEST(TripleDes, TakesANewIvAtTheNextFinalOrInit) {
    const Bytes plain = Text("sixteen bytes!!!"), second = Text("secondiv"), third = Text("third iv");
    Encryptor encryptor;
    ASSERT_EQ(FxCryptoSetAlgInfo(encryptor, FxCryptoInfoIv8, second.data()), FXCRYPTO_OK);
    // The new IV was set after the init, yet this message still runs under the old one. Its Final
    // brings the new IV in for the next message.
    EXPECT_EQ(encryptor.Run(plain), OracleEncrypt(plain, kIv));
    EXPECT_EQ(encryptor.Run(plain), OracleEncrypt(plain, second));

    FxCryptoSetAlgInfo(encryptor, FxCryptoInfoIv8, third.data());
    FxCryptoEncryptInit(encryptor, Key(FxKeyInfoTripleDes, kKey.data()), FxCryptoTripleDesChooser);
    EXPECT_EQ(encryptor.Run(plain), OracleEncrypt(plain, third));

    EXPECT_EQ(Algorithm(FxCryptoInfoIv8, third.data()).status, FXCRYPTO_NOHANDLER);
    EXPECT_EQ(FxCryptoSetAlgInfo(Algorithm(FxCryptoInfoMD5), FxCryptoInfoIv8, third.data()), FXCRYPTO_INFOALREADYSET);
}

/// Triple DES behind an info type whose parameter is a record.
template <IvForm Form, size_t OwnWords>
struct RecordCipher {
    struct Record {
        std::array<uint64_t, OwnWords> own;
        const uint8_t* iv;
    };

    static int32_t Info(uint8_t** infoType) { return YieldInfoType(kInfo, infoType); }

    static FxAlgStatus Bind(Binding& binding, const void* key, uint32_t mode, const FxCancelCheck* cancel) {
        const auto& record = *static_cast<const Record*>(binding.parameter);
        // The last word stands next to the IV pointer, so finding 42 here shows that the record
        // was copied whole and at the right size.
        EXPECT_EQ(record.own.back(), 42u);
        Binding inner{binding.infoType, binding.owner, record.iv};
        // The inner binding gets the bare IV pointer that the Triple DES entry expects. The
        // handler it makes is then released to the outer binding.
        FxCryptoTripleDesChooser[1]->bind(inner, key, mode, cancel);
        return binding.Adopt(inner.chosen.release());
    }

    static void ExpectIvCopiedAndReplaced() {
        const Bytes plain = Text("sixteen bytes!!!"), second = Text("secondiv"), third = Text("third iv");
        const FxCryptoAlgEntry entry{&kInfo, Direction::kEncrypt, &FxKeyInfoTripleDes, Bind};
        const FxCryptoAlgEntry* chooser[] = {&entry, nullptr};
        const Key key(FxKeyInfoTripleDes, kKey.data());
        Bytes callersIv = kIv;
        Record record{{}, callersIv.data()};
        record.own.back() = 42;
        ExpectEveryAllocationChecked([&] { return Algorithm(Info, &record).status == FXCRYPTO_OK; });

        Algorithm cipher(Info, &record);
        // Clearing the caller's record proves that `cipher` kept a copy, since Bind runs only at
        // the init below. The cleared record has a null IV, which must be refused.
        record = {};
        EXPECT_EQ(Algorithm(Info, &record).status, FXCRYPTO_BADPARAMETER);
        ASSERT_EQ(FxCryptoEncryptInit(cipher, key, chooser), FXCRYPTO_OK);
        FxCryptoSetAlgInfo(cipher, FxCryptoInfoIv8, second.data());
        EXPECT_EQ(cipher.Run(plain), OracleEncrypt(plain, kIv));
        EXPECT_EQ(cipher.Run(plain), OracleEncrypt(plain, second));
        FxCryptoSetAlgInfo(cipher, FxCryptoInfoIv8, third.data());
        FxCryptoEncryptInit(cipher, key, chooser);
        EXPECT_EQ(cipher.Run(plain), OracleEncrypt(plain, third));
        // Replacing the IV twice must have written to the cipher's copy, not to the caller's
        // bytes.
        EXPECT_EQ(callersIv, kIv);
    }

    static constexpr FxCryptoInfoType kInfo{.methods = IvCipherMethods<Form>()};
};

TEST(IvCipher, ReplacesTheIvOfARecordAndKeepsItsOtherWords) {
    RecordCipher<IvForm::kShortRecord, 1>::ExpectIvCopiedAndReplaced();
    RecordCipher<IvForm::kLongRecord, 2>::ExpectIvCopiedAndReplaced();
}

TEST(TripleDes, RoundsTheOutputSizeUpToWholeBlocks) {
    const FxCryptoAlgEntry& entry = *FxCryptoTripleDesChooser[1];
    HandlerContext owner;
    Binding binding{*entry.infoType, owner, kIv.data()};
    ASSERT_EQ(entry.bind(binding, kKey.data(), 0, nullptr), FXALG_OK);
    // The last case rounds up to 2^32, which no longer fits in 32 bits, so the size has to be 64
    // bits wide.
    for (const auto& [length, size] :
         {std::pair<uint32_t, uint64_t>{0, 0}, {8, 8}, {9, 16}, {UINT32_MAX, 1ull << 32}}) {
        EXPECT_EQ(static_cast<CipherMethods&>(*binding.chosen).OutputSize(length), size);
    }
}

TEST(TripleDes, NeedsAKeyOf24Bytes) {
    Algorithm cipher(FxCryptoInfoTripleDesCbc, kIv.data());
    EXPECT_EQ(FxCryptoEncryptInit(cipher, nullptr, FxCryptoTripleDesChooser), FXCRYPTO_BADKEYOBJ);
    EXPECT_EQ(FxCryptoEncryptInit(cipher, Key(), FxCryptoTripleDesChooser), FXCRYPTO_EMPTYKEY);
    // Both inits above failed, and neither may leave the object ready for use.
    EXPECT_EQ(cipher.Update(Bytes(8)), FXCRYPTO_NOTINITIALIZED);
    EXPECT_EQ(Decryptor(kCbcHoldNothing, kIv, Bytes(16)).status, FXCRYPTO_WRONGFORM);
}

}  // namespace
}  // namespace fx::crypto
