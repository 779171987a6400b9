// What the internet client and its users need to know about X.509 certificates.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/web_relay.h"

struct ssl_st;
struct x509_store_st;

namespace fx {

using CertificateId = std::array<char, 20>;

/// The SHA-1 of the bytes.
std::optional<CertificateId> IdOfCertificate(std::string_view der);

/// Whether `name` is, to the letter, the certificate's common name or one of its DNS names.
bool CertificateHasName(std::string_view der, std::string_view name);

/// Decides whether the server of one TLS connection may be sent a request.
class ServerCheck {
public:
    ServerCheck() = default;
    ~ServerCheck();
    ServerCheck(const ServerCheck&) = delete;
    ServerCheck& operator=(const ServerCheck&) = delete;

    void SkipVerification(bool skip) { m_verifies = !skip; }
    void SetCallback(CertificateCallback callback) { m_callback = callback; }

    /// False when there is no memory. Bytes that are no certificate anchor nothing, but still count as a root and so
    /// keep the machine's store out.
    bool AddRoot(std::string_view der, uint32_t id);
    void TrustMachine(uint32_t id) { m_machineId = id; }

    /// Verifies the chain and that it was issued to `host`, then asks the callback. `WR_OK` accepts the server.
    WebRelayStatus Run(ssl_st* connection, const char* host, void* context);

private:
    x509_store_st* Store();

    x509_store_st* m_store = nullptr;
    CertificateCallback m_callback = nullptr;
    std::optional<uint32_t> m_machineId;
    bool m_hasRoots = false;
    bool m_verifies = true;
};

}  // namespace fx
