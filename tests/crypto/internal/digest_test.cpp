/*
 * Checks the digests and the random generator against OpenSSL. Messages pass through Feed and
 * Finish, and the result is compared with OracleDigest, a one-shot digest that defaults to MD5.
 * Objects keep their state between calls, so the tests also depend on what a refused call leaves
 * behind. The generator is modelled here as MD5 over a 128-bit counter.
 */
#include <openssl/evp.h>

#include "cvfxsd32/crypto/internal/digest/digests.h"
#include "cvfxsd32/crypto/internal/digest/random.h"
#include "tests/crypto/internal/toolkit.h"

namespace fx::crypto {
namespace {

Bytes OracleDigest(const Bytes& message, const EVP_MD* algorithm = EVP_md5()) {
    Bytes digest(EVP_MD_size(algorithm));
    EVP_Digest(message.data(), message.size(), digest.data(), nullptr, algorithm, nullptr);
    return digest;
}

FxCryptoError Feed(FxCryptoAlgObj* object, FxCryptoItem input) {
    return FxCryptoDigestUpdate(object, input.data, input.length);
}

// The default room fits the longer of the two digests, SHA-1 with 20 octets. A refused final comes
// back as an empty result.
Bytes Finish(FxCryptoAlgObj* object, uint32_t room = 20) {
    Bytes digest(room);
    uint32_t produced = 0;
    digest.resize(FxCryptoDigestFinal(object, digest.data(), produced, room) == FXCRYPTO_OK ? produced : 0);
    return digest;
}

const struct {
    FxCryptoInfoGetter getter;
    const FxCryptoInfoType& type;
    const EVP_MD* oracle;
} kDigests[] = {{FxCryptoInfoSHA1, kSha1Info, EVP_sha1()}, {FxCryptoInfoMD5, kMd5Info, EVP_md5()}};

TEST(Digests, AgreeWithOpenSslInPiecesAtEveryLength) {
    Dice dice;
    for (const auto& [getter, type, oracle] : kDigests) {
        Algorithm digest(getter);
        ASSERT_EQ(FxCryptoDigestInit(digest, nullptr, FxCryptoDigestChooser), FXCRYPTO_OK);
        for (size_t size = 0; size < 300; ++size) {
            const Bytes message = dice.Draw(size);
            for (FxCryptoItem rest = Item(message); rest.length > 0;) Feed(digest, rest.Take(dice.Below(150)));
            const Bytes expected = OracleDigest(message, oracle);
            // One octet too little must be refused without using up the state, since the next line
            // still expects the full digest. The final that succeeds must in turn leave the object
            // ready for the next message, because it is initialised once per algorithm.
            EXPECT_EQ(Finish(digest, expected.size() - 1), Bytes());
            EXPECT_EQ(Finish(digest, expected.size()), expected) << size;
        }
    }
}

TEST(Digests, RefuseNullInputExceptAnEmptyOneWithoutKey) {
    Algorithm keyless(FxCryptoInfoSHA1), keyed(FxCryptoInfoSHA1);
    EXPECT_EQ(Feed(keyless, {}), FXCRYPTO_NOTINITIALIZED);
    FxCryptoDigestInit(keyless, nullptr, FxCryptoDigestChooser);
    FxCryptoDigestInit(keyed, Key(), FxCryptoDigestChooser);
    EXPECT_EQ(Feed(keyless, {}), FXCRYPTO_OK);
    EXPECT_EQ(Feed(keyless, {nullptr, 1}), FXCRYPTO_NULLINPUT);
    EXPECT_EQ(Feed(keyed, {}), FXCRYPTO_NULLINPUT);
}

TEST(Digests, GoOnFromASavedStateAndRefuseADamagedOne) {
    // 70 octets fill one 64-octet block and leave 6 over, so the saved state has to carry a partly
    // filled buffer too.
    const Bytes head = Dice().Draw(70), tail = Text("and the rest");
    for (const auto& [getter, type, oracle] : kDigests) {
        Algorithm first(getter), second;
        FxCryptoDigestInit(first, nullptr, FxCryptoDigestChooser);
        FxCryptoItem early, saved;
        ASSERT_EQ(type.encodeInfo(first, early), FXCRYPTO_OK);
        Feed(first, Item(head));
        ASSERT_EQ(type.encodeInfo(first, saved), FXCRYPTO_OK);
        // Both calls hand out the same memory, so a saved form must be copied if it is still
        // wanted after the object is encoded again.
        EXPECT_EQ(saved.data, early.data);

        ASSERT_EQ(type.decodeInfo(second, &saved, FxCryptoDigestChooser), FXCRYPTO_OK);
        Feed(second, Item(tail));
        EXPECT_EQ(Finish(second), OracleDigest(head + tail, oracle));

        std::vector<Bytes> damaged(4, ToBytes(saved));
        damaged[0].pop_back();
        damaged[1].resize(3);
        damaged[2][7] ^= 1;                                                      // the identifier
        Store<uint32_t, std::endian::native>(kDigestBlockSize, &damaged[3][8]);  // the number of bytes buffered
        for (const Bytes& bytes : damaged) {
            const FxCryptoItem form = Item(bytes);
            EXPECT_EQ(type.decodeInfo(Algorithm(), &form, FxCryptoDigestChooser), FXCRYPTO_BADPARAMETER);
        }
    }
}

// Adds modulo 2^128 and pads to 16 octets, so the sum keeps the length of the counter when it
// wraps.
Bytes Sum(const Bytes& a, const Bytes& b) {
    OracleNumber sum;
    BN_add(sum, OracleNumber(a), OracleNumber(b));
    BN_mask_bits(sum, 128);
    return ToBytes(sum, 16);
}

TEST(RandomGenerator, DigestsACounterThatStartsFromTheSeed) {
    Algorithm random(FxCryptoInfoRandom);
    ASSERT_EQ(FxCryptoDigestInit(random, nullptr, FxCryptoRandomChooser), FXCRYPTO_OK);
    const auto draw = [&](uint32_t count) {
        Bytes bytes(count);
        EXPECT_EQ(FxCryptoGenerateRandom(random, bytes.data(), count), FXCRYPTO_OK);
        return bytes;
    };

    // After one seeding the counter advances by 1; 300 blocks make it carry.
    Feed(random, Item(Text("first")));
    Bytes state = OracleDigest(Text("first"));
    for (int block = 0; block < 300; ++block, state = Sum(state, {1})) {
        // The two draws split the block at 0 to 15 octets, so a block has to continue across
        // calls: block 5 is taken as 5 and 11 octets.
        const Bytes start = draw(block % 16);
        ASSERT_EQ(start + draw(16 - block % 16), OracleDigest(state));
    }

    // A later seeding drops the rest of the block, takes the old state in, and brings the large step.
    draw(3);
    Feed(random, Item(Text("sec")));
    Feed(random, Item(Text("ond")));
    // The draw of 3 octets used the current state and moved it on by 1, hence the sum. The two
    // feeds count as one message placed behind that state.
    state = OracleDigest(Sum(state, {1}) + Text("second"));
    EXPECT_EQ(draw(32), OracleDigest(state) + OracleDigest(Sum(state, Hex("d41d8cd98f00b204e9800998ecf8427f"))));
}

}  // namespace
}  // namespace fx::crypto
