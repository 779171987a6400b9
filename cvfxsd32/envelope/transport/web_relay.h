// What a host sees of WebRelay, the internet client under `HVNNetAccess`: its sessions, its status words and what it
// passes to its callbacks.
#pragma once

#include <cstdint>

#include "cvfxsd32/core/export.h"
#include "cvfxsd32/envelope/transport/net_access.h"

struct WebRelaySession;
struct WebRelayRequest;

/// A status word of WebRelay. Besides those named here, an HTTP answer other than 200 is `WR_HTTP_ANSWER` plus its
/// code.
enum WebRelayStatus : uint32_t {
    WR_OK = 0,

    // Results of a call
    WR_NOMEMORY = 1,
    WR_NOSESSION = 2,
    WR_BADARGUMENT = 3,
    WR_NOTEMPFILE = 4,
    WR_NOTSETUP = 2200,

    // Outcomes of a transfer
    WR_CONNECTERROR = 0x0400'0002,  ///< The proxy cannot be used.
    WR_WRITEERROR = 0x0400'0003,    ///< The reply could not be stored.
    WR_NETWORK_ERROR = 0x0401'0000,
    WR_TIMEOUT = WR_NETWORK_ERROR + 12002,
    WR_INTERNALERROR = WR_NETWORK_ERROR + 12004,
    WR_NAMENOTRESOLVED = WR_NETWORK_ERROR + 12007,
    WR_CANCELLED = WR_NETWORK_ERROR + 12017,
    WR_CANNOTCONNECT = WR_NETWORK_ERROR + 12029,
    WR_CONNECTIONLOST = WR_NETWORK_ERROR + 12030,
    WR_CERTIFICATEDATE = WR_NETWORK_ERROR + 12037,
    WR_BADRESPONSE = WR_NETWORK_ERROR + 12152,
    WR_SECURECHANNEL = WR_NETWORK_ERROR + 12157,
    WR_HTTP_ANSWER = 0x0403'0000,
};

enum HVCallbackStatus : int32_t {
    HVCALLBACK_PROGRESS,
    HVCALLBACK_FINISHED,
};

/// The block passed with a callback. It and its texts last only for the call.
struct HVCallbackInfo {
    void* context = nullptr;

    // With HVCALLBACK_PROGRESS. The counts are bytes of the bodies; a total that is not known is 0.
    FxOpCode phase = FXOP_CONNECTING;
    uintptr_t sent = 0;
    uintptr_t sendTotal = 0;
    uintptr_t received = 0;
    uintptr_t receiveTotal = 0;

    // With HVCALLBACK_FINISHED. The files are the receiver's to delete, whatever the status.
    uint32_t status = WR_OK;
    const char* replyPath = "";
    const char* headerPath = "";
};

/// One entry of a server's certificate chain, which runs from the root to the server's own certificate.
struct SSLCertificateChain {
    SSLCertificateChain* next;
    uint16_t length;
    const char* der;
};

/// Opens a session that access objects, on any threads, can share through `SetGlobalState`. Null on failure.
FX_API WebRelaySession* WROpenInet(uint32_t* status);

/// Ends a session, and with it the transfers that still run in it. Null is accepted.
FX_API uint32_t WRCloseInet(WebRelaySession* session);
