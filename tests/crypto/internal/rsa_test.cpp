/*
 * Checks the RSA ciphers and key forms against OpenSSL's number arithmetic. KeyPair makes a key
 * from seeded primes and hands it over as a multi-prime record; Key turns the record into a key
 * object, and Cipher joins that to an algorithm and initialises it. KeyPair::Sign computes the
 * private operation with the plain exponent, so it gives the expected signatures and also opens
 * what the public key encrypted. The tests cover raw blocks, blinding, key conversion, PKCS #1
 * padding and failing allocations.
 */
#include "cvfxsd32/crypto/internal/rsa/rsa.h"

#include <openssl/evp.h>
#include <openssl/x509.h>

#include <deque>

#include "cvfxsd32/crypto/internal/digest/random.h"
#include "cvfxsd32/crypto/internal/rsa/operations.h"
#include "tests/crypto/internal/toolkit.h"

namespace fx::crypto {
namespace {

/// A key built by the oracle from seeded primes, so that every run has the same.
class KeyPair {
public:
    KeyPair(size_t primeSize, uint32_t primeCount) {
        Oracle<BN_CTX, BN_CTX_free> context = BN_CTX_new();
        const OracleNumber e(Hex("010001")), n(Hex("01")), totient(Hex("01")), value;
        Dice dice;
        for (uint32_t i = 0; i < primeCount; ++i) {
            // The high first octet keeps the product at full length: two primes of 32 octets give
            // a modulus of exactly 64. The last octet makes the number odd, and steps of 2 keep it
            // so.
            const OracleNumber prime(Hex("f0") + dice.Draw(primeSize - 2) + Hex("01"));
            while (BN_check_prime(prime, context, nullptr) != 1) BN_add_word(prime, 2);
            m_primes.push_back(Keep(prime));
            // Both coefficients need `n` as the product of the earlier primes, so they come before
            // the multiplication below. The second prime is inverted modulo the first; from the
            // third on, the product so far is inverted modulo the new prime.
            if (i == 1) m_coefficients.push_back(Keep(BN_mod_inverse(value, prime, n, context)));
            if (i > 1) m_coefficients.push_back(Keep(BN_mod_inverse(value, n, prime, context)));
            BN_mul(n, n, prime, context);
            // From here on `prime` holds the prime minus 1, for the totient and the exponent. The
            // prime itself was stored above.
            BN_sub_word(prime, 1);
            BN_mul(totient, totient, prime, context);
            m_exponents.push_back(Keep(BN_mod_inverse(value, e, prime, context)));
        }
        size = BN_num_bytes(n);
        // The pointers are taken after the loop, since a growing vector would move its elements.
        // The record points into this object, so it must not outlive it, and the record in a copy
        // would still refer to the original.
        record = {Keep(n),
                  Keep(e),
                  Keep(BN_mod_inverse(value, e, totient, context)),
                  primeCount,
                  m_primes.data(),
                  m_exponents.data(),
                  m_coefficients.data()};
    }

    /// The raw private operation, without the primes.
    Bytes Sign(const Bytes& block) const {
        Oracle<BN_CTX, BN_CTX_free> context = BN_CTX_new();
        OracleNumber result;
        BN_mod_exp(result,
                   OracleNumber(block),
                   OracleNumber(ToBytes(record.privateExponent)),
                   OracleNumber(ToBytes(record.modulus)),
                   context);
        return ToBytes(result, size);
    }

    uint32_t size = 0;
    RsaMultiPrimeKey record;

private:
    // The leading zero octet makes the toolkit cope with numbers that are longer than their value
    // needs.
    FxCryptoItem Keep(const BIGNUM* number) { return Item(m_storage.emplace_back(Hex("00") + ToBytes(number))); }

    // A deque leaves its elements in place as it grows, so the items that point into them stay
    // valid.
    std::deque<Bytes> m_storage;
    std::vector<FxCryptoItem> m_primes, m_exponents, m_coefficients;
};

struct Cipher : Algorithm {
    Cipher(FxCryptoInfoGetter getter, FxCryptoKeyObj* key, bool decrypting = false,
           FxCryptoChooser chooser = FxCryptoRsaChooser)
        : Algorithm(getter) {
        decrypts = decrypting;
        // Keeps the first failure: if the info could not be set, `status` must not be overwritten
        // by the initialisation.
        if (status != FXCRYPTO_OK) return;
        status = decrypts ? FxCryptoDecryptInit(object, key, chooser) : FxCryptoEncryptInit(object, key, chooser);
    }
};

template <class Record>
const Record& Form(FxCryptoKeyObj* key, const FxCryptoKeyInfoType& type) {
    const void* value = nullptr;
    EXPECT_EQ(FxCryptoGetInfo(key, value, type), FXCRYPTO_OK);
    return *static_cast<const Record*>(value);
}

struct Rsa : testing::Test {
    /// A block with the filler FF between `head` and `tail`.
    Bytes Block(const Bytes& head, const Bytes& tail) const {
        return head + Bytes(pair.size - head.size() - tail.size(), 0xFF) + tail;
    }

    // `pair` has to come before `key`, which is built from its record. The modulus has 64 octets.
    const KeyPair pair{32, 2};
    const Key key{FxKeyInfoRsaMultiPrime, &pair.record};
};

TEST(RsaRaw, AgreesWithOpenSslInBothDirections) {
    Dice dice;
    for (const auto& [primeSize, primeCount] : {std::pair{128, 2}, {33, 2}, {48, 3}, {20, 5}}) {
        const KeyPair pair(primeSize, primeCount);
        const Key key(FxKeyInfoRsaMultiPrime, &pair.record);
        // A first octet of 7f keeps the block below the modulus. The second block is the number 2,
        // which checks that leading zeros survive in the output.
        const Bytes first = Hex("7f") + dice.Draw(pair.size - 1), second = Bytes(pair.size - 1) + Hex("02");
        const Bytes signatures = pair.Sign(first) + pair.Sign(second);
        // The raw operation depends on the key, not on the direction: with two primes the private
        // cipher decrypts and the public one encrypts, otherwise the other way round.
        EXPECT_EQ(Cipher(FxCryptoInfoRsaPrivate, key, primeCount == 2).Run(first + second), signatures);
        EXPECT_EQ(Cipher(FxCryptoInfoRsaPublic, key, primeCount != 2).Run(signatures), first + second);
    }
}

TEST_F(Rsa, BlindsTheInputOfThePrivateKeyWithoutChangingTheResult) {
    // Static because the lambda below captures nothing, yet has to record the number that reaches
    // the exponentiation.
    static Bytes seen;
    RsaPrivateContext context;
    ASSERT_EQ(context.Init(Form<RsaBlindedKey>(key, FxKeyInfoRsaBlinded)), FXALG_OK);
    context.arithmetic.modExpCrt = [](const FxBigNum& input,
                                      uint32_t count,
                                      const FxBigNum* primes,
                                      const FxBigNum* exponents,
                                      const FxBigNum* coefficients,
                                      FxBigNum& out,
                                      const FxCancelCheck* cancel) {
        uint32_t size = seen.size();
        FxBigNumToOctetsPadded(input, size, size, size, seen.data());
        return FxBigNumModExpCrt(input, count, primes, exponents, coefficients, out, cancel);
    };

    const Bytes block = Block(Hex("00"), {});
    seen.resize(pair.size);
    for (auto mode : {context.blinding, RsaPrivateContext::kNoBlinding, RsaPrivateContext::kBlindingFromInput}) {
        Bytes signature(pair.size);
        uint32_t produced = 0;
        // Must be computed before the assignment below. It is true in the first round, where the
        // mode is the one that Init chose, and there the recorded input has to differ from the
        // block. Only the round with kNoBlinding may show the block itself.
        const bool isDefault = mode == context.blinding;
        context.blinding = mode;
        EXPECT_EQ(FxRsaPrivateBlock(context, {signature.data(), produced, pair.size}, block.data(), nullptr), FXALG_OK);
        EXPECT_EQ(signature, pair.Sign(block));
        EXPECT_EQ(seen == block, !isDefault && mode == RsaPrivateContext::kNoBlinding);
    }
}

TEST_F(Rsa, RefusesBadBlocks) {
    const Bytes modulus = ToBytes(pair.record.modulus.WithoutLeadingZeros()), block(pair.size, 1);
    const FxCancelCheck cancel{[](void*) { return 1; }, nullptr};
    for (auto getter : {FxCryptoInfoRsaPublic, FxCryptoInfoRsaPrivate}) {
        Cipher cipher(getter, key);
        uint32_t blockSize = 0;
        EXPECT_EQ(FxCryptoGetBlockSize(cipher, blockSize), FXCRYPTO_OK);
        EXPECT_EQ(blockSize, pair.size);
        // The modulus itself is the smallest number out of range.
        EXPECT_EQ(cipher.Update(modulus), FXCRYPTO_BADDATA);
        EXPECT_EQ(cipher.Update(block, pair.size - 1), FXCRYPTO_OUTPUTTOOSMALL);
        EXPECT_EQ(cipher.Update(Item(block), pair.size, &cancel), FXCRYPTO_CANCELLED);
        // Succeeds only if none of the three refused blocks stayed in the buffer; a leftover octet
        // gives FXCRYPTO_BADLENGTH, as below.
        EXPECT_EQ(cipher.Final(), FXCRYPTO_OK);
        EXPECT_EQ(cipher.Update(Hex("01")), FXCRYPTO_OK);
        EXPECT_EQ(cipher.Final(), FXCRYPTO_BADLENGTH);
    }
}

TEST_F(Rsa, RefusesUnusableKeys) {
    const auto init = [](FxCryptoInfoGetter getter, const Bytes& modulus, const Bytes& exponent) {
        const RsaPublicKey record{Item(modulus), Item(exponent)};
        return Cipher(getter, Key(FxKeyInfoRsaPublic, &record)).status;
    };
    // The leading zero does not count, so this modulus has 4096 bits and is accepted. With 01 in
    // front it has 4097 and is refused.
    EXPECT_EQ(init(FxCryptoInfoRsaPublic, Hex("00") + Bytes(512, 0xFF), {3}), FXCRYPTO_OK);
    EXPECT_EQ(init(FxCryptoInfoRsaPublic, Hex("01") + Bytes(512, 0xFF), {3}), FXCRYPTO_UNUSABLEKEY);
    EXPECT_EQ(init(FxCryptoInfoRsaPublic, Bytes(4), {3}), FXCRYPTO_UNUSABLEKEY);
    EXPECT_EQ(init(FxCryptoInfoRsaPublic, Bytes(12, 0xFF), {0, 1}), FXCRYPTO_BADEXPONENT);
    EXPECT_EQ(init(FxCryptoInfoRsaPkcs1, Bytes(11, 0xFF), {3}), FXCRYPTO_INFONOTHELD);
    EXPECT_EQ(init(FxCryptoInfoRsaPrivate, Bytes(12, 0xFF), {3}), FXCRYPTO_INFONOTHELD);

    const Bytes n{253}, p{11}, q{23}, three{3};
    const RsaTwoPrimeKey tiny{Item(n), Item(three), {}, {Item(p), Item(q)}, {Item(three), Item(three)}, Item(three)};
    EXPECT_EQ(Cipher(FxCryptoInfoRsaPrivate, Key(FxKeyInfoRsaTwoPrime, &tiny)).status, FXCRYPTO_NOTSUPPORTED);
    RsaMultiPrimeKey onePrime = pair.record;
    onePrime.primeCount = 1;
    // The prime count is checked when the key is made, not when a cipher first uses it.
    EXPECT_EQ(Key(FxKeyInfoRsaMultiPrime, &onePrime).status, FXCRYPTO_BADPARAMETER);
}

TEST_F(Rsa, ConvertsBetweenTwoPrimeAndMultiPrimeForms) {
    const Key twoPrime(FxKeyInfoRsaTwoPrime, &Form<RsaTwoPrimeKey>(key, FxKeyInfoRsaTwoPrime));
    const Bytes block(pair.size, 0x5A);
    EXPECT_EQ(Cipher(FxCryptoInfoRsaPrivate, twoPrime).Run(block), pair.Sign(block));

    const KeyPair threePrimes(16, 3);
    const void* value = nullptr;
    EXPECT_EQ(FxCryptoGetInfo(Key(FxKeyInfoRsaMultiPrime, &threePrimes.record), value, FxKeyInfoRsaTwoPrime),
              FXCRYPTO_NOTSUPPORTED);
}

TEST_F(Rsa, ExchangesPublicKeysWithOpenSsl) {
    const FxCryptoItem der = Form<FxCryptoItem>(key, FxKeyInfoRsaPublicDer);
    // d2i_PUBKEY moves the pointer it is given, so it gets a copy and `der` stays intact. The same
    // holds for `target` below, after a first call with null that only asks for the length.
    const uint8_t* cursor = der.data;
    Oracle<EVP_PKEY, EVP_PKEY_free> oracle = d2i_PUBKEY(nullptr, &cursor, der.length);
    Bytes rewritten(i2d_PUBKEY(oracle, nullptr));
    uint8_t* target = rewritten.data();
    i2d_PUBKEY(oracle, &target);
    EXPECT_EQ(rewritten, ToBytes(der));

    const Key read(FxKeyInfoRsaPublicDer, &der);
    EXPECT_EQ(Form<RsaPublicKey>(read, FxKeyInfoRsaPublic).modulus, pair.record.modulus.WithoutLeadingZeros());
    EXPECT_EQ(Form<FxCryptoItem>(read, FxKeyInfoRsaPublicDer), der);
}

TEST(RsaKeys, ReadOnlyWellFormedRsaPublicKeys) {
    // Each later row differs from the accepted first one in a single place. For instance, cd in
    // place of 4d sets the top bit, which makes a DER integer negative, and 3007 claims one octet
    // more than follows.
    const std::pair<const char*, FxCryptoError> cases[] = {
        {"3013 3006 060455080101 030900 3006 02014d 020107", FXCRYPTO_OK},
        {"3013 3006 060455080102 030900 3006 02014d 020107", FXCRYPTO_WRONGFORM},
        {"3013 3006 060455080101 030901 3006 02014d 020107", FXCRYPTO_BADDATA},
        {"3013 3006 060455080101 030900 3006 0201cd 020107", FXCRYPTO_BADDATA},
        {"3013 3006 060455080101 030900 3007 02014d 020107", FXCRYPTO_BADLENGTH},
        {"3013 3006 060455080101 030900 3006 02014d 0201", FXCRYPTO_BADLENGTH},
    };
    for (const auto& [hex, result] : cases) {
        const Bytes bytes = Hex(hex);
        const FxCryptoItem der = Item(bytes);
        EXPECT_EQ(Key(FxKeyInfoRsaPublicDer, &der).status, result) << hex;
    }
}

TEST_F(Rsa, EncryptsWithRandomPaddingThatHoldsNoZero) {
    Algorithm random(FxCryptoInfoRandom);
    FxCryptoDigestInit(random, nullptr, FxCryptoRandomChooser);
    Cipher cipher(FxCryptoInfoRsaPkcs1, key);
    for (size_t size = 0; size <= pair.size - 11; ++size) {
        const Bytes message = Dice().Draw(size);
        const Bytes block = pair.Sign(cipher.Run(message, random));
        // Takes the first zero after the two leading octets. A zero within the filler would be
        // found too early, and the rest would no longer equal the message; zeros in the message do
        // no harm.
        const auto separator = std::find(block.begin() + 2, block.end(), 0);
        EXPECT_EQ(Bytes(block.begin(), block.begin() + 2), Hex("0002"));
        EXPECT_EQ(Bytes(separator, block.end()), Hex("00") + message);
    }
    EXPECT_NE(cipher.Run({}, random), cipher.Run({}, random));
    // One octet more than fits: 54, where a 64-octet modulus leaves room for 53.
    EXPECT_EQ(cipher.Update(Bytes(pair.size - 10)), FXCRYPTO_BADLENGTH);
    EXPECT_EQ(cipher.Final(), FXCRYPTO_NORANDOM);
    EXPECT_EQ(cipher.Final(pair.size - 1, random), FXCRYPTO_OUTPUTTOOSMALL);
}

TEST_F(Rsa, RecoversSignedDataAndForgetsABadBlock) {
    // With the longest message, 53 octets, the block holds exactly 8 octets of filler, the fewest
    // that are accepted.
    const Bytes longest(pair.size - 11, 'x'), good = pair.Sign(Block(Hex("0001"), Hex("00") + longest));
    // In order: a wrong second octet, a wrong first octet, a foreign octet in the filler, no
    // separator, and only 7 octets of filler. An empty message then fits into no room at all,
    // while the longest needs 53 octets and gets 52. The last input is one octet short of a block.
    const struct {
        Bytes input;
        uint32_t room;
        FxCryptoError result;
    } cases[] = {
        {pair.Sign(Block(Hex("0002"), Hex("00aa"))), 99, FXCRYPTO_BADDATA},
        {pair.Sign(Block(Hex("0101"), Hex("00aa"))), 99, FXCRYPTO_BADDATA},
        {pair.Sign(Block(Hex("0001"), Hex("fe00aa"))), 99, FXCRYPTO_BADDATA},
        {pair.Sign(Block(Hex("0001"), {})), 99, FXCRYPTO_BADDATA},
        {pair.Sign(Block(Hex("0001"), Hex("00aa") + longest)), 99, FXCRYPTO_BADDATA},
        {pair.Sign(Block(Hex("0001"), Hex("00"))), 0, FXCRYPTO_OK},
        {good, pair.size - 12, FXCRYPTO_OUTPUTTOOSMALL},
        {Bytes(pair.size - 1), 99, FXCRYPTO_BADLENGTH},
    };
    Cipher cipher(FxCryptoInfoRsaPkcs1, key, true);
    for (const auto& [input, room, result] : cases) {
        cipher.Update(input);
        EXPECT_EQ(cipher.Final(room), result);
        // The same cipher must read a good block straight after each case, so no input or state of
        // the previous one may remain.
        EXPECT_EQ(cipher.Run(good), longest);
    }
}

TEST_F(Rsa, LetsAnImplementationReplaceThePadding) {
    FxCryptoAlgEntry entry = *FxCryptoRsaChooser[3];
    entry.bind = [](Binding& binding, const void* keyInfo, uint32_t parameter, const FxCancelCheck* cancel) {
        // This padding leaves the buffer alone and declares it full, so the message 07 is followed
        // by zeros. It also ignores the random generator, which is why Run needs none here. The
        // original bind still does the rest of the work.
        binding.owner.replacementPadding =
            [](uint8_t*, uint32_t size, uint32_t& length, FxCryptoAlgObj*, const FxCancelCheck*) {
                length = size;
                return FXCRYPTO_OK;
            };
        return FxCryptoRsaChooser[3]->bind(binding, keyInfo, parameter, cancel);
    };
    const FxCryptoAlgEntry* chooser[] = {&entry, nullptr};
    EXPECT_EQ(pair.Sign(Cipher(FxCryptoInfoRsaPkcs1, key, false, chooser).Run({7})), Hex("07") + Bytes(pair.size - 1));
}

TEST(RsaMemory, EveryAllocationIsChecked) {
    const KeyPair pair(9, 3);
    const Bytes block(pair.size, 1), signature = pair.Sign(block);
    // The expected signature is computed beforehand, so only the toolkit's work is covered: making
    // the key, writing its DER form, initialising the cipher and signing. Each step may fail, but
    // it has to say so through its status.
    ExpectEveryAllocationChecked([&] {
        const Key key(FxKeyInfoRsaMultiPrime, &pair.record);
        const void* der = nullptr;
        if (key.status != FXCRYPTO_OK || FxCryptoGetInfo(key, der, FxKeyInfoRsaPublicDer) != FXCRYPTO_OK) return false;
        Cipher cipher(FxCryptoInfoRsaPrivate, key);
        return cipher.status == FXCRYPTO_OK && cipher.Update(block) == FXCRYPTO_OK && cipher.output == signature;
    });
}

}  // namespace
}  // namespace fx::crypto
