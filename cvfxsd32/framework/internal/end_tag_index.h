#pragma once

#include <cstdint>
#include <string_view>

namespace fx {

/// Where the last end tag of each name stands in a text, so that an unclosed tag is known as such without a search.
/// Case is ignored.
class EndTagIndex {
public:
    explicit EndTagIndex(std::string_view text);
    ~EndTagIndex();
    EndTagIndex(const EndTagIndex&) = delete;
    EndTagIndex& operator=(const EndTagIndex&) = delete;

    /// Names are parts of the text, and are added in its order. False when memory ran out.
    bool Add(std::string_view name);
    /// Whether the same name was added from further on in the text.
    bool HasLater(std::string_view name) const;

private:
    /// Free while `start` is 0, where no name of an end tag can stand.
    struct Slot {
        uint32_t hash = 0;
        uint32_t start = 0;
        uint32_t length = 0;
    };

    uint32_t Hash(std::string_view name) const;
    /// The slot that holds the name, or the free one where it belongs.
    Slot& SlotOf(std::string_view name, uint32_t hash) const;
    std::string_view NameIn(const Slot& slot) const { return m_text.substr(slot.start, slot.length); }
    bool Grow();

    std::string_view m_text;
    uint64_t m_seed;  // unknown to the sender, who therefore cannot choose names that collide
    Slot* m_slots = nullptr;
    size_t m_capacity = 0;  // a power of two
    size_t m_used = 0;
};

}  // namespace fx
