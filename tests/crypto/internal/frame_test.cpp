/*
 * Exercises the framework that all algorithms share: the life of an algorithm object, the choice
 * of an implementation and the pool that holds its infos. An object first gets an info and is then
 * initialised through a chooser, a list of entries that ends with a null pointer; only then does
 * it take data. The tests take these steps out of order or with the wrong kind of object and check
 * which error comes back.
 */
#include "cvfxsd32/crypto/internal/digest/digests.h"
#include "cvfxsd32/crypto/internal/digest/random.h"
#include "tests/crypto/internal/toolkit.h"

namespace fx::crypto {
namespace {

TEST(AlgorithmObject, ChecksEachStepOfItsLife) {
    EXPECT_EQ(FxCryptoEncryptInit(nullptr), FXCRYPTO_BADALGOBJ);
    Algorithm codec;
    EXPECT_EQ(FxCryptoEncryptInit(codec), FXCRYPTO_NOHANDLER);
    // The failing getter must leave the object without an info, or the next call could not
    // succeed.
    EXPECT_EQ(FxCryptoSetAlgInfo(
                  codec, [](uint8_t**) { return 1; }, nullptr),
              FXCRYPTO_GETTERFAILED);
    EXPECT_EQ(FxCryptoSetAlgInfo(codec, FxCryptoInfoBase64, nullptr), FXCRYPTO_OK);
    EXPECT_EQ(FxCryptoSetAlgInfo(codec, FxCryptoInfoBase64, nullptr), FXCRYPTO_INFOALREADYSET);
    EXPECT_EQ(codec.Update(Text("abc")), FXCRYPTO_NOTINITIALIZED);

    // An object whose `self` is null counts as invalid. Destroying it must clear the handle but
    // not free the memory, which is on the stack here.
    FxCryptoAlgObj stale;
    stale.self = nullptr;
    FxCryptoAlgObj* handle = &stale;
    EXPECT_EQ(FxCryptoDigestUpdate(handle, nullptr, 0), FXCRYPTO_BADALGOBJ);
    FxCryptoDestroyAlgObj(handle);
    EXPECT_EQ(handle, nullptr);
}

TEST(AlgorithmObject, RefusesOperationsOfAnotherKind) {
    Algorithm codec(FxCryptoInfoBase64), digest(FxCryptoInfoMD5), random(FxCryptoInfoRandom);
    uint8_t out[20];
    uint32_t produced = 0;
    EXPECT_EQ(FxCryptoDigestInit(codec, nullptr, FxCryptoDigestChooser), FXCRYPTO_WRONGHANDLER);
    EXPECT_EQ(FxCryptoEncryptInit(codec, nullptr, FxCryptoDigestChooser), FXCRYPTO_WRONGHANDLER);
    EXPECT_EQ(FxCryptoDecryptInit(digest), FXCRYPTO_WRONGHANDLER);
    EXPECT_EQ(digest.Final(), FXCRYPTO_WRONGHANDLER);
    EXPECT_EQ(FxCryptoGenerateRandom(digest, out, 1), FXCRYPTO_WRONGHANDLER);
    EXPECT_EQ(FxCryptoGenerateRandom(nullptr, out, 1), FXCRYPTO_NORANDOM);

    // The digest chooser has no entry for the generator, and the failed initialisation leaves the
    // object uninitialised, as the next line shows.
    EXPECT_EQ(FxCryptoDigestInit(random, nullptr, FxCryptoDigestChooser), FXCRYPTO_NOIMPLEMENTATION);
    EXPECT_EQ(FxCryptoGenerateRandom(random, out, 1), FXCRYPTO_RANDOMNOTINITIALIZED);
    EXPECT_EQ(FxCryptoDigestInit(random, nullptr, FxCryptoRandomChooser), FXCRYPTO_OK);
    EXPECT_EQ(FxCryptoDigestFinal(random, out, produced, sizeof out), FXCRYPTO_WRONGHANDLER);
}

template <FxAlgStatus Status>
constexpr FxCryptoAlgEntry kRefusing{
    &kMd5Info, Direction::kDecrypt, nullptr, [](Binding&, const void*, uint32_t, const FxCancelCheck*) {
        return Status;
    }};

TEST(Chooser, MovesOnAfterARefusalButNotAfterAFatalFailure) {
    const auto init = [](std::vector<const FxCryptoAlgEntry*> entries) {
        entries.push_back(nullptr);
        return FxCryptoDigestInit(Algorithm(FxCryptoInfoMD5), nullptr, entries.data());
    };
    const FxCryptoAlgEntry* sha1 = FxCryptoDigestChooser[0];
    const FxCryptoAlgEntry* md5 = FxCryptoDigestChooser[1];
    EXPECT_EQ(init({}), FXCRYPTO_NOIMPLEMENTATION);
    EXPECT_EQ(init({&kRefusing<FXALG_UNUSABLEKEY>, sha1, md5}), FXCRYPTO_OK);
    // The SHA-1 entry does not match and nothing else follows, so the refusal itself is reported,
    // not FXCRYPTO_NOIMPLEMENTATION.
    EXPECT_EQ(init({&kRefusing<FXALG_UNUSABLEKEY>, sha1}), FXCRYPTO_UNUSABLEKEY);
    EXPECT_EQ(init({&kRefusing<FXALG_CANCELLED>, md5}), FXCRYPTO_CANCELLED);
    EXPECT_EQ(init({&kRefusing<FXALG_NOMEMORY>, md5}), FXCRYPTO_NOMEMORY);
}

TEST(Pool, StaysConsistentWhenABlockCannotGrow) {
    FxCryptoAlgObj object;
    ASSERT_EQ(FxCryptoAddInfo(object, &kMd5Info, nullptr), FXCRYPTO_OK);
    test::FailingAllocations failing;
    EXPECT_EQ(FxCryptoAddInfo(object, &kSha1Info, nullptr), FXCRYPTO_NOMEMORY);
    const void* value = nullptr;
    // The failed addition also gives up the info that was held before. The item stays in the list,
    // but with no block and size 0.
    EXPECT_EQ(FxCryptoFindInfo(object, value, &kMd5Info), FXCRYPTO_INFONOTHELD);
    EXPECT_EQ(object.pool.items[0].block, nullptr);
    EXPECT_EQ(object.pool.items[0].size, 0u);
}

TEST(Pool, ReleasesABlockThroughItsOwnFunction) {
    size_t releasedSize = 0;
    // The block is the counter itself, so it must not reach an ordinary free. Adding the size
    // reveals a second release: the sum would be 14.
    void* block = &releasedSize;
    FxCryptoPool pool;
    FxCryptoPoolAdd(pool, block, 7, [](void* own, size_t size) { *static_cast<size_t*>(own) += size; });
    FxCryptoPoolClear(pool);
    FxCryptoPoolFree(pool);
    EXPECT_EQ(releasedSize, 7u);
}

}  // namespace
}  // namespace fx::crypto
