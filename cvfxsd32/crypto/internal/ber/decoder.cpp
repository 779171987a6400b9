// The decoder recurses over the template only, so no input can make it go deeper than that.
#include <algorithm>

#include "cvfxsd32/crypto/internal/ber/stream.h"
#include "cvfxsd32/crypto/internal/ber/template.h"

namespace fx::crypto {
namespace {

using namespace ber;

struct Header {
    uint8_t identifier = 0;
    bool isIndefinite = false;
    uint32_t highTagLength = 0;
    uint32_t size = 0;
    uint32_t contentLength = 0;

    /// For the indefinite form, only the header's size.
    uint64_t ElementSize() const { return uint64_t{size} + contentLength; }
};

bool StartsWithEndOfContents(FxCryptoItem bytes) { return bytes.Take(sizeof kEndOfContents) == ItemOf(kEndOfContents); }

FxBerResult ReadHeader(FxCryptoItem bytes, Header& header) {
    constexpr uint8_t kMoreOctets = 0x80;
    header = {};
    if (bytes.length == 0) return FXBER_TRUNCATED;
    header.identifier = bytes.data[header.size++];
    for (bool more = Has(header.identifier, FXBER_HIGHTAG); more; ++header.highTagLength) {
        if (header.size == bytes.length) return FXBER_TRUNCATED;
        more = bytes.data[header.size++] & kMoreOctets;
    }

    if (header.size == bytes.length) return FXBER_TRUNCATED;
    const uint8_t first = bytes.data[header.size++];
    if (first < kLongLength) {
        header.contentLength = first;
        return FXBER_OK;
    }
    const uint32_t count = first - kLongLength;
    header.isIndefinite = count == 0;
    if (header.isIndefinite && !Has(header.identifier, FXBER_CONSTRUCTED)) return FXBER_MALFORMED;
    if (count > sizeof header.contentLength) return FXBER_MALFORMED;
    if (count > bytes.length - header.size) return FXBER_TRUNCATED;
    for (uint32_t i = 0; i < count; ++i) header.contentLength = header.contentLength << 8 | bytes.data[header.size++];
    return FXBER_OK;
}

/// The size of the element at the start of `bytes`.
FxBerResult Measure(FxCryptoItem bytes, uint32_t& size) {
    FxCryptoItem rest = bytes;
    uint32_t openElements = 0;
    do {
        if (openElements > 0 && StartsWithEndOfContents(rest)) {
            rest.Take(sizeof kEndOfContents);
            --openElements;
            continue;
        }
        Header header;
        if (auto error = ReadHeader(rest, header)) return error;
        if (header.ElementSize() > rest.length) return FXBER_TRUNCATED;
        rest.Take(static_cast<uint32_t>(header.ElementSize()));
        openElements += header.isIndefinite;
    } while (openElements > 0);
    size = bytes.length - rest.length;
    return FXBER_OK;
}

/// What is left of the content of one group, in memory or still in a stream.
class Input {
public:
    explicit Input(FxCryptoItem bytes) : m_bytes(bytes) {}
    explicit Input(BerStream& stream) : m_stream(&stream) {}

    bool IsStream() const { return m_stream != nullptr; }
    uint64_t Left() const { return m_stream ? m_end - m_stream->Offset() : m_bytes.length; }

    /// Steps over a header in a stream, and returns the content behind it.
    Input Enter(const Header& header) {
        Consume(header.size);
        Input content(*m_stream);
        content.m_isIndefinite = header.isIndefinite;
        content.m_end = header.isIndefinite ? m_end : m_stream->Offset() + header.contentLength;
        return content;
    }

    /// The bytes at hand.
    FxCryptoItem Peek() const {
        if (!m_stream) return m_bytes;
        return m_stream->Unread().Take(static_cast<uint32_t>(std::min<uint64_t>(Left(), UINT32_MAX)));
    }

    void Consume(uint32_t count) {
        if (m_stream) return m_stream->Consume(count);
        m_bytes.Take(count);
    }

    /// Runs `read` on the bytes at hand, and again on more of them for as long as they end too soon.
    template <class Read>
    FxBerResult Fetch(Read read, uint64_t elementSize = 0) {
        for (;;) {
            const FxBerResult result = read(Peek());
            if (result != FXBER_TRUNCATED || Peek().length == Left() || m_stream->HasEnded()) return result;
            if (auto error = m_stream->Refill(elementSize)) return error;
        }
    }

    FxBerResult FetchBytes(uint32_t count) {
        return Fetch([count](FxCryptoItem bytes) { return bytes.length < count ? FXBER_TRUNCATED : FXBER_OK; });
    }

    FxBerResult FetchElement(const Header& header, BerElement& element) {
        uint32_t size = 0;
        const auto measure = [&size](FxCryptoItem bytes) { return Measure(bytes, size); };
        if (auto error = Fetch(measure, header.isIndefinite ? 0 : header.ElementSize())) return error;
        const uint8_t* start = Peek().data;
        const uint32_t trailer = header.isIndefinite ? sizeof kEndOfContents : 0;
        element = {.kind = header.identifier,
                   .highTag = {start + 1, header.highTagLength},
                   .content = {start + header.size, size - header.size - trailer},
                   .whole = {start, size}};
        return FXBER_OK;
    }

    FxBerResult IsAtEnd(bool& atEnd) {
        if (m_isIndefinite) {
            if (auto error = FetchBytes(sizeof kEndOfContents)) return error;
        }
        atEnd = m_isIndefinite ? StartsWithEndOfContents(Peek()) : Left() == 0;
        return FXBER_OK;
    }

    /// Checks that the content has been used up.
    FxBerResult Leave() {
        bool atEnd = false;
        if (auto error = IsAtEnd(atEnd)) return error;
        if (!atEnd) return FXBER_LENGTHMISMATCH;
        if (m_isIndefinite) Consume(sizeof kEndOfContents);
        return FXBER_OK;
    }

private:
    FxCryptoItem m_bytes;
    BerStream* m_stream = nullptr;
    uint64_t m_end = UINT64_MAX;  // as an offset in the stream
    bool m_isIndefinite = false;
};

class Decoder {
public:
    Decoder(void* const* values, char** location) : m_values(values), m_path(location) {}

    FxBerResult Decode(const FxBerEntry* entry, Input& input, uint32_t flags = 0) {
        return m_path.Within(entry, DecodeEntry(entry, entry->kind | flags, input));
    }

private:
    void* ValueOf(const FxBerEntry* entry) const { return m_values[entry->valueIndex]; }

    bool WantsComponents(const FxBerEntry* group) const {
        return std::any_of(group + 1, Next(group), [this](auto& entry) { return !IsEnd(&entry) && ValueOf(&entry); });
    }

    FxBerResult DecodeEntry(const FxBerEntry* entry, uint32_t kind, Input& input) {
        if (ValueOf(entry) == kBerSkip) return FXBER_OK;
        Header header;
        if (auto error = input.Fetch([&header](FxCryptoItem bytes) { return ReadHeader(bytes, header); })) return error;

        const bool matches = TagOf(kind) == FXBER_ANY || TagOf(kind) == header.identifier;
        if (header.ElementSize() > input.Left()) {
            return matches && Has(kind, FXBER_PIECEWISE) && !input.IsStream() ? FXBER_NOSTREAM : FXBER_TRUNCATED;
        }
        if (matches) return DecodeElement(entry, kind, header, input);

        const bool isSegmented = Has(kind, FXBER_SEGMENTED) && !IsSequenceOrSet(kind);
        if (isSegmented && TagOf(kind) == (header.identifier | FXBER_CONSTRUCTED)) {
            return DecodeElement(entry + 1, entry[1].kind & ~FXBER_CONSTRUCTED, header, input);
        }
        return Has(kind, FXBER_OPTIONAL) ? FXBER_OK : FXBER_UNEXPECTED;
    }

    FxBerResult DecodeElement(const FxBerEntry* entry, uint32_t kind, const Header& header, Input& input) {
        void* value = ValueOf(entry) == kBerSkip ? nullptr : ValueOf(entry);
        const bool hasComponents = Has(kind, FXBER_CONSTRUCTED) && WantsComponents(entry);
        if (input.IsStream()) {
            if (hasComponents && Has(kind, FXBER_STREAMED) && !value) {
                return DecodeGroup(entry, kind, input.Enter(header));
            }
            const bool takesPieces = Has(kind, FXBER_PIECEWISE) && !Has(kind, FXBER_CONSTRUCTED) && entry->decode;
            if (takesPieces && header.ElementSize() > BerStream::kWindowSize) {
                return DecodePieces(entry, header, input.Enter(header), value);
            }
        }

        BerElement element;
        if (auto error = input.FetchElement(header, element)) return error;
        input.Consume(element.whole.length);
        if (hasComponents) {
            if (auto error = DecodeGroup(entry, kind, Input(element.content))) return error;
        }
        if (!value) return FXBER_OK;
        if (entry->decode) return entry->decode(element, value);
        *static_cast<FxCryptoItem*>(value) = element.whole;
        return FXBER_OK;
    }

    static FxBerResult DecodePieces(const FxBerEntry* entry, const Header& header, Input content, void* value) {
        while (content.Left() > 0) {
            if (auto error = content.FetchBytes(1)) return error == FXBER_TRUNCATED ? FXBER_INCONSISTENT : error;
            BerElement piece;
            piece.content = content.Peek();
            content.Consume(piece.content.length);
            piece.kind = content.Left() > 0 ? header.identifier | FXBER_PIECEWISE : header.identifier;
            if (auto error = value ? entry->decode(piece, value) : FXBER_OK) return error;
        }
        return FXBER_OK;
    }

    FxBerResult DecodeGroup(const FxBerEntry* group, uint32_t kind, Input content) {
        if (IsExplicitTag(kind)) {
            if (auto error = Decode(group + 1, content)) return error;
            return content.Leave();
        }
        return Has(kind, FXBER_REPEATED) ? DecodeRounds(group, content) : DecodeComponents(group, content);
    }

    FxBerResult DecodeRounds(const FxBerEntry* group, Input& content) {
        for (uint32_t index = 0;; ++index) {
            bool atEnd = false;
            if (auto error = content.IsAtEnd(atEnd)) return error;
            if (atEnd) return content.Leave();

            const uint64_t before = content.Left();
            FxBerResult result = Decode(group + 1, content);
            if (result == FXBER_OK && content.Left() == before) result = FXBER_UNEXPECTED;  // it would never end
            if (result != FXBER_OK) return m_path.WithinRound(group, index, result);
        }
    }

    FxBerResult DecodeComponents(const FxBerEntry* group, Input& content) {
        for (const FxBerEntry* component = group + 1; !IsEnd(component); component = Next(component)) {
            bool atEnd = false;
            if (auto error = content.IsAtEnd(atEnd)) return error;
            if (!atEnd) {
                if (auto error = Decode(component, content)) return error;
            } else if (!Has(component->kind, FXBER_OPTIONAL) && ValueOf(component) != kBerSkip) {
                return m_path.Within(component, FXBER_MISSING);
            }
        }
        return content.Leave();
    }

    void* const* m_values;
    ErrorPath m_path;
};

}  // namespace

FxBerResult FxBerDecode(const FxBerEntry* entries, uint32_t flags, FxCryptoItem bytes, uint32_t* consumed,
                        void* const* values, char** location) {
    Input input(bytes);
    if (auto error = Decoder(values, location).Decode(entries, input, flags)) return error;
    if (consumed) *consumed = bytes.length - input.Peek().length;
    return FXBER_OK;
}

FxBerResult FxBerDecode(const FxBerEntry* entries, uint32_t flags, BerStream& stream, void* const* values,
                        char** location) {
    Input input(stream);
    return Decoder(values, location).Decode(entries, input, flags);
}

}  // namespace fx::crypto
