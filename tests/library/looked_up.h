// What a host that loads the library with dlopen, and does not link it, looks up: the factory, and the loop over what
// a tree lacks.
#pragma once

#include <dlfcn.h>

#include <cstring>

#include "cvfxsd32/framework/factory.h"

namespace looked_up {

using GetFactory = FxDataObjFactory* (*)();
using NextMissing = FxTagID (*)(FxDataObj*, FxDataObj**, FxTagID);

struct Functions {
    GetFactory getFactory = nullptr;
    NextMissing next = nullptr;
};

/// The library's function of that mangled name, or null.
template <class Function>
Function Symbol(void* library, const char* name) {
    Function function = nullptr;
    if (void* address = dlsym(library, name)) std::memcpy(&function, &address, sizeof function);
    return function;
}

/// The two functions of the library; either is null where the library lacks it.
inline Functions LookUp(void* library) {
    return {Symbol<GetFactory>(library, "_ZN9FxDataObj10GetFactoryEv"),
            Symbol<NextMissing>(library, "_ZN9FxUtility25GetNextMissingRequiredTagEP9FxDataObjPS1_7FxTagID")};
}

}  // namespace looked_up
