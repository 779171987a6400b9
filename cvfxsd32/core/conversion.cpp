#include "cvfxsd32/core/conversion.h"

#include <limits>

#include "cvfxsd32/core/internal/ascii.h"
#include "cvfxsd32/core/warning.h"

namespace {

uint16_t Refuse(FxParseWarning warning, const FxString& text) {
    fx::WarnAboutValue(warning, text.View());
    return 0;
}

/// Unlike a comparison of views, this need not measure a keyword to see that its first letter differs.
bool MatchesKeyword(const char* text, const char* keyword) {
    for (; fx::ascii::ToUpper(*text) == fx::ascii::ToUpper(*keyword); ++text, ++keyword) {
        if (*text == '\0') return true;
    }
    return false;
}

template <class T>
uint16_t StringToWholeNumber(const FxString& text, T& value) {
    FxPrecisionInteger number;
    if (!number.ConvertStringToFxPrecisionInteger(text)) return 0;
    const FxPrecisionInteger whole = number.Integer();
    if (whole != number) return Refuse(FXPW_BADFORMAT, text);

    const int64_t result = whole.GetFxINT64();
    if (!whole.FitInASInt64() || result < std::numeric_limits<T>::min() || result > std::numeric_limits<T>::max()) {
        return Refuse(FXPW_OUTOFRANGE, text);
    }
    value = static_cast<T>(result);
    return 1;
}

uint16_t StringToIdentifier(const FxString& text, FxString& id) {
    id = text;
    if (id.IsEmpty()) return FxDataConversion::kEmptyText;
    if (id.ExceedsSpecLength()) fx::WarnAboutValue(FXPW_TOOLONG, text.View());
    return 1;
}

}  // namespace

uint16_t FxDataConversion::StringToEnum(const FxString& text, uint16_t& value, uint16_t low, uint16_t high,
                                        const char* const* table) {
    for (unsigned row = low; row <= high; ++row) {
        if (MatchesKeyword(text, table[row])) {
            value = static_cast<uint16_t>(row);
            return 1;
        }
    }
    return Refuse(FXPW_BADFORMAT, text);
}

uint16_t FxDataConversion::EnumToString(uint16_t value, FxString& text, uint16_t low, uint16_t high,
                                        const char* const* table) {
    const bool hasKeyword = value >= low && value <= high;
    if (!hasKeyword) fx::WarnAboutValue(FXPW_BADFORMAT, text.View());
    text = hasKeyword ? table[value] : "";
    return hasKeyword;
}

uint16_t FxDataConversion::StringToBoolean(const FxString& text, uint16_t& value) {
    if (text.View() != "Y" && text.View() != "N") return Refuse(FXPW_BADFORMAT, text);
    value = text.View() == "Y";
    return 1;
}

uint16_t FxDataConversion::BooleanToString(uint16_t value, FxString& text) {
    if (value > 1) return 0;
    text = m_booleanType[value];
    return 1;
}

uint16_t FxDataConversion::StringToUShort(const FxString& text, uint16_t& value) {
    return StringToWholeNumber(text, value);
}

uint16_t FxDataConversion::StringToSShort(const FxString& text, int16_t& value) {
    return StringToWholeNumber(text, value);
}

uint16_t FxDataConversion::StringToULong(const FxString& text, uint32_t& value) {
    return StringToWholeNumber(text, value);
}

uint16_t FxDataConversion::StringToSLong(const FxString& text, int32_t& value) {
    return StringToWholeNumber(text, value);
}

uint16_t FxDataConversion::StringToLanguage(const FxString& text, FxLanguage& value) {
    value = text;
    return value.IsValid();
}

uint16_t FxDataConversion::LanguageToString(const FxLanguage& value, FxString& text) {
    text = value.GetString();
    return 1;
}

uint16_t FxDataConversion::StringToPayeeID(const FxString& text, FxString12& id) {
    return StringToIdentifier(text, id);
}

uint16_t FxDataConversion::StringToServerID(const FxString& text, FxString36& id) {
    return StringToIdentifier(text, id);
}

uint16_t FxDataConversion::PayeeIDToString(const FxString12& id, FxString& text) {
    text = id;
    return 1;
}

uint16_t FxDataConversion::StringToExtdPmtFor(const FxString& text, FxExtdPmtFor& value) {
    return StringToKeyword(text, value) ? 1 : Refuse(FXPW_BADFORMAT, text);
}
