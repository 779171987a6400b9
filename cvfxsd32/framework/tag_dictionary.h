#pragma once

#include <cstdint>
#include <string_view>

#include "cvfxsd32/core/export.h"
#include "cvfxsd32/framework/tags.h"

/// The built-in table, in the order of the ids. A few reserved ids have an entry with an empty name.
FX_API const FxTagDictionaryEntry* GetFxTagDictionary();
FX_API uint16_t NumberOfFxDictionaryEntry();

namespace fx {

inline constexpr uint32_t kTagIdLimit = FXTAG_CLIENTUIDREQ + 1;

struct TagNames {
    std::string_view byId[kTagIdLimit];
};
FX_API extern const TagNames kTagNames;

/// The name of a built-in tag, followed by a terminator; `data()` is null for an id without entry.
inline std::string_view TagName(FxTagID tag) {
    return static_cast<uint32_t>(tag) < kTagIdLimit ? kTagNames.byId[tag] : std::string_view();
}

}  // namespace fx

enum FxCaseType : int32_t {
    FXCASE_SENSITIVE,
    FXCASE_INSENSITIVE,
};

/// A name to compare. It needs no terminator.
struct FxCompareInfo {
    const char* text;
    uint16_t length;
};

/// Binary search over any sorted sequence.
class FX_API FxBinarySearch {
public:
    static constexpr uint16_t kNotFound = 0xFFFF;

    virtual ~FxBinarySearch() = default;

    /// Negative when the key sorts before the element at `index`, 0 when they are equal.
    virtual int32_t Compare(uint16_t index) = 0;
    virtual uint16_t Count() = 0;

    /// The index of an element that equals the key, or `kNotFound`.
    uint16_t Search();
};

/// Looks names and ids up in a table, which must outlive it. Any number of threads may search at once.
///
/// When memory runs out during construction, ids are still found, but names may not be.
class FX_API TagDictionary {
public:
    TagDictionary(const FxTagDictionaryEntry* table, uint16_t count);
    virtual ~TagDictionary();
    TagDictionary(const TagDictionary&) = delete;
    TagDictionary& operator=(const TagDictionary&) = delete;

    /// The entry named by the first `length` characters. Without one: null, and `FXTAG_NONE` in `id`.
    const FxTagDictionaryEntry* GetTagID(const char* name, uint16_t length, FxTagID* id, FxCaseType caseType) const;
    /// Null for an id without entry.
    const FxTagDictionaryEntry* FindDictionaryEntry(FxTagID id) const;
    /// Null for an id without entry.
    const char* GetTagString(FxTagID id) const;

    /// Orders names by length, then by text.
    static int32_t sCompare(const FxCompareInfo& a, const FxCompareInfo& b, FxCaseType caseType = FXCASE_SENSITIVE);

private:
    struct NameIndexEntry;
    struct IdIndexEntry;
    class SearchDictionaryEntry;
    class SearchDictionaryIndex;

    static int32_t sCompareTag(const FxCompareInfo& a, const FxCompareInfo& b, FxCaseType caseType);
    static int32_t sCompareTagID(FxTagID a, FxTagID b);

    const FxTagDictionaryEntry* FindDictionaryEntry(const char* name, uint16_t length, FxCaseType caseType) const;
    uint16_t AreTagIDsContiguous() const;

    const FxTagDictionaryEntry* m_entries;
    uint16_t m_count;
    NameIndexEntry* m_nameIndex = nullptr;
    IdIndexEntry* m_idIndex = nullptr;
    bool m_idsAreContiguous = false;
};

/// The dictionary of the built-in table, for hosts. The parser and the builder use constant data instead.
class FX_API FxTagDictionary : public TagDictionary {
public:
    FxTagDictionary();
    ~FxTagDictionary() override;

    /// The library's own instance, made on first use and after a `Destroy`; null when it cannot be made.
    static FxTagDictionary* TheFxTagDictionary();

    /// Deletes the object and gives 0.
    int32_t Destroy();

private:
    struct Teardown;

    static FxTagDictionary* ms_theFxTagDictionary;
};
