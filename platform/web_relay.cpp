#include "platform/web_relay.h"

#include <atomic>
#include <utility>

#include "cvfxsd32/core/internal/ascii.h"
#include "cvfxsd32/core/memory.h"
#include "platform/http_transfer.h"

/// Keeps libcurl initialised for whoever opened it and for each of its requests, which may outlast the closing.
struct WebRelaySession {
    std::atomic<uint32_t> users = 1;
    std::atomic<bool> isOpen = true;
};

namespace {

void Leave(WebRelaySession* session) {
    if (--session->users > 0) return;
    delete session;
    curl_global_cleanup();
}

}  // namespace

struct WebRelayRequest {
    WebRelayRequest(WebRelaySession* owner, fx::TransferCallback callback, void* context)
        : session(owner), transfer(callback, context) {
        ++session->users;
    }

    std::unique_ptr<WebRelaySession, fx::FreeWith<Leave>> session;
    fx::HttpTransfer transfer;
    bool isBusy = false;  // a callback may be running, so the request must not be deleted
};

WebRelaySession* WROpenInet(uint32_t* status) {
    WebRelaySession* session = fx::New<WebRelaySession>();
    uint32_t result = session ? WR_OK : WR_NOMEMORY;
    if (session && curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        delete std::exchange(session, nullptr);
        result = WR_NOTSETUP;
    }
    if (status) *status = result;
    return session;
}

uint32_t WRCloseInet(WebRelaySession* session) {
    if (session) {
        session->isOpen = false;
        Leave(session);
    }
    return WR_OK;
}

namespace fx {
namespace {

WebRelayRequest* NewRequest(uint32_t* status, WebRelaySession* session, const char* url,
                            std::optional<std::string_view> body, const char* tempPath, TransferCallback callback,
                            void* context) {
    *status = WR_NOSESSION;
    if (!session) return nullptr;
    std::unique_ptr<WebRelayRequest> request(New<WebRelayRequest>(session, callback, context));
    *status = request ? request->transfer.Prepare(url, body, tempPath) : WR_NOMEMORY;
    return *status == WR_OK ? request.release() : nullptr;
}

void Finish(WebRelayRequest* request) {
    request->isBusy = true;
    request->transfer.ReportEnd();
    delete request;
}

}  // namespace

bool WRNeedsInternetSetup() {
    return !ascii::ViewOf(curl_version_info(CURLVERSION_NOW)->ssl_version).starts_with("OpenSSL/");
}

uint32_t WRConnect() { return WRNeedsInternetSetup() ? WR_NOTSETUP : WR_OK; }

WebRelayRequest* WRGetFileRequest(uint32_t* status, WebRelaySession* session, const char* url, const char* tempPath,
                                  TransferCallback callback, void* context) {
    return NewRequest(status, session, url, std::nullopt, tempPath, callback, context);
}

WebRelayRequest* WRSendDataRequest(uint32_t* status, WebRelaySession* session, const char* url, std::string_view body,
                                   const char* tempPath, TransferCallback callback, void* context) {
    return NewRequest(status, session, url, body, tempPath, callback, context);
}

uint32_t WRSetSSLInfo(WebRelayRequest* request, bool skipVerification, CertificateCallback callback) {
    if (!request) return WR_BADARGUMENT;
    request->transfer.Check().SkipVerification(skipVerification);
    request->transfer.Check().SetCallback(callback);
    return WR_OK;
}

uint32_t WRAddTrustedRoot(WebRelayRequest* request, std::string_view der, uint32_t id) {
    if (!request) return WR_BADARGUMENT;
    return request->transfer.Check().AddRoot(der, id) ? WR_OK : WR_NOMEMORY;
}

uint32_t WRTrustMachineStore(WebRelayRequest* request, uint32_t id) {
    if (!request) return WR_BADARGUMENT;
    request->transfer.Check().TrustMachine(id);
    return WR_OK;
}

uint32_t WRSetHTTPInfo(WebRelayRequest* request, const char* contentType, const char* headers,
                       uint32_t timeoutSeconds) {
    return request ? request->transfer.SetOptions(contentType, ascii::ViewOf(headers), timeoutSeconds) : WR_BADARGUMENT;
}

uint32_t WRInitiate(WebRelayRequest* request) { return request ? request->transfer.Start() : WR_BADARGUMENT; }

uint32_t WRPump(WebRelayRequest* request) {
    if (!request || request->isBusy) return WR_BADARGUMENT;
    if (!request->session->isOpen) return WR_NOSESSION;
    request->isBusy = true;
    request->transfer.Advance();
    request->isBusy = false;
    if (request->transfer.HasEnded()) Finish(request);
    return WR_OK;
}

uint32_t WRCancel(WebRelayRequest* request) {
    if (!request) return WR_BADARGUMENT;
    request->transfer.Cancel();
    if (!request->isBusy) Finish(request);
    return WR_OK;
}

}  // namespace fx
