// Whom an HVNNetRequest trusts: its roots, its pins and the certificate callback.
#include <memory>

#include "cvfxsd32/core/memory.h"
#include "cvfxsd32/envelope/transport/internal/log_line.h"
#include "cvfxsd32/envelope/transport/internet_request.h"
#include "platform/certificates.h"
#include "platform/web_relay.h"

namespace {

constexpr uint16_t kMaxPins = 2;
constexpr uint32_t kRootFamilySize = 1000;

uint32_t FamilyOf(uint32_t rootId) { return rootId - rootId % kRootFamilySize; }

const char* LabelOf(uint32_t rootId) {
    switch (FamilyOf(rootId)) {
        case FXROOT_NONE: return "none";
        case FXROOT_BRANDING: return "branding";
        case FXROOT_OFXCA: return "OFX CA";
        case FXROOT_RSASERVER: return "RSA server";
        default: return "unknown";
    }
}

void AppendQuotedHex(FxString& text, std::string_view bytes) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    constexpr size_t kMostShown = 64;
    text += '"';
    for (const unsigned char byte : bytes.substr(0, kMostShown)) {
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0xF];
    }
    text += '"';
}

template <class Array, class Element>
uint16_t AppendOwned(Array& array, std::unique_ptr<Element> element) {
    if (!array.Set(array.Entries(), element.get())) return 0;
    element.release();
    return 1;
}

}  // namespace

uint16_t HVNNetRequest::AddTrustedRoot(const char* text, uint16_t length, int16_t id) {
    return AddRoot(&FxCert::SetText, text, length, id);
}

uint16_t HVNNetRequest::AddTrustedRootBER(const char* bytes, uint16_t length, int16_t id) {
    return AddRoot(&FxCert::SetBER, bytes, length, id);
}

uint16_t HVNNetRequest::AddRoot(FxCertStatus (FxCert::*set)(const char*, uint16_t), const char* data, uint16_t length,
                                int16_t id) {
    std::unique_ptr<FxCert> root(fx::New<FxCert>());
    if (!root || (*root.*set)(data, length) != FXCERT_OK || root->SetID(id) != FXCERT_OK) return 0;
    return AppendOwned(m_trustedRoots, std::move(root));
}

uint16_t HVNNetRequest::AddExpectedSSLCertID(const char* bytes, uint16_t length) {
    if (!bytes || m_expectedIds.Entries() >= kMaxPins) return 0;
    std::unique_ptr<FxBuffer> id(fx::New<FxBuffer>(length, 0));
    if (!id || id->Write(bytes, length) != FXBUFFER_OK) return 0;
    return AppendOwned(m_expectedIds, std::move(id));
}

uint16_t HVNNetRequest::AddExpectedSSLCertName(const FxString& name) {
    if (m_expectedNames.Entries() >= kMaxPins) return 0;
    std::unique_ptr<FxString> copy(fx::New<FxString>());
    if (!copy || !copy->Assign(name.View())) return 0;
    return AppendOwned(m_expectedNames, std::move(copy));
}

uint16_t HVNNetRequest::SetSSLVerifyCert(uint16_t verify) {
    m_verifies = verify != 0;
    return 1;
}

uint16_t HVNNetRequest::IsAnExpectedSSLCertName(const FxString& name) const {
    for (uint16_t i = 0; i < m_expectedNames.Entries(); ++i) {
        if (*m_expectedNames.Get(i) == name) return 1;
    }
    return 0;
}

uint16_t HVNNetRequest::IsAnExpectedCertID(const FxDynamicArrayBuffer& ids, const FxBuffer* id) const {
    for (uint16_t i = 0; id && i < ids.Entries(); ++i) {
        if (id->CompareBuffer(ids.Get(i))) return 1;
    }
    return 0;
}

uint16_t HVNNetRequest::IsATrustedRoot(uint32_t id) const {
    for (uint16_t i = 0; i < m_trustedRoots.Entries(); ++i) {
        if (static_cast<uint32_t>(m_trustedRoots.Get(i)->GetID()) == id) return 1;
    }
    return m_trustedRoots.Entries() == 0;
}

uint32_t HVNNetRequest::SetSSLOptions(WebRelayRequest* transfer) {
    const uint32_t status = fx::WRSetSSLInfo(transfer, !m_verifies, HVNSSLCertificateCallback);
    return status == WR_OK ? AddAllTrustedRoots(transfer) : status;
}

uint32_t HVNNetRequest::AddAllTrustedRoots(WebRelayRequest* transfer) {
    uint32_t status = WR_OK;
    bool trustsMachine = false;
    for (uint16_t i = 0; i < m_trustedRoots.Entries() && status == WR_OK; ++i) {
        const FxCert& root = *m_trustedRoots.Get(i);
        if (!root.IsBuiltIn()) {
            status = fx::WRAddTrustedRoot(transfer, root.GetBER(), root.GetID());
        } else if (!trustsMachine && root.GetID() != FXROOT_CLASS3PCA) {
            status = fx::WRTrustMachineStore(transfer, root.GetID());
            trustsMachine = true;
        }
    }
    return status;
}

uint32_t HVNNetRequest::HVNSSLCertificateCallback(SSLCertificateChain* chain, uint32_t rootId, uint32_t error,
                                                  void* request, uint32_t, uint32_t) {
    if (!request) return FXCERT_UNTRUSTED;
    return static_cast<HVNNetRequest*>(request)->CheckCertificate(chain, rootId, error);
}

uint32_t HVNNetRequest::CheckCertificate(const SSLCertificateChain* chain, uint32_t rootId, uint32_t error) {
    if (error != 0) {
        fx::LogLine(m_access, "***HVN: SSL certificate error: %d", error);
        return error;
    }
    if (FamilyOf(rootId) == FXROOT_CLASS3PCA) {
        fx::LogLine(m_access, "***HVN: VeriSign Class 3 PCA is not accepted as a trusted root.");
        return FXCERT_BARREDROOT;
    }
    if (m_verifies && !IsATrustedRoot(rootId)) return FXCERT_UNTRUSTED;

    while (chain && chain->next) chain = chain->next;
    if (!chain || !chain->der) return FXCERT_UNTRUSTED;
    const std::string_view server(chain->der, chain->length);
    if (const FxCertStatus status = CheckID(server); status != FXCERT_OK) return status;
    if (const FxCertStatus status = CheckName(server); status != FXCERT_OK) return status;

    fx::LogLine<FxNetAccess::kLogCertificateNotice>(
        m_access, "HVN: Received trusted root %d (%s)", rootId, LabelOf(rootId));
    return FXCERT_OK;
}

FxCertStatus HVNNetRequest::CheckID(std::string_view der) {
    if (m_expectedIds.Entries() == 0) return FXCERT_OK;
    const auto id = fx::IdOfCertificate(der);
    FxBuffer received(0, 0);
    if (!id || received.Append({id->data(), id->size()}) != FXBUFFER_OK) return FXCERT_UNTRUSTED;
    if (IsAnExpectedCertID(m_expectedIds, &received)) return FXCERT_OK;

    FxString ids;
    for (uint16_t i = 0; i < m_expectedIds.Entries(); ++i) {
        if (i > 0) ids += " or ";
        AppendQuotedHex(ids, m_expectedIds.Get(i)->View());
    }
    ids += ", received ";
    AppendQuotedHex(ids, received.View());
    fx::LogLine(m_access, "***HVN: SSL Cert ID failure: Expecting %s", ids.TextAt(0));
    return FXCERT_UNEXPECTED;
}

FxCertStatus HVNNetRequest::CheckName(std::string_view der) {
    if (m_expectedNames.Entries() == 0) return FXCERT_OK;
    for (uint16_t i = 0; i < m_expectedNames.Entries(); ++i) {
        if (fx::CertificateHasName(der, m_expectedNames.Get(i)->View())) return FXCERT_OK;
    }
    fx::LogLine(m_access, "***HVN: SSL Cert name failure: the certificate has none of the expected names");
    return FXCERT_UNEXPECTED;
}
