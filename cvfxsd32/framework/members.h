// Everything that the header of an aggregate needs: its base classes and the types of its members.
#pragma once

#include <cstdint>
#include <utility>

#include "cvfxsd32/core/conversion.h"
#include "cvfxsd32/core/date_time.h"
#include "cvfxsd32/core/language.h"
#include "cvfxsd32/core/ofx_keywords.h"
#include "cvfxsd32/core/precision_integer.h"
#include "cvfxsd32/framework/data_object.h"

/// The member for a Y/N element. Accessors take and return it as a `uint16_t`.
class FxFlag {
public:
    constexpr FxFlag(uint16_t value = 0) : m_value(value) {}
    constexpr operator uint16_t() const { return m_value; }

private:
    uint16_t m_value;
};

namespace fx {

/// Owns one aggregate, or none. A copy owns a copy of it, or none when memory ran out.
class FX_API ChildSlot {
public:
    ChildSlot() = default;
    ChildSlot(const ChildSlot& other) : m_child(other.m_child ? Duplicate(*other.m_child) : nullptr) {}
    ChildSlot& operator=(const ChildSlot& other) {
        if (&other != this) Reset(ChildSlot(other).Release());
        return *this;
    }
    ~ChildSlot() { delete m_child; }

    FxDataObj* Get() const { return m_child; }
    /// Deletes the child held before, unless it is the same.
    void Reset(FxDataObj* child = nullptr) {
        if (child != m_child) delete std::exchange(m_child, child);
    }
    /// Hands the child to the caller.
    FxDataObj* Release() { return std::exchange(m_child, nullptr); }

private:
    FxDataObj* m_child = nullptr;
};

}  // namespace fx

/// The member for a single child.
template <class T>
class FX_API FxOwned : public fx::ChildSlot {
public:
    using Child = T;

    T* Get() const { return static_cast<T*>(ChildSlot::Get()); }
    operator T*() const { return Get(); }
    T* operator->() const { return Get(); }
};

/// The member for a repeated child.
template <class T>
class FX_API FxChildList : public FxDynamicArrayDataObj {
public:
    using Child = T;

    explicit FxChildList(uint16_t initial = 4, uint16_t increment = 4) : FxDynamicArrayDataObj(initial, increment) {}

    T* At(uint16_t index) const { return static_cast<T*>(Get(index)); }
};

/// The five virtual operations of a list of children: `Set<Name>(index, entry)`, `Append<Name>(entry)`,
/// `Get<Name>(index)`, `GetNum<Name>()` and `DeleteAll<Name>()`.
///
/// Set and Append take ownership, delete the entry they replace and mark `tag` (the entry's own type for `FXTAG_NONE`).
/// A null entry, one that the list has no room for, and one whose tag the holder cannot mark (as in a holder of version
/// 0) give 0 and stay the caller's; the e-file lists take the last kind all the same and give 1. Append goes through
/// Set, so one override sees every entry. DeleteAll leaves the mark.
#define FX_LIST_OPERATIONS(Name, Class, tag, list)        \
    FX_LIST_ACCESSORS_AS(virtual, Name, Class, tag, list) \
    virtual void DeleteAll##Name() { list.DeleteAll(); }  \
    static_assert(true)

/// The first four of them, not virtual.
#define FX_LIST_ACCESSORS(Name, Class, tag, list) \
    FX_LIST_ACCESSORS_AS(inline, Name, Class, tag, list) static_assert(true)

#define FX_LIST_ACCESSORS_AS(specifier, Name, Class, tag, list)                                                \
    specifier uint16_t Set##Name(uint16_t index, Class* entry) { return StoreEntry(tag, list, index, entry); } \
    specifier uint16_t Append##Name(Class* entry) { return Set##Name(list.Entries(), entry); }                 \
    specifier Class* Get##Name(uint16_t index) const { return list.At(index); }                                \
    specifier uint16_t GetNum##Name() const { return list.Entries(); }

namespace fx {

template <class T>
struct ValueReader {
    /// False, after the conversion's own warning, when the text is refused.
    static bool Read(const FxString& text, T& value) {
        if constexpr (Keyword<T>) {
            return FxDataConversion::StringToKeyword(text, value);
        } else if constexpr (std::is_base_of_v<FxPrecisionInteger, T>) {
            return value.ConvertStringToFxPrecisionInteger(text) && value.IsValid();
        } else if constexpr (std::is_same_v<T, FxDateTime>) {
            return value.ConvertStringToFxDateTime(text);
        } else if constexpr (std::is_same_v<T, FxTime>) {
            // The conversion reads an empty text as midnight, which only the clock part of a date-time means. A time
            // element without a value is refused as a date is, with the conversion's warning.
            if (text.IsEmpty()) {
                WarnAboutValue(FXPW_BADFORMAT, {}, "ConvertStringToFxTime");
                return false;
            }
            return value.ConvertStringToFxTime(text);
        } else if constexpr (std::is_same_v<T, FxLanguage>) {
            return FxDataConversion::StringToLanguage(text, value);
        } else if constexpr (std::is_same_v<T, FxFlag>) {
            uint16_t flag = value;
            const bool accepted = FxDataConversion::StringToBoolean(text, flag);
            value = flag;
            return accepted;
        } else if constexpr (std::is_same_v<T, uint16_t>) {
            return FxDataConversion::StringToUShort(text, value);
        } else if constexpr (std::is_same_v<T, int16_t>) {
            return FxDataConversion::StringToSShort(text, value);
        } else if constexpr (std::is_same_v<T, uint32_t>) {
            return FxDataConversion::StringToULong(text, value);
        } else {
            return FxDataConversion::StringToSLong(text, value);
        }
    }
};

}  // namespace fx
