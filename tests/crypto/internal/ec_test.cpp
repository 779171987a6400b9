/*
 * Compares the named curves and the scalar multiplication with OpenSSL. Curve holds the same prime
 * curve on both sides: Multiply runs the toolkit, Expected runs the oracle, and both give the
 * octet 04 followed by x and y, with zero coordinates for infinity. Table builds the precomputed
 * multiples that the multiplication can take as an option. The tests go from the named parameters
 * to products on large and very small curves, then to unsuitable tables, points off the curve, a
 * single addition and failing allocations.
 */
#include <openssl/ec.h>
#include <openssl/objects.h>

#include <sstream>

#include "cvfxsd32/crypto/internal/ec/arithmetic.h"
#include "tests/crypto/internal/toolkit.h"

namespace fx::crypto {
namespace {

using Group = Oracle<EC_GROUP, EC_GROUP_free>;
using Point = Oracle<EC_POINT, EC_POINT_free>;

OracleNumber Value(FxCryptoItem item) { return ToBytes(item); }

/// A prime curve in the toolkit and in the oracle.
struct Curve {
    explicit Curve(const FxEcParams& choice)
        : object(FxCryptoInfoEcParams, &choice),
          params(*FxEcHeldParams(*object.object)),
          size(params.curve.FieldOctets()),
          group(
              EC_GROUP_new_curve_GFp(Value(params.curve.field), Value(params.curve.a), Value(params.curve.b), nullptr)),
          base(EC_POINT_new(group)) {
        // OpenSSL refuses to read a point that does not satisfy the equation, so this also checks
        // that the base point matches field, a and b.
        EXPECT_TRUE(
            EC_POINT_oct2point(group, base, params.curve.basePoint.data, params.curve.basePoint.length, nullptr));
    }
    explicit Curve(uint32_t id) : Curve(FxEcParams{.id = id, .curve = {}}) {}

    /// Empty on failure.
    Bytes Multiply(const Bytes& scalar, const Bytes& table = {}) const {
        Bytes product;
        Multiply(ToBytes(params.curve.basePoint), scalar, table, product);
        return product;
    }

    FxEcResult Multiply(const Bytes& point, const Bytes& scalar, const Bytes& table, Bytes& product) const {
        // The filler makes octets that the toolkit leaves unwritten show up in a comparison, where
        // zeros could pass for part of a coordinate. After a failure the product is emptied,
        // whatever was written.
        product.assign(2 * size + 1, 0xEE);
        uint32_t produced = 0;
        const Output output{product.data(), produced, 2 * size + 1};
        const FxEcResult result = params.scalarMultiply(Item(scalar), Item(point), Item(table), output, params);
        product.resize(result == FXEC_OK ? produced : 0);
        return result;
    }

    /// Null when the oracle finds the point off the curve.
    Point Read(const Bytes& point) const {
        const Point read = EC_POINT_new(group);
        return EC_POINT_oct2point(group, read, point.data(), point.size(), nullptr) ? read : Point(nullptr);
    }

    Bytes Expected(const Bytes& scalar) const { return Expected(scalar, base); }
    // OpenSSL writes infinity as a single zero octet. The buffer starts as zeros and its first
    // octet is then set to 4, which turns infinity into 04 and zero coordinates, as the toolkit
    // writes it; for other points the octet is 4 already.
    Bytes Expected(const Bytes& scalar, const EC_POINT* point) const {
        Point product = EC_POINT_new(group);
        EC_POINT_mul(group, product, nullptr, point, OracleNumber(scalar), nullptr);
        Bytes octets(2 * size + 1);
        EC_POINT_point2oct(group, product, POINT_CONVERSION_UNCOMPRESSED, octets.data(), octets.size(), nullptr);
        octets[0] = 4;
        return octets;
    }

    // The first octet is 2^width. Then come the points without a prefix, window by window: entry i
    // is the base point times multiples[i % pointsPerWindow] times 2^(width * (i /
    // pointsPerWindow)). The loop runs to `<=` because one more point follows the last window. For
    // 192 bits, width 2 and 2 points there are 96 windows, so 193 points of 48 octets and 9265
    // octets in all.
    Bytes Table(uint32_t width, size_t pointsPerWindow) const {
        const uint8_t multiples[] = {1, 3, 4, 5, 7, 9, 11, 12, 13, 15, 16, 17, 19, 20, 21, 23, 25, 27, 28, 29, 31};
        Oracle<BN_CTX, BN_CTX_free> context = BN_CTX_new();
        const size_t windows = (params.curve.fieldBits + width - 1) / width;
        Bytes table{uint8_t(1 << width)};
        for (size_t i = 0; i <= windows * pointsPerWindow; ++i) {
            const OracleNumber scalar(Bytes{multiples[i % pointsPerWindow]});
            BN_lshift(scalar, scalar, i / pointsPerWindow * width);
            const Bytes point = Expected(ToBytes(scalar));
            for (const uint8_t* coordinate : {&point[1], &point[1 + size]}) {
                const OracleNumber form = Value({coordinate, size});
                // Coordinates are stored in Montgomery form, multiplied by 2 to the power of the
                // field length rounded up to whole 64-bit words. For 24 octets that is 2^192, for
                // 66 octets 2^576.
                BN_mod_lshift(form, form, (size + 7) / 8 * 64, Value(params.curve.field), context);
                table = std::move(table) + ToBytes(form, size);
            }
        }
        return table;
    }

    // The order of these members matters: `params` refers to what `object` holds, `size` and
    // `group` are computed from `params`, and `base` needs `group`.
    Algorithm object;
    const FxEcParams& params;
    uint32_t size;
    Group group;
    Point base;
};

constexpr uint32_t kPrime192 = 4116;

TEST(NamedCurves, AgreeWithThoseThatOpenSslKnows) {
    // Each list names the curves of consecutive identifiers from the given one on, so a name must
    // not be left out. A dash keeps the place of a normal basis curve, which is not compared with
    // OpenSSL: 4104 and 4105 are the first two.
    const std::pair<uint32_t, const char*> runs[] = {
        {4096,
         "c2pnb163v1 c2pnb163v2 c2pnb163v3 c2pnb176v1 c2tnb191v1 c2tnb191v2 c2tnb191v3 - - c2pnb208w1 c2tnb239v1 "
         "c2tnb239v2 c2tnb239v3 - - c2pnb272w1 c2pnb304w1 c2tnb359v1 c2pnb368w1 c2tnb431r1"},
        {4116,
         "prime192v1 prime192v2 prime192v3 prime239v1 prime239v2 prime239v3 prime256v1 secp224r1 secp384r1 "
         "secp521r1"},
        {4126,
         "sect163k1 - sect163r2 - sect233k1 - sect233r1 - sect283k1 - sect283r1 - sect409k1 - sect409r1 - "
         "sect571k1 - sect571r1 -"},
    };
    for (auto [id, list] : runs) {
        std::istringstream names(list);
        for (std::string name; names >> name; ++id) {
            SCOPED_TRACE(id);
            FxEcCurveParams curve;
            ASSERT_EQ(FxEcGetNamedCurve(id, curve), FXEC_OK);
            EXPECT_EQ(curve.hybridBase, id <= 4122);
            ASSERT_EQ(curve.fieldType == FXEC_NORMALBASIS, name == "-");
            if (name == "-") continue;

            const Group group = EC_GROUP_new_by_curve_name(OBJ_sn2nid(name.c_str()));
            OracleNumber field, a, b;
            EC_GROUP_get_curve(group, field, a, b, nullptr);
            Bytes base(2 * curve.FieldOctets() + 1);
            EC_POINT_point2oct(group,
                               EC_GROUP_get0_generator(group),
                               curve.hybridBase ? POINT_CONVERSION_HYBRID : POINT_CONVERSION_UNCOMPRESSED,
                               base.data(),
                               base.size(),
                               nullptr);
            EXPECT_EQ(static_cast<int>(curve.fieldBits), EC_GROUP_get_degree(group));
            EXPECT_EQ(ToBytes(curve.field), ToBytes(field));
            EXPECT_EQ(ToBytes(curve.a), ToBytes(a, curve.FieldOctets()));
            EXPECT_EQ(ToBytes(curve.b), ToBytes(b, curve.FieldOctets()));
            EXPECT_EQ(ToBytes(curve.basePoint), base);
            EXPECT_EQ(ToBytes(curve.order), ToBytes(EC_GROUP_get0_order(group)));
            EXPECT_EQ(ToBytes(curve.cofactor), ToBytes(EC_GROUP_get0_cofactor(group)));
        }
    }
    FxEcCurveParams curve;
    EXPECT_EQ(FxEcGetNamedCurve(4095, curve), FXEC_UNKNOWNCURVE);
    EXPECT_EQ(FxEcGetNamedCurve(4151, curve), FXEC_UNKNOWNCURVE);
    // 4146 lies outside the runs above, so its base point is written out here.
    EXPECT_EQ(
        ToBytes(Curve(4146).params.curve.basePoint),
        Hex("04 c7f6ebec5174ea4e813ac76931aedec3b87d6f67792f358e 8b0bdab702e9c96268e1cef5f34033b971bc41a5d669d8e4"));
}

TEST(EcMultiply, AgreesWithOpenSslOnEveryPrimeCurveAndIsAbsentFromTheOthers) {
    Dice dice;
    for (uint32_t id = kFirstNamedCurve; id <= kLastNamedCurve; ++id) {
        SCOPED_TRACE(id);
        const FxEcParams choice{.id = id, .curve = {}};
        // What remains are the prime curves, 4116 to 4125 and those from 4146 on.
        if (id < 4116 || (id > 4125 && id < 4146)) {
            EXPECT_EQ(FxEcHeldParams(*Algorithm(FxCryptoInfoEcParams, &choice).object)->scalarMultiply, nullptr);
            continue;
        }
        const Curve curve(choice);
        for (const Bytes& scalar : {Hex("01"), dice.Draw(curve.size)}) {
            EXPECT_EQ(curve.Multiply(scalar), curve.Expected(scalar));
        }
        EXPECT_EQ(curve.Multiply(ToBytes(curve.params.curve.order)), Hex("04") + Bytes(2 * curve.size));
    }
}

// On curves this small, the scalars meet equal and opposite operands, infinity, and points of order 2.
TEST(EcMultiply, AgreesWithOpenSslOnSmallCurvesOfEverySlope) {
    const Bytes p = Hex("0107"), point = Hex("04 0002 0005");
    for (const auto& [aValue, slope] :
         {std::pair{0, EcSlope::kZero}, {1, EcSlope::kOne}, {260, EcSlope::kMinusThree}, {5, EcSlope::kGeneral}}) {
        // Chooses b so that (2, 5) is on the curve: b = 25 - 8 - 2a modulo 263. Writing -2a as 2 *
        // (263 - a) keeps the left operand of % from going negative. For a = 260, which is -3,
        // this gives 17 + 6 = 23.
        const int bValue = (25 - 8 + 2 * (263 - aValue)) % 263;
        const Bytes a{uint8_t(aValue >> 8), uint8_t(aValue)}, b{uint8_t(bValue >> 8), uint8_t(bValue)};
        EXPECT_EQ(FxEcChooseSlope(Item(a), Item(p)), slope);
        const Curve curve(
            {.id = 1, .curve = {1, FXEC_PRIMEFIELD, Item(p), Item(a), Item(b), Item(point), {}, {}, 0, 9}});
        EXPECT_EQ(curve.params.id, kCallersCurve);
        // By Hasse's bound a curve over 263 elements has at most 296 points, so 600 scalars go
        // through the multiples of the point at least twice, past infinity each time.
        for (int k = 0; k < 600; ++k) {
            const Bytes scalar{uint8_t(k >> 8), uint8_t(k)};
            ASSERT_EQ(curve.Multiply(scalar), curve.Expected(scalar)) << "a = " << aValue << ", k = " << k;
        }
    }
}

TEST(EcMultiply, UsesATableOfEveryWidth) {
    const Curve curve(kPrime192);
    Dice dice;
    for (const auto& [width, points] : {std::pair{2, 2}, {4, 5}, {5, 11}, {6, 21}}) {
        Bytes table = curve.Table(width, points);
        for (const Bytes& scalar : {Hex("01"),
                                    Hex("02"),
                                    Bytes(24, 0xFF),
                                    ToBytes(curve.params.curve.order),
                                    dice.Draw(24),
                                    dice.Draw(24),
                                    Bytes(25, 0x55)}) {
            EXPECT_EQ(curve.Multiply(scalar, table), curve.Expected(scalar)) << width;
        }
        table[1 + points * 48] ^= 1;  // the first point of the second window
        // This scalar is the first multiple of the second window, so the altered point has to
        // spoil the product. Without this check the comparisons above would also pass if the table
        // were ignored.
        EXPECT_NE(curve.Multiply({uint8_t(1 << width)}, table), curve.Expected({uint8_t(1 << width)}));
    }
}

TEST(EcMultiply, IgnoresATableThatDoesNotSuit) {
    const Curve curve(kPrime192);
    // Three misfits: a table of another curve with 24-octet coordinates, one whose first octet
    // says 8 where width 2 needs 4, and one cut to 100 octets. Each must lead to the right
    // product, not to an error.
    std::vector<Bytes> tables{Curve(4146).Table(2, 2), curve.Table(2, 2), curve.Table(2, 2)};
    tables[1][0] = 8;
    tables[2].resize(100);
    const Bytes scalar(24, 0xFF);
    for (const Bytes& table : tables) EXPECT_EQ(curve.Multiply(scalar, table), curve.Expected(scalar));
}

// A point off the curve lies on a curve with another b, where it may have few multiples; an invalid-curve attack sends
// such points to learn the scalar. (x, 0) is one of order 2, whose product would tell whether the scalar is even.
TEST(EcMultiply, MultipliesOnlyAPointOfTheCurve) {
    const Bytes p = Hex("0107"), a = Hex("0005"), b = Hex("0007"), g = Hex("04 0002 0005");
    const Curve prime256(4122);
    const Curve small({.id = 1, .curve = {1, FXEC_PRIMEFIELD, Item(p), Item(a), Item(b), Item(g), {}, {}, 0, 9}});
    Dice dice;
    for (const Curve* curve : {&prime256, &small}) {
        const uint32_t size = curve->size;
        const Bytes base = ToBytes(curve->params.curve.basePoint), twice = curve->Expected({2});
        const auto half = [&](const Bytes& point, uint32_t i) {
            return OracleNumber(Bytes(point.begin() + 1 + i * size, point.begin() + 1 + (i + 1) * size));
        };
        const auto sum = [](const BIGNUM* m, const BIGNUM* n, bool subtracts = false) {
            OracleNumber out;
            subtracts ? BN_sub(out, m, n) : BN_add(out, m, n);
            return out;
        };
        const OracleNumber x = half(base, 0), y = half(base, 1), field = Value(curve->params.curve.field), zero;
        const struct {
            OracleNumber x, y;
            bool isOnCurve;
        } cases[] = {
            {x, y, true},
            {x, sum(field, y, true), true},
            {half(twice, 0), half(twice, 1), true},
            {x, sum(y, BN_value_one()), false},
            {x, zero, false},
            {sum(x, field), y, false},  // these two are the base point's, not reduced, where they fit the length
            {x, sum(y, field), false},
        };
        std::vector<Bytes> tables{{}};
        // The table belongs to the base point, yet it is also passed with the negated and the
        // doubled point. The product must then be that of the given point, so a table may serve
        // only the point it was made for.
        if (curve == &prime256) tables.push_back(curve->Table(2, 2));
        for (size_t row = 0; row < std::size(cases); ++row) {
            SCOPED_TRACE(::testing::Message() << size << " octets, row " << row);
            const auto& [pointX, pointY, isOnCurve] = cases[row];
            const Bytes point = Hex("04") + ToBytes(pointX, size) + ToBytes(pointY, size);
            // A coordinate that needs more than `size` octets makes the point too long, and the
            // row is skipped. On the small curve 2 + 263 = 265 still fits two octets, so there the
            // unreduced rows are tested.
            if (point.size() != 2 * size + 1) continue;
            const Point oracle = curve->Read(point);
            ASSERT_EQ(oracle != nullptr, isOnCurve);
            // Scalar 0 is included because a point off the curve must be refused even when the
            // product would be infinity anyway.
            for (const Bytes& scalar : {Hex("00"), Hex("09"), dice.Draw(size)}) {
                for (const Bytes& table : tables) {
                    SCOPED_TRACE(table.empty() ? "without a table" : "with a table");
                    Bytes product;
                    EXPECT_EQ(curve->Multiply(point, scalar, table, product), isOnCurve ? FXEC_OK : FXALG_BADDATA);
                    EXPECT_EQ(product, isOnCurve ? curve->Expected(scalar, oracle) : Bytes());
                }
            }
        }
    }
}

// 2 + 5 reaches the point 7 by an addition, while multiple(7) reaches it by a multiplication, so
// the same point can come with different projective coordinates. The second addition has to
// recognise the two as equal and double, since the ordinary formula breaks down there.
TEST(EcAdd, DoublesEqualPointsWhateverTheirZ) {
    const Curve curve(kPrime192);
    FxEcContext context(*curve.params.arithmetic);
    const auto multiple = [&](uint8_t k) {
        FxEcSetup(context, curve.params, Item({k}), curve.params.curve.basePoint, {});
        FxEcMulGeneric(context);
        return std::move(context.product);
    };
    EcPoint sum = multiple(2);
    ASSERT_EQ(FxEcAdd(context, multiple(5), false, sum), FXEC_OK);
    ASSERT_EQ(FxEcAdd(context, multiple(7), false, sum), FXEC_OK);

    FxBigNum x, y;
    // Every octet starts as 4, but only the first stays so and serves as the prefix; the
    // coordinates overwrite the other 48.
    Bytes octets(49, 4);
    uint32_t count = 0;
    ASSERT_EQ(FxEcToAffine(context, sum, x, y), FXEC_OK);
    FxBigNumToOctetsPadded(x, 24, 24, count, &octets[1]);
    FxBigNumToOctetsPadded(y, 24, 24, count, &octets[25]);
    EXPECT_EQ(octets, curve.Expected({14}));
}

TEST(EcMultiply, ChecksItsArgumentsAndEveryAllocation) {
    const Curve curve(kPrime192);
    Bytes out(49);
    const auto multiply = [&](const Bytes& point, uint32_t room) {
        uint32_t produced = 0;
        return FxEcScalarMultiply(Item({9}), Item(point), {}, {out.data(), produced, room}, curve.params);
    };
    EXPECT_EQ(multiply(Bytes(48, 1), 49), FXALG_BADDATA);
    // These octets are no valid point either, so the result shows that the room is checked before
    // the content of the point.
    EXPECT_EQ(multiply(Bytes(49, 1), 48), FXALG_OUTPUTTOOSMALL);
    EXPECT_EQ(multiply(Bytes(49, 0xFF), 49), FXALG_BADDATA);
    // Zero coordinates stand for infinity on input as well, and 9 times infinity is infinity
    // again.
    EXPECT_EQ(multiply(Hex("06") + Bytes(48), 49), FXEC_OK);
    EXPECT_EQ(out, Hex("04") + Bytes(48));

    const Bytes expected = curve.Expected({27});
    for (const Bytes& table : {Bytes(), curve.Table(2, 2)}) {
        // The curve, the table and the expected product are made outside, so the closure covers
        // only the multiplication. A refused allocation may end in an empty product but never in a
        // wrong one.
        ExpectEveryAllocationChecked([&] {
            const Bytes product = curve.Multiply({27}, table);
            EXPECT_TRUE(product.empty() || product == expected);
            return !product.empty();
        });
    }
}

}  // namespace
}  // namespace fx::crypto
