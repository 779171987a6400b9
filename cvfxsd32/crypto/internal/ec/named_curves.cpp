// The curves of ANSI X9.62 (4096 to 4122) and FIPS 186-2 (from 4123 on).
#include <array>

#include "cvfxsd32/crypto/internal/ec/curves.h"

namespace fx::crypto {
namespace {

// Turns hex text into bytes while compiling, builds a constant table of curve parameters from
// them, and copies out one entry per lookup. Each literal in the table goes through HexBytes, is
// kept by kStored, becomes an item in kHex and is placed in an entry by Curve. FxEcGetNamedCurve
// then finds an entry by position alone: an id minus kFirstNamedCurve is its index. Entries must
// therefore stand in id order without gaps. The static_assert after the table checks the count,
// but two swapped entries would still pass it. The table is never written after compilation.
template <size_t Size>
struct HexBytes {
    // Not explicit, so a bare literal can stand as the template argument in kHex<"02">, with Size
    // deduced from it. Size counts the closing NUL: "02" gives Size 3. Adjacent literals are
    // joined before that, so a long value split over several lines still arrives as one array and
    // the split has no effect on the bytes. Being consteval, the conversion can only run in the
    // compiler; an index outside the array there is a compile error, not a bad write at run time.
    consteval HexBytes(const char (&digits)[Size]) {
        // Stops one short of Size to leave out the NUL. For "02" the loop takes i = 0 and 1, both
        // landing in bytes[0]; a third pass with i = 2 would index bytes[1], which does not exist.
        // Size is at least 1 for a string literal, so the subtraction cannot wrap. Literals need
        // an even number of digits, since a lone last digit would stay in the low half of its
        // byte: "123" would become 12 03, not 01 23.
        for (size_t i = 0; i < Size - 1; ++i) {
            // Two digits share each index, high half first. For "4c", '4' makes the byte 0 << 4 |
            // 4 = 4, then 'c' makes it 4 << 4 | 12 = 0x4c. A byte receives no more than two
            // digits, so nothing is shifted out of its eight bits. Digits come before letters in
            // ASCII, which is why one comparison with '9' picks the branch. The letter branch
            // counts from 'a', so literals must use lowercase a to f; other characters are not
            // checked for here.
            bytes[i / 2] = bytes[i / 2] << 4 | (digits[i] <= '9' ? digits[i] - '0' : digits[i] - 'a' + 10);
        }
    }

    // The zero start matters, because the constructor shifts the old value of a byte before it has
    // stored anything there, and reading an unset byte is not allowed in a constant expression.
    // Size / 2 drops the NUL by rounding down: 42 digits give Size 43 and 21 bytes. An empty
    // literal would ask for an array of length 0, which standard C++ does not permit. The member
    // has to stay public, since a class used as the type of a template parameter may have no
    // private data.
    uint8_t bytes[Size / 2] = {};
};

// Gives the decoded bytes a named constant with static storage, so they last as long as the
// program does. The digits are the template argument, so equal literals name the same constant:
// the field prime written out for 4116, 4117, 4118 and 4146 is one object, and so is the "01" used
// as cofactor by the prime curves. Leading zeros count as part of the value, so "01" and "0001"
// would be two different constants of one and two bytes.
template <HexBytes Digits>
constexpr auto kStored = Digits;

// Wraps the stored bytes as the item type that the curve parameters use. It goes through kStored
// rather than a temporary HexBytes, whose life would end with the expression that made it. Bytes
// keep the order in which they are written, so numbers are big-endian: the cofactor "ff6e" of 4099
// is the two bytes ff, 6e and means 65390. Leading zeros are kept as well, which is how the 30
// zero bytes of a in 4130 hold their full width.
template <HexBytes Digits>
constexpr FxCryptoItem kHex = ItemOf(kStored<Digits>.bytes);

// Builds one table entry. The six items have the same type, so the compiler cannot notice two of
// them swapped. What field holds depends on type. For a prime field it is the prime. For a
// polynomial basis it is the reduction polynomial, one bit per power: 08...0107 in 4096 is x^163 +
// x^8 + x^2 + x + 1. For a normal basis it is just the degree in four bytes, so 000000bf is 191
// and must agree with bits.
constexpr FxEcCurveParams Curve(FxEcFieldType type, uint32_t bits, FxCryptoItem field, FxCryptoItem a, FxCryptoItem b,
                                FxCryptoItem basePoint, FxCryptoItem order, FxCryptoItem cofactor) {
    // The values are matched to the members of FxEcCurveParams by position, so a change in their
    // order there has to be made here too. The comparison looks at the tag byte in front of the
    // base point. The X9.62 entries carry 06 or 07, the hybrid form: both coordinates follow, and
    // the tag also holds one bit derived from Y. The FIPS entries carry 04, the standard
    // uncompressed tag. So 4122, whose point starts with 07, gets true, and 4148, the same curve
    // with a point starting with 04, gets false.
    return {1, type, field, a, b, basePoint, order, cofactor, basePoint.data[0] != kUncompressedPoint, bits};
}

// clang-format off
constexpr FxEcCurveParams kNamedCurves[] = {
    // 4096: c2pnb163v1
    Curve(FXEC_POLYNOMIALBASIS, 163,
          kHex<"080000000000000000000000000000000000000107">,
          kHex<"072546b5435234a422e0789675f432c89435de5242">,
          kHex<"00c9517d06d5240d3cff38c74b20b6cd4d6f9dd4d9">,
          kHex<"0707af69989546103d79329fcc3d74880f33bbe803cb01ec23211b5966adea1d3f87f7ea5848aef0b7ca9f">,
          kHex<"0400000000000000000001e60fc8821cc74daeafc1">, kHex<"02">),
    // 4097: c2pnb163v2
    Curve(FXEC_POLYNOMIALBASIS, 163,
          kHex<"080000000000000000000000000000000000000107">,
          kHex<"0108b39e77c4b108bed981ed0e890e117c511cf072">,
          kHex<"0667aceb38af4e488c407433ffae4f1c811638df20">,
          kHex<"070024266e4eb5106d0a964d92c4860e2671db9b6cc5079f684ddf6684c5cd258b3890021b2386dfd19fc5">,
          kHex<"03fffffffffffffffffffdf64de1151adbb78f10a7">, kHex<"02">),
    // 4098: c2pnb163v3
    Curve(FXEC_POLYNOMIALBASIS, 163,
          kHex<"080000000000000000000000000000000000000107">,
          kHex<"07a526c63d3e25a256a007699f5447e32ae456b50e">,
          kHex<"03f7061798eb99e238fd6f1bf95b48feeb4854252b">,
          kHex<"0602f9f87b7c574d0bdecf8a22e6524775f98cdebdcb05b935590c155e17ea48eb3ff3718b893df59a05d0">,
          kHex<"03fffffffffffffffffffe1aee140f110aff961309">, kHex<"02">),
    // 4099: c2pnb176w1
    Curve(FXEC_POLYNOMIALBASIS, 176,
          kHex<"0100000000000000000000000000000000080000000007">,
          kHex<"e4e6db2995065c407d9d39b8d0967b96704ba8e9c90b">,
          kHex<"5dda470abe6414de8ec133ae28e9bbd7fcec0ae0fff2">,
          kHex<"078d16c2866798b600f9f08bb4a8e860f3298ce04a57986fa4539c2dadddd6bab5167d61b436e1d92bb16a562c">,
          kHex<"010092537397eca4f6145799d62b0a19ce06fe26ad">, kHex<"ff6e">),
    // 4100: c2tnb191v1
    Curve(FXEC_POLYNOMIALBASIS, 191,
          kHex<"800000000000000000000000000000000000000000000201">,
          kHex<"2866537b676752636a68f56554e12640276b649ef7526267">,
          kHex<"2e45ef571f00786f67b0081b9495a3d95462f5de0aa185ec">,
          kHex<"0636b3daf8a23206f9c4f299d7b21a9c369137f2c84ae1aa0d765be73433b3f95e332932e70ea245ca2418ea0ef98018fb">,
          kHex<"40000000000000000000000004a20e90c39067c893bbb9a5">, kHex<"02">),
    // 4101: c2tnb191v2
    Curve(FXEC_POLYNOMIALBASIS, 191,
          kHex<"800000000000000000000000000000000000000000000201">,
          kHex<"401028774d7777c7b7666d1366ea432071274f89ff01e718">,
          kHex<"0620048d28bcbd03b6249c99182b7c8cd19700c362c46a01">,
          kHex<"063809b2b7cc1b28cc5a87926aad83fd28789e81e2c9e3bf1017434386626d14f3dbf01760d9213a3e1cf37aec437d668a">,
          kHex<"20000000000000000000000050508cb89f652824e06b8173">, kHex<"04">),
    // 4102: c2tnb191v3
    Curve(FXEC_POLYNOMIALBASIS, 191,
          kHex<"800000000000000000000000000000000000000000000201">,
          kHex<"6c01074756099122221056911c77d77e77a777e7e7e77fcb">,
          kHex<"71fe1af926cf847989efef8db459f66394d90f32ad3f15e8">,
          kHex<"07375d4ce24fde434489de8746e71786015009e66e38a926dd545a39176196575d985999366e6ad34ce0a77cd7127b06be">,
          kHex<"155555555555555555555555610c0b196812bfb6288a3ea3">, kHex<"06">),
    // 4103: c2onb191v4
    Curve(FXEC_NORMALBASIS, 191,
          kHex<"000000bf">,
          kHex<"65903e04e1e4924253e26a3c9ac28c758bd8184a3fb680e8">,
          kHex<"54678621b190cfce282ade219d5b3a065e3f4b3ffdebb29b">,
          kHex<"065a2c69a32e8638e51ccefaad05350a978457cb5fb6df994a0f32fe0fa0e902f19b17d363c269f4f5cfe8087618569954">,
          kHex<"4000000000000000000000009cf2d6e3901dac4c32eec65d">, kHex<"02">),
    // 4104: c2onb191v5
    Curve(FXEC_NORMALBASIS, 191,
          kHex<"000000bf">,
          kHex<"25f8d06c97c822536d469cd5170cdd7bb9f500bd6db110fb">,
          kHex<"75ff570e35ca94fb3780c2619d081c17aa59fbd5e591c1c4">,
          kHex<"072a16910e8f6c4b199be24213857abc9c992edfb2471f3c681592dbfebeb81a7c071b744d5e2f9e242ea65b81138a3468">,
          kHex<"0fffffffffffffffffffffffeeb354b7270b2992b7818627">, kHex<"08">),
    // 4105: c2pnb208w1
    Curve(FXEC_POLYNOMIALBASIS, 208,
          kHex<"010000000000000000000000000000000800000000000000000007">,
          kHex<"0000000000000000000000000000000000000000000000000000">,
          kHex<"c8619ed45a62e6212e1160349e2bfa844439fafc2a3fd1638f9e">,
          kHex<"0689fdfbe4abe193df9559ecf07ac0ce78554e2784eb8c1ed1a57a"
               "0f55b51a06e78e9ac38a035ff520d8b01781beb1a6bb08617de3">,
          kHex<"0101baf95c9723c57b6c21da2eff2d5ed588bdd5717e212f9d">, kHex<"fe48">),
    // 4106: c2tnb239v1
    Curve(FXEC_POLYNOMIALBASIS, 239,
          kHex<"800000000000000000000000000000000000000000000000001000000001">,
          kHex<"32010857077c5431123a46b808906756f543423e8d27877578125778ac76">,
          kHex<"790408f2eedaf392b012edefb3392f30f4327c0ca3f31fc383c422aa8c16">,
          kHex<"0657927098fa932e7c0a96d3fd5b706ef7e5f5c156e16b7e7c86038552e91d"
               "61d8ee5077c33fecf6f1a16b268de469c3c7744ea9a971649fc7a9616305">,
          kHex<"2000000000000000000000000000000f4d42ffe1492a4993f1cad666e447">, kHex<"04">),
    // 4107: c2tnb239v2
    Curve(FXEC_POLYNOMIALBASIS, 239,
          kHex<"800000000000000000000000000000000000000000000000001000000001">,
          kHex<"4230017757a767fae42398569b746325d45313af0766266479b75654e65f">,
          kHex<"5037ea654196cff0cd82b2c14a2fcf2e3ff8775285b545722f03eacdb74b">,
          kHex<"0628f9d04e900069c8dc47a08534fe76d2b900b7d7ef31f5709f200c4ca205"
               "5667334c45aff3b5a03bad9dd75e2c71a99362567d5453f7fa6e227ec833">,
          kHex<"1555555555555555555555555555553c6f2885259c31e3fcdf154624522d">, kHex<"06">),
    // 4108: c2tnb239v3
    Curve(FXEC_POLYNOMIALBASIS, 239,
          kHex<"800000000000000000000000000000000000000000000000001000000001">,
          kHex<"01238774666a67766d6676f778e676b66999176666e687666d8766c66a9f">,
          kHex<"6a941977ba9f6a435199acfc51067ed587f519c5ecb541b8e44111de1d40">,
          kHex<"0770f6e9d04d289c4e89913ce3530bfde903977d42b146d539bf1bde4e9c92"
               "2e5a0eaf6e5e1305b9004dce5c0ed7fe59a35608f33837c816d80b79f461">,
          kHex<"0cccccccccccccccccccccccccccccac4912d2d9df903ef9888b8a0e4cff">, kHex<"0a">),
    // 4109: c2onb239v4
    Curve(FXEC_NORMALBASIS, 239,
          kHex<"000000ef">,
          kHex<"182dd45f5d470239b8983fea47b8b292641c57f9bf84baecde8bb3adce30">,
          kHex<"147a9c1d4c2ce9be5d34ec02797f76667ebad5a3f93fa2a524bfde91ef28">,
          kHex<"074912ad657f1d1c6b32edb9942c95e226b06fb012cd40fdea0d72197c8104"
               "01f1fbc3d21168fd3f66c441c2b5c6cfdcd9ed3e13646b7a4db9a3b0c286">,
          kHex<"200000000000000000000000000000474f7e69f42fe430931d0b455aae8b">, kHex<"04">),
    // 4110: c2onb239v5
    Curve(FXEC_NORMALBASIS, 239,
          kHex<"000000ef">,
          kHex<"1ecf1b9d28d8017505e17475d3df2982e243ca5cb5e9f94a3f36124a486e">,
          kHex<"3ee257250d1a2e66cef23aa0f25b12388de8a10ff9554f90afbaa9a08b6d">,
          kHex<"06193279fc543e9f5f7119189785b9c60b249be4820baf6c24bdfa2813f8b8"
               "5da021e5af77604051fc5c38da8293c1eeeaa00f046eeb93b6c8b774bb9b">,
          kHex<"1555555555555555555555555555558cf77a5d0589d2a9340d963b7ad703">, kHex<"06">),
    // 4111: c2pnb272w1
    Curve(FXEC_POLYNOMIALBASIS, 272,
          kHex<"010000000000000000000000000000000000000000000000000000010000000000000b">,
          kHex<"91a091f03b5fba4ab2ccf49c4edd220fb028712d42be752b2c40094dbacdb586fb20">,
          kHex<"7167efc92bb2e3ce7c8aaaff34e12a9c557003d7c73a6faf003f99f6cc8482e540f7">,
          kHex<"066108babb2ceebcf787058a056cbe0cfe622d7723a289e08a07ae13ef0d10d171dd8d"
               "10c7695716851eef6ba7f6872e6142fbd241b830ff5efcaceccab05e02005dde9d23">,
          kHex<"0100faf51354e0e39e4892df6e319c72c8161603fa45aa7b998a167b8f1e629521">, kHex<"ff06">),
    // 4112: c2pnb304w1
    Curve(FXEC_POLYNOMIALBASIS, 304,
          kHex<"010000000000000000000000000000000000000000000000000000000000000000000000000807">,
          kHex<"fd0d693149a118f651e6dce6802085377e5f882d1b510b44160074c1288078365a0396c8e681">,
          kHex<"bddb97e555a50a908e43b01c798ea5daa6788f1ea2794efcf57166b8c14039601e55827340be">,
          kHex<"06197b07845e9be2d96adb0f5f3c7f2cffbd7a3eb8b6fec35c7fd67f26ddf6285a644f740a2614"
               "e19fbeb76e0da171517ecf401b50289bf014103288527a9b416a105e80260b549fdc1b92c03b">,
          kHex<"0101d556572aabac800101d556572aabac8001022d5c91dd173f8fb561da6899164443051d">, kHex<"fe2e">),
    // 4113: c2tnb359v1
    Curve(FXEC_POLYNOMIALBASIS, 359,
          kHex<"800000000000000000000000000000000000000000000000000000000000000000000000100000000000000001">,
          kHex<"5667676a654b20754f356ea92017d946567c46675556f19556a04616b567d223a5e05656fb549016a96656a557">,
          kHex<"2472e2d0197c49363f1fe7f5b6db075d52b6947d135d8ca445805d39bc345626089687742b6329e70680231988">,
          kHex<"073c258ef3047767e7ede0f1fdaa79daee3841366a132e163aced4ed2401df9c6bdcde98e8e707c07a2239b1b097"
               "53d7e08529547048121e9c95f3791dd804963948f34fae7bf44ea82365dc7868fe57e4ae2de211305a407104bd">,
          kHex<"01af286bca1af286bca1af286bca1af286bca1af286bc9fb8f6b85c556892c20a7eb964fe7719e74f490758d3b">,
          kHex<"4c">),
    // 4114: c2pnb368w1
    Curve(FXEC_POLYNOMIALBASIS, 368,
          kHex<"0100000000000000000000000000000000000000000000000000000000000000000000002000000000000000000007">,
          kHex<"e0d2ee25095206f5e2a4f9ed229f1f256e79a0e2b455970d8d0d865bd94778c576d62f0ab7519ccd2a1a906ae30d">,
          kHex<"fc1217d4320a90452c760a58edcd30c8dd069b3c34453837a34ed50cb54917e1c2112d84d164f444f8f74786046a">,
          kHex<"061085e2755381dccce3c1557afa10c2f0c0c2825646c5b34a394cbcfa8bc16b22e7e789e927be216f02e1fb136a5f"
               "7b3eb1bddcba62d5d8b2059b525797fc73822c59059c623a45ff3843cee8f87cd1855adaa81e2a0750b80fda2310">,
          kHex<"010090512da9af72b08349d98a5dd4c7b0532eca51ce03e2d10f3b7ac579bd87e909ae40a6f131e9cfce5bd967">,
          kHex<"ff70">),
    // 4115: c2tnb431r1
    Curve(FXEC_POLYNOMIALBASIS, 431,
          kHex<"8000000000000000000000000000000000000000000000000000000000000000000000000000010000000000000000000000"
               "00000001">,
          kHex<"1a827ef00dd6fc0e234caf046c6a5d8a85395b236cc4ad2cf32a0cadbdc9ddf620b0eb9906d0957f6c6feacd615468df104d"
               "e296cd8f">,
          kHex<"10d9b4a3d9047d8b154359abfb1b7f5485b04ceb868237ddc9deda982a679a5a919b626d4e50a8dd731b107a9962381fb5d8"
               "07bf2618">,
          kHex<"06120fc05d3c67a99de161d2f4092622feca701be4f50f4758714e8a87bbf2a658ef8c21e7c5efe965361f6c2999c0c247"
               "b0dbd70ce6b7"
               "20d0af8903a96f8d5fa2c255745d3c451b302c9346d9b7e485e7bce41f6b591f3e8f6addcbb0bc4c2f947a7de1a89b625d"
               "6a598b3760">,
          kHex<"0340340340340340340340340340340340340340340340340340340323c313fab50589703b5ec68d3587fec60d161cc149c1"
               "ad4a91">, kHex<"2760">),
    // 4116: prime192v1
    Curve(FXEC_PRIMEFIELD, 192,
          kHex<"fffffffffffffffffffffffffffffffeffffffffffffffff">,
          kHex<"fffffffffffffffffffffffffffffffefffffffffffffffc">,
          kHex<"64210519e59c80e70fa7e9ab72243049feb8deecc146b9b1">,
          kHex<"07188da80eb03090f67cbf20eb43a18800f4ff0afd82ff101207192b95ffc8da78631011ed6b24cdd573f977a11e794811">,
          kHex<"ffffffffffffffffffffffff99def836146bc9b1b4d22831">, kHex<"01">),
    // 4117: prime192v2
    Curve(FXEC_PRIMEFIELD, 192,
          kHex<"fffffffffffffffffffffffffffffffeffffffffffffffff">,
          kHex<"fffffffffffffffffffffffffffffffefffffffffffffffc">,
          kHex<"cc22d6dfb95c6b25e49c0d6364a4e5980c393aa21668d953">,
          kHex<"07eea2bae7e1497842f2de7769cfe9c989c072ad696f48034a6574d11d69b6ec7a672bb82a083df2f2b0847de970b2de15">,
          kHex<"fffffffffffffffffffffffe5fb1a724dc80418648d8dd31">, kHex<"01">),
    // 4118: prime192v3
    Curve(FXEC_PRIMEFIELD, 192,
          kHex<"fffffffffffffffffffffffffffffffeffffffffffffffff">,
          kHex<"fffffffffffffffffffffffffffffffefffffffffffffffc">,
          kHex<"22123dc2395a05caa7423daeccc94760a7d462256bd56916">,
          kHex<"067d29778100c65a1da1783716588dce2b8b4aee8e228f189638a90f22637337334b49dcb66a6dc8f9978aca7648a943b0">,
          kHex<"ffffffffffffffffffffffff7a62d031c83f4294f640ec13">, kHex<"01">),
    // 4119: prime239v1
    Curve(FXEC_PRIMEFIELD, 239,
          kHex<"7fffffffffffffffffffffff7fffffffffff8000000000007fffffffffff">,
          kHex<"7fffffffffffffffffffffff7fffffffffff8000000000007ffffffffffc">,
          kHex<"6b016c3bdcf18941d0d654921475ca71a9db2fb27d1d37796185c2942c0a">,
          kHex<"060ffa963cdca8816ccc33b8642bedf905c3d358573d3f27fbbd3b3cb9aaaf"
               "7debe8e4e90a5dae6e4054ca530ba04654b36818ce226b39fccb7b02f1ae">,
          kHex<"7fffffffffffffffffffffff7fffff9e5e9a9f5d9071fbd1522688909d0b">, kHex<"01">),
    // 4120: prime239v2
    Curve(FXEC_PRIMEFIELD, 239,
          kHex<"7fffffffffffffffffffffff7fffffffffff8000000000007fffffffffff">,
          kHex<"7fffffffffffffffffffffff7fffffffffff8000000000007ffffffffffc">,
          kHex<"617fab6832576cbbfed50d99f0249c3fee58b94ba0038c7ae84c8c832f2c">,
          kHex<"0638af09d98727705120c921bb5e9e26296a3cdcf2f35757a0eafd87b830e7"
               "5b0125e4dbea0ec7206da0fc01d9b081329fb555de6ef460237dff8be4ba">,
          kHex<"7fffffffffffffffffffffff800000cfa7e8594377d414c03821bc582063">, kHex<"01">),
    // 4121: prime239v3
    Curve(FXEC_PRIMEFIELD, 239,
          kHex<"7fffffffffffffffffffffff7fffffffffff8000000000007fffffffffff">,
          kHex<"7fffffffffffffffffffffff7fffffffffff8000000000007ffffffffffc">,
          kHex<"255705fa2a306654b1f4cb03d6a750a30c250102d4988717d9ba15ab6d3e">,
          kHex<"076768ae8e18bb92cfcf005c949aa2c6d94853d0e660bbf854b1c9505fe95a"
               "1607e6898f390c06bc1d552bad226f3b6fcfe48b6e818499af18e3ed6cf3">,
          kHex<"7fffffffffffffffffffffff7fffff975deb41b3a6057c3c432146526551">, kHex<"01">),
    // 4122: prime256v1
    Curve(FXEC_PRIMEFIELD, 256,
          kHex<"ffffffff00000001000000000000000000000000ffffffffffffffffffffffff">,
          kHex<"ffffffff00000001000000000000000000000000fffffffffffffffffffffffc">,
          kHex<"5ac635d8aa3a93e7b3ebbd55769886bc651d06b0cc53b0f63bce3c3e27d2604b">,
          kHex<"076b17d1f2e12c4247f8bce6e563a440f277037d812deb33a0f4a13945d898c296"
               "4fe342e2fe1a7f9b8ee7eb4a7c0f9e162bce33576b315ececbb6406837bf51f5">,
          kHex<"ffffffff00000000ffffffffffffffffbce6faada7179e84f3b9cac2fc632551">, kHex<"01">),
    // 4123: P-224
    Curve(FXEC_PRIMEFIELD, 224,
          kHex<"ffffffffffffffffffffffffffffffff000000000000000000000001">,
          kHex<"fffffffffffffffffffffffffffffffefffffffffffffffffffffffe">,
          kHex<"b4050a850c04b3abf54132565044b0b7d7bfd8ba270b39432355ffb4">,
          kHex<"04b70e0cbd6bb4bf7f321390b94a03c1d356c21122343280d6115c1d21"
               "bd376388b5f723fb4c22dfe6cd4375a05a07476444d5819985007e34">,
          kHex<"ffffffffffffffffffffffffffff16a2e0b8f03e13dd29455c5c2a3d">, kHex<"01">),
    // 4124: P-384
    Curve(FXEC_PRIMEFIELD, 384,
          kHex<"fffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffeffffffff0000000000000000ffffffff">,
          kHex<"fffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffeffffffff0000000000000000fffffffc">,
          kHex<"b3312fa7e23ee7e4988e056be3f82d19181d9c6efe8141120314088f5013875ac656398d8a2ed19d2a85c8edd3ec2aef">,
          kHex<"04aa87ca22be8b05378eb1c71ef320ad746e1d3b628ba79b9859f741e082542a385502f25dbf55296c3a545e3872760ab7"
               "3617de4a96262c6f5d9e98bf9292dc29f8f41dbd289a147ce9da3113b5f0b8c00a60b1ce1d7e819d7a431d7c90ea0e5f">,
          kHex<"ffffffffffffffffffffffffffffffffffffffffffffffffc7634d81f4372ddf581a0db248b0a77aecec196accc52973">,
          kHex<"01">),
    // 4125: P-521
    Curve(FXEC_PRIMEFIELD, 521,
          kHex<"01ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff"
               "ffffffffffffffffffffffffffffffff">,
          kHex<"01ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff"
               "fffffffffffffffffffffffffffffffc">,
          kHex<"0051953eb9618e1c9a1f929a21a0b68540eea2da725b99b315f3b8b489918ef109e156193951ec7e937b1652c0bd3bb1bf07"
               "3573df883d2c34f1ef451fd46b503f00">,
          kHex<"0400c6858e06b70404e9cd9e3ecb662395b4429c648139053fb521f828af606b4d3dbaa14b5e77efe75928fe1dc127a2ff"
               "a8de3348b3c1856a429bf97e7e31c2e5bd66"
               "011839296a789a3bc0045c8a5fb42c7d1bd998f54449579b446817afbd17273e662c97ee72995ef42640c550b9013fad07"
               "61353c7086a272c24088be94769fd16650">,
          kHex<"01fffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffa51868783bf2f966b7fcc0148f709a5d0"
               "3bb5c9b8899c47aebb6fb71e91386409">, kHex<"01">),
    // 4126: K-163, polynomial basis
    Curve(FXEC_POLYNOMIALBASIS, 163,
          kHex<"0800000000000000000000000000000000000000c9">,
          kHex<"000000000000000000000000000000000000000001">,
          kHex<"000000000000000000000000000000000000000001">,
          kHex<"0402fe13c0537bbc11acaa07d793de4e6d5e5c94eee80289070fb05d38ff58321f2e800536d538ccdaa3d9">,
          kHex<"04000000000000000000020108a2e0cc0d99f8a5ef">, kHex<"02">),
    // 4127: K-163, normal basis
    Curve(FXEC_NORMALBASIS, 163,
          kHex<"000000a3">,
          kHex<"07ffffffffffffffffffffffffffffffffffffffff">,
          kHex<"07ffffffffffffffffffffffffffffffffffffffff">,
          kHex<"04005679b353caa46825fea2d3713ba450da0c2a45410235b7c6710050689906bac3d9dec76a835591edb2">,
          kHex<"04000000000000000000020108a2e0cc0d99f8a5ef">, kHex<"02">),
    // 4128: B-163, polynomial basis
    Curve(FXEC_POLYNOMIALBASIS, 163,
          kHex<"0800000000000000000000000000000000000000c9">,
          kHex<"000000000000000000000000000000000000000001">,
          kHex<"020a601907b8c953ca1481eb10512f78744a3205fd">,
          kHex<"0403f0eba16286a2d57ea0991168d4994637e8343e3600d51fbc6c71a0094fa2cdd545b11c5c0c797324f1">,
          kHex<"040000000000000000000292fe77e70c12a4234c33">, kHex<"02">),
    // 4129: B-163, normal basis
    Curve(FXEC_NORMALBASIS, 163,
          kHex<"000000a3">,
          kHex<"07ffffffffffffffffffffffffffffffffffffffff">,
          kHex<"06645f3cacf1638e139c6cd13ef61734fbc9e3d9fb">,
          kHex<"0400311103c17167564ace77ccb09c681f886ba54ee80333ac13c6447f2e67613bf7009daf98c87bb50c7f">,
          kHex<"040000000000000000000292fe77e70c12a4234c33">, kHex<"02">),
    // 4130: K-233, polynomial basis
    Curve(FXEC_POLYNOMIALBASIS, 233,
          kHex<"020000000000000000000000000000000000000004000000000000000001">,
          kHex<"000000000000000000000000000000000000000000000000000000000000">,
          kHex<"000000000000000000000000000000000000000000000000000000000001">,
          kHex<"04017232ba853a7e731af129f22ff4149563a419c26bf50a4c9d6eefad6126"
               "01db537dece819b7f70f555a67c427a8cd9bf18aeb9b56e0c11056fae6a3">,
          kHex<"8000000000000000000000000000069d5bb915bcd46efb1ad5f173abdf">, kHex<"04">),
    // 4131: K-233, normal basis
    Curve(FXEC_NORMALBASIS, 233,
          kHex<"000000e9">,
          kHex<"000000000000000000000000000000000000000000000000000000000000">,
          kHex<"01ffffffffffffffffffffffffffffffffffffffffffffffffffffffffff">,
          kHex<"0400fde76d9dcd26e643ac26f1aa901aa129784b71fc0722b2d05614d650b3"
               "00643e317633155c9e0447ba8020a3c43177450ee036d633501434cac978">,
          kHex<"8000000000000000000000000000069d5bb915bcd46efb1ad5f173abdf">, kHex<"04">),
    // 4132: B-233, polynomial basis
    Curve(FXEC_POLYNOMIALBASIS, 233,
          kHex<"020000000000000000000000000000000000000004000000000000000001">,
          kHex<"000000000000000000000000000000000000000000000000000000000001">,
          kHex<"0066647ede6c332c7f8c0923bb58213b333b20e9ce4281fe115f7d8f90ad">,
          kHex<"0400fac9dfcbac8313bb2139f1bb755fef65bc391f8b36f8f8eb7371fd558b"
               "01006a08a41903350678e58528bebf8a0beff867a7ca36716f7e01f81052">,
          kHex<"01000000000000000000000000000013e974e72f8a6922031d2603cfe0d7">, kHex<"02">),
    // 4133: B-233, normal basis
    Curve(FXEC_NORMALBASIS, 233,
          kHex<"000000e9">,
          kHex<"01ffffffffffffffffffffffffffffffffffffffffffffffffffffffffff">,
          kHex<"01a003e0962d4f9a8e407c904a9538163adb825212600c7752ad52233279">,
          kHex<"04018b863524b3cdfefb94f2784e0b116faac54404bc9162a363bab84a14c5"
               "004925df77bd8b8ff1a5ff519417822bfedf2bbd752644292c98c7af6e02">,
          kHex<"01000000000000000000000000000013e974e72f8a6922031d2603cfe0d7">, kHex<"02">),
    // 4134: K-283, polynomial basis
    Curve(FXEC_POLYNOMIALBASIS, 283,
          kHex<"0800000000000000000000000000000000000000000000000000000000000000000010a1">,
          kHex<"000000000000000000000000000000000000000000000000000000000000000000000000">,
          kHex<"000000000000000000000000000000000000000000000000000000000000000000000001">,
          kHex<"040503213f78ca44883f1a3b8162f188e553cd265f23c1567a16876913b0c2ac2458492836"
               "01ccda380f1c9e318d90f95d07e5426fe87e45c0e8184698e45962364e34116177dd2259">,
          kHex<"01ffffffffffffffffffffffffffffffffffe9ae2ed07577265dff7f94451e061e163c61">, kHex<"04">),
    // 4135: K-283, normal basis
    Curve(FXEC_NORMALBASIS, 283,
          kHex<"0000011b">,
          kHex<"000000000000000000000000000000000000000000000000000000000000000000000000">,
          kHex<"07ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff">,
          kHex<"0403ab9593f8db09fc188f1d7c4ac9fcc3e57fcd3bdb15024b212c70229de5fcd92eb0ea60"
               "02118c4755e7345cd8f603ef93b98b106fe8854ffeb9a3b304634cc83a0e759f0c2686b1">,
          kHex<"01ffffffffffffffffffffffffffffffffffe9ae2ed07577265dff7f94451e061e163c61">, kHex<"04">),
    // 4136: B-283, polynomial basis
    Curve(FXEC_POLYNOMIALBASIS, 283,
          kHex<"0800000000000000000000000000000000000000000000000000000000000000000010a1">,
          kHex<"000000000000000000000000000000000000000000000000000000000000000000000001">,
          kHex<"027b680ac8b8596da5a4af8a19a0303fca97fd7645309fa2a581485af6263e313b79a2f5">,
          kHex<"0405f939258db7dd90e1934f8c70b0dfec2eed25b8557eac9c80e2e198f8cdbecd86b12053"
               "03676854fe24141cb98fe6d4b20d02b4516ff702350eddb0826779c813f0df45be8112f4">,
          kHex<"03ffffffffffffffffffffffffffffffffffef90399660fc938a90165b042a7cefadb307">, kHex<"02">),
    // 4137: B-283, normal basis
    Curve(FXEC_NORMALBASIS, 283,
          kHex<"0000011b">,
          kHex<"07ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff">,
          kHex<"0157261b894739fb5a13503f55f0b3f10c5601166633102201138cc180c0206bdafbc951">,
          kHex<"040749468e464ee468634b21f7f61cb700701817e6bc36a2364cb8906e940948eaa463c35d"
               "062968bd3b489ac5c9b859da68475c315bafcdc4ccd0dc905b70f62446f49c052f49c08c">,
          kHex<"03ffffffffffffffffffffffffffffffffffef90399660fc938a90165b042a7cefadb307">, kHex<"02">),
    // 4138: K-409, polynomial basis
    Curve(FXEC_POLYNOMIALBASIS, 409,
          kHex<"0200000000000000000000000000000000000000000000000000000000000000000000000000000000800000000000000000"
               "0001">,
          kHex<"0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
               "0000">,
          kHex<"0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
               "0001">,
          kHex<"040060f05f658f49c1ad3ab1890f7184210efd0987e307c84c27accfb8f9f67cc2c460189eb5aaaa62ee222eb1b35540cf"
               "e9023746"
               "01e369050b7c4e42acba1dacbf04299c3460782f918ea427e6325165e9ea10e3da5f6c42e9c55215aa9ca27a5863ec48d8"
               "e0286b">,
          kHex<"7ffffffffffffffffffffffffffffffffffffffffffffffffffe5f83b2d4ea20400ec4557d5ed3e3e7ca5b4b5c83b8e01e5f"
               "cf">, kHex<"04">),
    // 4139: K-409, normal basis
    Curve(FXEC_NORMALBASIS, 409,
          kHex<"00000199">,
          kHex<"0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
               "0000">,
          kHex<"01ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff"
               "ffff">,
          kHex<"0401b559c7cba2422e3affe13343e808b55e012d726ca0b7e6a63aeafbc1e3a98e10ca0fcf98350c3b7f89a9754a8e1dc0"
               "713cec4a"
               "016d8c42052f07e7713e7490eff318ba1abd6fef8a5433c894b24f5c817aeb79852496fbee803a47bc8a203878ebf1c499"
               "afd7d6">,
          kHex<"7ffffffffffffffffffffffffffffffffffffffffffffffffffe5f83b2d4ea20400ec4557d5ed3e3e7ca5b4b5c83b8e01e5f"
               "cf">, kHex<"04">),
    // 4140: B-409, polynomial basis
    Curve(FXEC_POLYNOMIALBASIS, 409,
          kHex<"0200000000000000000000000000000000000000000000000000000000000000000000000000000000800000000000000000"
               "0001">,
          kHex<"0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
               "0001">,
          kHex<"0021a5c2c8ee9feb5c4b9a753b7b476b7fd6422ef1f3dd674761fa99d6ac27c8a9a197b272822f6cd57a55aa4f50ae317b13"
               "545f">,
          kHex<"04015d4860d088ddb3496b0c6064756260441cde4af1771d4db01ffe5b34e59703dc255a868a1180515603aeab60794e54"
               "bb7996a7"
               "0061b1cfab6be5f32bbfa78324ed106a7636b9c5a7bd198d0158aa4f5488d08f38514f1fdf4b4f40d2181b3681c364ba02"
               "73c706">,
          kHex<"010000000000000000000000000000000000000000000000000001e2aad6a612f33307be5fa47c3c9e052f838164cd37d9a2"
               "1173">, kHex<"02">),
    // 4141: B-409, normal basis
    Curve(FXEC_NORMALBASIS, 409,
          kHex<"00000199">,
          kHex<"01ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff"
               "ffff">,
          kHex<"0124d0651c3d3772f7f5a1fe6e715559e2129bdfa04d52f7b6ac7c532cf0ed06f610072d88ad2fdcc50c6fde72843670f8b3"
               "742a">,
          kHex<"0400ceacbc9f475767d8e69f3b5dfab39813685262bcacf22b84c7b6dd981899e7318c96f0761f77c602c016ced7c548de"
               "830d708f"
               "0199d64ba8f089c6db0e0b61e80bb95934afd0caf2e8be76d1c5e9affc7476df49142691ad30390288aa09bcc59c1573aa"
               "3c009a">,
          kHex<"010000000000000000000000000000000000000000000000000001e2aad6a612f33307be5fa47c3c9e052f838164cd37d9a2"
               "1173">, kHex<"02">),
    // 4142: K-571, polynomial basis
    Curve(FXEC_POLYNOMIALBASIS, 571,
          kHex<"0800000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
               "00000000000000000000000000000000000000000425">,
          kHex<"0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
               "00000000000000000000000000000000000000000000">,
          kHex<"0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
               "00000000000000000000000000000000000000000001">,
          kHex<"04026eb7a859923fbc82189631f8103fe4ac9ca2970012d5d46024804801841ca44370958493b205e647da304db4ceb08c"
               "bbd1ba39494776fb988b47174dca88c7e2945283a01c8972"
               "0349dc807f4fbf374f4aeade3bca95314dd58cec9f307a54ffc61efc006d8a2c9d4979c0ac44aea74fbebbb9f772aedcb6"
               "20b01a7ba7af1b320430c8591984f601cd4c143ef1c7a3">,
          kHex<"020000000000000000000000000000000000000000000000000000000000000000000000131850e1f19a63e4b391a8db917f"
               "4138b630d84be5d639381e91deb45cfe778f637c1001">, kHex<"04">),
    // 4143: K-571, normal basis
    Curve(FXEC_NORMALBASIS, 571,
          kHex<"0000023b">,
          kHex<"0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
               "00000000000000000000000000000000000000000000">,
          kHex<"07ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff"
               "ffffffffffffffffffffffffffffffffffffffffffff">,
          kHex<"04004bb2dba418d0db107adae003427e5d7cc139acb465e5934f0bea2ab2f3622bc29b3d5b9aa7a1fdfd5d8be66057c100"
               "8e71e484bcd98f22bf8476423767367429ef2ec5bc3ebcf7"
               "044cbb57de20788d2c952d7b56cf39bd3e89b18984bd124e751ceff4369dd8dac6a59e6e745df44d8220ce22aa2c852cfc"
               "bbef49ebaa98bd2483e33180e04286feaa253050caff60">,
          kHex<"020000000000000000000000000000000000000000000000000000000000000000000000131850e1f19a63e4b391a8db917f"
               "4138b630d84be5d639381e91deb45cfe778f637c1001">, kHex<"04">),
    // 4144: B-571, polynomial basis
    Curve(FXEC_POLYNOMIALBASIS, 571,
          kHex<"0800000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
               "00000000000000000000000000000000000000000425">,
          kHex<"0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
               "00000000000000000000000000000000000000000001">,
          kHex<"02f40e7e2221f295de297117b7f3d62f5c6a97ffcb8ceff1cd6ba8ce4a9a18ad84ffabbd8efa59332be7ad6756a66e294afd"
               "185a78ff12aa520e4de739baca0c7ffeff7f2955727a">,
          kHex<"040303001d34b856296c16c0d40d3cd7750a93d1d2955fa80aa5f40fc8db7b2abdbde53950f4c0d293cdd711a35b67fb14"
               "99ae60038614f1394abfa3b4c850d927e1e7769c8eec2d19"
               "037bf27342da639b6dccfffeb73d69d78c6c27a6009cbbca1980f8533921e8a684423e43bab08a576291af8f461bb2a8b3"
               "531d2f0485c19b16e2f1516e23dd3c1a4827af1b8ac15b">,
          kHex<"03ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffe661ce18ff55987308059b186823"
               "851ec7dd9ca1161de93d5174d66e8382e9bb2fe84e47">, kHex<"02">),
    // 4145: B-571, normal basis
    Curve(FXEC_NORMALBASIS, 571,
          kHex<"0000023b">,
          kHex<"07ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff"
               "ffffffffffffffffffffffffffffffffffffffffffff">,
          kHex<"03762d0d47116006179da35688eeaccf591a5cdea75000118d9608c59132d43426101a1dfb3774115f586623f75f00001ce6"
               "11983c1275fa31f5bc9f4be1a0f467f01ca885c74777">,
          kHex<"0400735e035def5925cc33173eb2a8ce7767522b466d278b650a2916127dfea9d2d361089f0a7a0247a184e1c70d417866"
               "e0fe0feb0ff8f2f3f9176418f97d117e624e2015df1662a8"
               "004a36420572616cdf7e606fccadaecfc3b76dab0eb1248dd03fbdfc9cd3242c4726be579855e812de7ec5c500b4576a24"
               "628048b6a72d880062eed0dd34b1096d3acbb6b01a4a97">,
          kHex<"03ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffe661ce18ff55987308059b186823"
               "851ec7dd9ca1161de93d5174d66e8382e9bb2fe84e47">, kHex<"02">),
    // 4146: P-192, with another base point of the same order
    Curve(FXEC_PRIMEFIELD, 192,
          kHex<"fffffffffffffffffffffffffffffffeffffffffffffffff">,
          kHex<"fffffffffffffffffffffffffffffffefffffffffffffffc">,
          kHex<"64210519e59c80e70fa7e9ab72243049feb8deecc146b9b1">,
          kHex<"04c7f6ebec5174ea4e813ac76931aedec3b87d6f67792f358e8b0bdab702e9c96268e1cef5f34033b971bc41a5d669d8e4">,
          kHex<"ffffffffffffffffffffffff99def836146bc9b1b4d22831">, kHex<"01">),
    // 4147: P-224, with another base point of the same order
    Curve(FXEC_PRIMEFIELD, 224,
          kHex<"ffffffffffffffffffffffffffffffff000000000000000000000001">,
          kHex<"fffffffffffffffffffffffffffffffefffffffffffffffffffffffe">,
          kHex<"b4050a850c04b3abf54132565044b0b7d7bfd8ba270b39432355ffb4">,
          kHex<"04686235916e11adfaf080a451477fa27af21248be916d3458a583a3c9"
               "6060018a24b35be6caecf3f07f2c6b434e47479e55362c8f5707adca">,
          kHex<"ffffffffffffffffffffffffffff16a2e0b8f03e13dd29455c5c2a3d">, kHex<"01">),
    // 4148: P-256, with another base point of the same order
    Curve(FXEC_PRIMEFIELD, 256,
          kHex<"ffffffff00000001000000000000000000000000ffffffffffffffffffffffff">,
          kHex<"ffffffff00000001000000000000000000000000fffffffffffffffffffffffc">,
          kHex<"5ac635d8aa3a93e7b3ebbd55769886bc651d06b0cc53b0f63bce3c3e27d2604b">,
          kHex<"04c97445f45cdef9f0d3e05e1e585fc297235b82b5be8ff3efca67c59852018192"
               "b28ef557ba31dfcbdd21ac46e2a91e3c304f44cb87058ada2cb815151e610046">,
          kHex<"ffffffff00000000ffffffffffffffffbce6faada7179e84f3b9cac2fc632551">, kHex<"01">),
    // 4149: P-384, with another base point of the same order
    Curve(FXEC_PRIMEFIELD, 384,
          kHex<"fffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffeffffffff0000000000000000ffffffff">,
          kHex<"fffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffeffffffff0000000000000000fffffffc">,
          kHex<"b3312fa7e23ee7e4988e056be3f82d19181d9c6efe8141120314088f5013875ac656398d8a2ed19d2a85c8edd3ec2aef">,
          kHex<"048e722de3125bddb05580164bfe20b8b432216a62926c57502ceede31c47816edd1e89769124179d0b695106428815065"
               "023b1660dd701d0839fd45eec36f9ee7b32e13b315dc02610aa1b636e346df671f790f84c5e09b05674dbb7e45c803dd">,
          kHex<"ffffffffffffffffffffffffffffffffffffffffffffffffc7634d81f4372ddf581a0db248b0a77aecec196accc52973">,
          kHex<"01">),
    // 4150: P-521, with another base point of the same order
    Curve(FXEC_PRIMEFIELD, 521,
          kHex<"01ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff"
               "ffffffffffffffffffffffffffffffff">,
          kHex<"01ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff"
               "fffffffffffffffffffffffffffffffc">,
          kHex<"0051953eb9618e1c9a1f929a21a0b68540eea2da725b99b315f3b8b489918ef109e156193951ec7e937b1652c0bd3bb1bf07"
               "3573df883d2c34f1ef451fd46b503f00">,
          kHex<"0401b9fa3e518d683c6b65763694ac8efbaec6fab44f2276171a42726507dd08add4c3b3f4c1ebc5b1222ddba077f72294"
               "3b24c3edfa0f85fe24d0c8c01591f0be6f63"
               "01f3bdba585295d9a1110d1df1f9430ef8442c5018976ff3437ef91b81dc0b8132c8d5c39c32d0e004a3092b7d327c0e7a"
               "4d26d2c7b69b58f9066652911e457779de">,
          kHex<"01fffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffa51868783bf2f966b7fcc0148f709a5d0"
               "3bb5c9b8899c47aebb6fb71e91386409">, kHex<"01">),
};
// clang-format on
static_assert(std::size(kNamedCurves) == kLastNamedCurve - kFirstNamedCurve + 1);

}  // namespace

// Looks up a curve by its id and reports through the result whether there is one. Some ids
// describe the same curve and still must not be mixed. 4116 and 4146 differ in their base point,
// so a public key made from one generator does not fit the other. 4126 and 4127 differ in basis,
// so the same field element has other bytes: the value one is 00...01 in the first and 07ff...ff,
// 163 set bits, in the second. Sizes differ too: the order of 4130 takes 29 bytes, its a takes 30.
FxEcResult FxEcGetNamedCurve(uint32_t id, FxEcCurveParams& curve) {
    // Both ends are valid ids, hence < and > and not <= or >=. This has to come before the
    // subtraction below, because id is unsigned: 4095 - 4096 would wrap to 4294967295 and index
    // far outside the table, while 4151 would give 55, one past the last index, 54. On this path
    // curve is left as the caller passed it, so a caller must look at the result before using it.
    if (id < kFirstNamedCurve || id > kLastNamedCurve) return FXEC_UNKNOWNCURVE;
    // Position stands in for the id: 4096 reads index 0, 4122 reads 26, which is prime256v1, and
    // 4150 reads 54. The ids in the table are only comments and are not compared with anything, so
    // an entry put in the middle would shift every later id to a different curve. New curves
    // belong at the end, together with a higher kLastNamedCurve, or the static_assert stops the
    // build. The assignment replaces the whole of curve, so nothing from an earlier lookup remains
    // in it.
    curve = kNamedCurves[id - kFirstNamedCurve];
    // Reached only with an id in range and curve already filled, so success means a complete set
    // of parameters. It says nothing about whether other code can compute on the curve: normal
    // basis entries such as 4103 are returned in the same way as prime ones, and a caller that
    // handles only some field types has to look at the type it got back.
    return FXEC_OK;
}

}  // namespace fx::crypto
