#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <string>

#include "bench/ratio.h"
#include "cvfxsd32/crypto/facade.h"

namespace {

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
const bench::Ratio kMd5("MD5 against OpenSSL", "Digest/md5", "OpenSslDigest/md5", bench::SpeedAtLeast(0.7));

// OpenSSL uses the processor's SHA instructions.
BENCHMARK_CAPTURE(Digest, sha1, FxCryptoInfoSHA1);
BENCHMARK_CAPTURE(OpenSslDigest, sha1, EVP_sha1());
const bench::Ratio kSha1("SHA-1 against OpenSSL", "Digest/sha1", "OpenSslDigest/sha1", bench::SpeedAtLeast(0.3));

}  // namespace
