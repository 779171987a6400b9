#include "platform/http_transfer.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "cvfxsd32/core/buffer.h"
#include "cvfxsd32/core/internal/ascii.h"

namespace fx {
namespace {

constexpr int kLongestWaitMs = 100;
constexpr uint32_t kLongestTimeoutSeconds = INT_MAX / 1000;  // libcurl's limit
constexpr uint64_t kMaxHeaderBytes = 1 << 20;
constexpr long kHttpOk = 200;
constexpr char kContentTypeHeader[] = "Content-Type: ";

constexpr bool IsTokenChar(char c) {
    return ascii::IsDigit(c) || ascii::IsLower(c) || ascii::IsUpper(c) ||
           std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

// A line of the host's is one header, and leaves the request's framing and its Host to libcurl. Being a line, it holds
// no line end and no zero byte.
bool IsExtraHeader(std::string_view line) {
    const std::string_view name = line.substr(0, line.find(':'));
    if (name.empty() || name.size() == line.size() || !std::ranges::all_of(name, IsTokenChar)) return false;
    constexpr std::string_view kLibcurlsOwn[] = {"Content-Length", "Transfer-Encoding", "Host"};
    return std::ranges::none_of(kLibcurlsOwn,
                                [&](std::string_view own) { return ascii::EqualsIgnoringCase(name, own); });
}

// libcurl leaves out a header whose value is blank, and writes "Name;" as "Name:".
bool LineForLibcurl(std::string_view line, FxString& given) {
    const size_t colon = line.find(':');
    if (line.find_first_not_of(" \t", colon + 1) != line.npos) return given.Assign(line);
    return given.Assign(line.substr(0, colon)) && given.Append(";");
}

// A header line's value, without the blanks around it and the line end.
std::string_view ValueOf(std::string_view line) {
    constexpr std::string_view kAround = " \t\r\n";
    std::string_view value = line.substr(line.find(':') + 1);
    value.remove_prefix(std::min(value.find_first_not_of(kAround), value.size()));
    value.remove_suffix(value.size() - (value.find_last_not_of(kAround) + 1));
    return value;
}

// The length that a reply declares, if it is a number that a buffer could hold.
std::optional<uint32_t> LengthOf(std::string_view digits) {
    uint64_t length = 0;
    for (const char c : digits) {
        if (!ascii::IsDigit(c) || (length = length * 10 + (c - '0')) > FxBuffer::kMaxSize) return std::nullopt;
    }
    return digits.empty() ? std::nullopt : std::optional<uint32_t>(length);
}

Handle<char, curl_free> PartOf(CURLU* url, CURLUPart part, unsigned flags = 0) {
    char* text = nullptr;
    curl_url_get(url, part, &text, flags);
    return Handle<char, curl_free>(text);
}

uintptr_t CountOf(CURL* easy, CURLINFO what) {
    curl_off_t count = 0;
    curl_easy_getinfo(easy, what, &count);
    return std::max<curl_off_t>(count, 0);
}

ssl_st* TlsConnectionOf(CURL* easy) {
    curl_tlssessioninfo* tls = nullptr;
    curl_easy_getinfo(easy, CURLINFO_TLS_SSL_PTR, &tls);
    return tls && tls->backend == CURLSSLBACKEND_OPENSSL ? static_cast<ssl_st*>(tls->internals) : nullptr;
}

WebRelayStatus StatusOf(CURLcode result) {
    switch (result) {
        case CURLE_OK: return WR_OK;
        case CURLE_OPERATION_TIMEDOUT: return WR_TIMEOUT;
        case CURLE_COULDNT_RESOLVE_HOST: return WR_NAMENOTRESOLVED;
        case CURLE_COULDNT_CONNECT: return WR_CANNOTCONNECT;
        case CURLE_COULDNT_RESOLVE_PROXY:
        case CURLE_PROXY: return WR_CONNECTERROR;
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION: return WR_SECURECHANNEL;
        case CURLE_GOT_NOTHING:
        case CURLE_PARTIAL_FILE:
        case CURLE_RECV_ERROR:
        case CURLE_SEND_ERROR: return WR_CONNECTIONLOST;
        case CURLE_UNSUPPORTED_PROTOCOL:
        case CURLE_WEIRD_SERVER_REPLY: return WR_BADRESPONSE;
        case CURLE_WRITE_ERROR: return WR_WRITEERROR;
        default: return WR_INTERNALERROR;
    }
}

}  // namespace

HttpTransfer::~HttpTransfer() {
    if (m_isStarted) curl_multi_remove_handle(m_multi.get(), m_easy.get());
}

WebRelayStatus HttpTransfer::Prepare(const char* url, std::optional<std::string_view> body, const char* tempPath) {
    m_body = body;
    m_url.reset(curl_url());
    m_easy.reset(curl_easy_init());
    m_multi.reset(curl_multi_init());
    if (!m_url || !m_easy || !m_multi || !m_field.GetBufferPtr() || !m_tempPath.Assign(ascii::ViewOf(tempPath))) {
        return WR_NOMEMORY;
    }
    if (const WebRelayStatus status = ParseUrl(url); status != WR_OK) return status;

    bool isSet = Set(CURLOPT_CURLU, m_url.get()) && Set(CURLOPT_NOSIGNAL, 1L) &&
                 Set(CURLOPT_HTTP_VERSION, long{CURL_HTTP_VERSION_1_1}) &&
                 Set(CURLOPT_SSLVERSION, long{CURL_SSLVERSION_TLSv1_2}) && Set(CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L) &&
                 Set(CURLOPT_HEADERFUNCTION, OnHeader) && Set(CURLOPT_HEADERDATA, this) &&
                 Set(CURLOPT_WRITEFUNCTION, OnBody) && Set(CURLOPT_WRITEDATA, this);

    // OnConnected verifies the server in libcurl's place, which could tell neither which root anchored the chain nor
    // show a refused chain to the certificate callback.
    isSet = isSet && Set(CURLOPT_PREREQFUNCTION, OnConnected) && Set(CURLOPT_PREREQDATA, this) &&
            Set(CURLOPT_SSL_VERIFYPEER, 0L) && Set(CURLOPT_SSL_VERIFYHOST, 0L);

    if (body) {
        isSet = isSet && Set(CURLOPT_POSTFIELDS, body->empty() ? "" : body->data()) &&
                Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body->size())) && AddHeader("Expect:") &&
                m_contentTypeLine.Assign(kContentTypeHeader) && m_contentTypeLine.Append(kOfxContentType);
    }
    return isSet ? WR_OK : WR_NOMEMORY;
}

WebRelayStatus HttpTransfer::ParseUrl(const char* url) {
    if (curl_url_set(m_url.get(), CURLUPART_URL, url, 0) != CURLUE_OK) return WR_BADARGUMENT;
    const auto scheme = PartOf(m_url.get(), CURLUPART_SCHEME);
    m_isSecure = ascii::ViewOf(scheme.get()) == "https";
    if (!m_isSecure && ascii::ViewOf(scheme.get()) != "http") return WR_BADARGUMENT;

    const auto hostPart = PartOf(m_url.get(), CURLUPART_HOST, CURLU_PUNYCODE);
    std::string_view host = ascii::ViewOf(hostPart.get());
    if (host.starts_with('[')) host = host.substr(1, host.size() - 2);
    if (host.ends_with('.')) host.remove_suffix(1);
    if (host.empty()) return WR_BADARGUMENT;
    return m_host.Assign(host) ? WR_OK : WR_NOMEMORY;
}

WebRelayStatus HttpTransfer::SetOptions(const char* contentType, std::string_view headers, uint32_t timeoutSeconds) {
    if (const std::string_view type = ascii::ViewOf(contentType); !type.empty()) {
        if (type.find_first_of("\r\n") != type.npos) return WR_BADARGUMENT;
        if (!m_contentTypeLine.Assign(kContentTypeHeader) || !m_contentTypeLine.Append(type)) return WR_NOMEMORY;
    }
    while (!headers.empty()) {
        const std::string_view line = headers.substr(0, headers.find_first_of("\r\n"));
        headers.remove_prefix(std::min(line.size() + 1, headers.size()));
        if (line.empty()) continue;
        if (!IsExtraHeader(line)) return WR_BADARGUMENT;
        FxString given;
        if (!LineForLibcurl(line, given)) return WR_NOMEMORY;
        const bool isType = ascii::StartsWithIgnoringCase(line, "Content-Type:");
        if (!(isType ? m_contentTypeLine.Assign(given.View()) : AddHeader(given.View()))) return WR_NOMEMORY;
    }
    return Set(CURLOPT_TIMEOUT, long{std::min(timeoutSeconds, kLongestTimeoutSeconds)}) ? WR_OK : WR_BADARGUMENT;
}

bool HttpTransfer::AddHeader(std::string_view line) {
    FxString terminated;
    curl_slist* list = terminated.Assign(line) ? curl_slist_append(m_headers.get(), terminated) : nullptr;
    if (!m_headers) m_headers.reset(list);
    return list != nullptr;
}

WebRelayStatus HttpTransfer::Start() {
    if (!m_replyFile.Create(m_tempPath.View()) || !m_headerFile.Create(m_tempPath.View())) return WR_NOTEMPFILE;
    m_isStarted = (!m_body || AddHeader(m_contentTypeLine.View())) && Set(CURLOPT_HTTPHEADER, m_headers.get()) &&
                  curl_multi_add_handle(m_multi.get(), m_easy.get()) == CURLM_OK;
    return m_isStarted ? WR_OK : WR_NOMEMORY;
}

void HttpTransfer::Advance() {
    ReportProgress();
    if (HasEnded()) return;

    int count = 0;
    if (curl_multi_poll(m_multi.get(), nullptr, 0, kLongestWaitMs, nullptr) != CURLM_OK ||
        curl_multi_perform(m_multi.get(), &count) != CURLM_OK) {
        m_outcome = m_outcome.value_or(WR_INTERNALERROR);
    }
    const CURLMsg* end = curl_multi_info_read(m_multi.get(), &count);
    if (!end || HasEnded()) return;
    CURLcode result = end->data.result;
    if (!EndField() && result == CURLE_OK) result = CURLE_WRITE_ERROR;  // the last trailer, which no line follows
    m_outcome = OutcomeOf(result);
    if (m_outcome == WR_OK) ReportProgress();
}

void HttpTransfer::ReportProgress() {
    HVCallbackInfo info{.context = m_context,
                        .phase = m_phase,
                        .sent = CountOf(m_easy.get(), CURLINFO_SIZE_UPLOAD_T),
                        .sendTotal = m_body ? m_body->size() : 0,
                        .received = m_replyFile.Size(),
                        .receiveTotal = CountOf(m_easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T)};
    m_callback(HVCALLBACK_PROGRESS, &info);

    if (m_phase == FXOP_SENDING && m_outcome != WR_CANCELLED && (info.sent == info.sendTotal || info.received > 0)) {
        info.phase = m_phase = FXOP_RECEIVING;
        m_callback(HVCALLBACK_PROGRESS, &info);
    }
}

WebRelayStatus HttpTransfer::OutcomeOf(CURLcode result) const {
    long code = 0;
    curl_easy_getinfo(m_easy.get(), CURLINFO_RESPONSE_CODE, &code);
    if (code > kHttpOk) return static_cast<WebRelayStatus>(WR_HTTP_ANSWER + code);
    if (m_isRefused) return WR_BADRESPONSE;  // rather than libcurl's write error
    if (result != CURLE_OK) return StatusOf(result);
    if (code != kHttpOk) return WR_BADRESPONSE;
    return m_hasAllHeaders ? WR_OK : WR_CONNECTIONLOST;  // libcurl lets a reply end within its headers
}

void HttpTransfer::ReportEnd() {
    if (!m_isStarted) return;
    const bool hasReply = m_replyFile.HandOver();
    const bool hasHeaders = m_headerFile.HandOver();
    if (m_outcome == WR_OK && !(hasReply && hasHeaders)) m_outcome = WR_WRITEERROR;

    HVCallbackInfo info{
        .context = m_context, .status = *m_outcome, .replyPath = m_replyFile.Path(), .headerPath = m_headerFile.Path()};
    m_callback(HVCALLBACK_FINISHED, &info);
}

// libcurl calls this after the handshake and before the first byte of the request.
int HttpTransfer::OnConnected(void* self, char*, char*, int, int) {
    auto& transfer = *static_cast<HttpTransfer*>(self);
    if (transfer.m_isSecure) {
        ssl_st* connection = TlsConnectionOf(transfer.m_easy.get());
        const WebRelayStatus verdict =
            connection ? transfer.m_check.Run(connection, transfer.m_host, transfer.m_context) : WR_SECURECHANNEL;
        if (verdict != WR_OK) transfer.m_outcome = verdict;
    }
    transfer.m_phase = transfer.m_body ? FXOP_SENDING : FXOP_RECEIVING;
    return transfer.HasEnded() ? CURL_PREREQFUNC_ABORT : CURL_PREREQFUNC_OK;
}

size_t HttpTransfer::OnHeader(char* bytes, size_t, size_t count, void* self) {
    return static_cast<HttpTransfer*>(self)->TakeHeaderLine({bytes, count}) ? count : 0;
}

// libcurl hands over each line as it came. A field is checked and saved once it is whole: at the next line that does
// not continue it, which comes before any of the body, or at the end of the transfer for the last trailer.
bool HttpTransfer::TakeHeaderLine(std::string_view line) {
    if (std::exchange(m_startsBlock, false)) {  // what came before a status line belonged to an interim answer
        m_hasAllHeaders = false;
        m_length.reset();
        m_hasCoding = false;
        return m_headerFile.Truncate();
    }
    if (m_headerFile.Size() + m_field.GetBufferSize() + line.size() > kMaxHeaderBytes) return false;
    if (line.starts_with(' ') || line.starts_with('\t')) return Unfold(line);
    if (!EndField()) return false;
    if (line != "\r\n" && line != "\n") return m_field.Append(line) == FXBUFFER_OK;

    m_hasAllHeaders = true;
    long code = 0;
    curl_easy_getinfo(m_easy.get(), CURLINFO_RESPONSE_CODE, &code);
    m_startsBlock = code / 100 == 1;  // libcurl reads another block after an interim answer
    return m_headerFile.Append(line);
}

// A line that begins with a blank continues the field before it, and the fold is read as one blank. Before any field
// of its block such a line is passed over.
bool HttpTransfer::Unfold(std::string_view line) {
    if (m_field.GetBufferSize() == 0) return true;
    m_field.SetBufferOffset(static_cast<uint32_t>(m_field.View().find_last_not_of(" \t\r\n") + 1));
    line.remove_prefix(std::min(line.find_first_not_of(" \t"), line.size()));
    m_isFolded = true;
    return m_field.Append(" ", line) == FXBUFFER_OK;
}

bool HttpTransfer::EndField() {
    const std::string_view field = m_field.View();
    if (!TakesFraming(field)) {
        m_isRefused = true;
        return false;
    }
    const bool isSaved = m_headerFile.Append(field);
    m_field.SetBufferOffset(0);
    m_field.ClearBuffer();
    m_isFolded = false;
    return isSaved;
}

// libcurl reads a length beyond its range as none, so that a reply cut short seems whole, and it decodes whatever
// transfer coding a reply names, asked for or not, into as many bytes as the coding makes. It reads only the first line
// of a folded field, and a second Transfer-Encoding as another field rather than as more of the list. A refusal here
// comes before any of the body.
bool HttpTransfer::TakesFraming(std::string_view field) {
    const std::string_view name = field.substr(0, field.find(':'));
    if (name.size() == field.size()) return true;
    const bool isCoding = ascii::EqualsIgnoringCase(name, "Transfer-Encoding");
    if (!isCoding && !ascii::EqualsIgnoringCase(name, "Content-Length")) return true;
    if (m_isFolded) return false;
    const std::string_view value = ValueOf(field);
    if (isCoding) return !std::exchange(m_hasCoding, true) && ascii::EqualsIgnoringCase(value, "chunked");
    const std::optional<uint32_t> length = LengthOf(value);
    if (!length || (m_length && *m_length != *length)) return false;
    m_length = length;
    return true;
}

size_t HttpTransfer::OnBody(char* bytes, size_t, size_t count, void* self) {
    TemporaryFile& file = static_cast<HttpTransfer*>(self)->m_replyFile;
    return file.Size() + count <= FxBuffer::kMaxSize && file.Append({bytes, count}) ? count : 0;
}

}  // namespace fx
