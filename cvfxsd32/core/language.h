#pragma once

#include <cstdint>

#include "cvfxsd32/core/export.h"
#include "cvfxsd32/core/string.h"

/// A three-letter language code, such as "ENG".
class FX_API FxLanguage {
public:
    FxLanguage() = default;
    FxLanguage(const FxLanguage&) = default;
    virtual ~FxLanguage() = default;

    FxLanguage& operator=(const FxLanguage&) = default;
    /// Keeps a longer text whole.
    FxLanguage& operator=(const FxString& code) {
        m_code = code;
        return *this;
    }

    const FxString& GetString() const { return m_code; }
    /// Any code of at most three characters is valid, even an empty one.
    virtual uint16_t IsValid() const { return m_code.IsValid(); }

private:
    FxString3 m_code;
};
