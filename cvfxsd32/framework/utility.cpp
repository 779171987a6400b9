/*
 * Holds helpers that the rest of the library calls without an object of their own: entity names
 * for escaping, checks and searches over data objects, names for messages, and conversions of
 * digits and bytes. Entity lookups in both directions go through `CurrentEntities`, which reads a
 * process-wide switch at each call. The check for required tags recurses over the tree and reports
 * the first object that fails.
 */
#include "cvfxsd32/framework/utility.h"

#include <algorithm>
#include <atomic>
#include <span>

#include "cvfxsd32/core/buffer.h"
#include "cvfxsd32/core/internal/ascii.h"
#include "cvfxsd32/core/internal/little_endian.h"
#include "cvfxsd32/framework/data_object.h"
#include "cvfxsd32/framework/internal/entities.h"
#include "cvfxsd32/framework/tag_dictionary.h"

namespace {

struct Entity {
    std::string_view name;
    char character;
};

// The order matters: with the switch off only the first `kSgmlEntityCount` entries are used, so
// the two quotes must stay last.
constexpr Entity kEntities[] = {{"nbsp", ' '}, {"gt", '>'}, {"lt", '<'}, {"amp", '&'}, {"quot", '"'}, {"apos", '\''}};
constexpr size_t kSgmlEntityCount = 4;

// Relaxed access is enough, as the switch does not announce any other data.
constinit std::atomic<uint16_t> g_doXmlQuoteMacros = 0;

std::span<const Entity> CurrentEntities() {
    return {kEntities, FxUtility::GetXmlQuoteMacros() ? std::size(kEntities) : kSgmlEntityCount};
}

/// The first object of the tree whose own check fails, or null.
FxDataObj* FirstIncomplete(FxDataObj* object) {
    // A null object counts as complete, so an empty place among the children is passed over. The
    // object is checked before its children, which makes the outermost failure win.
    if (!object || !object->AllRequiredPresent()) return object;
    for (uint16_t i = 0, count = object->GetNumberOfChildren(); i < count; ++i) {
        if (FxDataObj* incomplete = FirstIncomplete(object->GetChild(i))) return incomplete;
    }
    return nullptr;
}

}  // namespace

uint16_t FxUtility::SetXmlQuoteMacros(uint16_t on) {
    g_doXmlQuoteMacros.store(on, std::memory_order_relaxed);
    return 1;
}

uint16_t FxUtility::GetXmlQuoteMacros() { return g_doXmlQuoteMacros.load(std::memory_order_relaxed); }

char fx::EntityCharacter(std::string_view name) {
    for (const Entity& entity : CurrentEntities()) {
        // `LT` and `lt` both give `<`, while `quot` gives 0 unless the switch is on.
        if (ascii::EqualsIgnoringCase(entity.name, name)) return entity.character;
    }
    return '\0';
}

char FxUtility::GetMacroChar(const char* name) { return fx::EntityCharacter(fx::ascii::ViewOf(name)); }

const char* FxUtility::GetMacroString(char c) {
    // The table has a blank under `nbsp`, so without this test every blank would be escaped.
    if (c == ' ') return nullptr;
    for (const Entity& entity : CurrentEntities()) {
        // The names are string literals, so the pointer is terminated and stays valid.
        if (entity.character == c) return entity.name.data();
    }
    return nullptr;
}

char* FxUtility::ContainsMacro(const char* text) {
    // By reference, because the result must point into the caller's text and not at a copy of the
    // character.
    for (const char& c : fx::ascii::ViewOf(text)) {
        if (GetMacroString(c)) return const_cast<char*>(&c);
    }
    return nullptr;
}

uint16_t FxUtility::AllRequiredPresent(FxDataObj** object, FxTagID* tag) {
    // With a null `object`, or a null tree, nothing is incomplete: the result is 1 and the tag
    // `FXTAG_NONE`.
    FxDataObj* incomplete = object ? FirstIncomplete(*object) : nullptr;
    if (tag) *tag = incomplete ? incomplete->GetFirstMissingRequiredTag(FXTAG_NONE) : FXTAG_NONE;
    // Written only on failure, so a complete tree leaves the caller's pointer at its root.
    if (incomplete) *object = incomplete;
    return incomplete == nullptr;
}

uint16_t FxUtility::Find(const FxDynamicArrayDataObj* array, FxTagID tag, uint16_t start) {
    // Positions count from 1, indices from 0: a start of 3 looks at index 2 first, and a match
    // there gives 3. Starts 0 and 1 both mean the first entry. To go on after a match at n, pass n
    // + 1.
    for (uint16_t index = start > 0 ? start - 1 : 0; array && index < array->Entries(); ++index) {
        const FxDataObj* entry = array->Get(index);
        if (!entry) break;
        if (entry->GetType() == tag) return index + 1;
    }
    return 0;
}

FxString FxUtility::TagToString(FxTagID tag) { return FxString(tag == FXTAG_NONE ? "TAG UNKNOWN" : fx::TagName(tag)); }

FxString FxUtility::ObjectToString(const FxDataObj* object) {
    return object ? TagToString(object->GetType()) : FxString("OBJECT NULL");
}

// In place, so that it needs no memory and leaves no copy of a secret.
uint16_t FxUtility::RemoveBadCharFromBuffer(FxBuffer* buffer) {
    if (!buffer) return 0;
    const std::span data(const_cast<char*>(buffer->GetBufferPtr()), buffer->GetBufferSize());
    // Bytes above 0x7F are caught whether `char` is signed or not: they are either below the blank
    // or above `~`. A tab becomes a blank too.
    std::ranges::replace_if(
        data, [](char c) { return (c < ' ' || c > '~') && c != '\r' && c != '\n'; }, ' ');
    return buffer->SetBufferOffset(buffer->GetBufferSize());
}

FxParseStatus FxUtility::AscToUInt(const char* text, uint16_t* value, int16_t digits, uint16_t scale) {
    constexpr size_t kMostDigits = 5;
    const std::string_view given = fx::ascii::ViewOf(text);
    // Empty text passes this test, and with `digits` at 0 or below it reads as 0.
    if (!value || given.size() > kMostDigits || !std::ranges::all_of(given, fx::ascii::IsDigit)) return FXPARSE_REFUSED;
    if (digits > 0 && given.size() != static_cast<size_t>(digits)) return FXPARSE_REFUSED;

    uint32_t number = 0;
    // `5` with scale 3 gives 500. A scale smaller than the number of digits cuts nothing off:
    // `123` with scale 2 stays 123.
    for (size_t i = 0; i < std::max<size_t>(given.size(), scale); ++i) {
        number = number * 10 + (i < given.size() ? given[i] - '0' : 0);
        // Checked at each step, so `number` never gets past 655,359 and cannot overflow. `7` with
        // scale 5 would be 70,000 and is refused.
        if (number > UINT16_MAX) return FXPARSE_REFUSED;
    }
    *value = static_cast<uint16_t>(number);
    return FXPARSE_OK;
}

uint16_t FxUtility::PackByte(char* bytes, char value) {
    *bytes = value;
    return 1;
}

// Needs room for two bytes: 0x1234 is written as 34 12.
uint16_t FxUtility::PackShort(char* bytes, uint16_t value) {
    fx::little_endian::Pack(bytes, value);
    return 1;
}

// Needs room for four bytes: 0x12345678 is written as 78 56 34 12.
uint16_t FxUtility::PackLong(char* bytes, uint32_t value) {
    fx::little_endian::Pack(bytes, value);
    return 1;
}

char FxUtility::UnPackByte(const char* bytes) { return *bytes; }

// Reverses `PackShort`: the bytes 34 12 give 0x1234.
uint16_t FxUtility::UnPackShort(const char* bytes) { return fx::little_endian::Unpack<uint16_t>(bytes); }

uint32_t FxUtility::UnPackLong(const char* bytes) { return fx::little_endian::Unpack<uint32_t>(bytes); }
