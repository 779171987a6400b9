#pragma once

#include <string_view>

class FxDataObj;

namespace fx {

/// Has a root whose type is OFXFILERQ or OFXFILERS validate the headers it was given. Defined above the framework.
bool HasValidFileHeaders(FxDataObj& root);

/// The name of the header that an OFX file lacks for its required check, or empty for any other object.
std::string_view MissingFileHeader(const FxDataObj& object);

}  // namespace fx
