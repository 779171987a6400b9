/*
 * Fills one trusted root from an id and from raw or Base64 bytes; SetText decodes its text and
 * hands the result to SetBER, and a refused call gives its reason as a status.
 */
#include "cvfxsd32/envelope/transport/trusted_root.h"

#include "cvfxsd32/crypto/facade.h"

const char* FxCert::MachineStore() {
    // Static storage keeps this address the same for the whole run. SetBER compares the pointer
    // with it, so equal bytes at another address do not make a root built-in.
    static constexpr char marker = '\0';
    return &marker;
}

FxCertStatus FxCert::SetID(int16_t id) {
    if (id == FXROOT_NONE) return FXCERT_BADID;
    m_id = id;
    return FXCERT_OK;
}

FxCertStatus FxCert::SetBER(const char* bytes, uint16_t length) {
    if (!bytes) return FXCERT_BADBYTES;
    m_isBuiltIn = bytes == MachineStore();
    return m_der.Assign({bytes, length}) ? FXCERT_OK : FXCERT_BADBYTES;
}

FxCertStatus FxCert::SetText(const char* text, uint16_t length) {
    if (!text || length == 0) return FXCERT_BADTEXT;
    FxBuffer encoded(length, 0);
    FxDecode decoder;
    if (encoded.Write(text, length) != FXBUFFER_OK || decoder.SetInputData(&encoded) != FXSEC_OK) return FXCERT_BADTEXT;
    const std::string_view der = decoder.GetOutputData()->View();
    return SetBER(der.data(), static_cast<uint16_t>(der.size())) == FXCERT_OK ? FXCERT_OK : FXCERT_BADTEXT;
}
