/*
 * Reads certificates with OpenSSL and decides whether a TLS server is accepted. Roots and options
 * are gathered in a ServerCheck first; Run then verifies the peer's chain against the store, looks
 * up the id of the root that anchored it, and shows the chain to the callback, which can refuse
 * the server but cannot lift a verification error. A root's id travels on the certificate object
 * itself, from AddRoot through the store into the verified chain. The functions that take only DER
 * bytes use none of this state.
 */
#include "platform/certificates.h"

#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <algorithm>

#include "platform/handle.h"

namespace fx {
namespace {

// A root carries its id in the slot that OpenSSL keeps for the application, and so brings it into a verified chain.
constexpr int kRootIdSlot = 0;

void FreeBytes(unsigned char* bytes) { OPENSSL_free(bytes); }
using Bytes = Handle<unsigned char, FreeBytes>;
using Certificate = Handle<X509, X509_free>;

Certificate Parse(std::string_view der) {
    auto* bytes = reinterpret_cast<const unsigned char*>(der.data());
    Certificate certificate(d2i_X509(nullptr, &bytes, static_cast<long>(der.size())));
    // Bytes that do not parse are an ordinary outcome here. OpenSSL's error queue belongs to the
    // thread, and what is left in it could be taken for the failure of a later TLS call.
    ERR_clear_error();
    return certificate;
}

// The comparison goes by length, so a zero byte inside the text does not cut it short. A failed
// conversion gives a negative length, and an empty text matches nothing, not even an empty name.
bool Spells(const ASN1_STRING* text, std::string_view name) {
    unsigned char* utf8 = nullptr;
    const int length = ASN1_STRING_to_UTF8(&utf8, text);
    const Bytes owner(utf8);
    return length > 0 && name == std::string_view(reinterpret_cast<char*>(utf8), length);
}

bool HasCommonName(const X509* certificate, std::string_view name) {
    const X509_NAME* subject = X509_get_subject_name(certificate);
    for (int i = -1; (i = X509_NAME_get_index_by_NID(subject, NID_commonName, i)) >= 0;) {
        if (Spells(X509_NAME_ENTRY_get_data(X509_NAME_get_entry(subject, i)), name)) return true;
    }
    return false;
}

bool HasDnsName(const X509* certificate, std::string_view name) {
    const Handle<GENERAL_NAMES, GENERAL_NAMES_free> names(
        static_cast<GENERAL_NAMES*>(X509_get_ext_d2i(certificate, NID_subject_alt_name, nullptr, nullptr)));
    // Without the extension the list is null, and OpenSSL counts a null stack as -1, so the loop
    // does not run.
    for (int i = 0; i < sk_GENERAL_NAME_num(names.get()); ++i) {
        const GENERAL_NAME* entry = sk_GENERAL_NAME_value(names.get(), i);
        if (entry->type == GEN_DNS && Spells(entry->d.dNSName, name)) return true;
    }
    return false;
}

bool ExpectHost(X509_VERIFY_PARAM* rules, const char* host) {
    // To OpenSSL an empty name means any host, and a leading dot any host of that domain.
    if (host[0] == '\0' || host[0] == '.') return false;
    X509_VERIFY_PARAM_set_hostflags(rules, X509_CHECK_FLAG_NO_PARTIAL_WILDCARDS);
    // A host that does not parse as an IP address fails the first call and is then expected as a
    // DNS name.
    return X509_VERIFY_PARAM_set1_ip_asc(rules, host) == 1 || X509_VERIFY_PARAM_set1_host(rules, host, 0) == 1;
}

int Verify(X509_STORE_CTX* verifier, X509_STORE* roots, SSL* connection, const char* host) {
    X509* server = SSL_get0_peer_certificate(connection);
    if (!verifier || !roots || !server ||
        X509_STORE_CTX_init(verifier, roots, server, SSL_get_peer_cert_chain(connection)) != 1 ||
        X509_STORE_CTX_set_default(verifier, "ssl_server") != 1) {
        return X509_V_ERR_UNSPECIFIED;
    }
    X509_VERIFY_PARAM* rules = X509_STORE_CTX_get0_param(verifier);
    X509_VERIFY_PARAM_set_auth_level(rules, SSL_get_security_level(connection));
    X509_VERIFY_PARAM_set_flags(rules, X509_V_FLAG_PARTIAL_CHAIN);  // a root need not be self-signed
    if (!ExpectHost(rules, host)) return X509_V_ERR_HOSTNAME_MISMATCH;

    if (X509_verify_cert(verifier) == 1) return X509_V_OK;
    const int error = X509_STORE_CTX_get_error(verifier);
    // Run takes X509_V_OK for success, so a failed verification must not return it.
    return error != X509_V_OK ? error : X509_V_ERR_UNSPECIFIED;
}

std::optional<uint32_t> IdOfRootIn(STACK_OF(X509) * chain) {
    for (int i = 0; i < sk_X509_num(chain); ++i) {
        const auto id = reinterpret_cast<uintptr_t>(X509_get_ex_data(sk_X509_value(chain, i), kRootIdSlot));
        // An unset slot reads as null, so a root added with id 0 looks like one without an id.
        if (id != 0) return static_cast<uint32_t>(id);
    }
    return std::nullopt;
}

/// OpenSSL's chain, which begins with the server's certificate, turned round into the list that the callback takes.
/// It stops short at a certificate too large for an entry.
class LinkedChain {
public:
    explicit LinkedChain(STACK_OF(X509) * chain) {
        for (int i = 0; i < std::min(sk_X509_num(chain), kMaxDepth); ++i) {
            unsigned char* der = nullptr;
            const int length = i2d_X509(sk_X509_value(chain, i), &der);
            m_bytes[i].reset(der);
            if (length <= 0 || length > UINT16_MAX) break;
            // Each entry links to the one before it: server, intermediate, root becomes root,
            // intermediate, server. The links and bytes belong to this object, so the list must
            // not be used after it is gone.
            m_entries[i] = {m_first, static_cast<uint16_t>(length), reinterpret_cast<char*>(der)};
            m_first = &m_entries[i];
        }
    }

    SSLCertificateChain* First() const { return m_first; }

private:
    static constexpr int kMaxDepth = 16;

    Bytes m_bytes[kMaxDepth];
    SSLCertificateChain m_entries[kMaxDepth];
    SSLCertificateChain* m_first = nullptr;
};

}  // namespace

std::optional<CertificateId> IdOfCertificate(std::string_view der) {
    CertificateId id;
    auto* digest = reinterpret_cast<unsigned char*>(id.data());
    if (der.empty() || EVP_Digest(der.data(), der.size(), digest, nullptr, EVP_sha1(), nullptr) != 1) return {};
    return id;
}

bool CertificateHasName(std::string_view der, std::string_view name) {
    const Certificate certificate = Parse(der);
    return certificate && (HasCommonName(certificate.get(), name) || HasDnsName(certificate.get(), name));
}

ServerCheck::~ServerCheck() { X509_STORE_free(m_store); }

bool ServerCheck::AddRoot(std::string_view der, uint32_t id) {
    m_hasRoots = true;
    const Certificate root = Parse(der);
    if (!root) return true;
    // The store keeps its own reference to this same object, not a copy, so the id is still there
    // once the handle lets go.
    return Store() && X509_set_ex_data(root.get(), kRootIdSlot, reinterpret_cast<void*>(uintptr_t{id})) == 1 &&
           X509_STORE_add_cert(m_store, root.get()) == 1;
}

WebRelayStatus ServerCheck::Run(SSL* connection, const char* host, void* context) {
    // Owns the verified chain that the callback is shown, so it has to live until the callback
    // returns.
    const Handle<X509_STORE_CTX, X509_STORE_CTX_free> verifier(X509_STORE_CTX_new());
    STACK_OF(X509)* chain = SSL_get_peer_cert_chain(connection);
    int error = X509_V_OK;
    uint32_t rootId = 0;
    if (m_verifies) {
        if (Store() && (m_machineId || !m_hasRoots)) X509_STORE_set_default_paths(m_store);
        error = Verify(verifier.get(), m_store, connection, host);
        ERR_clear_error();
        if (error == X509_V_OK) {
            chain = X509_STORE_CTX_get0_chain(verifier.get());
            // A root added with id 7 gives 7; one from the machine's store has no id and gives
            // that of TrustMachine, or 0.
            rootId = IdOfRootIn(chain).value_or(m_machineId.value_or(0));
        }
    }

    // After a failed or skipped verification this is the chain as the server sent it, with root id
    // 0.
    const bool refused = m_callback && m_callback(LinkedChain(chain).First(), rootId, error, context, 0, 0) != 0;
    if (error == X509_V_ERR_CERT_HAS_EXPIRED || error == X509_V_ERR_CERT_NOT_YET_VALID) return WR_CERTIFICATEDATE;
    return error != X509_V_OK || refused ? WR_SECURECHANNEL : WR_OK;
}

X509_STORE* ServerCheck::Store() {
    if (!m_store) m_store = X509_STORE_new();
    return m_store;
}

}  // namespace fx
