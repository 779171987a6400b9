// What the encoder and the decoder both need to walk a template.
#pragma once

#include "cvfxsd32/crypto/internal/ber/ber.h"

namespace fx::crypto::ber {

inline constexpr uint8_t kLongLength = 0x80;  // alone, it is the indefinite form
inline constexpr uint8_t kEndOfContents[] = {0, 0};

constexpr uint32_t TagOf(uint32_t kind) { return kind & 0x1FF; }
constexpr bool Has(uint32_t kind, uint32_t flags) { return (kind & flags) == flags; }
constexpr bool IsEnd(const FxBerEntry* entry) { return entry->kind == FXBER_END; }
constexpr bool IsUniversal(uint32_t kind) { return (kind & 0xC0) == 0; }
constexpr bool IsSequenceOrSet(uint32_t kind) { return TagOf(kind) == FXBER_SEQUENCE || TagOf(kind) == FXBER_SET; }
constexpr bool IsExplicitTag(uint32_t kind) {
    return Has(kind, FXBER_CONSTRUCTED) && !IsUniversal(kind) && !Has(kind, FXBER_IMPLICIT);
}

/// The entry after this one and all its components.
const FxBerEntry* Next(const FxBerEntry* entry);

/// Builds the location of a failure from the inside out, while the walk unwinds.
class ErrorPath {
public:
    explicit ErrorPath(char** location);

    /// These return `result`, and add to the path if it is a failure and the entry has a name.
    FxBerResult Within(const FxBerEntry* entry, FxBerResult result);
    FxBerResult WithinRound(const FxBerEntry* repeated, uint32_t index, FxBerResult result);

private:
    void Prepend(const char* part);

    char** m_location;
};

}  // namespace fx::crypto::ber
