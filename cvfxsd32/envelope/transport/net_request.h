#pragma once

#include <cstdint>

#include "cvfxsd32/core/buffer.h"
#include "cvfxsd32/core/export.h"
#include "cvfxsd32/core/string.h"
#include "cvfxsd32/envelope/transport/net_access.h"

/// Carries transfers, one after another: send a buffer to a URL or fetch one, then load the reply. The base class
/// serves only "file:" URLs. An operation with a 16-bit result gives 1 when it was done and 0 when it was refused or
/// means nothing to the transport.
class FX_API FxNetRequest {
public:
    virtual ~FxNetRequest() = default;

    /// Trusts a certificate, given as the Base64 of its DER bytes without PEM armour, under an id other than 0. A
    /// request that holds only such roots trusts no others.
    virtual uint16_t AddTrustedRoot(const char* text, uint16_t length, int16_t id) = 0;
    virtual uint16_t AddTrustedRootBER(const char* bytes, uint16_t length, int16_t id) = 0;
    /// Pins the server's certificate by the 20 bytes of its SHA-1. One of at most two ids must match.
    virtual uint16_t AddExpectedSSLCertID(const char* bytes, uint16_t length) = 0;
    /// Pins the server's certificate by its common name or a DNS name. One of at most two names must match.
    virtual uint16_t AddExpectedSSLCertName(const FxString& name) = 0;

    /// The built-in roots hold no certificate: each stands for the machine's trust store.
    virtual uint16_t AddVelmoraBrandingRoot();
    virtual uint16_t AddRSAServerRoot();
    virtual uint16_t AddVeriSignOFXCARoot();

    /// 0 accepts any chain and host name; expected ids and names still apply.
    virtual uint16_t SetSSLVerifyCert(uint16_t /*verify*/) { return 0; }

    /// A file is not looked at until its size is asked for. An empty one is no reply.
    virtual FxNetStatus Get(const FxString& url);
    virtual FxNetStatus Send(const FxString& url, FxBuffer* request) = 0;
    virtual FxNetStatus SendPlusHeaders(const FxString& url, FxBuffer* request, char* headers);
    virtual FxNetStatus SendPlusHeadersContent(const FxString& url, FxBuffer* request, char* headers,
                                               const char* contentType);
    virtual FxNetStatus Abort() { return FXNET_CANNOTABORT; }

    virtual FxNetStatus GetReplySize(uint32_t& size);
    /// The file replaces the buffer's data, and the cursor is left at its start.
    virtual FxNetStatus LoadReply(FxBuffer* reply);

    /// 1 keeps the headers of later replies for `GetHeader`.
    virtual uint16_t SetSaveHeaders(uint16_t /*save*/) { return 0; }
    virtual uint16_t GetHeader(FxString& /*name*/, FxString& /*value*/) { return 0; }
    virtual uint16_t GetStatus(uint32_t& /*status*/, uint32_t& /*raw*/) const { return 0; }
    virtual uint16_t SetTimeout(int32_t /*seconds*/) { return 0; }

    static uint16_t HasFileScheme(const char* url);
    /// Gives the name with backslashes. Only a third slash makes it absolute: file:/a/b is a\b, file:///a/b is \a\b.
    /// `out` needs as much room as `url`.
    static uint16_t ConvertFileURLToLocalFileName(char* out, const char* url);
    /// `out` needs room for 7 characters more than `name`.
    static uint16_t ConvertLocalFileNameToFileURL(char* out, const char* name);

protected:
    bool ServesFile() const { return !m_fileUrl.IsEmpty(); }
    void ForgetFile() { m_fileUrl.Truncate(0); }

private:
    uint16_t AddBuiltInRoot(int16_t id);

    FxString m_fileUrl;
};
