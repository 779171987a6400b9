// Keyed ciphers whose IV can be replaced between messages.
#pragma once

#include "cvfxsd32/crypto/internal/frame/objects.h"

namespace fx::crypto {

inline constexpr uint32_t kIvSize = 8;

/// What the parameter of a cipher's info type points to: the IV itself, or a record of 16 or 24 bytes whose last word
/// is the IV's address. The rest of a record is the cipher's own, and is copied as it stands.
enum class IvForm { kBytes, kShortRecord, kLongRecord };

FxCryptoError AddIvCipherInfo(const FxCryptoInfoType& type, FxCryptoAlgObj& object, const void* parameters,
                              IvForm form);
FxCryptoHandler* NewIvCipherHandler(const FxCryptoInfoType& type, FxCryptoAlgObj& object, IvForm form);

/// The methods of such an info type. Its implementations find a copy of the parameter, with the latest IV, in their
/// `Binding`.
template <IvForm Form>
constexpr FxCryptoTypeMethods IvCipherMethods() {
    return {.AddInfo = [](auto& type, auto& object, auto* value) { return AddIvCipherInfo(type, object, value, Form); },
            .MakeHandler = [](auto& type, auto& object) { return NewIvCipherHandler(type, object, Form); }};
}

/// Its parameter is `kIvSize` bytes that replace the IV of such a cipher at its next init or final.
int32_t FxCryptoInfoIv8(uint8_t** infoType);

}  // namespace fx::crypto
