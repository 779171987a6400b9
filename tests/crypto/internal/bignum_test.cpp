/*
 * Checks the big number arithmetic of the toolkit against OpenSSL, on random values and on chosen
 * edge cases. A Number holds the same value for both sides, so one object can be passed to either
 * library. The fixture draws operands, keeps the two results in out and expected, and compares
 * them as octets through Agree. Later tests build on what earlier ones check: plain arithmetic,
 * then Montgomery products, then exponentiation with its windows and cancellation.
 */
#include "cvfxsd32/crypto/internal/bignum/exponentiation.h"
#include "cvfxsd32/crypto/internal/bignum/montgomery.h"
#include "tests/crypto/internal/toolkit.h"

namespace fx::crypto {
namespace {

/// One value, for both the toolkit and the oracle.
struct Number : FxBigNum {
    // The octets must not be empty: the toolkit refuses that, and the result is not looked at
    // here.
    Number(const Bytes& bytes) : oracle(bytes) { FxBigNumFromOctets(Item(bytes), *this); }
    Number(uint8_t value) : Number(Bytes{value}) {}
    operator BIGNUM*() const { return oracle; }

    OracleNumber oracle;
};

Bytes Octets(const FxBigNum& n) {
    Bytes bytes(OctetLength(n));
    uint32_t count = 0;
    EXPECT_EQ(FxBigNumToOctets(n, bytes.size(), count, bytes.data()), FXBIG_OK);
    EXPECT_EQ(count, bytes.size());
    return bytes;
}

struct BigNum : testing::Test {
    /// Many limbs are all zeros or all ones, to stress carries and the estimate of quotient digits.
    Bytes Draw(size_t limbs) {
        Bytes bytes;
        for (size_t i = 0; i < limbs; ++i) {
            const Bytes choices[] = {Bytes(8, 0), Bytes(8, 0xFF), Hex("8000000000000000"), Hex("0000000000000001")};
            // Four of the seven outcomes pick a special limb; the other three draw a random one.
            const uint32_t choice = dice.Below(7);
            bytes = bytes + (choice < 4 ? choices[choice] : dice.Draw(8));
        }
        return bytes;
    }

    Bytes DrawOdd(size_t limbs) {
        Bytes bytes = Draw(limbs);
        // Octet 7 is the lowest of the most significant limb. Setting a bit there keeps that limb
        // from being zero, so the number really has the size asked for, and makes even a one-limb
        // modulus at least 3.
        bytes[7] |= 2;
        bytes.back() |= 1;
        return bytes;
    }

    Bytes DrawBelow(const Number& m) {
        // The value may have up to twice as many limbs as the modulus before OpenSSL reduces it,
        // so the result is below m, as the Montgomery functions require.
        OracleNumber value(Draw(1 + dice.Below(2 * m.length)));
        BN_mod(value, value, m, context);
        return ToBytes(value);
    }

    /// The arguments are the results of one operation in the toolkit and in the oracle.
    testing::AssertionResult Agree(FxBigNumResult result, bool oracleSucceeded) {
        // Both operations have run by now, since arguments are evaluated before the call. Their
        // order is unspecified, so neither may depend on the other's result.
        if (result == FXBIG_OK && oracleSucceeded && Octets(out) == ToBytes(expected))
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "result " << result;
    }

    Dice dice;
    Oracle<BN_CTX, BN_CTX_free> context = BN_CTX_new();
    FxBigNum out;
    OracleNumber expected;
};

TEST_F(BigNum, ArithmeticAgreesWithOpenSsl) {
    for (int round = 0; round < 1500; ++round) {
        SCOPED_TRACE(round);
        const size_t limbs = 1 + dice.Below(17);
        // Odd rounds give both operands the same number of limbs; even rounds let the sizes
        // differ.
        const Number a(Draw(limbs)), b(Draw(round % 2 ? limbs : 1 + dice.Below(17))), m(DrawOdd(1 + dice.Below(9)));
        ASSERT_EQ(FxBigNumCompare(a, b), BN_cmp(a, b));
        // The toolkit counts one bit for zero, where OpenSSL counts none.
        ASSERT_EQ(FxBigNumBitLength(a), std::max(BN_num_bits(a), 1));
        ASSERT_TRUE(Agree(FxBigNumAdd(a, b, out), BN_add(expected, a, b)));
        // Here out still holds a + b, so taking b away in place must give a again.
        ASSERT_TRUE(Agree(FxBigNumSubInPlace(b, out), BN_copy(expected, a)));
        ASSERT_TRUE(Agree(FxBigNumMul(a, b, out), BN_mul(expected, a, b, context)));
        ASSERT_TRUE(Agree(FxBigNumModAdd(a, b, m, out), BN_mod_add(expected, a, b, m, context)));
        ASSERT_TRUE(Agree(FxBigNumModSub(a, b, m, out), BN_mod_sub(expected, a, b, m, context)));
        ASSERT_TRUE(Agree(FxBigNumModMul(a, b, m, out), BN_mod_mul(expected, a, b, m, context)));

        const int left = dice.Below(200), right = dice.Below(400);
        // The shifts work in place on the last modular product. The right shift can be longer than
        // the number, which must then come out as zero.
        ASSERT_TRUE(Agree(FxBigNumShiftLeft(left, out), BN_lshift(expected, expected, left)));
        FxBigNumShiftRight(right, out);
        ASSERT_TRUE(Agree(FXBIG_OK, BN_rshift(expected, expected, right)));

        if (b.Equals(0)) continue;
        FxBigNum remainder;
        OracleNumber expectedRemainder;
        ASSERT_TRUE(Agree(FxBigNumDivide(a, b, out, remainder), BN_div(expected, expectedRemainder, a, b, context)));
        ASSERT_EQ(Octets(remainder), ToBytes(expectedRemainder));
    }
}

TEST_F(BigNum, DivisorsAndInversesAgreeWithOpenSsl) {
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        // The leading octet 2 makes m larger than 2^64, and m may be even as well as odd.
        const Number m(Bytes{2} + Draw(1 + dice.Below(5))), a(DrawBelow(m));
        ASSERT_TRUE(Agree(FxBigNumGcd(a, m, out), BN_gcd(expected, a, m, context)));
        // The divisor just computed decides what the inverse must do: exist and agree, or be
        // refused.
        if (BN_is_one(expected)) {
            ASSERT_TRUE(Agree(FxBigNumModInverse(a, m, out), BN_mod_inverse(expected, a, m, context)));
        } else {
            ASSERT_EQ(FxBigNumModInverse(a, m, out), FXBIG_NOTINVERTIBLE);
        }
    }
    // 10 x 5 = 50 = 7 x 7 + 1. A value above the modulus gets through here, while the next test
    // expects 9 to be refused for the moduli 4 and 3.
    ASSERT_EQ(FxBigNumModInverse(Number(10), Number(7), out), FXBIG_OK);
    EXPECT_TRUE(out.Equals(5));
}

TEST_F(BigNum, RefusesWhatHasNoResult) {
    const Number zero(Bytes(20)), three(3), four(4), nine(9);
    EXPECT_EQ(FxBigNumFromOctets({}, out), FXBIG_NOOCTETS);
    EXPECT_EQ(FxBigNumSub(three, four, out), FXBIG_NEGATIVE);
    EXPECT_EQ(FxBigNumMod(three, zero, out), FXBIG_DIVISIONBYZERO);
    EXPECT_EQ(FxBigNumGcd(zero, zero, out), FXBIG_BOTHZERO);
    EXPECT_EQ(FxBigNumModInverse(three, zero, out), FXBIG_BADMODULUS);
    EXPECT_EQ(FxBigNumModInverse(nine, four, out), FXBIG_NOTBELOWMODULUS);
    EXPECT_EQ(FxBigNumModInverse(nine, three, out), FXBIG_NOTBELOWMODULUS);
    EXPECT_EQ(FxMontToForm(three, three, out), FXBIG_NOTBELOWMODULUS);
    // The base is checked even though an exponent of zero would not need it.
    EXPECT_EQ(FxBigNumModExp(three, zero, three, out, nullptr), FXBIG_NOTBELOWMODULUS);
    // An even modulus is refused for the exponent 4, while the exponentiation test shows that
    // exponents 0 to 3 work with one.
    EXPECT_EQ(FxBigNumModExp(three, four, four, out, nullptr), FXBIG_BADMODULUS);
    EXPECT_EQ(FxBigNumModExpCrt(three, 1, &nine, &three, nullptr, out, nullptr), FXBIG_BADPARAMETER);
}

TEST_F(BigNum, WritesOctetsOnlyWhereTheyFit) {
    Number n(Hex("00 00 01 02 03 04 05 06 07 08 09"));
    Bytes octets(11, 0xEE);
    uint32_t count = 0;
    // Without its leading zeros the value takes 9 octets, so 8 are too few. For the padded form,
    // the width must hold the value and the room must hold the width. The EE in the last octet
    // shows that nothing is written past the width.
    EXPECT_EQ(FxBigNumToOctets(n, 8, count, octets.data()), FXBIG_OUTPUTTOOSMALL);
    EXPECT_EQ(FxBigNumToOctetsPadded(n, 8, 11, count, octets.data()), FXBIG_TOOWIDE);
    EXPECT_EQ(FxBigNumToOctetsPadded(n, 10, 9, count, octets.data()), FXBIG_TOOWIDE);
    EXPECT_EQ(FxBigNumToOctetsPadded(n, 10, 11, count, octets.data()), FXBIG_OK);
    EXPECT_EQ(count, 10u);
    EXPECT_EQ(octets, Hex("00 01 02 03 04 05 06 07 08 09 ee"));
    // The top limb of a number must not be zero. Clearing it by hand without shortening the number
    // breaks that rule.
    n.limbs[1] = 0;
    EXPECT_EQ(FxBigNumToOctets(n, 11, count, octets.data()), FXBIG_NOTNORMALIZED);
}

TEST_F(BigNum, MontgomeryProductsAgreeWithOpenSslAtEverySize) {
    // Each size from 1 to 33 limbs comes up 15 times.
    for (int round = 0; round < 33 * 15; ++round) {
        SCOPED_TRACE(round);
        const Number m(DrawOdd(1 + round % 33)), a(DrawBelow(m)), b(DrawBelow(m));
        Oracle<BN_MONT_CTX, BN_MONT_CTX_free> form = BN_MONT_CTX_new();
        BN_MONT_CTX_set(form, m, context);
        Limb inverse = 0;
        ASSERT_EQ(FxMontWordInverse(m, inverse), FXBIG_OK);
        ASSERT_TRUE(Agree(FxMontToForm(a, m, out), BN_to_montgomery(expected, a, form, context)));
        ASSERT_TRUE(Agree(FxMontFromForm(a, m, inverse, out), BN_from_montgomery(expected, a, form, context)));
        // The plain and the fast variants must give the same result for the same arguments.
        for (auto square : {FxMontSquare, FxMontSquareFast}) {
            ASSERT_TRUE(Agree(square(a, m, inverse, out), BN_mod_mul_montgomery(expected, a, a, form, context)));
        }
        for (auto multiply : {FxMontMultiply, FxMontMultiplyFast}) {
            ASSERT_TRUE(Agree(multiply(a, b, m, inverse, out), BN_mod_mul_montgomery(expected, a, b, form, context)));
        }
    }
}

TEST_F(BigNum, ExponentiationAgreesWithOpenSsl) {
    for (size_t limbs : {1, 2, 3, 4, 6, 8, 11, 16, 32}) {
        for (const Bytes& octets : {Hex("04"), Hex("010001"), Draw(1), Draw(3), Draw(7), Draw(17)}) {
            const Number m(DrawOdd(limbs)), base(DrawBelow(m)), exponent(octets);
            ASSERT_TRUE(Agree(FxBigNumModExp(base, exponent, m, out, nullptr),
                              BN_mod_exp(expected, base, exponent, m, context)));
        }
    }
    // This is 2^72 + 10, an even modulus of two limbs.
    const Number even(Hex("0100000000000000000a")), base(DrawBelow(even));
    for (uint8_t small = 0; small < 4; ++small) {
        EXPECT_TRUE(Agree(FxBigNumModExp(base, Number(small), even, out, nullptr),
                          BN_mod_exp(expected, base, Number(small), even, context)));
    }
    // A reduction that ends exactly on the modulus.
    ASSERT_EQ(FxBigNumModExp(Number(3), Number(5), Number(9), out, nullptr), FXBIG_OK);
    // 3^5 = 243 = 27 x 9, so the result must be 0 and not 9.
    EXPECT_TRUE(out.Equals(0));
    // 200^103 mod 11 x 23.
    ASSERT_EQ(FxBigNumModExpCrt2(Number(200), Number(11), Number(23), Number(3), Number(15), Number(1), out, nullptr),
              FXBIG_OK);
    // 103 leaves 3 modulo 10 and 15 modulo 22, and the inverse of 23 modulo 11 is 1. The halves
    // are 8 and 9, so their difference of -1 has to wrap to 10: 9 + 23 x 10 = 239.
    EXPECT_TRUE(Agree(FXBIG_OK, BN_mod_exp(expected, Number(200), Number(103), Number(253), context)));
}

TEST_F(BigNum, WindowsWidenWithTheExponent) {
    const std::pair<int, uint32_t> cases[] = {
        {18, 2}, {19, 3}, {79, 3}, {80, 4}, {381, 4}, {382, 5}, {1019, 5}, {1020, 6}};
    for (const auto& [bits, width] : cases) {
        // Eight ones at the top fill even the widest window tested, so the largest multiplier is
        // 2^width - 1, such as 63 for width 6. The shift changes only the toolkit's value, not the
        // oracle's.
        Number exponent(0xFF);
        FxBigNumShiftLeft(bits - 8, exponent);
        WindowList windows;
        ASSERT_EQ(FxBigNumRecodeExponent(exponent, windows), FXBIG_OK);
        EXPECT_EQ(windows.largestMultiplier, (1u << width) - 1) << bits;
    }
}

TEST_F(BigNum, ExponentiationStopsAtOnceWhenCancelled) {
    const Number m(DrawOdd(4)), base(DrawBelow(m)), exponent(Bytes(8, 0xA7));
    for (int allowed = 0; allowed < 10; ++allowed) {
        int left = allowed;
        const FxCancelCheck cancel{[](void* count) -> int32_t { return (*static_cast<int*>(count))-- <= 0; }, &left};
        EXPECT_EQ(FxBigNumModExp(base, exponent, m, out, &cancel), FXBIG_CANCELLED);
        // The callback refuses once the allowed calls are used up, and that refusal takes the
        // count from 0 to -1. Any further call would lower it again, so -1 proves that the work
        // stopped at the first refusal.
        EXPECT_EQ(left, -1);
    }
}

}  // namespace
}  // namespace fx::crypto
