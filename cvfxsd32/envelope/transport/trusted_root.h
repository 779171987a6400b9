#pragma once

#include <cstdint>
#include <string_view>

#include "cvfxsd32/core/array.h"
#include "cvfxsd32/core/export.h"
#include "cvfxsd32/core/string.h"

/// The ids of the built-in roots. A host's root should take none from 3000 to 3999: no server is accepted under those.
enum FxRootID : int32_t {
    FXROOT_NONE = 0,
    FXROOT_BRANDING = 1000,
    FXROOT_OFXCA = 2000,
    FXROOT_CLASS3PCA = 3000,
    FXROOT_RSASERVER = 4000,
    FXROOT_RSASERVER2 = 4001,
};

enum FxCertStatus : int32_t {
    FXCERT_OK = 0,
    FXCERT_BADTEXT = 9,
    FXCERT_BADBYTES = 10,
    FXCERT_BADID = 11,
    FXCERT_UNTRUSTED = 1670,   ///< The chain is missing, or ends in none of the request's roots.
    FXCERT_BARREDROOT = 1671,  ///< The chain ends in a root that is never accepted.
    FXCERT_UNEXPECTED = 1673,  ///< The server's certificate has none of the expected ids, or of the expected names.
};

/// One trusted root of a request: a host's certificate, or a built-in root that stands for the machine's trust store.
class FX_API FxCert {
public:
    virtual ~FxCert() = default;

    /// The address that is passed as the bytes of a built-in root. It is told by itself, not by what it points to.
    static const char* MachineStore();

    FxCertStatus SetID(int16_t id);
    /// Copies the bytes without looking at them.
    FxCertStatus SetBER(const char* bytes, uint16_t length);
    /// Takes the bytes as Base64.
    FxCertStatus SetText(const char* text, uint16_t length);

    int16_t GetID() const { return m_id; }
    std::string_view GetBER() const { return m_der.View(); }
    bool IsBuiltIn() const { return m_isBuiltIn; }

private:
    FxString m_der;
    int16_t m_id = FXROOT_NONE;
    bool m_isBuiltIn = false;
};

template <>
inline FxCert* fx::NewElement<FxCert>() {
    return New<FxCert>();
}

using FxDynamicArrayCert = FxTypedArray<FxCert>;
