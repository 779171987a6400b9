#pragma once

#include "cvfxsd32/crypto/internal/ber/ber.h"
#include "cvfxsd32/crypto/internal/frame/memory.h"

namespace fx::crypto {

struct BerReader {
    /// Delivers up to `room` bytes. A count of 0 is the end of the input, and a failure ends the decoding.
    FxBerResult (*read)(void* context, uint8_t* destination, uint32_t& count, uint32_t room);
    void* context;
};

/// A window that moves over input too long to hold at once. It reads ahead, so one stream serves all the values of
/// its reader.
class BerStream {
public:
    static constexpr uint32_t kWindowSize = 32'000;

    explicit BerStream(BerReader reader) : m_reader(reader) {}

    FxCryptoItem Unread() const { return {m_window.data() + m_position, m_fill - m_position}; }
    uint64_t Offset() const { return m_windowOffset + m_position; }
    bool HasEnded() const { return m_hasEnded; }
    void Consume(uint32_t count) { m_position += count; }

    /// Moves the window to the unread bytes and fills it. If they fill it already it grows, towards `elementSize` when
    /// that is not 0, but never faster than input arrives: a declared length alone claims no memory.
    FxBerResult Refill(uint64_t elementSize);

private:
    BerReader m_reader;
    WipedArray<uint8_t> m_window;
    uint64_t m_windowOffset = 0;
    uint32_t m_position = 0;
    uint32_t m_fill = 0;
    bool m_hasEnded = false;
};

}  // namespace fx::crypto
