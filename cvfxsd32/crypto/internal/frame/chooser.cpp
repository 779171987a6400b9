/*
 * Walks a null-terminated list of implementations and binds the first that fits, so the order of
 * the list sets the preference.
 */
#include "cvfxsd32/crypto/internal/frame/chooser.h"

namespace fx::crypto {

FxCryptoError FxCryptoChooseAlg(Binding& binding, Direction direction, FxCryptoKeyObj* key, uint32_t bindParameter,
                                FxCryptoChooser chooser, const FxCancelCheck* cancel) {
    FxCryptoError result = FXCRYPTO_NOIMPLEMENTATION;
    for (; chooser && *chooser; ++chooser) {
        const FxCryptoAlgEntry& entry = **chooser;
        if (entry.infoType != &binding.infoType || entry.direction != direction) continue;

        const void* keyInfo = nullptr;
        result = entry.keyInfoType ? FxCryptoGetInfo(key, keyInfo, *entry.keyInfoType) : FXCRYPTO_OK;
        if (result == FXCRYPTO_OK) result = FxCryptoMapAlgError(entry.bind(binding, keyInfo, bindParameter, cancel));

        // These results end the search at once; after FXCRYPTO_UNUSABLEKEY, say, the next matching
        // entry is tried and its result replaces this one.
        const bool fatal = result == FXCRYPTO_NOMEMORY || result == FXCRYPTO_ABORTED || result == FXCRYPTO_CANCELLED;
        if (result == FXCRYPTO_OK || fatal) break;
    }
    return result;
}

}  // namespace fx::crypto
