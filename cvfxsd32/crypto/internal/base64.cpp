// Base64 (RFC 4648) in pieces: what does not yet make a whole group waits for the next update or the final.
#include <array>
#include <string_view>

#include "cvfxsd32/crypto/internal/frame/handlers.h"

namespace fx::crypto {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=";
constexpr uint8_t kPad = 64;
constexpr uint8_t kSkipped = 65;
constexpr uint8_t kIllegal = 66;
constexpr uint32_t kGroupBytes = 3;
constexpr uint32_t kGroupSymbols = 4;

constexpr auto kSymbolValues = [] {
    std::array<uint8_t, 256> values{};
    values.fill(kIllegal);
    for (uint8_t value = 0; value <= kPad; ++value) values[kAlphabet[value]] = value;
    for (char blank : {'\r', '\n', ' ', '\t'}) values[blank] = kSkipped;
    return values;
}();

class Encoder {
public:
    FxCryptoError Update(Output output, FxCryptoItem input) {
        const uint64_t groups = (uint64_t{m_count} + input.length) / kGroupBytes;
        if (!output.Announce(groups * kGroupSymbols)) return FXCRYPTO_OUTPUTTOOSMALL;
        for (uint8_t byte : input) {
            m_bits = m_bits << 8 | byte;
            if (++m_count < kGroupBytes) continue;
            Flush(output.data);
            output.data += kGroupSymbols;
        }
        return FXCRYPTO_OK;
    }

    FxCryptoError Final(Output output) {
        if (!output.Announce(m_count > 0 ? kGroupSymbols : 0)) return FXCRYPTO_OUTPUTTOOSMALL;
        if (m_count > 0) Flush(output.data);
        return FXCRYPTO_OK;
    }

private:
    void Flush(uint8_t* symbols) {
        const uint32_t count = std::exchange(m_count, 0);
        const uint32_t bits = std::exchange(m_bits, 0) << 8 * (kGroupBytes - count);
        for (uint32_t i = 0; i < kGroupSymbols; ++i) {
            symbols[i] = kAlphabet[i <= count ? bits >> (18 - 6 * i) & 63 : kPad];
        }
    }

    uint32_t m_bits = 0;
    uint32_t m_count = 0;
};

/// A group is decoded only when a fifth symbol shows that it is not the last, the only one that may hold padding.
class Decoder {
public:
    FxCryptoError Update(Output output, FxCryptoItem input) {
        output.produced = 0;
        if (input.length == 0) return FXCRYPTO_OK;
        if (auto error = FlushInnerGroup(output)) return error;  // one that the last update failed on
        for (uint8_t byte : input) {
            const uint8_t value = kSymbolValues[byte];
            if (value == kSkipped) continue;
            if (value == kIllegal) return FXCRYPTO_BADDATA;
            m_symbols[m_count++] = value;
            if (auto error = FlushInnerGroup(output)) return error;
        }
        return FXCRYPTO_OK;
    }

    FxCryptoError Final(Output output) {
        output.produced = 0;
        if (m_count == 0) return FXCRYPTO_OK;
        if (m_count != kGroupSymbols) return FXCRYPTO_BADLENGTH;
        if (m_symbols[0] == kPad || m_symbols[1] == kPad) return FXCRYPTO_BADDATA;
        const uint32_t size = m_symbols[2] == kPad ? 1 : m_symbols[3] == kPad ? 2 : kGroupBytes;
        if (!output.Announce(size)) return FXCRYPTO_OUTPUTTOOSMALL;
        WriteGroup(output.data, size);
        m_count = 0;
        return FXCRYPTO_OK;
    }

private:
    FxCryptoError FlushInnerGroup(Output output) {
        if (m_count <= kGroupSymbols) return FXCRYPTO_OK;
        if ((m_symbols[0] | m_symbols[1] | m_symbols[2] | m_symbols[3]) & kPad) return FXCRYPTO_BADDATA;
        const uint32_t written = output.produced;
        if (!output.Announce(written + kGroupBytes)) return FXCRYPTO_OUTPUTTOOSMALL;
        WriteGroup(output.data + written, kGroupBytes);
        m_symbols[0] = m_symbols[kGroupSymbols];
        m_count = 1;
        return FXCRYPTO_OK;
    }

    void WriteGroup(uint8_t* bytes, uint32_t size) const {
        uint32_t bits = 0;
        for (uint32_t i = 0; i < kGroupSymbols; ++i) bits = bits << 6 | (m_symbols[i] & 63);
        for (uint32_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(bits >> (16 - 8 * i));
    }

    uint8_t m_symbols[kGroupSymbols + 1] = {};
    uint32_t m_count = 0;
};

class Base64Handler final : public CodecHandler {
public:
    void Init() override {
        m_encoder = {};
        m_decoder = {};
    }

    FxCryptoError Update(Direction direction, Output output, FxCryptoItem input, const FxCancelCheck*) override {
        return direction == Direction::kEncrypt ? m_encoder.Update(output, input) : m_decoder.Update(output, input);
    }

    FxCryptoError Final(Direction direction, Output output, FxCryptoAlgObj*, const FxCancelCheck*) override {
        return direction == Direction::kEncrypt ? m_encoder.Final(output) : m_decoder.Final(output);
    }

private:
    Encoder m_encoder;
    Decoder m_decoder;
};

FxCryptoHandler* NewBase64Handler(const FxCryptoInfoType&, FxCryptoAlgObj&) { return New<Base64Handler>(); }

constexpr FxCryptoInfoType kBase64Info{.methods = {.MakeHandler = NewBase64Handler}};

}  // namespace
}  // namespace fx::crypto

int32_t FxCryptoInfoBase64(uint8_t** infoType) { return YieldInfoType(fx::crypto::kBase64Info, infoType); }
