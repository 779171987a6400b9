#include "cvfxsd32/crypto/internal/ber/stream.h"

namespace fx::crypto {
namespace {
constexpr uint64_t kRoomAfterElement = 50;
}

FxBerResult BerStream::Refill(uint64_t elementSize) {
    const FxCryptoItem unread = Unread();
    FxCryptoMemMove(m_window.data(), unread.data, unread.length);
    m_windowOffset += std::exchange(m_position, 0);
    m_fill = unread.length;

    if (m_fill == m_window.size()) {
        uint64_t size = uint64_t{2} * m_fill;
        if (elementSize > m_fill) size = std::min(size, elementSize + kRoomAfterElement);
        if (size > UINT32_MAX) return FXBER_MALFORMED;
        if (!m_window.Resize(std::max(static_cast<uint32_t>(size), kWindowSize))) return FXBER_NOMEMORY;
    }

    while (m_fill < m_window.size() && !m_hasEnded) {
        const uint32_t room = m_window.size() - m_fill;
        uint32_t count = 0;
        if (auto error = m_reader.read(m_reader.context, m_window.data() + m_fill, count, room)) return error;
        if (count > room) return FXBER_INCONSISTENT;
        m_fill += count;
        m_hasEnded = count == 0;
    }
    return FXBER_OK;
}

}  // namespace fx::crypto
