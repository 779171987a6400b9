#include "cvfxsd32/crypto/facade.h"

#include <algorithm>

#include "cvfxsd32/crypto/internal/digest/digests.h"
#include "cvfxsd32/crypto/internal/frame/operations.h"

using namespace fx::crypto;

namespace {

constexpr uint64_t kShortestEncoding = 4;
constexpr uint32_t kLongestDigest = 20;

struct Codec {
    FxCryptoError (*init)(FxCryptoAlgObj*);
    decltype(&FxCryptoEncryptUpdate) update;
    decltype(&FxCryptoEncryptFinal) final;
};

constexpr Codec kEncoder{FxCryptoEncryptInit, FxCryptoEncryptUpdate, FxCryptoEncryptFinal};
constexpr Codec kDecoder{FxCryptoDecryptInit, FxCryptoDecryptUpdate, FxCryptoDecryptFinal};

uint8_t* BytesOf(FxBuffer& buffer) { return reinterpret_cast<uint8_t*>(const_cast<char*>(buffer.GetBufferPtr())); }

void Publish(FxBuffer& output, uint32_t size) {
    output.SetBufferOffset(0);  // first, because a size of 0 means "up to the cursor"
    output.SetBufferSize(size);
}

bool Run(const Codec& codec, FxCryptoAlgObj* algorithm, FxBuffer& input, FxBuffer& output, uint64_t capacity) {
    if (capacity > UINT32_MAX) return false;
    const auto room = static_cast<uint32_t>(capacity);
    if (codec.init(algorithm) != FXCRYPTO_OK || output.AllocateTo(room) != FXBUFFER_OK) return false;

    const uint32_t size = input.GetBufferSize();
    uint8_t* source = BytesOf(input);
    uint8_t* target = BytesOf(output);
    if (&input == &output) {
        // Fed its own output: from the end of the block, reading stays ahead of writing.
        source += room - size;
        FxCryptoMemMove(source, target, size);
    }

    uint32_t body = 0;
    uint32_t tail = 0;
    if (codec.update(algorithm, target, body, room, source, size, nullptr) != FXCRYPTO_OK) return false;
    if (codec.final(algorithm, target + body, tail, room - body, nullptr, nullptr) != FXCRYPTO_OK) return false;
    Publish(output, body + tail);
    return true;
}

}  // namespace

Facade::~Facade() { FxCryptoDestroyAlgObj(m_algorithm); }

Facade& Facade::operator=(const Facade& other) {
    if (this == &other) return *this;
    m_input = other.m_input;
    m_getter = other.m_getter;
    Publish(m_output, 0);
    other.m_output.CopyBuffer(&m_output, 0, 0);
    m_output.SetBufferOffset(other.m_output.GetBufferOffset());
    return *this;
}

bool Facade::CreateAlgorithm() {
    FxCryptoDestroyAlgObj(m_algorithm);
    return FxCryptoCreateAlgObj(m_algorithm) == FXCRYPTO_OK &&
           FxCryptoSetAlgInfo(m_algorithm, m_getter, nullptr) == FXCRYPTO_OK;
}

FxEncode::FxEncode(FxBuffer* input, FxCryptoInfoGetter getter) : Facade(input, getter) {
    Initialize();
    EncodeData();
}

FxEncode::FxEncode(const FxEncode& other) : Facade(other) { Initialize(); }

FxEncode& FxEncode::operator=(const FxEncode& other) {
    Facade::operator=(other);
    Initialize();
    return *this;
}

FxSecStatus FxEncode::SetInputData(FxBuffer* input) {
    m_input = input;
    return EncodeData();
}

FxSecStatus FxEncode::Initialize() {
    return CreateAlgorithm() && FxCryptoEncryptInit(m_algorithm) == FXCRYPTO_OK ? FXSEC_OK : FXSEC_ENCODEINIT;
}

FxSecStatus FxEncode::EncodeData() {
    if (!m_input) return FXSEC_ENCODEFAILED;
    const uint64_t capacity = std::max(uint64_t{2} * m_input->GetBufferSize(), kShortestEncoding);
    return Run(kEncoder, m_algorithm, *m_input, m_output, capacity) ? FXSEC_OK : FXSEC_ENCODEFAILED;
}

FxDecode::FxDecode(FxBuffer* input, FxCryptoInfoGetter getter) : Facade(input, getter) {
    Initialize();
    DecodeData();
}

FxDecode::FxDecode(const FxDecode& other) : Facade(other) { Initialize(); }

FxDecode& FxDecode::operator=(const FxDecode& other) {
    Facade::operator=(other);
    Initialize();
    return *this;
}

FxSecStatus FxDecode::SetInputData(FxBuffer* input) {
    m_input = input;
    return DecodeData();
}

FxSecStatus FxDecode::Initialize() {
    return CreateAlgorithm() && FxCryptoDecryptInit(m_algorithm) == FXCRYPTO_OK ? FXSEC_OK : FXSEC_DECODEINIT;
}

FxSecStatus FxDecode::DecodeData() {
    if (!m_input) return FXSEC_DECODEFAILED;
    return Run(kDecoder, m_algorithm, *m_input, m_output, m_input->GetBufferSize()) ? FXSEC_OK : FXSEC_DECODEFAILED;
}

FxDigest::FxDigest(FxCryptoInfoGetter getter) : Facade(nullptr, getter) { Initialize(); }

FxDigest::FxDigest(FxBuffer* input, FxCryptoInfoGetter getter) : FxDigest(getter) { SetInputData(input); }

FxDigest::FxDigest(const FxString* input, FxCryptoInfoGetter getter) : FxDigest(getter) { SetInputStr(input); }

FxDigest::FxDigest(const FxDigest& other) : Facade(other), m_inputString(other.m_inputString) { Initialize(); }

FxDigest& FxDigest::operator=(const FxDigest& other) {
    Facade::operator=(other);
    m_inputString = other.m_inputString;
    Initialize();
    return *this;
}

FxSecStatus FxDigest::SetInputData(FxBuffer* input) {
    m_input = input;
    m_inputString = nullptr;
    return DigestData();
}

FxSecStatus FxDigest::SetInputStr(const FxString* input) {
    m_input = nullptr;
    m_inputString = input;
    return DigestData();
}

FxSecStatus FxDigest::Initialize() {
    if (!CreateAlgorithm()) return FXSEC_DIGESTINIT;
    return FxCryptoDigestInit(m_algorithm, nullptr, FxCryptoDigestChooser) == FXCRYPTO_OK ? FXSEC_OK : FXSEC_DIGESTINIT;
}

FxSecStatus FxDigest::DigestData() {
    if (!m_input && !m_inputString) return FXSEC_DIGESTFAILED;
    // Room comes first: a run that failed after the update would leave its data in the next digest.
    if (m_output.AllocateTo(kLongestDigest) != FXBUFFER_OK) return FXSEC_DIGESTFAILED;

    const std::string_view data = m_input ? m_input->View() : m_inputString->View();
    const auto* bytes = reinterpret_cast<const uint8_t*>(data.data());
    uint32_t size = 0;
    if (FxCryptoDigestUpdate(m_algorithm, bytes, static_cast<uint32_t>(data.size())) != FXCRYPTO_OK ||
        FxCryptoDigestFinal(m_algorithm, BytesOf(m_output), size, kLongestDigest) != FXCRYPTO_OK) {
        return FXSEC_DIGESTFAILED;
    }
    Publish(m_output, size);
    return FXSEC_OK;
}
