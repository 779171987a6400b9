// What the toolkit's tests share.
#pragma once

#include <gtest/gtest.h>
#include <openssl/bn.h>

#include <memory>
#include <random>
#include <string_view>
#include <vector>

#include "cvfxsd32/crypto/internal/frame/operations.h"
#include "tests/support/allocation.h"

namespace fx::crypto {

using Bytes = std::vector<uint8_t>;

// The item only points into `bytes`, so the vector must outlive it and must not grow in the
// meantime.
inline FxCryptoItem Item(const Bytes& bytes) { return {bytes.data(), static_cast<uint32_t>(bytes.size())}; }
inline Bytes ToBytes(FxCryptoItem item) { return {item.begin(), item.end()}; }
inline Bytes Text(std::string_view text) { return {text.begin(), text.end()}; }

inline Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

/// Blanks may stand between the bytes.
inline Bytes Hex(std::string_view digits) {
    Bytes bytes;
    for (size_t i = 0; i < digits.size(); ++i) {
        // The `i++` here and the loop's `++i` together step over both digits of a pair: in "01
        // 23", "01" is read at 0, the blank is skipped at 2, and "23" is read at 3.
        if (digits[i] != ' ') bytes.push_back(std::stoi(std::string(digits.substr(i++, 2)), nullptr, 16));
    }
    return bytes;
}

/// Gives the same numbers in every run.
struct Dice {
    // Results run from 0 to `limit` - 1, so `limit` must not be zero.
    uint32_t Below(size_t limit) { return engine() % limit; }
    Bytes Draw(size_t count) {
        Bytes bytes(count);
        for (uint8_t& byte : bytes) byte = engine();
        return bytes;
    }

    std::mt19937 engine{20240229};
};

/// Owns an object of OpenSSL, the oracle.
template <class T, auto Free>
struct Oracle {
    // Takes ownership. Copies share the object, and the last one to go frees it.
    Oracle(T* object) : pointer(object, Free) {}
    operator T*() const { return pointer.get(); }

    std::shared_ptr<T> pointer;
};

struct OracleNumber : Oracle<BIGNUM, BN_free> {
    OracleNumber(BIGNUM* number = BN_new()) : Oracle(number) {}
    OracleNumber(const Bytes& bytes) : Oracle(BN_bin2bn(bytes.data(), bytes.size(), nullptr)) {}
};

/// At least `width` bytes.
inline Bytes ToBytes(const BIGNUM* number, int width = 1) {
    // BN_num_bytes gives 0 for the number zero, so the default width turns that into one zero
    // byte. Shorter numbers are padded in front: 0x0102 at width 4 becomes 00 00 01 02.
    Bytes bytes(std::max(width, BN_num_bytes(number)));
    BN_bn2binpad(number, bytes.data(), bytes.size());
    return bytes;
}

struct Key {
    Key() { FxCryptoCreateKeyObj(object); }
    // Delegating first creates the object that the value is then set on. The result stays in
    // `status` for the test to check.
    Key(const FxCryptoKeyInfoType& type, const void* value) : Key() {
        status = FxCryptoSetKeyInfo(object, type, value);
    }
    // A copy would hold the same pointer, and both destructors would destroy it.
    Key(const Key&) = delete;
    ~Key() { FxCryptoDestroyKeyObj(object); }
    operator FxCryptoKeyObj*() const { return object; }

    FxCryptoKeyObj* object = nullptr;
    FxCryptoError status = FXCRYPTO_OK;
};

/// An algorithm object that collects its output. Each step gets a block of exactly its room, for the sanitizer to
/// guard.
struct Algorithm {
    Algorithm() { FxCryptoCreateAlgObj(object); }
    explicit Algorithm(FxCryptoInfoGetter getter, const void* parameters = nullptr) : Algorithm() {
        status = FxCryptoSetAlgInfo(object, getter, parameters);
    }
    Algorithm(const Algorithm&) = delete;
    ~Algorithm() { FxCryptoDestroyAlgObj(object); }
    operator FxCryptoAlgObj*() const { return object; }

    FxCryptoError Update(FxCryptoItem input, uint32_t room = 2048, const FxCancelCheck* cancel = nullptr) {
        Bytes block(room);
        const auto update = decrypts ? FxCryptoDecryptUpdate : FxCryptoEncryptUpdate;
        // The library call fills `block` and `produced` before the body of Collect reads them.
        return Collect(block, update(object, block.data(), produced, room, input.data, input.length, cancel));
    }
    FxCryptoError Update(const Bytes& input, uint32_t room = 2048) { return Update(Item(input), room); }

    FxCryptoError Final(uint32_t room = 2048, FxCryptoAlgObj* random = nullptr) {
        Bytes block(room);
        const auto final = decrypts ? FxCryptoDecryptFinal : FxCryptoEncryptFinal;
        return Collect(block, final(object, block.data(), produced, room, random, nullptr));
    }

    Bytes TakeOutput() { return std::exchange(output, {}); }

    /// One whole message, in pieces of random sizes.
    Bytes Run(const Bytes& message, FxCryptoAlgObj* random = nullptr) {
        // Pieces are of 0 to 39 bytes, so empty updates occur too, and the size asked for may
        // exceed what is left. An empty message goes straight to Final.
        for (FxCryptoItem rest = Item(message); rest.length > 0;) {
            EXPECT_EQ(Update(rest.Take(dice.Below(40))), FXCRYPTO_OK);
        }
        EXPECT_EQ(Final(2048, random), FXCRYPTO_OK);
        return TakeOutput();
    }

    FxCryptoError Collect(const Bytes& block, FxCryptoError result) {
        // A refused step adds nothing, so `output` holds just the bytes of the steps that
        // succeeded.
        if (result == FXCRYPTO_OK) output.insert(output.end(), block.begin(), block.begin() + produced);
        return result;
    }

    FxCryptoAlgObj* object = nullptr;
    FxCryptoError status = FXCRYPTO_OK;
    bool decrypts = false;
    uint32_t produced = 0;
    Bytes output;
    Dice dice;
};

/// Fails each allocation of `run` in turn. It must return true exactly when none failed.
template <class Run>
void ExpectEveryAllocationChecked(Run run) {
    // The limit grows by one per pass until `run` gets through. With two allocations, passes 0 and
    // 1 must return false and pass 2 true. A failed assertion also leaves the function, so a `run`
    // that fails for another reason does not loop for ever.
    for (size_t allowed = 0;; ++allowed) {
        test::FailingAllocations failing(allowed, test::FailingAllocations::kOnlyOnce);
        const bool succeeded = run();
        ASSERT_NE(succeeded, failing.AnyFailed()) << "at allocation " << allowed;
        if (succeeded) return;
    }
}

}  // namespace fx::crypto
