#pragma once

#include <cstdint>
#include <string_view>

#include "cvfxsd32/core/array.h"
#include "cvfxsd32/core/export.h"
#include "cvfxsd32/core/string.h"

/// A header line that is not one of the OFX block. Its name must not change once a file holds it.
class FX_API FxMIMEHeader {
public:
    FxString name;
    FxString value;
};

/// The MIME headers of a file, in the order in which they came, each name once.
class FX_API FxDynamicArrayMIMEHeader : public FxTypedArray<FxMIMEHeader> {
public:
    explicit FxDynamicArrayMIMEHeader(uint16_t initial = 1, uint16_t increment = 4)
        : FxTypedArray(initial, increment) {}
    FxDynamicArrayMIMEHeader(const FxDynamicArrayMIMEHeader& other) : FxTypedArray(other) {}
    /// Stops short when memory runs out.
    FxDynamicArrayMIMEHeader& operator=(const FxDynamicArrayMIMEHeader& other);
    ~FxDynamicArrayMIMEHeader() override { fx::Release(m_byName); }

    /// Sets the value of the header with this name, whatever its case, or adds one. False when that fails.
    bool Put(const FxString& name, const FxString& value);

private:
    bool IndexAll();
    uint16_t* PlaceOf(std::string_view name) const;

    // The first `m_indexed` positions, sorted by name, so that a reply with many header lines is read quickly.
    uint16_t* m_byName = nullptr;
    uint32_t m_room = 0;
    uint16_t m_indexed = 0;
};
