/*
 * Keeps a fixed table of 16 entries behind one mutex, which both public functions hold while they
 * search and change it. An entry is free exactly while its value is empty.
 */
#include "platform/feature_values.h"

#include <algorithm>
#include <mutex>

#include "cvfxsd32/core/internal/ascii.h"

namespace FileSystem::RVX {
namespace {

using fx::ascii::ViewOf;

struct Entry {
    FxString feature;
    FxString name;
    FxString value;  // empty in a free entry
};

struct Table {
    template <class Predicate>
    Entry* FindIf(Predicate matches) {
        Entry* entry = std::ranges::find_if(entries, matches);
        return entry == std::end(entries) ? nullptr : entry;
    }

    Entry* Find(const char* feature, const char* name) {
        return FindIf([&](const Entry& entry) {
            // A freed entry keeps its old feature and name, so the value is checked first.
            return !entry.value.IsEmpty() && entry.feature == feature && entry.name == name;
        });
    }

    std::mutex mutex;
    Entry entries[16];
};

Table& TheTable() {
    static Table table;
    return table;
}

}  // namespace

void GetValue2(const char* feature, const char* name, FxString& value) {
    Table& table = TheTable();
    const std::lock_guard lock(table.mutex);
    if (const Entry* entry = table.Find(feature, name)) value = entry->value;
}

bool SetValue(const char* feature, const char* name, const char* value) {
    Table& table = TheTable();
    const std::lock_guard lock(table.mutex);
    if (Entry* entry = table.Find(feature, name)) return entry->value.Assign(ViewOf(value));
    // Clearing a text that is not set succeeds without taking an entry.
    if (ViewOf(value).empty()) return true;

    Entry* entry = table.FindIf([](const Entry& candidate) { return candidate.value.IsEmpty(); });
    // The value goes last because it marks the entry as taken: if the feature or name cannot be
    // stored, the entry stays free.
    return entry && entry->feature.Assign(ViewOf(feature)) && entry->name.Assign(ViewOf(name)) &&
           entry->value.Assign(value);
}

}  // namespace FileSystem::RVX
