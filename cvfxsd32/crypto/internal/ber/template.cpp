#include "cvfxsd32/crypto/internal/ber/template.h"

#include <cstdio>

#include "cvfxsd32/crypto/internal/frame/memory.h"

namespace fx::crypto {
namespace {
constexpr char kSkipMarker = 0;
}

void* const kBerSkip = const_cast<char*>(&kSkipMarker);

namespace ber {

const FxBerEntry* Next(const FxBerEntry* entry) {
    if (IsExplicitTag(entry->kind)) return Next(entry + 1);
    if (!Has(entry->kind, FXBER_CONSTRUCTED)) return entry + 1;
    const FxBerEntry* component = entry + 1;
    while (!IsEnd(component)) component = Next(component);
    return component + 1;
}

ErrorPath::ErrorPath(char** location) : m_location(location) {
    if (location) *location = nullptr;
}

FxBerResult ErrorPath::Within(const FxBerEntry* entry, FxBerResult result) {
    if (result != FXBER_OK && entry->name) Prepend(entry->name);
    return result;
}

FxBerResult ErrorPath::WithinRound(const FxBerEntry* repeated, uint32_t index, FxBerResult result) {
    if (result != FXBER_OK && repeated->name) {
        char text[sizeof "[4294967295]"];
        std::snprintf(text, sizeof text, "[%u]", index);
        Prepend(text);
    }
    return result;
}

void ErrorPath::Prepend(const char* part) {
    if (!m_location) return;
    const char* rest = *m_location ? *m_location : "";
    const size_t length = FxCryptoStrLen(part);
    const bool needsDot = *rest != '\0' && *rest != '[';
    auto* path = static_cast<char*>(FxCryptoMalloc(length + needsDot + FxCryptoStrLen(rest) + 1));
    if (path) {
        FxCryptoStrCpy(path, part);
        path[length] = '.';
        FxCryptoStrCpy(path + length + needsDot, rest);
    }
    FxCryptoFree(std::exchange(*m_location, path));
    if (!path) m_location = nullptr;  // no path is better than half of one
}

}  // namespace ber
}  // namespace fx::crypto
