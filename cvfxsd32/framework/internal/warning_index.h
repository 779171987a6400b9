#pragma once

#include <cstdint>

#include "cvfxsd32/framework/parse_logger.h"

namespace fx {

/// Finds the records of a list that name an object. It catches up with the list when it is asked, so logging a warning
/// costs nothing here.
class WarningIndex {
public:
    explicit WarningIndex(const FxDynamicArrayParseException& records) : m_records(records) {}
    ~WarningIndex() { Release(m_links); }
    WarningIndex(const WarningIndex&) = delete;
    WarningIndex& operator=(const WarningIndex&) = delete;

    /// Makes the records that name `object` name `heir`, in a time that depends only on their number. An heir stands
    /// higher in the tree, so no record moves more often than a parse is deep. False, with nothing changed, when
    /// memory ran out.
    bool Reassign(const FxDataObj* object, FxDataObj* heir);

private:
    static constexpr uint16_t kNone = UINT16_MAX;

    /// A hash table in one block. Element i is the link of record i, and the head of bucket i. A bucket chains the
    /// first records of its objects, and each of those chains the object's other records.
    struct Link {
        const FxDataObj* object = nullptr;
        uint16_t nextOfBucket = kNone;
        uint16_t nextOfObject = kNone;
        uint16_t bucket = kNone;
    };

    bool CatchUp();
    void Add(uint16_t position, const FxDataObj* object);
    /// Where the position of the object's first record is kept; that holds `kNone` when it has none.
    uint16_t& FirstOf(const FxDataObj* object);

    const FxDynamicArrayParseException& m_records;
    Link* m_links = nullptr;
    uint32_t m_capacity = 0;  // a power of two
    uint16_t m_indexed = 0;
    const FxParseException* m_lastIndexed = nullptr;  // moves when a host takes records out of the list
};

}  // namespace fx
