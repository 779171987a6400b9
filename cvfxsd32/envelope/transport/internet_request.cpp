// The transfers of HVNNetRequest. Whom it trusts is in internet_request_trust.cpp.
#include "cvfxsd32/envelope/transport/internet_request.h"

#include <algorithm>
#include <utility>

#include "cvfxsd32/core/internal/ascii.h"
#include "cvfxsd32/envelope/transport/internal/log_line.h"
#include "cvfxsd32/envelope/transport/internal/reply_file.h"
#include "platform/files.h"
#include "platform/web_relay.h"

/// The log lines in which a get and a send differ.
struct HVNNetRequest::Direction {
    const char* began;
    const char* creationFailed;
    const char* sslOptionsFailed;
    const char* startFailed;
    const char* ended;
};

namespace {

enum HttpStatus : uint32_t {
    kNoHttpStatus = 0,
    kOk = 200,
    kBadRequest = 400,
    kRequestTimeout = 408,
    kUnsupportedMediaType = 415,
    kNotImplemented = 501,
    kBadGateway = 502,
    kServiceUnavailable = 503,
    kGatewayTimeout = 504,
};

uint32_t HttpStatusOf(uint32_t rawError) {
    switch (rawError) {
        case WR_OK: return kOk;
        case WR_TIMEOUT: return kRequestTimeout;
        case WR_NAMENOTRESOLVED: return kGatewayTimeout;
        default: return rawError >> 16 == WR_HTTP_ANSWER >> 16 ? rawError - WR_HTTP_ANSWER : kNoHttpStatus;
    }
}

FxNetStatus NetStatusOf(uint32_t rawError) {
    switch (rawError) {
        case WR_OK: return FXNET_OK;
        case WR_CONNECTERROR: return FXNET_CLIENTCONNECT;
        case WR_CANNOTCONNECT: return FXNET_CONNECTFAILED;
        case WR_CERTIFICATEDATE:
        case WR_SECURECHANNEL: return FXNET_SSLFAILED;
    }
    switch (const uint32_t status = HttpStatusOf(rawError)) {
        case kRequestTimeout: return FXNET_TIMEOUT;
        case kNotImplemented:
        case kBadGateway: return FXNET_SERVERERROR;
        case kServiceUnavailable:
        case kGatewayTimeout: return FXNET_UNAVAILABLE;
        default: return status >= kBadRequest && status <= kUnsupportedMediaType ? FXNET_REFUSED : FXNET_FAILED;
    }
}

}  // namespace

uint16_t HVNNetRequest::SetSaveHeaders(uint16_t save) {
    m_savesHeaders = save == 1;
    return 1;
}

uint16_t HVNNetRequest::SetTimeout(int32_t seconds) {
    m_timeout = static_cast<uint32_t>(seconds);
    return 1;
}

FxNetStatus HVNNetRequest::Get(const FxString& url) {
    static constexpr Direction kGet = {"HVN: Beginning get from %s",
                                       "***HVN: WRGetFileRequest returns %d",
                                       "***HVN WRSetSSLInfo:  %d (Get)",
                                       "***HVN: WRInitiate returns %d",
                                       "HVN: End get from %s, netstatus %d"};
    if (!BeginTransfer(kGet, url)) return FXNET_BADREQUEST;
    if (HasFileScheme(url)) return FxNetRequest::Get(url);

    FxString tempPath;
    m_access->GetTempFilePath(tempPath);
    uint32_t status = WR_BADARGUMENT;
    if (!url.IsEmpty()) {
        m_transfer =
            fx::WRGetFileRequest(&status, m_access->GetHVNSession(), url, tempPath, HVNNetRequestCallback, this);
    }
    return RunTransfer(kGet, url, status, nullptr, nullptr);
}

FxNetStatus HVNNetRequest::Send(const FxString& url, FxBuffer* request) {
    return SendPlusHeaders(url, request, nullptr);
}

FxNetStatus HVNNetRequest::SendPlusHeaders(const FxString& url, FxBuffer* request, char* headers) {
    return SendPlusHeadersContent(url, request, headers, nullptr);
}

FxNetStatus HVNNetRequest::SendPlusHeadersContent(const FxString& url, FxBuffer* request, char* headers,
                                                  const char* contentType) {
    static constexpr Direction kSend = {"HVN: Beginning send to %s",
                                        "***HVN WRSendDataRequest:  %d",
                                        "***HVN WRSetSSLInfo:  %d (Send)",
                                        "***HVN WRInitiate:  %d",
                                        "HVN: End send to %s, netstatus %d"};
    if (!BeginTransfer(kSend, url)) return FXNET_BADREQUEST;

    FxString tempPath;
    m_access->GetTempFilePath(tempPath);
    uint32_t status = WR_BADARGUMENT;
    if (request) {
        m_transfer = fx::WRSendDataRequest(
            &status, m_access->GetHVNSession(), url, request->View(), tempPath, HVNNetRequestCallback, this);
    }
    return RunTransfer(kSend, url, status, contentType, headers);
}

// Forgets the last transfer. A callback of the running one cannot begin another.
bool HVNNetRequest::BeginTransfer(const Direction& direction, const FxString& url) {
    if (m_transfer) return false;
    // This comes first, since the log callback may still make a transfer.
    fx::LogLine(m_access, direction.began, fx::LoggedUrl(url.TextAt(0)).text);
    ForgetFile();
    DeleteFiles();
    m_headers.SetBufferOffset(0);
    m_headers.ClearBuffer();
    m_done = 0;
    m_rawError = WR_OK;
    m_httpStatus = kNoHttpStatus;
    m_replySize = 0;
    return m_access != nullptr;
}

FxNetStatus HVNNetRequest::RunTransfer(const Direction& direction, const FxString& url, uint32_t creationStatus,
                                       const char* contentType, const char* headers) {
    if (!m_transfer) fx::LogLine(m_access, direction.creationFailed, creationStatus);
    FxNetStatus result = m_transfer ? StartTransfer(direction, url, contentType, headers) : FXNET_BADREQUEST;
    if (result == FXNET_OK) {
        WaitForReply(&m_done);
        if (!m_done) fx::WRCancel(m_transfer);
        result = NetStatusOf(m_rawError);
        if (m_savesHeaders) fx::ReplyFile(m_headerPath).AppendTo(m_headers);
        if (result != FXNET_OK) m_replySize = 0;
        if (m_replySize == 0) DeleteFiles();
    }
    fx::LogLine(m_access, direction.ended, fx::LoggedUrl(url.TextAt(0)).text, result);
    return result;
}

FxNetStatus HVNNetRequest::StartTransfer(const Direction& direction, const FxString& url, const char* contentType,
                                         const char* headers) {
    const auto fails = [this](uint32_t status, const char* line) {
        if (status == WR_OK) return false;
        fx::WRCancel(std::exchange(m_transfer, nullptr));  // first, since the log callback may call Abort
        fx::LogLine(m_access, line, status);
        return true;
    };
    const bool isSecure = fx::ascii::StartsWithIgnoringCase(url.View(), "https:");
    if (isSecure && fails(SetSSLOptions(m_transfer), direction.sslOptionsFailed)) return FXNET_SSLOPTIONS;
    if (m_timeout != 0 &&
        fails(fx::WRSetHTTPInfo(m_transfer, contentType, headers, m_timeout), "***HVN WRSetHTTPInfo:  %d")) {
        return FXNET_BADREQUEST;
    }
    return fails(fx::WRInitiate(m_transfer), direction.startFailed) ? FXNET_STARTFAILED : FXNET_OK;
}

void HVNNetRequest::WaitForReply(uint16_t* done) {
    while (!*done && fx::WRPump(m_transfer) == WR_OK) continue;
}

FxNetStatus HVNNetRequest::Abort() {
    const uint32_t status = m_transfer ? fx::WRCancel(m_transfer) : WR_OK;
    if (status == WR_OK) return FXNET_OK;
    fx::LogLine(m_access, "***HVN WRCancel:  %d", status);
    return FXNET_CANCELFAILED;
}

uint32_t HVNNetRequest::HVNNetRequestCallback(HVCallbackStatus status, void* block) {
    return static_cast<HVNNetRequest*>(static_cast<HVCallbackInfo*>(block)->context)->DoCallback(status, block);
}

uint32_t HVNNetRequest::DoCallback(HVCallbackStatus status, void* block) {
    const auto& info = *static_cast<const HVCallbackInfo*>(block);
    if (status == HVCALLBACK_PROGRESS && m_access) OnProgress(info);
    if (status == HVCALLBACK_FINISHED) OnFinished(info);
    return 0;
}

void HVNNetRequest::OnProgress(const HVCallbackInfo& info) {
    const auto report = [&](uintptr_t count, uintptr_t total) {
        m_access->UpdateSessionStatus(info.phase, reinterpret_cast<void*>(count), reinterpret_cast<void*>(total));
    };
    switch (info.phase) {
        case FXOP_SENDING: return report(info.sent, info.sendTotal);
        case FXOP_RECEIVING: return report(info.received, info.receiveTotal);
        default: return report(0, 0);
    }
}

void HVNNetRequest::OnFinished(const HVCallbackInfo& info) {
    m_rawError = info.status;
    if (!m_replyPath.Assign(info.replyPath) || !m_headerPath.Assign(info.headerPath)) {
        Util::_CVunlink(info.replyPath);
        Util::_CVunlink(info.headerPath);
        m_rawError = WR_NOMEMORY;
    }
    m_replySize = fx::SizeOfReply(m_replyPath);
    m_httpStatus = HttpStatusOf(m_rawError);
    if (m_rawError != WR_OK) fx::LogLine(m_access, "***HVN kHVFInished: returns %d", m_rawError);
    m_transfer = nullptr;
    m_done = 1;
}

void HVNNetRequest::DeleteFiles() {
    for (FxString* path : {&m_replyPath, &m_headerPath}) {
        if (!path->IsEmpty()) Util::_CVunlink(*path);
        path->Truncate(0);
    }
}

FxNetStatus HVNNetRequest::GetReplySize(uint32_t& size) {
    if (ServesFile()) return FxNetRequest::GetReplySize(size);
    if (m_replySize == 0) return FXNET_NOREPLY;
    size = m_replySize;
    return FXNET_OK;
}

FxNetStatus HVNNetRequest::LoadReply(FxBuffer* reply) {
    if (ServesFile()) return FxNetRequest::LoadReply(reply);
    const FxNetStatus result = fx::AppendReply(m_replyPath, m_replySize, reply);
    DeleteFiles();
    return result;
}

uint16_t HVNNetRequest::GetHeader(FxString& name, FxString& value) {
    std::string_view rest = m_headers.View();
    for (size_t colon; (colon = rest.find(':')) != rest.npos;) {
        const size_t end = std::min(rest.find('\n', colon), rest.size());
        if (fx::ascii::EqualsIgnoringCase(rest.substr(0, colon), name.View())) {
            return value.Assign(rest.substr(colon + 1, end - colon - 1));
        }
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return 0;
}

uint16_t HVNNetRequest::GetStatus(uint32_t& status, uint32_t& raw) const {
    raw = m_rawError;
    if (m_httpStatus == kNoHttpStatus) return 0;
    status = m_httpStatus;
    return 1;
}
