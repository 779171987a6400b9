/*
 * Runs RSA on single blocks, as modular powers of big numbers. An Init turns the octets of a key
 * into numbers in a context, and has to succeed before a block function gets that context. Both
 * block functions go through `RunBlock`, which sees to room, range and length, and differ in the
 * power they hand to it. The private one wraps its power in a blinding pair, either stored with
 * the key or made from the block, unless blinding is off.
 */
#include "cvfxsd32/crypto/internal/rsa/operations.h"

#include "cvfxsd32/crypto/internal/digest/random.h"

namespace fx::crypto {
namespace {

/// Feeds a prime to the digest, filled up with zeros to the size of `block`.
FxBigNumResult DigestPrime(const FxBigNum& prime, WipedArray<uint8_t>& block, BlockDigest<Md5>& md5) {
    // The primes share `block`, so the digits of q are still in it when p comes. All of the block
    // is hashed, not just `count` bytes, so it must be cleared before each write.
    uint32_t count = 0;
    FxCryptoMemSet(block.data(), 0, block.size());
    if (auto error = FxBigNumToOctets(prime, block.size(), count, block.data())) return error;
    md5.Update({block.data(), block.size()});
    return FXBIG_OK;
}

/// The seed is MD5(p, MD5(q, seed)).
FxBigNumResult SeedFromKey(const FxBigNum& p, const FxBigNum& q, FxCryptoItem seed, WipedArray<uint8_t>& block,
                           Md5Random& random) {
    BlockDigest<Md5> inner, outer;
    if (auto error = DigestPrime(q, block, inner)) return error;
    if (auto error = DigestPrime(p, block, outer)) return error;
    uint8_t digest[BlockDigest<Md5>::kSize];
    inner.Update(seed);
    inner.Final(digest);
    outer.Update(ItemOf(digest));
    outer.Final(digest);
    random.Update(ItemOf(digest));
    // This digest is what the generator is seeded with, and r follows from it, so no copy may stay
    // on the stack.
    Wipe(digest, sizeof digest);
    return FXBIG_OK;
}

// The block size counts significant bytes only: a modulus given as 00 and 256 more bytes has 256.
// The upper limit, 4096 / 8 = 512, is also the size of the fixed buffer in `RsaMethods`, which a
// longer modulus would overrun.
FxAlgStatus LoadModulus(RsaPublicContext& context, FxCryptoItem modulus, FxCryptoItem exponent) {
    modulus = modulus.WithoutLeadingZeros();
    if (modulus.length == 0 || modulus.length > kRsaMaxModulusBits / 8) return FXALG_UNUSABLEKEY;
    context.blockSize = modulus.length;
    if (auto error = FxBigNumFromOctets(modulus, context.modulus)) return FxBigNumMapError(error);
    return FxBigNumMapError(FxBigNumFromOctets(exponent, context.publicExponent));
}

FxBigNumResult LoadList(const FxCryptoItem* items, uint32_t count, WipedArray<FxBigNum>& numbers) {
    if (!numbers.Resize(count)) return FXBIG_NOMEMORY;
    for (uint32_t i = 0; i < count; ++i) {
        if (auto error = FxBigNumFromOctets(items[i], numbers[i])) return error;
    }
    return FXBIG_OK;
}

FxBigNumResult LoadSecrets(RsaPrivateContext& context, const RsaBlindedKey& blinded) {
    const RsaMultiPrimeKey& key = blinded.key;
    // Has to come before the lists are loaded: with a count of 0, `primeCount - 1` would wrap
    // round to 0xFFFFFFFF. `FxRsaPrivateBlock` also relies on it when it takes the first two
    // primes.
    if (key.primeCount < 2) return FXBIG_BADPARAMETER;
    if (auto error = FxBigNumFromOctets(blinded.blinding, context.storedPair.blinding)) return error;
    if (auto error = FxBigNumFromOctets(blinded.unblinding, context.storedPair.unblinding)) return error;
    if (auto error = LoadList(key.primes, key.primeCount, context.primes)) return error;
    if (auto error = LoadList(key.exponents, key.primeCount, context.exponents)) return error;
    return LoadList(key.coefficients, key.primeCount - 1, context.coefficients);
}

/// Reads the block as x, has `compute` find y, and writes that.
template <class Compute>
FxAlgStatus RunBlock(const RsaPublicContext& context, Output output, const uint8_t* input, Compute compute) {
    if (!output.Announce(context.blockSize)) return FXALG_OUTPUTTOOSMALL;
    FxBigNum x, y;
    // x is complete before anything is written, which is why input and output may share memory.
    if (auto error = FxBigNumFromOctets({input, context.blockSize}, x)) return FxBigNumMapError(error);
    // x and x + modulus have the same power, so a number outside the range could not be told from
    // the one inside it.
    if (FxBigNumCompare(x, context.modulus) >= 0) return FXALG_BADDATA;
    if (auto error = compute(x, y)) return FxBigNumMapError(error);
    // y may have fewer bytes than the modulus. With a block size of 256, y = 5 comes out as 255
    // zero bytes and 05.
    return FxBigNumMapError(FxBigNumToOctetsPadded(y, context.blockSize, output.room, output.produced, output.data));
}

// Combines one power per prime by the Chinese remainder theorem, so the context needs no full
// private exponent. A key of two primes takes the same path, with a single coefficient.
FxBigNumResult PrivatePower(const RsaPrivateContext& context, const FxBigNum& x, FxBigNum& y,
                            const FxCancelCheck* cancel) {
    return context.arithmetic.modExpCrt(x,
                                        context.primes.size(),
                                        context.primes.data(),
                                        context.exponents.data(),
                                        context.coefficients.data(),
                                        y,
                                        cancel);
}

// The private power turns r^e * x into r * x^d, and 1/r then removes r. With modulus 33, e = 3, d
// = 7 and r = 2, the pair is 8 and 17. For x = 5, the blinded number is 40 mod 33 = 7, its power
// is 28, and 28 * 17 mod 33 = 14, which is 5^7 mod 33. A pair made for another exponent or modulus
// would not cancel out.
FxBigNumResult BlindedPower(const RsaPrivateContext& context, const RsaBlindingPair& pair, const FxBigNum& x,
                            FxBigNum& y, const FxCancelCheck* cancel) {
    FxBigNum blindedX, blindedY;
    if (auto error = context.arithmetic.modMul(pair.blinding, x, context.modulus, blindedX)) return error;
    if (auto error = PrivatePower(context, blindedX, blindedY, cancel)) return error;
    return context.arithmetic.modMul(blindedY, pair.unblinding, context.modulus, y);
}

}  // namespace

FxBigNumResult MakeBlindingPair(const FxBigNum& p, const FxBigNum& q, FxCryptoItem seed, const FxBigNum& exponent,
                                const FxBigNum& modulus, const FxRsaArithmetic& arithmetic, RsaBlindingPair& pair,
                                const FxCancelCheck* cancel) {
    WipedArray<uint8_t> block;
    if (!block.Resize(OctetLength(modulus))) return FXBIG_NOMEMORY;
    if (block.size() < 2) return FXBIG_NOTSUPPORTED;  // r would always be 0
    Md5Random random;
    if (auto error = SeedFromKey(p, q, seed, block, random)) return error;

    FxBigNum r;
    FxBigNumResult result = FXBIG_NOTINVERTIBLE;
    // An r that shares a factor with the modulus has no inverse, and another is drawn. Any other
    // error ends the loop and is returned. The power waits until r has proved usable, so it is
    // computed once.
    while (result == FXBIG_NOTINVERTIBLE) {
        random.Generate(block.data(), block.size());
        block[0] = 0;  // which keeps r below the modulus
        if (auto error = FxBigNumFromOctets({block.data(), block.size()}, r)) return error;
        result = arithmetic.modInverse(r, modulus, pair.unblinding);
    }
    return result != FXBIG_OK ? result : arithmetic.modExp(r, exponent, modulus, pair.blinding, cancel);
}

FxAlgStatus RsaPublicContext::Init(const RsaPublicKey& key) {
    if (auto error = LoadModulus(*this, key.modulus, key.publicExponent)) return error;
    // With an exponent of 1 the power would hand back the message unchanged.
    return publicExponent.Equals(1) ? FXALG_BADEXPONENT : FXALG_OK;
}

FxAlgStatus RsaPrivateContext::Init(const RsaBlindedKey& key) {
    if (auto error = LoadModulus(*this, key.key.modulus, key.key.publicExponent)) return error;
    return FxBigNumMapError(LoadSecrets(*this, key));
}

FxAlgStatus FxRsaPublicBlock(const RsaPublicContext& context, Output output, const uint8_t* input,
                             const FxCancelCheck* cancel) {
    return RunBlock(context, output, input, [&](const FxBigNum& x, FxBigNum& y) {
        return context.arithmetic.modExp(x, context.publicExponent, context.modulus, y, cancel);
    });
}

FxAlgStatus FxRsaPrivateBlock(const RsaPrivateContext& context, Output output, const uint8_t* input,
                              const FxCancelCheck* cancel) {
    return RunBlock(context, output, input, [&](const FxBigNum& x, FxBigNum& y) {
        if (context.blinding == RsaPrivateContext::kNoBlinding) return PrivatePower(context, x, y, cancel);
        if (context.blinding == RsaPrivateContext::kStoredBlinding) {
            return BlindedPower(context, context.storedPair, x, y, cancel);
        }
        // Lives for this call only, so the context stays constant. The seed is still intact here
        // even if the output shares its memory, since `RunBlock` writes last.
        RsaBlindingPair pair;
        const FxBigNumResult result = MakeBlindingPair(context.primes[0],
                                                       context.primes[1],
                                                       {input, context.blockSize},
                                                       context.publicExponent,
                                                       context.modulus,
                                                       context.arithmetic,
                                                       pair,
                                                       cancel);
        return result != FXBIG_OK ? result : BlindedPower(context, pair, x, y, cancel);
    });
}

}  // namespace fx::crypto
