#include "cvfxsd32/envelope/transport/net_request.h"

#include <algorithm>

#include "cvfxsd32/core/internal/ascii.h"
#include "cvfxsd32/envelope/transport/internal/reply_file.h"
#include "cvfxsd32/envelope/transport/trusted_root.h"

namespace {

constexpr std::string_view kFileScheme = "file:";

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

/// Empty, so that it names no file, unless `url` is a file URL.
FxString PathOf(const FxString& url) {
    FxString path;
    if (char* text = path.LockBuffer(url.GetStrLength() + 1)) {
        FxNetRequest::ConvertFileURLToLocalFileName(text, url);
        std::replace(text, text + std::strlen(text), '\\', '/');
        path.UnlockBuffer();
    }
    return path;
}

}  // namespace

uint16_t FxNetRequest::AddVelmoraBrandingRoot() { return AddBuiltInRoot(FXROOT_BRANDING); }

uint16_t FxNetRequest::AddRSAServerRoot() {
    return AddBuiltInRoot(FXROOT_RSASERVER2) ? AddBuiltInRoot(FXROOT_RSASERVER) : 0;
}

uint16_t FxNetRequest::AddVeriSignOFXCARoot() {
    return AddBuiltInRoot(FXROOT_OFXCA) ? AddBuiltInRoot(FXROOT_CLASS3PCA) : 0;
}

uint16_t FxNetRequest::AddBuiltInRoot(int16_t id) { return AddTrustedRootBER(FxCert::MachineStore(), 0, id); }

FxNetStatus FxNetRequest::Get(const FxString& url) {
    ForgetFile();
    if (!HasFileScheme(url)) return FXNET_BADSCHEME;
    return m_fileUrl.Assign(url.View()) ? FXNET_OK : FXNET_NOMEMORY;
}

FxNetStatus FxNetRequest::SendPlusHeaders(const FxString& url, FxBuffer* request, char*) { return Send(url, request); }

FxNetStatus FxNetRequest::SendPlusHeadersContent(const FxString& url, FxBuffer* request, char* headers, const char*) {
    return SendPlusHeaders(url, request, headers);
}

// An empty file is no reply, as an empty answer from a server is none.
FxNetStatus FxNetRequest::GetReplySize(uint32_t& size) {
    const fx::ReplyFile file(PathOf(m_fileUrl));
    if (!file.IsOpen() || file.Size() == 0 || file.Size() > FxBuffer::kMaxSize) return FXNET_NOREPLY;
    size = static_cast<uint32_t>(file.Size());
    return FXNET_OK;
}

FxNetStatus FxNetRequest::LoadReply(FxBuffer* reply) {
    fx::ReplyFile file(PathOf(m_fileUrl));
    return reply && file.IsOpen() && file.Size() != 0 ? file.Replace(*reply) : FXNET_LOADFAILED;
}

uint16_t FxNetRequest::HasFileScheme(const char* url) {
    return fx::ascii::StartsWithIgnoringCase(fx::ascii::ViewOf(url), kFileScheme);
}

uint16_t FxNetRequest::ConvertFileURLToLocalFileName(char* out, const char* url) {
    *out = '\0';
    if (!HasFileScheme(url)) return 0;
    url += kFileScheme.size();
    if (IsSeparator(url[0])) url += url[1] == '/' ? 2 : 1;
    for (; *url; ++url) *out++ = *url == '/' ? '\\' : *url == '|' ? ':' : *url;
    *out = '\0';
    return 1;
}

uint16_t FxNetRequest::ConvertLocalFileNameToFileURL(char* out, const char* name) {
    if (HasFileScheme(name)) {
        std::strcpy(out, name);
        return 1;
    }
    const std::string_view path = fx::ascii::ViewOf(name);
    const bool isAbsolute = (!path.empty() && IsSeparator(path[0])) || (path.size() > 1 && path[1] == ':');
    out = std::copy(kFileScheme.begin(), kFileScheme.end(), out);
    out = std::fill_n(out, isAbsolute ? 2 : 1, '/');
    for (const char c : path) *out++ = c == '\\' ? '/' : c == ':' ? '|' : c;
    *out = '\0';
    return 1;
}
