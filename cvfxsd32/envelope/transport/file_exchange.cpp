#include "cvfxsd32/envelope/transport/file_exchange.h"

#include <cstdio>

#include "cvfxsd32/core/memory.h"
#include "cvfxsd32/envelope/transport/internal/reply_file.h"
#include "platform/files.h"

namespace {

constexpr char kInstructions[] =
    "Go to the directory that contains CVW.INI. "
    "There you will find a SEND.DAT file containing your requests.\n\n"
    "If you wish to continue, copy or create a RECV.DAT file and press YES.\n"
    "If you wish to cancel, press NO.";

bool WriteFile(const char* path, std::string_view bytes) {
    std::FILE* stream = Util::_CVfopen(path, "wb");
    if (!stream) return false;
    const bool isWritten = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size();
    return std::fclose(stream) == 0 && isWritten;
}

}  // namespace

FxNetRequest* ReceiverAccess::NewNetRequest() {
    auto* request = fx::New<ReceiverRequest>();
    if (request) request->SetAccess(this);
    return request;
}

FxNetStatus ReceiverRequest::Get(const FxString&) {
    BuildFileSpec("RECV.DAT", m_path);
    m_replySize = fx::SizeOfReply(m_path);
    return FXNET_OK;
}

FxNetStatus ReceiverRequest::Send(const FxString& url, FxBuffer* request) {
    m_replySize = 0;
    BuildFileSpec("SEND.DAT", m_path);
    if (!request || !WriteFile(m_path, request->View())) return FXNET_INITFAILED;
    request->SetBufferOffset(request->GetBufferSize());
    return RRYesNoMsg(kInstructions) ? Get(url) : FXNET_INITFAILED;
}

FxNetStatus ReceiverRequest::GetReplySize(uint32_t& size) {
    if (m_replySize == 0) return FXNET_NOREPLY;
    size = m_replySize;
    return FXNET_OK;
}

FxNetStatus ReceiverRequest::LoadReply(FxBuffer* reply) { return fx::AppendReply(m_path, m_replySize, reply); }

void ReceiverRequest::BuildFileSpec(const char* name, char* out) { std::snprintf(out, kPathSize, "%s", name); }
