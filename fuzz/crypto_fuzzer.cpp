// Gives the same bytes to everything in the toolkit that reads outside data: Base64, BER and RSA keys.
#include <vector>

#include "cvfxsd32/crypto/facade.h"
#include "cvfxsd32/crypto/internal/ber/primitives.h"
#include "cvfxsd32/crypto/internal/ber/stream.h"
#include "cvfxsd32/crypto/internal/digest/random.h"
#include "cvfxsd32/crypto/internal/frame/operations.h"
#include "cvfxsd32/crypto/internal/rsa/keys.h"
#include "cvfxsd32/crypto/internal/rsa/rsa.h"
#include "fuzz/require.h"

namespace {

using namespace fx::crypto;

void FuzzBase64(FxCryptoItem input) {
    FxBuffer bytes(0, 0);
    bytes.Append({reinterpret_cast<const char*>(input.data), input.length});
    FxEncode encoder;
    FxDecode decoder;
    decoder.SetInputData(&bytes);  // however it ends, it must leave nothing behind
    // The same decoder that has just been given arbitrary bytes must now decode proper Base64
    // correctly. Remains of the first run would show up here or in the comparison below.
    Require(encoder.SetInputData(&bytes) == FXSEC_OK && decoder.SetInputData(encoder.GetOutputData()) == FXSEC_OK);
    Require(decoder.GetOutputData()->View() == bytes.View());
}

/// Folds content into a checksum, which reads every byte that the decoder points to.
FxBerResult Absorb(const BerElement& element, void* value) {
    auto& sum = *static_cast<uint32_t*>(value);
    // The factor makes the sum depend on order: bytes 1, 2 give 33 and bytes 2, 1 give 63.
    // Overflow simply wraps, as the type is unsigned.
    for (uint8_t byte : element.content) sum = 31 * sum + byte;
    return FXBER_OK;
}

// The number after the two function fields is an index into the `values` array in FuzzBer: 1 is
// the checksum, 2 the version and 3 the bit string. A change to the order there must be made here
// too.
constexpr FxBerEntry kEveryPath[] = {
    {.kind = FXBER_SEQUENCE | FXBER_STREAMED, .name = "all"},
    {FXBER_INTEGER | FXBER_OPTIONAL, FxBerDecodeVersion, nullptr, 2},
    {FXBER_CONTEXT | FXBER_OPTIONAL | FXBER_STREAMED},
    {FXBER_BITSTRING, FxBerDecodeBitString, nullptr, 3, "bits"},
    {FXBER_CONTEXT | 1 | FXBER_IMPLICIT | FXBER_OPTIONAL},
    {FXBER_HIGHTAG, Absorb, nullptr, 1},
    {FXBER_END},
    {FXBER_OCTETSTRING | FXBER_SEGMENTED | FXBER_OPTIONAL | FXBER_STREAMED},
    {FXBER_OCTETSTRING | FXBER_PIECEWISE, Absorb, nullptr, 1},
    {FXBER_END},
    {.kind = FXBER_SET | FXBER_REPEATED | FXBER_OPTIONAL | FXBER_STREAMED, .name = "list"},
    {FXBER_OID | FXBER_OPTIONAL, Absorb, nullptr, 1},
    {FXBER_END},
    {FXBER_ANY, Absorb, nullptr, 1, "last"},
    {FXBER_END},
};

FxBerResult ReadSome(void* context, uint8_t* destination, uint32_t& count, uint32_t room) {
    // Hands out at most 1,000 bytes a call, whatever the room, so longer input forces the stream
    // to refill in the middle of its work. Take moves the item on, and a count of 0 marks the end.
    const FxCryptoItem piece = static_cast<FxCryptoItem*>(context)->Take(std::min(room, 1000u));
    FxCryptoMemCpy(destination, piece.data, piece.length);
    count = piece.length;
    return FXBER_OK;
}

/// Memory and stream must accept the same input and find the same content in it.
void FuzzBer(FxCryptoItem input) {
    uint32_t sum = 0;
    uint16_t version = 1;
    BerBitString bits;
    void* const values[] = {nullptr, &sum, &version, &bits};
    uint32_t consumed = 0;
    char* location = nullptr;
    const bool accepted = FxBerDecode(kEveryPath, 0, input, &consumed, values, &location) == FXBER_OK;
    FxCryptoFree(location);

    // Sets the checksum back to 0 for the second pass while keeping the first result. Without
    // that, the stream's sum would start from the old one and never be comparable.
    const uint32_t sumFromMemory = std::exchange(sum, 0);
    BerStream stream({ReadSome, &input});
    Require((FxBerDecode(kEveryPath, 0, stream, values) == FXBER_OK) == accepted);
    // Sum and length are compared only for accepted input. After a refusal, the two ways may have
    // absorbed different amounts before they stopped.
    Require(!accepted || (sum == sumFromMemory && stream.Offset() == consumed));
}

/// Runs `message` through every RSA operation that accepts the key.
void UseKey(FxCryptoKeyObj& key, FxCryptoItem message) {
    FxCryptoAlgObj random;
    FxCryptoSetAlgInfo(&random, FxCryptoInfoRandom, nullptr);
    FxCryptoDigestInit(&random, nullptr, FxCryptoRandomChooser);

    int stepsLeft = 200;  // a long exponent is slow, not wrong
    // Counts down and asks to stop once the count is below zero: with 200 at the start, the 201st
    // call is the first to do so. The count is shared by the three ciphers, so once it is spent,
    // later ones are told to stop at their first check.
    const FxCancelCheck cancel{[](void* left) -> int32_t { return --*static_cast<int*>(left) < 0; }, &stepsLeft};
    for (auto getter : {FxCryptoInfoRsaPublic, FxCryptoInfoRsaPrivate, FxCryptoInfoRsaPkcs1}) {
        FxCryptoAlgObj cipher;
        FxCryptoSetAlgInfo(&cipher, getter, nullptr);
        // The length of the message picks the direction, so the fuzzer reaches both without a byte
        // set aside for it: 64 bytes encrypt, 63 decrypt.
        if (message.length % 2 == 0) {
            FxCryptoEncryptInit(&cipher, &key, FxCryptoRsaChooser);
        } else {
            FxCryptoDecryptInit(&cipher, &key, FxCryptoRsaChooser);
        }
        std::vector<uint8_t> output(message.length + 16);
        const auto room = static_cast<uint32_t>(output.size());
        uint32_t produced = 0;
        // Called whatever the init returned, since a cipher that refused the key must also cope
        // with the calls that follow. The same two calls serve both directions.
        FxCryptoEncryptUpdate(&cipher, output.data(), produced, room, message.data, message.length, &cancel);
        FxCryptoEncryptFinal(&cipher, output.data(), produced, room, &random, &cancel);
    }
}

void FuzzPublicKey(FxCryptoItem input) {
    FxCryptoKeyObj key, reread;
    if (FxCryptoSetKeyInfo(&key, FxKeyInfoRsaPublicDer, &input) != FXCRYPTO_OK) return;
    const void* der = nullptr;
    // A key that was accepted must also be written out and read back without an error; the input
    // itself may be refused, its own output may not.
    Require(FxCryptoGetInfo(&key, der, FxKeyInfoRsaPublicDer) == FXCRYPTO_OK);
    Require(FxCryptoSetKeyInfo(&reread, FxKeyInfoRsaPublicDer, der) == FXCRYPTO_OK);
    const auto& first = *HeldInfo<RsaPublicKey>(key, &FxKeyInfoRsaPublic);
    const auto& second = *HeldInfo<RsaPublicKey>(reread, &FxKeyInfoRsaPublic);
    // Compares the numbers and not the encodings, because what has to survive is the key.
    Require(first.modulus == second.modulus && first.publicExponent == second.publicExponent);
    UseKey(key, input.Take(first.modulus.length));
}

/// The input is a count of primes, then numbers that each have a length byte, then the message.
void FuzzPrivateKey(FxCryptoItem input) {
    constexpr uint32_t kMostPrimes = 4;
    // Input that has run out gives 0 and not a failure, so short input still yields a complete
    // record whose remaining numbers are empty.
    const auto byte = [&input]() -> uint32_t { return input.length > 0 ? input.Take(1).data[0] : 0; };
    // Lengths run from 0 to 71 bytes: a length byte of 75 takes 3.
    const auto number = [&] { return input.Take(byte() % 72); };
    const uint32_t count = byte() % (kMostPrimes + 1);
    FxCryptoItem lists[3][kMostPrimes];
    // The braces evaluate from left to right, so the two numbers are read in a fixed order. The
    // record merely points at the three lists, which is why they can be filled on the next line,
    // and they must outlive its use.
    const RsaMultiPrimeKey record{number(), number(), {}, count, lists[0], lists[1], lists[2]};
    // Fills one list after the other, with `count` numbers each. The generator is copied on each
    // call, but its copies refer to the same input and so carry on where the last one stopped.
    for (auto& list : lists) std::generate_n(list, count, number);

    FxCryptoKeyObj key;
    if (FxCryptoSetKeyInfo(&key, FxKeyInfoRsaMultiPrime, &record) == FXCRYPTO_OK) UseKey(key, input.Take(150));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Passed by value to each of the four, so what one takes from its copy is still there for the
    // next.
    const FxCryptoItem input{data, static_cast<uint32_t>(size)};
    FuzzBase64(input);
    FuzzBer(input);
    FuzzPublicKey(input);
    FuzzPrivateKey(input);
    return 0;
}
