#pragma once

#include <cstdint>
#include <string_view>

#include "cvfxsd32/core/export.h"

/// What a parse warning is about.
enum FxParseWarning : int32_t {
    FXPW_UNKNOWNEXCEPTION,  ///< Not logged by the library.
    FXPW_UNKNOWNTAG,        ///< A name that is not in the dictionary, or a token that has no place.
    FXPW_INVALIDAGG,        ///< An aggregate that the open object does not take.
    FXPW_INVALIDELEM,       ///< An element that the open object does not take.
    FXPW_BADFORMAT,         ///< A text that cannot be converted, or that stands outside any element.
    FXPW_OUTOFRANGE,        ///< A number or date outside its range.
    FXPW_TOOLONG,           ///< A text longer than its element allows.
    FXPW_SKIPFAILED,        ///< An unknown aggregate that cannot be skipped.
    FXPW_NULLPOINTER,       ///< A value that a list refused, or a conversion without a text.
    FXPW_INVALIDENDAGG,     ///< An end tag that does not close the open aggregate.
    FXPW_MISSINGTAG,        ///< A required tag that is absent.
    FXPW_LOWERCASE,         ///< A name that matches the dictionary only when case is ignored.
    FXPW_EXTRAAGG,          ///< A second occurrence of an aggregate that may occur once.
    FXPW_EMPTYELEM,         ///< Not logged by the library.
};

namespace fx {

/// Logs a warning about a value, without tag or object, for the calling thread. Defined beside the logger.
FX_API void WarnAboutValue(FxParseWarning warning, std::string_view value, std::string_view tagText = {});

}  // namespace fx
