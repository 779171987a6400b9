#pragma once

#include <cstdint>

#include "cvfxsd32/core/export.h"
#include "cvfxsd32/core/string.h"

class FxNetRequest;

enum FxNetStatus : int32_t {
    FXNET_OK = 0,
    FXNET_INITFAILED = 1,      ///< No internet session; in the file exchange, no SEND.DAT or the answer no.
    FXNET_CONNECTFAILED = 2,   ///< The server could not be reached.
    FXNET_BADSCHEME = 3,       ///< This kind of request does not serve the URL's scheme.
    FXNET_NOREPLY = 5,         ///< The reply is missing or empty.
    FXNET_LOADFAILED = 6,      ///< The reply could not be loaded, or has not the expected size.
    FXNET_CLOSEFAILED = 7,     ///< The internet session could not be closed.
    FXNET_BADREQUEST = 8,      ///< No transfer could be made of the URL, the data and the session.
    FXNET_STARTFAILED = 10,    ///< The transfer could not be started.
    FXNET_NOMEMORY = 12,       ///< The buffer cannot hold the reply.
    FXNET_REFUSED = 14,        ///< HTTP 400 to 407 or 409 to 415.
    FXNET_UNAVAILABLE = 15,    ///< HTTP 503 or 504, or an unknown host name.
    FXNET_SSLOPTIONS = 17,     ///< The options of a secure transfer could not be set.
    FXNET_SSLFAILED = 19,      ///< No secure channel, or a certificate that was refused.
    FXNET_CANNOTABORT = 24,    ///< This kind of request cannot be aborted.
    FXNET_CANCELFAILED = 25,   ///< The transfer could not be cancelled.
    FXNET_CLIENTCONNECT = 26,  ///< The internet client has no way to the network.
    FXNET_TIMEOUT = 27,        ///< HTTP 408, or the request's own time-out.
    FXNET_SERVERERROR = 28,    ///< HTTP 501 or 502.
    FXNET_FAILED = 29,         ///< Anything else, an aborted transfer included.
};

/// What a transfer is doing. While it sends or receives, the session callback's two pointers are numbers: the bytes
/// moved so far and their total, or 0 when that is not known.
enum FxOpCode : int32_t {
    FXOP_CONNECTING = 1,
    FXOP_SENDING = 2,
    FXOP_RECEIVING = 3,
};

using FxNetLogCallback = void (*)(const char* text, uint16_t level, const char* extra);
using FxNetSessionCallback = void (*)(FxOpCode code, void* first, void* second);

/// One connection to the outside, and the maker of its requests. It must outlive them. The callbacks run on the thread
/// that drives a transfer; they may abort that transfer, but not delete its request.
class FX_API FxNetAccess {
public:
    static constexpr uint16_t kLogOrdinary = 1;
    static constexpr uint16_t kLogCertificateNotice = 3;

    virtual ~FxNetAccess() = default;

    virtual uint16_t CanDoNetworkSetup() = 0;
    virtual uint16_t IsNetworkSetup() = 0;
    virtual uint16_t DoNetworkSetup() = 0;

    virtual void SetAgentName(const FxString& name) { m_agentName = name; }
    /// The folder in which replies, of up to 4,000,000,000 bytes, wait until they are loaded; empty for the machine's
    /// temporary folder.
    virtual void SetTempFilePath(const FxString& path) { m_tempFilePath = path; }

    virtual void SetLogCallback(FxNetLogCallback callback) { m_logCallback = callback; }
    virtual void LogMessage(const char* text, uint16_t level, const char* extra);
    virtual void SetSessionCallback(FxNetSessionCallback callback) { m_sessionCallback = callback; }
    virtual void UpdateSessionStatus(FxOpCode code, void* first, void* second);

    virtual FxNetStatus InitConnection() = 0;
    virtual FxNetStatus EndConnection() = 0;

    /// The caller hands the request back to `DeleteNetRequest`. Null when there is no memory.
    virtual FxNetRequest* NewNetRequest() = 0;
    virtual FxNetStatus DeleteNetRequest(FxNetRequest* request) = 0;

    /// 0 from a transport that has no session to adopt.
    virtual uint16_t SetGlobalState(void* /*session*/) { return 0; }
    /// 0 from a transport that has no status to give.
    virtual uint16_t GetStatus(uint32_t& /*status*/) const { return 0; }

protected:
    void GetAgentName(FxString& name) const { name = m_agentName; }
    void GetTempFilePath(FxString& path) const { path = m_tempFilePath; }

private:
    FxNetLogCallback m_logCallback = nullptr;
    FxNetSessionCallback m_sessionCallback = nullptr;
    FxString m_agentName = "NONAME";
    FxString m_tempFilePath;
};

/// The base of transports that need no network.
class FX_API LocalAccess : public FxNetAccess {
public:
    uint16_t CanDoNetworkSetup() override { return 0; }
    uint16_t IsNetworkSetup() override { return 0; }
    uint16_t DoNetworkSetup() override { return 0; }
    FxNetStatus InitConnection() override { return FXNET_OK; }
    FxNetStatus EndConnection() override { return FXNET_OK; }
    FxNetStatus DeleteNetRequest(FxNetRequest* request) override;
};
