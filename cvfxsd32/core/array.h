#pragma once

#include <cstdint>
#include <type_traits>

#include "cvfxsd32/core/buffer.h"
#include "cvfxsd32/core/export.h"
#include "cvfxsd32/core/memory.h"
#include "cvfxsd32/core/string.h"

class FxBuilder;
class FxDataObj;
class FxDataObjFactory;
class FxLanguage;
class FxMIMEHeader;
class FxParseException;
enum FxBuildStatus : int32_t;
enum FxTagID : int32_t;

namespace fx {

// Arrays make their elements through the installed factory, beside which these are defined. All give null on failure.

/// An empty element.
template <class T>
T* NewElement();
template <>
FX_API uint16_t* NewElement<uint16_t>();
template <>
FX_API FxString* NewElement<FxString>();
template <>
FX_API FxLanguage* NewElement<FxLanguage>();
template <>
FX_API FxParseException* NewElement<FxParseException>();
template <>
FX_API FxMIMEHeader* NewElement<FxMIMEHeader>();
template <>
FX_API FxDataObj* NewElement<FxDataObj>();

/// A new aggregate of the same library class, assigned from `source`.
FX_API FxDataObj* Duplicate(const FxDataObj& source);

template <class T>
T* NewCopy(const T& value) {
    if constexpr (std::is_base_of_v<FxDataObj, T>) {
        return static_cast<T*>(Duplicate(value));
    } else {
        T* element = NewElement<T>();
        if (element) *element = value;
        if constexpr (std::is_same_v<T, FxString>) {
            if (element && element->GetStrLength() != value.GetStrLength()) delete std::exchange(element, nullptr);
        }
        return element;
    }
}

}  // namespace fx

/// A growable array of at most 65,535 element pointers. Setting an index beyond the count leaves holes, which read as
/// null. Operations give 1 when done and 0 when refused or out of memory; a failed growth changes nothing.
class FX_API FxDynamicArray {
public:
    static constexpr uint16_t kMaxEntries = UINT16_MAX;

    /// The first block has `initial` slots. Later ones grow by at least `increment`.
    explicit FxDynamicArray(uint16_t initial = 1, uint16_t increment = 1)
        : m_initial(initial), m_increment(increment) {}
    virtual ~FxDynamicArray() { fx::Release(m_items); }

    virtual uint16_t OkToAlloc(uint16_t index) const;

    /// One more than the highest index set, holes included.
    uint16_t Entries() const { return m_entries; }
    /// Makes the slot exist and counts it.
    uint16_t AllocatedTo(uint16_t index);
    /// Hands the element back to the caller and closes the gap.
    uint16_t UnSet(uint16_t index);
    /// Forgets the elements without deleting them.
    void Clear() { m_entries = 0; }

    /// For arrays whose elements cannot be written: logs the misuse and gives `FXBUILD_BADARRAY`.
    FxBuildStatus Build(FxBuilder* builder, FxTagID tag) const;

protected:
    /// Takes the growth settings only: the typed array copies the elements.
    FxDynamicArray(const FxDynamicArray& other) : FxDynamicArray(other.m_initial, other.m_increment) {}
    FxDynamicArray& operator=(const FxDynamicArray&) = delete;

    void* Item(uint16_t index) const { return index < m_entries ? m_items[index] : nullptr; }
    /// Stores into an existing slot and returns what it held.
    void* Exchange(uint16_t index, void* item) { return std::exchange(m_items[index], item); }
    uint16_t Reallocate();
    void ReleaseBlock();

private:
    void** m_items = nullptr;
    uint16_t m_allocated = 0;
    uint16_t m_entries = 0;
    uint16_t m_initial;
    uint16_t m_increment;
};

/// An array that owns its elements. A copy holds copies of them, made through the factory.
template <class T>
class FX_API FxTypedArray : public FxDynamicArray {
public:
    using Element = T;

    explicit FxTypedArray(uint16_t initial = 1, uint16_t increment = 1) : FxDynamicArray(initial, increment) {}
    FxTypedArray(const FxTypedArray& other) : FxDynamicArray(other) { CopyElements(other); }
    ~FxTypedArray() override { DeleteAll(); }

    FxTypedArray& operator=(const FxTypedArray& other) {
        if (&other != this) {
            DeleteAll();
            CopyElements(other);
        }
        return *this;
    }

    /// Null for a hole or beyond the count. The element stays the array's.
    T* Get(uint16_t index) const { return static_cast<T*>(Item(index)); }

    /// Takes ownership and deletes the element it replaces. A refused element stays the caller's; null is refused.
    virtual uint16_t Set(uint16_t index, T* element) {
        if (!element || !AllocatedTo(index)) return 0;
        T* replaced = static_cast<T*>(Exchange(index, element));
        if (replaced != element) delete replaced;
        return 1;
    }
    virtual uint16_t Append(T* element) { return Set(Entries(), element); }
    /// Stores a copy.
    virtual uint16_t SetVal(uint16_t index, const T& value) { return SetNew(index, fx::NewCopy(value)); }

    /// Fills an empty slot with a new element. When that fails, the result is a spare element outside the array.
    T& operator[](uint16_t index) {
        if (Get(index) || SetNew(index, fx::NewElement<T>())) return *Get(index);
        fx::NoteOutOfMemory();
        static thread_local T spare;
        return spare;
    }

    /// Hands the element to the caller and leaves a hole.
    T* Release(uint16_t index) { return index < Entries() ? static_cast<T*>(Exchange(index, nullptr)) : nullptr; }
    void Delete(uint16_t index) { delete Release(index); }
    /// Deletes the elements from index `count` on.
    void DeleteFrom(uint16_t count) {
        for (uint16_t i = count; i < Entries(); ++i) Delete(i);
        while (Entries() > count) UnSet(Entries() - 1);
    }
    void DeleteAll() {
        for (uint16_t i = 0; i < Entries(); ++i) Delete(i);
        ReleaseBlock();
    }

protected:
    /// `Set` for an element that nobody else would delete.
    uint16_t SetNew(uint16_t index, T* element) {
        if (Set(index, element)) return 1;
        delete element;
        return 0;
    }

private:
    // Stops short when memory runs out.
    void CopyElements(const FxTypedArray& other) {
        for (uint16_t i = 0; i < other.Entries(); ++i) {
            const T* element = other.Get(i);
            T* copy = element ? fx::NewCopy(*element) : nullptr;
            if ((element && !copy) || !AllocatedTo(i)) {
                delete copy;
                return;
            }
            Exchange(i, copy);
        }
    }
};

using FxDynamicArrayUShort = FxTypedArray<uint16_t>;

class FX_API FxDynamicArrayLanguage : public FxTypedArray<FxLanguage> {
public:
    using FxTypedArray::FxTypedArray;

    /// Writes one element for each language, and skips holes.
    FxBuildStatus Build(FxBuilder* builder, FxTagID tag) const;
};

/// A list of values of one keyword enumeration.
template <class Enum>
class FX_API FxKeywordList : public FxDynamicArrayUShort {
public:
    using Keyword = Enum;
    using FxDynamicArrayUShort::FxTypedArray;

    /// The value at the index, or `fallback` for a hole and beyond the count.
    Enum ValueOr(uint16_t index, Enum fallback) const { return Get(index) ? static_cast<Enum>(*Get(index)) : fallback; }
};

enum FxBankAccountType : int32_t;
enum FxBankAccountType2 : int32_t;
enum FxDayOfWeek : int32_t;
using FxDynamicArrayBankAccountType = FxKeywordList<FxBankAccountType>;
using FxDynamicArrayBankAccountType2 = FxKeywordList<FxBankAccountType2>;
using FxDynamicArrayDayOfWeek = FxKeywordList<FxDayOfWeek>;

class FX_API FxDynamicArrayString : public FxTypedArray<FxString> {
public:
    using FxTypedArray::FxTypedArray;

    /// Writes one element for each string. A hole, like a blank string, ends it with `FXBUILD_BLANKSTRING`.
    FxBuildStatus Build(FxBuilder* builder, FxTagID tag) const;
};

/// A list of strings that stamps its specification length on each string it is given.
class FX_API FxDynamicArrayStringLen : public FxDynamicArrayString {
public:
    explicit FxDynamicArrayStringLen(uint16_t initial = 1, uint16_t increment = 1)
        : FxDynamicArrayStringLen(initial, increment, FxString::kNoLimit) {}

    uint16_t Set(uint16_t index, FxString* text) override;
    /// Stores a copy made through `factory`.
    virtual uint16_t SetCopyVal(FxDataObjFactory* factory, uint16_t index, const FxString& text);
    virtual uint16_t SetCopy(FxDataObjFactory* factory, uint16_t index, const FxString* text);

protected:
    FxDynamicArrayStringLen(uint16_t initial, uint16_t increment, uint16_t specLength)
        : FxDynamicArrayString(initial, increment), m_specLength(specLength) {}

private:
    uint16_t m_specLength;
};

template <uint16_t Length>
class FX_API FxFixedStringArray : public FxDynamicArrayStringLen {
public:
    explicit FxFixedStringArray(uint16_t initial = 1, uint16_t increment = 1)
        : FxDynamicArrayStringLen(initial, increment, Length) {}
};

using FxDynamicArrayString3 = FxFixedStringArray<3>;
using FxDynamicArrayString9 = FxFixedStringArray<9>;
using FxDynamicArrayString15 = FxFixedStringArray<15>;
using FxDynamicArrayString16 = FxFixedStringArray<16>;
using FxDynamicArrayString32 = FxFixedStringArray<32>;
using FxDynamicArrayString64 = FxFixedStringArray<64>;
using FxDynamicArrayString255 = FxFixedStringArray<255>;
using FxDynamicArrayString1024 = FxFixedStringArray<1024>;

/// An array that owns buffers. Like them it cannot be copied.
class FX_API FxDynamicArrayBuffer : private FxDynamicArray {
public:
    explicit FxDynamicArrayBuffer(uint16_t initial = 1, uint16_t increment = 1) : FxDynamicArray(initial, increment) {}
    FxDynamicArrayBuffer(const FxDynamicArrayBuffer&) = delete;
    ~FxDynamicArrayBuffer() override;

    using FxDynamicArray::Entries;
    FxBuffer* Get(uint16_t index) const { return static_cast<FxBuffer*>(Item(index)); }
    /// Takes ownership and deletes the buffer it replaces. A refused buffer stays the caller's.
    uint16_t Set(uint16_t index, FxBuffer* buffer);
};
