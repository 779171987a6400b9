#include "cvfxsd32/core/buffer.h"

#include <algorithm>
#include <functional>

#include "cvfxsd32/core/memory.h"

namespace {
constexpr uint32_t kDefaultIncrement = 512;
constexpr uint64_t kLargePiece = 16'384;
}  // namespace

FxBuffer::FxBuffer(uint32_t initial, uint32_t increment) {
    if (initial == 0) {
        increment = increment != 0 ? increment : kDefaultIncrement;
        initial = increment;
    }
    GrowBuffer(std::min(initial, kMaxSize));
    m_increment = increment;
}

FxBuffer::~FxBuffer() {
    fx::Wipe(m_data, m_allocation);
    fx::Release(m_data);
}

char FxBuffer::GetCh(int32_t position) const {
    return position >= 0 && static_cast<uint32_t>(position) < m_size ? m_data[position] : '\0';
}

FxBufferResult FxBuffer::WriteLarge(const char* bytes, uint64_t count) { return Put(bytes, count, kLargePiece); }

FxBufferResult FxBuffer::WriteString(const char* text) {
    return text ? PutText({text, std::strlen(text) + 1}) : FXBUFFER_OK;
}

FxBufferResult FxBuffer::Write(const FxBuffer* other) {
    if (!other || !other->m_data) return FXBUFFER_NOBLOCK;
    return other->m_size == 0 ? FXBUFFER_OK : WriteLarge(other->m_data, other->m_size);
}

void FxBuffer::operator+=(const char* text) {
    if (text) Append(text);
}

FxBufferResult FxBuffer::AllocateTo(uint32_t size) {
    return size <= m_allocation || GrowBuffer(size - m_allocation) ? FXBUFFER_OK : FXBUFFER_NOMEMORY;
}

FxBufferResult FxBuffer::Read(char* out) {
    uint16_t got = 0;
    return Read(out, got, 1);
}

FxBufferResult FxBuffer::Read(char* out, uint16_t& got, uint16_t max) {
    if (m_cursor >= m_size) return FXBUFFER_OUTOFRANGE;
    got = static_cast<uint16_t>(std::min<uint32_t>(max, m_size - m_cursor));
    std::copy_n(m_data + m_cursor, got, out);
    m_cursor += got;
    return FXBUFFER_OK;
}

uint16_t FxBuffer::GetData(FxString& out, int32_t start, uint16_t count) const {
    count = std::min(count, FxString::kMaxLength);
    char* text = out.LockBuffer(count + 1);
    if (!text) return 0;
    uint16_t length = 0;
    for (; length < count && start <= INT32_MAX - length; ++length) {
        text[length] = GetCh(start + length);
        if (text[length] == '\0') break;
    }
    text[length] = '\0';
    out.UnlockBuffer();
    return length;
}

uint16_t FxBuffer::FindSubChar(int32_t start, char c, int32_t* position) const {
    char current = GetCh(start);
    while (current != '\0' && current != c && start < INT32_MAX) current = GetCh(++start);
    if (position) *position = start;
    return current != '\0' && current == c;
}

uint16_t FxBuffer::CompareBuffer(const FxBuffer* other) const {
    return other && m_data && other->m_data && View() == other->View();
}

uint16_t FxBuffer::SetBufferOffset(uint32_t offset) {
    if (offset > m_size) return 0;
    m_cursor = offset;
    return 1;
}

void FxBuffer::SetBufferSize(uint32_t size) {
    m_size = size == 0 ? m_cursor : std::min(size, m_allocation);
    m_cursor = std::min(m_cursor, m_size);
}

void FxBuffer::ClearBuffer(char c) {
    if (!m_data) return;
    std::memset(m_data, c, m_size);
    m_size = m_cursor;
    m_cursor = 0;
}

FxBufferResult FxBuffer::CopyBuffer(FxBuffer* target, uint32_t offset, uint32_t count) const {
    if (uint64_t{offset} + count > m_size) return FXBUFFER_OUTOFRANGE;
    if (!target) return FXBUFFER_NOBLOCK;
    if (count == 0) count = m_size - offset;
    if (target->AllocateTo(count) != FXBUFFER_OK) return FXBUFFER_NOMEMORY;
    if (!m_data || !target->m_data) return FXBUFFER_NOBLOCK;
    std::memmove(target->m_data, m_data + offset, count);
    target->m_size = target->m_cursor = count;
    return FXBUFFER_OK;
}

uint32_t FxBuffer::GetMaxBufferSize() const { return kMaxSize; }

FxBufferResult FxBuffer::PutText(std::string_view bytes) {
    return Put(bytes.data(), bytes.size(), bytes.size() <= UINT16_MAX ? bytes.size() : kLargePiece);
}

// Room is made piece by piece, but the bytes move once, at the end: they may lie in our own block.
FxBufferResult FxBuffer::Put(const char* bytes, uint64_t count, uint64_t pieceSize) {
    const bool isOwn = std::less_equal<>()(m_data, bytes) && std::less<>()(bytes, m_data + m_allocation);
    const ptrdiff_t ownOffset = isOwn ? bytes - m_data : 0;

    FxBufferResult result = FXBUFFER_OK;
    uint64_t fitting = 0;
    do {
        const uint64_t piece = std::min(pieceSize, count - fitting);
        result = MakeRoom(m_cursor + fitting + piece);
        if (result == FXBUFFER_OK) fitting += piece;
    } while (result == FXBUFFER_OK && fitting < count);

    if (fitting > 0) std::memmove(m_data + m_cursor, isOwn ? m_data + ownOffset : bytes, fitting);
    if (fitting > 0 || result == FXBUFFER_OK) m_size = m_cursor += static_cast<uint32_t>(fitting);
    return result;
}

FxBufferResult FxBuffer::PutTexts(std::initializer_list<std::string_view> texts) {
    for (const std::string_view text : texts) {
        const FxBufferResult result = PutText(text);
        if (result != FXBUFFER_OK) return result;
    }
    return FXBUFFER_OK;
}

FxBufferResult FxBuffer::MakeRoom(uint64_t end) {
    if (end > m_allocation) {
        if (end >= GetMaxBufferSize()) return FXBUFFER_OUTOFRANGE;
        if (!GrowBuffer(static_cast<uint32_t>(end - m_allocation))) {
            return m_increment == 0 ? FXBUFFER_OUTOFRANGE : FXBUFFER_NOMEMORY;
        }
    }
    return m_data ? FXBUFFER_OK : FXBUFFER_NOBLOCK;
}

bool FxBuffer::GrowBuffer(uint32_t need) {
    const uint64_t limit = GetMaxBufferSize();
    const uint64_t allocation = std::min(limit, uint64_t{m_allocation} + std::max(m_increment, need));
    if (allocation < uint64_t{m_allocation} + need) return false;

    if (allocation > m_capacity) {
        const uint64_t capacity = std::clamp(uint64_t{m_capacity} * 2, allocation, limit);
        char* block = static_cast<char*>(fx::Allocate(capacity));
        if (!block) return false;
        std::copy_n(m_data, m_allocation, block);
        fx::Wipe(m_data, m_allocation);
        fx::Release(m_data);
        m_data = block;
        m_capacity = static_cast<uint32_t>(capacity);
    }
    m_allocation = static_cast<uint32_t>(allocation);
    return true;
}
