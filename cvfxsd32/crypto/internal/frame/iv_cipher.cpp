#include "cvfxsd32/crypto/internal/frame/iv_cipher.h"

#include "cvfxsd32/crypto/internal/frame/handlers.h"

namespace fx::crypto {
namespace {

constexpr size_t RecordSize(IvForm form) { return form == IvForm::kShortRecord ? 16 : 24; }
constexpr size_t IvAddressOffset(IvForm form) { return RecordSize(form) - sizeof(uint8_t*); }

const uint8_t* IvOf(const void* parameters, IvForm form) {
    const auto* bytes = static_cast<const uint8_t*>(parameters);
    if (!bytes || form == IvForm::kBytes) return bytes;
    const uint8_t* iv = nullptr;
    FxCryptoMemCpy(&iv, bytes + IvAddressOffset(form), sizeof iv);
    return iv;
}

/// The implementation learns the object's IV only at an init or a final, so a new one never disturbs a message.
class IvCipherHandler final : public CipherHandler {
public:
    IvCipherHandler(const FxCryptoInfoType& type, FxCryptoAlgObj& object, IvForm form) : CipherHandler(type, object) {
        m_binding.parameter = HeldInfo<void>(object, &type);
        m_iv = const_cast<uint8_t*>(IvOf(m_binding.parameter, form));
    }

    void ReplaceIv(const void* iv) { FxCryptoMemMove(m_iv, iv, kIvSize); }

    FxCryptoError Final(Direction direction, Output output, FxCryptoAlgObj* random,
                        const FxCancelCheck* cancel) override {
        Chosen().SetIv(m_iv);
        return CipherHandler::Final(direction, output, random, cancel);
    }

private:
    uint8_t* m_iv;  // in the object's pool
};

FxCryptoError AddIv(const FxCryptoInfoType&, FxCryptoAlgObj& object, const void* iv) {
    IvCipherHandler* handler = nullptr;
    if (FindHandler(&object, handler) != FXCRYPTO_OK) return FXCRYPTO_NOHANDLER;
    if (!iv) return FXCRYPTO_BADPARAMETER;
    handler->ReplaceIv(iv);
    return FXCRYPTO_OK;
}

constexpr FxCryptoInfoType kIvInfo{.methods = {.AddInfo = AddIv}};

}  // namespace

FxCryptoError AddIvCipherInfo(const FxCryptoInfoType& type, FxCryptoAlgObj& object, const void* parameters,
                              IvForm form) {
    const uint8_t* iv = IvOf(parameters, form);
    if (!iv) return FXCRYPTO_BADPARAMETER;
    if (auto error = CopyIntoPool(object.pool, iv, kIvSize)) return error;

    void* record = nullptr;
    if (form != IvForm::kBytes) {
        if (auto error = FxCryptoPoolAllocCopy(object.pool, record, parameters, RecordSize(form))) return error;
        FxCryptoMemCpy(static_cast<uint8_t*>(record) + IvAddressOffset(form), &iv, sizeof iv);
    }
    if (auto error = FxCryptoAddInfo(object, &type, record ? record : iv)) return error;
    object.admitted = &kIvInfo;
    return FXCRYPTO_OK;
}

FxCryptoHandler* NewIvCipherHandler(const FxCryptoInfoType& type, FxCryptoAlgObj& object, IvForm form) {
    return New<IvCipherHandler>(type, object, form);
}

int32_t FxCryptoInfoIv8(uint8_t** infoType) { return YieldInfoType(kIvInfo, infoType); }

}  // namespace fx::crypto
