// WebRelay, the internet client: HTTP and HTTPS transfers into private temporary files.
//
// A request is made, given its options, started, and pumped until its finished callback; all of that, callbacks
// included, happens on one thread. It is gone after that callback, or after `WRCancel` if it was never started.
// Requests share no connection and no TLS session, and follow no redirect. Results are `WebRelayStatus` words. A reply
// whose Content-Length cannot be read or held, or that names a transfer coding other than chunked alone, or folds
// either of those fields over lines, ends with `WR_BADRESPONSE` before any of its body is stored. The header file holds
// a folded field on one line, with a blank for each fold.
#pragma once

#include <cstdint>
#include <string_view>

#include "cvfxsd32/envelope/transport/web_relay.h"

namespace fx {

inline constexpr char kOfxContentType[] = "application/x-ofx";

/// `block` is an `HVCallbackInfo`.
using TransferCallback = uint32_t (*)(HVCallbackStatus status, void* block);

/// Returns 0 to accept the server. A non-zero `error` is OpenSSL's reason for not trusting it, and is final.
using CertificateCallback = uint32_t (*)(SSLCertificateChain* chain, uint32_t rootId, uint32_t error, void* context,
                                         uint32_t, uint32_t);

/// True when the machine's libcurl is not one that speaks TLS through OpenSSL.
bool WRNeedsInternetSetup();
uint32_t WRConnect();

/// Null, with the reason in `status`, unless `url` is an http or https URL. An empty `tempPath` means TMPDIR.
WebRelayRequest* WRGetFileRequest(uint32_t* status, WebRelaySession* session, const char* url, const char* tempPath,
                                  TransferCallback callback, void* context);
/// Likewise, to post `body`, which is not copied and must last as long as the request.
WebRelayRequest* WRSendDataRequest(uint32_t* status, WebRelaySession* session, const char* url, std::string_view body,
                                   const char* tempPath, TransferCallback callback, void* context);

/// `callback` has the last word on the server, with or without verification, before any of the request is sent.
uint32_t WRSetSSLInfo(WebRelayRequest* request, bool skipVerification, CertificateCallback callback);
/// `id` is what the certificate callback is told when this root anchors the chain.
uint32_t WRAddTrustedRoot(WebRelayRequest* request, std::string_view der, uint32_t id);
/// Likewise for all of the machine's store, which is otherwise trusted only without any root, and under the id 0.
uint32_t WRTrustMachineStore(WebRelayRequest* request, uint32_t id);

/// `contentType` and `headers`, a line for each, may be null. The time-out bounds the whole transfer. A header line
/// that is not `Name: value`, or that would set the request's length, coding or Host, gives `WR_BADARGUMENT`.
uint32_t WRSetHTTPInfo(WebRelayRequest* request, const char* contentType, const char* headers, uint32_t timeoutSeconds);

uint32_t WRInitiate(WebRelayRequest* request);

/// Reports the progress, waits for the network for at most a tenth of a second, and does what can be done. Fails,
/// leaving the request to be cancelled, when its session has been closed.
uint32_t WRPump(WebRelayRequest* request);

/// Ends the request with `WR_CANCELLED`: at once or, from within one of its callbacks, when that returns.
uint32_t WRCancel(WebRelayRequest* request);

}  // namespace fx
