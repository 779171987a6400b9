#pragma once

#include <string_view>

#include "cvfxsd32/core/export.h"
#include "cvfxsd32/core/memory.h"

namespace fx {

/// The name of a time zone, in a third of the room of a string. Only a name longer than any that is parsed, set or
/// imported costs an allocation, and is empty when that fails.
class FX_API ZoneName {
public:
    static constexpr size_t kShortLength = 5;

    ZoneName() {}
    ZoneName(const ZoneName& other) { *this = other; }
    ~ZoneName() { Clear(); }

    ZoneName& operator=(const ZoneName& other) {
        if (&other != this) Assign(other.View());
        return *this;
    }

    void Assign(std::string_view name) {
        Clear();
        if (name.size() > kShortLength) return AssignLong(name);
        for (const char c : name) m_short[m_shortLength++] = c;
    }

    void Clear() {
        if (m_long) Release(m_long);
        m_long = nullptr;
        m_shortLength = 0;
    }

    std::string_view View() const { return m_long ? m_long : std::string_view(m_short, m_shortLength); }

private:
    void AssignLong(std::string_view name) {
        m_long = static_cast<char*>(Allocate(name.size() + 1));
        if (m_long) m_long[name.copy(m_long, name.size())] = '\0';
    }

    char* m_long = nullptr;
    char m_short[kShortLength] = {};
    unsigned char m_shortLength = 0;
};

}  // namespace fx
