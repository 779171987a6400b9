#pragma once

#include "cvfxsd32/core/string.h"

namespace fx {

/// The folder, ending in '/', of a module that `dlopen` gave or, for null, of the program. Empty when it is not known.
FxString FolderOfModule(void* module);

}  // namespace fx
