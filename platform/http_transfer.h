#pragma once

#include <curl/curl.h>

#include <cstdint>
#include <optional>
#include <string_view>

#include "cvfxsd32/core/buffer.h"
#include "cvfxsd32/core/string.h"
#include "platform/certificates.h"
#include "platform/handle.h"
#include "platform/temporary_file.h"
#include "platform/web_relay.h"

namespace fx {

/// One HTTP exchange over a libcurl connection of its own, from the URL to the two files of the reply.
class HttpTransfer {
public:
    HttpTransfer(TransferCallback callback, void* context) : m_callback(callback), m_context(context) {}
    ~HttpTransfer();
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    /// Prepares a POST of `body` or, without one, a GET.
    WebRelayStatus Prepare(const char* url, std::optional<std::string_view> body, const char* tempPath);
    WebRelayStatus SetOptions(const char* contentType, std::string_view headers, uint32_t timeoutSeconds);
    ServerCheck& Check() { return m_check; }

    WebRelayStatus Start();
    /// One turn of waiting and working, with its progress callbacks.
    void Advance();
    void Cancel() { m_outcome = WR_CANCELLED; }
    bool HasEnded() const { return m_outcome.has_value(); }
    /// Hands the outcome and the files to the callback, if the transfer was ever started.
    void ReportEnd();

private:
    template <class Value>
    bool Set(CURLoption option, Value value) {
        return curl_easy_setopt(m_easy.get(), option, value) == CURLE_OK;
    }

    WebRelayStatus ParseUrl(const char* url);
    bool AddHeader(std::string_view line);
    void ReportProgress();
    WebRelayStatus OutcomeOf(CURLcode result) const;
    /// False when the line cannot be saved, or when the field that it ends frames the reply in a way that is refused.
    bool TakeHeaderLine(std::string_view line);
    bool Unfold(std::string_view line);
    /// Checks the field being built, now whole, and saves it.
    bool EndField();
    /// False for a field that frames the reply in a way that is refused.
    bool TakesFraming(std::string_view field);

    static int OnConnected(void* self, char*, char*, int, int);
    static size_t OnHeader(char* bytes, size_t, size_t count, void* self);
    static size_t OnBody(char* bytes, size_t, size_t count, void* self);

    TransferCallback m_callback;
    void* m_context;
    FxString m_host;  // as a certificate must name it
    FxString m_tempPath;
    FxString m_contentTypeLine;
    std::optional<std::string_view> m_body;
    ServerCheck m_check;
    TemporaryFile m_replyFile;
    TemporaryFile m_headerFile;
    FxBuffer m_field{0, 0};  // from the header lines since the last field began

    Handle<CURLU, curl_url_cleanup> m_url;
    Handle<curl_slist, curl_slist_free_all> m_headers;
    Handle<CURL, curl_easy_cleanup> m_easy;
    Handle<CURLM, curl_multi_cleanup> m_multi;

    FxOpCode m_phase = FXOP_CONNECTING;
    std::optional<WebRelayStatus> m_outcome;
    std::optional<uint32_t> m_length;  // that the answer declares
    bool m_hasCoding = false;          // a Transfer-Encoding
    bool m_isFolded = false;           // the field being built
    bool m_startsBlock = true;         // the next header line is a status line
    bool m_isSecure = true;
    bool m_isStarted = false;
    bool m_hasAllHeaders = false;
    bool m_isRefused = false;  // for its framing
};

}  // namespace fx
