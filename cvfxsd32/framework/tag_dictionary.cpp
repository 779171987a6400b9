/*
 * Finds tags by name or by id in a table that the dictionary points into and does not copy, so the
 * table must outlive it. The constructor sorts one index by name and one by id, and both are
 * searched through FxBinarySearch. Without the name index no name is found, while a look-up by id
 * can fall back to scanning the table. FxTagDictionary is the shared instance over the built-in
 * table, made on first use, published through an atomic pointer and deleted by Destroy or at exit.
 */
#include "cvfxsd32/framework/tag_dictionary.h"

#include <algorithm>
#include <atomic>
#include <span>

#include "cvfxsd32/core/internal/ascii.h"
#include "cvfxsd32/core/memory.h"

uint16_t FxBinarySearch::Search() {
    int32_t low = 0;
    // Signed 32-bit bounds let high fall to -1, which ends the search of an empty list or for a
    // key before the first entry. With 5 entries the first probe is (0 + 4) / 2 = 2, and a
    // negative order there moves high to 1.
    int32_t high = Count() - 1;
    while (low <= high) {
        const auto middle = static_cast<uint16_t>((low + high) / 2);
        const int32_t order = Compare(middle);
        if (order == 0) return middle;
        if (order < 0) {
            high = middle - 1;
        } else {
            low = middle + 1;
        }
    }
    return kNotFound;
}

struct TagDictionary::NameIndexEntry {
    FxCompareInfo name;
    const FxTagDictionaryEntry* entry;
};

struct TagDictionary::IdIndexEntry {
    FxTagID id;
    uint16_t position;  // in the table
};

class TagDictionary::SearchDictionaryEntry final : public FxBinarySearch {
public:
    SearchDictionaryEntry(const TagDictionary& dictionary, FxCompareInfo name, FxCaseType caseType)
        : m_dictionary(dictionary), m_name(name), m_compareType(caseType) {}

    int32_t Compare(uint16_t index) override {
        return sCompareTag(m_name, m_dictionary.m_nameIndex[index].name, m_compareType);
    }
    // Without the name index the search sees an empty list and gives kNotFound.
    uint16_t Count() override { return m_dictionary.m_nameIndex ? m_dictionary.m_count : 0; }

private:
    const TagDictionary& m_dictionary;
    FxCompareInfo m_name;
    FxCaseType m_compareType;
};

class TagDictionary::SearchDictionaryIndex final : public FxBinarySearch {
public:
    SearchDictionaryIndex(const TagDictionary& dictionary, FxTagID id) : m_dictionary(dictionary), m_id(id) {}

    int32_t Compare(uint16_t index) override { return sCompareTagID(m_id, m_dictionary.m_idIndex[index].id); }
    // Needs no test for the index, because GetTagString starts this search only when the id index
    // exists.
    uint16_t Count() override { return m_dictionary.m_count; }

private:
    const TagDictionary& m_dictionary;
    FxTagID m_id;
};

TagDictionary::TagDictionary(const FxTagDictionaryEntry* table, uint16_t count)
    : m_entries(table), m_count(table ? count : 0) {
    if (m_count == 0) return;

    m_nameIndex = static_cast<NameIndexEntry*>(fx::Allocate(count * sizeof(NameIndexEntry)));
    // Leaving here keeps the id index null as well, so GetTagString scans the table.
    if (!m_nameIndex) return;
    for (uint16_t i = 0; i < count; ++i) {
        const auto length = static_cast<uint16_t>(fx::ascii::ViewOf(table[i].name).size());
        m_nameIndex[i] = {{table[i].name, length}, &table[i]};
    }
    // The strict rule puts names that differ only in case side by side, so the list is in order
    // for searches under either case rule.
    std::sort(m_nameIndex, m_nameIndex + count, [](const NameIndexEntry& a, const NameIndexEntry& b) {
        return sCompareTag(a.name, b.name, FXCASE_SENSITIVE) < 0;
    });

    // Everything works without this index, so its failure is not an error of the thread.
    m_idIndex = static_cast<IdIndexEntry*>(::operator new(count * sizeof(IdIndexEntry), std::nothrow));
    if (!m_idIndex) return;
    for (uint16_t i = 0; i < count; ++i) m_idIndex[i] = {table[i].tag, i};
    std::ranges::sort(m_idIndex, m_idIndex + count, {}, &IdIndexEntry::id);
    m_idsAreContiguous = AreTagIDsContiguous();
}

TagDictionary::~TagDictionary() {
    fx::Release(m_nameIndex);
    fx::Release(m_idIndex);
}

const FxTagDictionaryEntry* TagDictionary::GetTagID(const char* name, uint16_t length, FxTagID* id,
                                                    FxCaseType caseType) const {
    const FxTagDictionaryEntry* entry = name ? FindDictionaryEntry(name, length, caseType) : nullptr;
    // Written on failure too, so the caller is not left with an old id.
    if (id) *id = entry ? entry->tag : FXTAG_NONE;
    return entry;
}

const FxTagDictionaryEntry* TagDictionary::FindDictionaryEntry(FxTagID id) const {
    const std::span entries(m_entries, m_count);
    // If an id occurs twice, the first entry in table order wins.
    const auto entry = std::ranges::find(entries, id, &FxTagDictionaryEntry::tag);
    return entry != entries.end() ? &*entry : nullptr;
}

const char* TagDictionary::GetTagString(FxTagID id) const {
    if (!m_idIndex) {
        const FxTagDictionaryEntry* entry = FindDictionaryEntry(id);
        return entry ? entry->name : nullptr;
    }
    // With contiguous ids the position follows by subtraction: if the lowest id is 100, then 102
    // gives 2, and 99 gives -1, which the range test turns into null. That test also has to reject
    // kNotFound, and 64 bits keep the subtraction from overflowing.
    const int64_t index =
        m_idsAreContiguous ? int64_t{id} - m_idIndex[0].id : SearchDictionaryIndex(*this, id).Search();
    return index >= 0 && index < m_count ? m_entries[m_idIndex[index].position].name : nullptr;
}

int32_t TagDictionary::sCompare(const FxCompareInfo& a, const FxCompareInfo& b, FxCaseType caseType) {
    // Length decides before any letter, so ZIP sorts before CODE. The order serves the search and
    // is not alphabetical.
    if (a.length != b.length) return a.length - b.length;
    const auto rank = [caseType](char c) {
        // Through uint8_t, bytes beyond ASCII rank above it whether or not char is signed.
        return static_cast<uint8_t>(caseType == FXCASE_SENSITIVE ? c : fx::ascii::ToLower(c));
    };
    for (uint16_t i = 0; i < a.length; ++i) {
        if (const int32_t order = rank(a.text[i]) - rank(b.text[i])) return order;
    }
    return 0;
}

// Case only breaks ties, so one index serves both case rules even for a table with mixed-case names.
int32_t TagDictionary::sCompareTag(const FxCompareInfo& a, const FxCompareInfo& b, FxCaseType caseType) {
    // For Memo and MEMO this gives 0. The second comparison then gives 'e' - 'E' = 32 under the
    // sensitive rule and 0 under the insensitive one, which counts as a match.
    const int32_t order = sCompare(a, b, FXCASE_INSENSITIVE);
    return order != 0 ? order : sCompare(a, b, caseType);
}

// Built from two comparisons, since the difference of two distant ids could overflow.
int32_t TagDictionary::sCompareTagID(FxTagID a, FxTagID b) { return (a > b) - (a < b); }

const FxTagDictionaryEntry* TagDictionary::FindDictionaryEntry(const char* name, uint16_t length,
                                                               FxCaseType caseType) const {
    const uint16_t index = SearchDictionaryEntry(*this, {name, length}, caseType).Search();
    return index != FxBinarySearch::kNotFound ? m_nameIndex[index].entry : nullptr;
}

uint16_t TagDictionary::AreTagIDsContiguous() const {
    // A repeated id counts as a gap too: 5 followed by 5 gives 6 != 5. GetTagString relies on this
    // when it computes a position without searching.
    const auto isGap = [](const IdIndexEntry& a, const IdIndexEntry& b) { return int64_t{a.id} + 1 != b.id; };
    return std::adjacent_find(m_idIndex, m_idIndex + m_count, isGap) == m_idIndex + m_count;
}

constinit FxTagDictionary* FxTagDictionary::ms_theFxTagDictionary = nullptr;

struct FxTagDictionary::Teardown {
    // Deletes whatever instance is left at exit. After Destroy the pointer is null, and deleting
    // null does nothing.
    ~Teardown() { delete ms_theFxTagDictionary; }
    [[gnu::visibility("hidden")]] static Teardown atExit;
};
constinit FxTagDictionary::Teardown FxTagDictionary::Teardown::atExit;

FxTagDictionary::FxTagDictionary() : TagDictionary(GetFxTagDictionary(), NumberOfFxDictionaryEntry()) {}

FxTagDictionary::~FxTagDictionary() {
    FxTagDictionary* self = this;
    // Clears the shared pointer only if it names this instance, so the surplus one that a slower
    // thread deletes leaves the published one in place. The exchange may overwrite its expected
    // value, hence the local copy.
    std::atomic_ref(ms_theFxTagDictionary).compare_exchange_strong(self, nullptr);
}

FxTagDictionary* FxTagDictionary::TheFxTagDictionary() {
    const std::atomic_ref singleton(ms_theFxTagDictionary);
    FxTagDictionary* current = singleton.load();
    if (current) return current;

    FxTagDictionary* made = new (std::nothrow) FxTagDictionary;
    // If the allocation failed, null replaces null, the caller gets null and the next call tries
    // again. If another thread was faster, the failed exchange loads that thread's pointer into
    // current.
    if (singleton.compare_exchange_strong(current, made)) return made;
    delete made;  // another thread came first
    return current;
}

int32_t FxTagDictionary::Destroy() {
    // Hosts call this on whatever `TheFxTagDictionary` gave them; `volatile` keeps the test for null in the code.
    FxTagDictionary* volatile self = this;
    // The destructor also resets the shared pointer, so the next TheFxTagDictionary builds a new
    // dictionary; pointers handed out earlier must not be used again.
    delete self;
    return 0;
}
