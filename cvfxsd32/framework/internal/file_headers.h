#pragma once

#include <string_view>

class FxDataObj;

namespace fx {

/// Whether a value stays on its line of the OFX header block and reads back as itself: it holds no line end, no zero
/// byte, and no "<", where the block ends.
constexpr bool IsHeaderValue(std::string_view value) {
    using namespace std::string_view_literals;
    return value.find_first_of("\r\n\0<"sv) == std::string_view::npos;
}

/// Has a root whose type is OFXFILERQ or OFXFILERS validate the headers it was given. Defined above the framework.
bool HasValidFileHeaders(FxDataObj& root);

/// The name of the header that an OFX file lacks for its required check, or empty for any other object.
std::string_view MissingFileHeader(const FxDataObj& object);

}  // namespace fx
