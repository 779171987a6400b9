#include "cvfxsd32/envelope/transport/internal/reply_file.h"

#include "cvfxsd32/core/memory.h"
#include "platform/files.h"

namespace fx {
namespace {

constexpr size_t kBlockSize = 10'000;

}  // namespace

ReplyFile::ReplyFile(const char* path) : m_stream(Util::_CVfopen(path, "rb")) {
    struct stat facts;
    if (m_stream && Util::_CV_fstat(m_stream, &facts) == 0) m_size = facts.st_size;
}

ReplyFile::~ReplyFile() {
    if (m_stream) std::fclose(m_stream);
}

FxNetStatus ReplyFile::Replace(FxBuffer& buffer) {
    if (m_size > FxBuffer::kMaxSize || buffer.AllocateTo(static_cast<uint32_t>(m_size)) != FXBUFFER_OK) {
        return FXNET_NOMEMORY;
    }
    const size_t got = m_size == 0 ? 0 : std::fread(const_cast<char*>(buffer.GetBufferPtr()), 1, m_size, m_stream);
    buffer.SetBufferOffset(0);
    buffer.SetBufferSize(static_cast<uint32_t>(got));
    return got == m_size ? FXNET_OK : FXNET_LOADFAILED;
}

bool ReplyFile::AppendTo(FxBuffer& buffer) {
    if (!m_stream) return false;
    char block[kBlockSize];
    bool fits = true;
    while (fits) {
        const size_t got = std::fread(block, 1, sizeof block, m_stream);
        if (got == 0) break;
        fits = buffer.Append({block, got}) == FXBUFFER_OK;
    }
    Wipe(block, sizeof block);
    return fits && !std::ferror(m_stream);
}

uint32_t SizeOfReply(const char* path) {
    struct stat facts;
    const bool isRegular = Util::_CV_stat(path, &facts) == 0 && S_ISREG(facts.st_mode);
    return isRegular && facts.st_size <= FxBuffer::kMaxSize ? static_cast<uint32_t>(facts.st_size) : 0;
}

FxNetStatus AppendReply(const char* path, uint32_t expectedSize, FxBuffer* buffer) {
    const bool isLoaded = expectedSize != 0 && buffer && ReplyFile(path).AppendTo(*buffer);
    return isLoaded && buffer->GetBufferSize() == expectedSize ? FXNET_OK : FXNET_LOADFAILED;
}

}  // namespace fx
