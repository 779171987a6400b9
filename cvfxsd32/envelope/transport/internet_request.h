#pragma once

#include <cstdint>

#include "cvfxsd32/core/array.h"
#include "cvfxsd32/envelope/transport/internet_access.h"
#include "cvfxsd32/envelope/transport/net_request.h"
#include "cvfxsd32/envelope/transport/trusted_root.h"

/// Transfers over HTTP and HTTPS, and fetches of "file:" URLs. A call blocks until its transfer has ended, calling the
/// session callback on progress and every tenth of a second. Only HTTP 200 is a success, and no redirect is followed.
/// A reply shorter than its Content-Length fails, and so does one, before its body is taken, whose Content-Length
/// cannot be read or held or that is framed in a transfer coding other than chunked alone, or that folds either field
/// over lines.
/// The reply waits in a private temporary file until it is loaded, the next transfer begins or the request is deleted.
class FX_API HVNNetRequest : public FxNetRequest {
public:
    HVNNetRequest() = default;
    ~HVNNetRequest() override { DeleteFiles(); }
    HVNNetRequest(const HVNNetRequest&) = delete;
    HVNNetRequest& operator=(const HVNNetRequest&) = delete;

    /// Without an access object every transfer gives `FXNET_BADREQUEST`.
    virtual void SetAccess(HVNNetAccess* access) { m_access = access; }

    uint16_t AddTrustedRoot(const char* text, uint16_t length, int16_t id) override;
    uint16_t AddTrustedRootBER(const char* bytes, uint16_t length, int16_t id) override;
    uint16_t AddExpectedSSLCertID(const char* bytes, uint16_t length) override;
    uint16_t AddExpectedSSLCertName(const FxString& name) override;
    uint16_t IsAnExpectedSSLCertName(const FxString& name) const;
    uint16_t SetSSLVerifyCert(uint16_t verify) override;

    uint16_t SetSaveHeaders(uint16_t save) override;
    /// Bounds each whole transfer; 0 means no bound.
    uint16_t SetTimeout(int32_t seconds) override;

    FxNetStatus Get(const FxString& url) override;
    FxNetStatus Send(const FxString& url, FxBuffer* request) override;
    FxNetStatus SendPlusHeaders(const FxString& url, FxBuffer* request, char* headers) override;
    /// `headers`, a line for each, and `contentType` travel only when a time-out is set. Either may be null; the type
    /// is otherwise "application/x-ofx". A line that is not `Name: value`, or that names Content-Length,
    /// Transfer-Encoding or Host, or a type with a line end, gives `FXNET_BADREQUEST` and nothing is sent.
    FxNetStatus SendPlusHeadersContent(const FxString& url, FxBuffer* request, char* headers,
                                       const char* contentType) override;
    /// For the callbacks of a running transfer, which then gives `FXNET_FAILED`. Not for another thread.
    FxNetStatus Abort() override;

    FxNetStatus GetReplySize(uint32_t& size) override;
    /// Loads a reply from the network once: it writes at the buffer's cursor, and fails unless the buffer then holds
    /// just the reply.
    FxNetStatus LoadReply(FxBuffer* reply) override;
    /// The value is all between the colon and the line feed, with its blank and its carriage return. A field folded
    /// over lines is one line, with a blank for each fold.
    uint16_t GetHeader(FxString& name, FxString& value) override;
    /// `raw` always gets the last transfer's `WebRelayStatus`. `status` gets its HTTP code, 408 after a time-out or 504
    /// for an unknown host; when there is none of these it is left alone and the result is 0.
    uint16_t GetStatus(uint32_t& status, uint32_t& raw) const override;

    /// `block` is an `HVCallbackInfo` whose context is a request.
    static uint32_t HVNNetRequestCallback(HVCallbackStatus status, void* block);
    /// Runs before any byte is sent over HTTPS. Gives 0 to accept the server, else `error` or an `FxCertStatus`.
    static uint32_t HVNSSLCertificateCallback(SSLCertificateChain* chain, uint32_t rootId, uint32_t error,
                                              void* request, uint32_t, uint32_t);

protected:
    uint32_t DoCallback(HVCallbackStatus status, void* block);
    /// Drives the running transfer until the flag is set or the transfer can go no further.
    void WaitForReply(uint16_t* done);
    uint32_t GetReceiveError() const { return m_rawError; }

    /// These two give a `WebRelayStatus`.
    uint32_t SetSSLOptions(WebRelayRequest* transfer);
    uint32_t AddAllTrustedRoots(WebRelayRequest* transfer);
    /// Also 1 when the request holds no root.
    uint16_t IsATrustedRoot(uint32_t id) const;
    uint16_t IsAnExpectedCertID(const FxDynamicArrayBuffer& ids, const FxBuffer* id) const;

private:
    struct Direction;

    bool BeginTransfer(const Direction& direction, const FxString& url);
    FxNetStatus RunTransfer(const Direction& direction, const FxString& url, uint32_t creationStatus,
                            const char* contentType, const char* headers);
    FxNetStatus StartTransfer(const Direction& direction, const FxString& url, const char* contentType,
                              const char* headers);
    void OnProgress(const HVCallbackInfo& info);
    void OnFinished(const HVCallbackInfo& info);
    void DeleteFiles();

    uint16_t AddRoot(FxCertStatus (FxCert::*set)(const char*, uint16_t), const char* data, uint16_t length, int16_t id);
    uint32_t CheckCertificate(const SSLCertificateChain* chain, uint32_t rootId, uint32_t error);
    FxCertStatus CheckID(std::string_view der);
    FxCertStatus CheckName(std::string_view der);

    HVNNetAccess* m_access = nullptr;
    FxDynamicArrayCert m_trustedRoots{1, 5};
    FxDynamicArrayBuffer m_expectedIds{2, 2};
    FxDynamicArrayString m_expectedNames{2, 2};
    uint32_t m_timeout = 0;
    bool m_verifies = true;
    bool m_savesHeaders = false;

    // The running or the last transfer
    WebRelayRequest* m_transfer = nullptr;
    uint16_t m_done = 0;
    uint32_t m_rawError = WR_OK;
    uint32_t m_httpStatus = 0;
    uint32_t m_replySize = 0;
    FxString m_replyPath;
    FxString m_headerPath;
    FxBuffer m_headers{0, 0};
};
