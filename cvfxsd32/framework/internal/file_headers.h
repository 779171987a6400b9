#pragma once

class FxDataObj;

namespace fx {

/// Has a root whose type is OFXFILERQ or OFXFILERS validate the headers it was given. Defined above the framework.
bool HasValidFileHeaders(FxDataObj& root);

}  // namespace fx
