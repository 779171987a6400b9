#include <algorithm>

#include "cvfxsd32/crypto/internal/ber/template.h"
#include "cvfxsd32/crypto/internal/frame/memory.h"

namespace fx::crypto {
namespace {

using namespace ber;

/// Writes an element's content first and, when its length is known, slips the header in before it.
class Encoder final : private BerPieces {
public:
    Encoder(void* const* values, char** location) : m_values(values), m_path(location) {}

    FxBerResult Encode(const FxBerEntry* entry, uint32_t flags = 0) {
        return m_path.Within(entry, EncodeEntry(entry, entry->kind | flags, m_values[entry->valueIndex]));
    }

    FxCryptoItem Result() const { return {m_bytes.data(), m_bytes.size()}; }

private:
    /// The offsets at which the components of a group end.
    using Ends = WipedArray<uint32_t>;

    static FxBerResult Absent(uint32_t kind) { return Has(kind, FXBER_OPTIONAL) ? FXBER_OK : FXBER_NOVALUE; }

    FxBerResult Add(FxCryptoItem piece) override {
        m_pieceAdded = true;
        return Insert(m_bytes.size(), piece);
    }

    void Close() override { m_closed = true; }

    FxBerResult EncodeEntry(const FxBerEntry* entry, uint32_t kind, void* value) {
        if (value == kBerSkip) return FXBER_OK;
        const bool isConstructed = Has(kind, FXBER_CONSTRUCTED);
        const bool hasHighTag = Has(kind, FXBER_HIGHTAG);
        if (!value && (!isConstructed || hasHighTag)) return Absent(kind);

        if (value && !entry->encode && !(isConstructed && hasHighTag)) {
            const auto& element = *static_cast<const FxCryptoItem*>(value);
            return element.length > 0 ? Add(element) : Absent(kind);
        }
        if (!isConstructed) return EncodePrimitive(entry, kind, value);
        return IsExplicitTag(kind) ? EncodeExplicit(entry, kind, value) : EncodeGroup(entry, kind, value);
    }

    FxBerResult EncodePrimitive(const FxBerEntry* entry, uint32_t kind, void* value) {
        const uint32_t start = m_bytes.size();
        m_pieceAdded = false;
        if (auto error = entry->encode(*this, value)) return error;
        if (!m_pieceAdded) return Absent(kind);
        return TagOf(kind) == FXBER_ANY ? FXBER_OK : Wrap(start, kind, value);
    }

    FxBerResult EncodeExplicit(const FxBerEntry* entry, uint32_t kind, void* value) {
        const uint32_t start = m_bytes.size();
        const FxBerEntry* inner = entry + 1;
        if (auto error = Encode(inner, Has(inner->kind, FXBER_CONSTRUCTED) ? 0 : kind & FXBER_OPTIONAL)) return error;
        return m_bytes.size() == start ? Absent(kind) : Wrap(start, kind, value);
    }

    FxBerResult EncodeGroup(const FxBerEntry* entry, uint32_t kind, void* value) {
        if (IsUniversal(kind) && !IsSequenceOrSet(kind) && !entry->encode) return FXBER_OK;
        if (IsEnd(entry + 1)) return Absent(kind);

        const uint32_t start = m_bytes.size();
        Ends ends;
        if (Has(kind, FXBER_REPEATED)) {
            if (!entry->encode) return FXBER_INCONSISTENT;
            if (!value) return Absent(kind);
            if (auto error = EncodeRounds(entry, value, ends)) return error;
        } else {
            for (const FxBerEntry* component = entry + 1; !IsEnd(component); component = Next(component)) {
                if (auto error = EncodeComponent(component, ends)) return error;
            }
        }
        if (TagOf(kind) == FXBER_SET || Has(kind, FXBER_SETORDER)) {
            if (auto error = Sort(start, ends)) return error;
        }
        return Wrap(start, kind, value);
    }

    FxBerResult EncodeRounds(const FxBerEntry* entry, void* source, Ends& ends) {
        for (uint32_t index = 0;; ++index) {
            m_closed = false;
            FxBerResult result = entry->encode(*this, source);
            if (result == FXBER_OK && m_closed) return FXBER_OK;
            if (result == FXBER_OK) result = EncodeComponent(entry + 1, ends);
            if (result != FXBER_OK) return m_path.WithinRound(entry, index, result);
        }
    }

    FxBerResult EncodeComponent(const FxBerEntry* component, Ends& ends) {
        if (auto error = Encode(component)) return error;
        return ends.Append(m_bytes.size()) ? FXBER_OK : FXBER_NOMEMORY;
    }

    FxBerResult Sort(uint32_t start, const Ends& ends) {
        WipedArray<uint8_t> unsorted;
        WipedArray<FxCryptoItem> components;
        if (!unsorted.Resize(m_bytes.size() - start) || !components.Resize(ends.size())) return FXBER_NOMEMORY;
        std::copy_n(m_bytes.data() + start, unsorted.size(), unsorted.data());

        FxCryptoItem rest{unsorted.data(), unsorted.size()};
        for (uint32_t i = 0; i < ends.size(); ++i) components[i] = rest.Take(ends[i] - (i > 0 ? ends[i - 1] : start));
        std::ranges::sort(components, std::ranges::lexicographical_compare);

        uint8_t* target = m_bytes.data() + start;
        for (const FxCryptoItem& component : components) target = std::ranges::copy(component, target).out;
        return FXBER_OK;
    }

    /// Makes an element of everything written from `start` on.
    FxBerResult Wrap(uint32_t start, uint32_t kind, const void* value) {
        const bool isIndefinite = Has(kind, FXBER_INDEFINITE | FXBER_CONSTRUCTED);
        if (auto error = isIndefinite ? Insert(start, {&kLongLength, 1}) : InsertLength(start)) return error;
        if (Has(kind, FXBER_HIGHTAG)) {
            if (auto error = Insert(start, *static_cast<const FxCryptoItem*>(value))) return error;
        }
        const auto identifier = static_cast<uint8_t>(kind);
        if (auto error = Insert(start, {&identifier, 1})) return error;
        return isIndefinite ? Add(ItemOf(kEndOfContents)) : FXBER_OK;
    }

    FxBerResult InsertLength(uint32_t start) {
        const uint32_t length = m_bytes.size() - start;
        uint8_t octets[1 + sizeof length] = {};
        Store(length, octets + 1);
        if (length < kLongLength) return Insert(start, {octets + sizeof length, 1});
        const uint32_t count = ItemOf(octets).WithoutLeadingZeros().length;
        octets[sizeof length - count] = static_cast<uint8_t>(kLongLength | count);
        return Insert(start, ItemOf(octets).WithoutLeadingZeros());
    }

    FxBerResult Insert(uint32_t position, FxCryptoItem bytes) {
        const uint32_t size = m_bytes.size();
        if (bytes.length > UINT32_MAX - size) return FXBER_TOOLONG;
        if (!m_bytes.Resize(size + bytes.length)) return FXBER_NOMEMORY;
        FxCryptoMemMove(m_bytes.data() + position + bytes.length, m_bytes.data() + position, size - position);
        FxCryptoMemCpy(m_bytes.data() + position, bytes.data, bytes.length);
        return FXBER_OK;
    }

    void* const* m_values;
    ErrorPath m_path;
    WipedArray<uint8_t> m_bytes;
    bool m_pieceAdded = false;
    bool m_closed = false;
};

}  // namespace

FxBerResult FxBerEncode(const FxBerEntry* entries, uint32_t flags, void* const* values, FxCryptoItem& out,
                        char** location) {
    Encoder encoder(values, location);
    if (auto error = encoder.Encode(entries, flags)) return error;
    const FxCryptoItem result = encoder.Result();
    auto* block = static_cast<uint8_t*>(FxCryptoMalloc(result.length));
    if (!block) return FXBER_NOMEMORY;
    FxCryptoMemCpy(block, result.data, result.length);
    out = {block, result.length};
    return FXBER_OK;
}

}  // namespace fx::crypto
