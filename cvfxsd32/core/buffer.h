#pragma once

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string_view>

#include "cvfxsd32/core/export.h"
#include "cvfxsd32/core/string.h"

enum FxBufferResult : int32_t {
    FXBUFFER_OK = 0,
    FXBUFFER_OUTOFRANGE = -9996,  ///< Outside the data or the size limit, or no growth for a buffer without increment.
    FXBUFFER_NOMEMORY = -9997,    ///< The block could not grow.
    FXBUFFER_NOBLOCK = -9998,     ///< One of the buffers has no block.
};

/// A growable block of bytes that carries OFX text in and out of the library. One cursor serves reading and writing,
/// and every write cuts the data after what it wrote. The bytes are wiped before their memory is released.
class FX_API FxBuffer {
public:
    static constexpr uint32_t kMaxSize = 4'000'000'000;

    /// An `initial` size of 0 means one increment, and then an `increment` of 0 means 512.
    FxBuffer(uint32_t initial, uint32_t increment);
    virtual ~FxBuffer();
    FxBuffer(const FxBuffer&) = delete;
    FxBuffer& operator=(const FxBuffer&) = delete;

    /// 0 outside the data.
    virtual char GetCh(int32_t position) const;

    FxBufferResult Write(char byte) { return Append({&byte, 1}); }
    FxBufferResult Write(const char* bytes, uint16_t count) { return Put(bytes, count, count); }
    /// A failure part of the way leaves what was written until then.
    FxBufferResult WriteLarge(const char* bytes, uint64_t count);
    /// Writes the terminator too.
    FxBufferResult WriteString(const char* text);
    /// Writes all the data of `other`, wherever its cursor is.
    FxBufferResult Write(const FxBuffer* other);
    FxBufferResult operator+=(const FxBuffer* other) { return Write(other); }
    void operator+=(char byte) { Write(byte); }
    void operator+=(const char* text);

    /// `Write`, or `WriteLarge` for more than that can take; inline while the bytes fit the allocation.
    FxBufferResult Append(std::string_view bytes) {
        if (bytes.empty() || bytes.size() > m_allocation - m_cursor) return PutText(bytes);
        fx::MoveBytes(m_data + m_cursor, bytes.data(), bytes.size());
        m_size = m_cursor += static_cast<uint32_t>(bytes.size());
        return FXBUFFER_OK;
    }

    /// Several pieces, none of which lies in this buffer, with one look at the room left.
    template <class... Pieces>
    [[gnu::always_inline]] FxBufferResult Append(std::string_view first, std::string_view second, Pieces... more) {
        const size_t total = first.size() + second.size() + (size_t{0} + ... + more.size());
        if (total == 0 || total > m_allocation - m_cursor) return PutTexts({first, second, more...});
        char* out = CopyTo(m_data + m_cursor, first);
        out = CopyTo(out, second);
        ((out = CopyTo(out, more)), ...);
        m_size = m_cursor += static_cast<uint32_t>(total);
        return FXBUFFER_OK;
    }

    /// Makes room for a caller that fills the block itself and then calls `SetBufferSize`.
    FxBufferResult AllocateTo(uint32_t size);

    FxBufferResult Read(char* out);
    FxBufferResult Read(char* out, uint16_t& got, uint16_t max);

    /// Reads through `GetCh`, up to the first zero byte, and returns the number of characters.
    uint16_t GetData(FxString& out, int32_t start, uint16_t count) const;
    /// Searches through `GetCh`. Gives 0, and the position of the stop, when a zero byte or the end comes first.
    uint16_t FindSubChar(int32_t start, char c, int32_t* position) const;
    uint16_t CompareBuffer(const FxBuffer* other) const;

    uint32_t GetBufferOffset() const { return m_cursor; }
    uint32_t GetBufferSize() const { return m_size; }
    uint32_t GetBufferAllocation() const { return m_allocation; }
    const char* GetBufferPtr() const { return m_data; }
    /// Null unless the allocation is below 65,535 bytes.
    const char* GetSmallBufferPtr() const { return m_allocation < UINT16_MAX ? m_data : nullptr; }
    std::string_view View() const { return {m_data, m_size}; }

    /// 0 for an offset beyond the data.
    uint16_t SetBufferOffset(uint32_t offset);
    /// 0 cuts the data at the cursor. The size is limited to the allocation, and the cursor to the size.
    void SetBufferSize(uint32_t size);
    /// Fills the data with `c`, cuts it at the cursor and rewinds.
    void ClearBuffer(char c = '\0');
    /// Replaces the target's data with `count` bytes from `offset`; a count of 0 means up to the end.
    FxBufferResult CopyBuffer(FxBuffer* target, uint32_t offset, uint32_t count) const;

protected:
    virtual uint32_t GetMaxBufferSize() const;

private:
    [[gnu::always_inline]] static char* CopyTo(char* out, std::string_view bytes) {
        fx::MoveBytes(out, bytes.data(), bytes.size());
        return out + bytes.size();
    }

    FxBufferResult PutTexts(std::initializer_list<std::string_view> texts);
    FxBufferResult PutText(std::string_view bytes);
    FxBufferResult Put(const char* bytes, uint64_t count, uint64_t pieceSize);
    FxBufferResult MakeRoom(uint64_t end);
    bool GrowBuffer(uint32_t need);

    char* m_data = nullptr;
    uint32_t m_capacity = 0;    // the real size of the block, which doubles
    uint32_t m_allocation = 0;  // the size reported, which grows by the increment
    uint32_t m_increment = 0;
    uint32_t m_size = 0;
    uint32_t m_cursor = 0;
};
