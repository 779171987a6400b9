/*
 * Times MD5, SHA-1, triple DES in CBC mode and the RSA-2048 private operation twice each, once
 * through the library's own functions and once through OpenSSL, on input of the same size.
 * Buffers, keys and ciphers are set up outside the measured loops, and a failed call inside a loop
 * ends its benchmark with an error. The library's two ciphers share one timing routine, while both
 * RSA benchmarks draw on one generated key. Each pair is tied by a ratio that sets how far the
 * library may trail.
 */
#include <benchmark/benchmark.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "bench/ratio.h"
#include "cvfxsd32/crypto/facade.h"
#include "cvfxsd32/crypto/internal/des/triple_des.h"
#include "cvfxsd32/crypto/internal/frame/operations.h"
#include "cvfxsd32/crypto/internal/rsa/keys.h"
#include "cvfxsd32/crypto/internal/rsa/rsa.h"

namespace {

using namespace fx::crypto;
using Bytes = std::vector<uint8_t>;

constexpr uint32_t kMessageSize = 64 * 1024;

void Digest(benchmark::State& state, FxCryptoInfoGetter algorithm) {
    FxBuffer message(0, 0);
    message.Append(std::string(kMessageSize, 'x'));
    FxDigest digest(algorithm);
    for (auto _ : state) {
        if (digest.SetInputData(&message) != FXSEC_OK) return state.SkipWithError("the digest failed");
    }
    state.SetBytesProcessed(state.iterations() * kMessageSize);
}

void OpenSslDigest(benchmark::State& state, const EVP_MD* algorithm) {
    const std::string message(kMessageSize, 'x');
    uint8_t digest[EVP_MAX_MD_SIZE];
    for (auto _ : state) {
        if (!EVP_Digest(message.data(), kMessageSize, digest, nullptr, algorithm, nullptr)) {
            return state.SkipWithError("the digest failed");
        }
    }
    state.SetBytesProcessed(state.iterations() * kMessageSize);
}

BENCHMARK_CAPTURE(Digest, md5, FxCryptoInfoMD5);
BENCHMARK_CAPTURE(OpenSslDigest, md5, EVP_md5());
// The two names must match what the macros register, function/case, or the final table shows the
// row as not run.
const bench::Ratio kMd5("MD5 against OpenSSL", "Digest/md5", "OpenSslDigest/md5", bench::SpeedAtLeast(0.7));

// OpenSSL uses the processor's SHA instructions.
BENCHMARK_CAPTURE(Digest, sha1, FxCryptoInfoSHA1);
BENCHMARK_CAPTURE(OpenSslDigest, sha1, EVP_sha1());
const bench::Ratio kSha1("SHA-1 against OpenSSL", "Digest/sha1", "OpenSslDigest/sha1", bench::SpeedAtLeast(0.3));

/// Times the encryption of a message of `size` bytes.
void Encrypt(benchmark::State& state, FxCryptoInfoGetter getter, const void* parameters,
             const FxCryptoKeyInfoType& keyType, const void* keyValue, FxCryptoChooser chooser, uint32_t size) {
    FxCryptoKeyObj key;
    FxCryptoAlgObj cipher;
    // A nonzero result means failure. The chain stops at the first one, so the cipher is
    // initialized only once both key and algorithm are set.
    if (FxCryptoSetKeyInfo(&key, keyType, keyValue) || FxCryptoSetAlgInfo(&cipher, getter, parameters) ||
        FxCryptoEncryptInit(&cipher, &key, chooser)) {
        return state.SkipWithError("the cipher could not be set up");
    }
    Bytes input(size, 'x'), output(size);
    uint32_t produced = 0;
    for (auto _ : state) {
        if (FxCryptoEncryptUpdate(&cipher, output.data(), produced, size, input.data(), size)) {
            return state.SkipWithError("the cipher failed");
        }
    }
    state.SetBytesProcessed(state.iterations() * size);
}

constexpr uint8_t kDesKey[] = "twenty-four bytes of key";
constexpr uint8_t kDesIv[] = "eight by";

void TripleDes(benchmark::State& state) {
    Encrypt(
        state, FxCryptoInfoTripleDesCbc, kDesIv, FxKeyInfoTripleDes, kDesKey, FxCryptoTripleDesChooser, kMessageSize);
}

void OpenSslTripleDes(benchmark::State& state) {
    const std::shared_ptr<EVP_CIPHER_CTX> cipher(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    EVP_EncryptInit(cipher.get(), EVP_des_ede3_cbc(), kDesKey, kDesIv);
    Bytes input(kMessageSize, 'x'), output(kMessageSize);
    int produced = 0;
    for (auto _ : state) {
        // 65,536 bytes are 8,192 whole DES blocks, so each update writes as much as it reads and
        // holds nothing back. The chaining value carries over from one iteration to the next.
        if (!EVP_EncryptUpdate(cipher.get(), output.data(), &produced, input.data(), kMessageSize)) {
            return state.SkipWithError("the cipher failed");
        }
    }
    state.SetBytesProcessed(state.iterations() * kMessageSize);
}

BENCHMARK(TripleDes);
BENCHMARK(OpenSslTripleDes);
const bench::Ratio kTripleDes("Triple DES against OpenSSL", "TripleDes", "OpenSslTripleDes", bench::SpeedAtLeast(0.7));

constexpr uint32_t kRsaBlockSize = 2048 / 8;

// Generated at the first call and kept until the process ends, so both RSA benchmarks work with
// the same key. The static pointer owns it: callers must not free it.
EVP_PKEY* RsaKey() {
    static const std::shared_ptr<EVP_PKEY> key(EVP_RSA_gen(8 * kRsaBlockSize), EVP_PKEY_free);
    return key.get();
}

void RsaPrivate2048(benchmark::State& state) {
    std::deque<Bytes> storage;
    const auto number = [&](const char* name) {
        BIGNUM* value = nullptr;
        EVP_PKEY_get_bn_param(RsaKey(), name, &value);
        Bytes& bytes = storage.emplace_back(kRsaBlockSize);
        // Pads with leading zeros to 256 bytes: a 128-byte prime gets 128 of them in front.
        BN_bn2binpad(value, bytes.data(), kRsaBlockSize);
        BN_free(value);
        // The item points into `storage`, which therefore has to outlive the Encrypt call below.
        return FxCryptoItem{bytes.data(), kRsaBlockSize};
    };
    const RsaTwoPrimeKey key{number(OSSL_PKEY_PARAM_RSA_N),
                             number(OSSL_PKEY_PARAM_RSA_E),
                             number(OSSL_PKEY_PARAM_RSA_D),
                             {number(OSSL_PKEY_PARAM_RSA_FACTOR1), number(OSSL_PKEY_PARAM_RSA_FACTOR2)},
                             {number(OSSL_PKEY_PARAM_RSA_EXPONENT1), number(OSSL_PKEY_PARAM_RSA_EXPONENT2)},
                             number(OSSL_PKEY_PARAM_RSA_COEFFICIENT1)};
    Encrypt(state, FxCryptoInfoRsaPrivate, nullptr, FxKeyInfoRsaTwoPrime, &key, FxCryptoRsaChooser, kRsaBlockSize);
}

void OpenSslRsaPrivate2048(benchmark::State& state) {
    const std::shared_ptr<EVP_PKEY_CTX> signer(EVP_PKEY_CTX_new(RsaKey(), nullptr), EVP_PKEY_CTX_free);
    EVP_PKEY_sign_init(signer.get());
    EVP_PKEY_CTX_set_rsa_padding(signer.get(), RSA_NO_PADDING);
    // Raw RSA needs input below the modulus. A 2048-bit modulus starts with a byte of 0x80 or
    // more, and 'x' is 0x78, so this block fits.
    Bytes input(kRsaBlockSize, 'x'), output(kRsaBlockSize);
    // On entry the room in the output, on return the length written. Both are 256, so the value
    // serves the next iteration unchanged.
    size_t produced = kRsaBlockSize;
    for (auto _ : state) {
        if (EVP_PKEY_sign(signer.get(), output.data(), &produced, input.data(), kRsaBlockSize) != 1) {
            return state.SkipWithError("the cipher failed");
        }
    }
    state.SetBytesProcessed(state.iterations() * kRsaBlockSize);
}

BENCHMARK(RsaPrivate2048);
BENCHMARK(OpenSslRsaPrivate2048);
const bench::Ratio kRsa("RSA-2048 private operation against OpenSSL", "RsaPrivate2048", "OpenSslRsaPrivate2048",
                        bench::TimeAtMost(5));

}  // namespace
