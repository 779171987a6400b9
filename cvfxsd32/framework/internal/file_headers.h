#pragma once

#include <algorithm>
#include <string_view>

class FxDataObj;

namespace fx {

/// Whether a value stays on its line of the OFX header block and reads back as itself: it holds no line end, no zero
/// byte, and no "<", where the block ends.
constexpr bool IsHeaderValue(std::string_view value) {
    using namespace std::string_view_literals;
    return value.find_first_of("\r\n\0<"sv) == std::string_view::npos;
}

/// Whether a MIME reader takes the text for a header's name: one or more printable ASCII characters other than ":".
/// It ends the headers at a line with any other name, or joins the line to the one before.
constexpr bool IsFieldName(std::string_view name) {
    const auto printable = [](char c) { return c > ' ' && c < '\x7F' && c != ':'; };
    return !name.empty() && std::ranges::all_of(name, printable);
}

/// Has a root whose type is OFXFILERQ or OFXFILERS validate the headers it was given. Defined above the framework.
bool HasValidFileHeaders(FxDataObj& root);

/// The name of the header that an OFX file lacks for its required check, or empty for any other object.
std::string_view MissingFileHeader(const FxDataObj& object);

}  // namespace fx
