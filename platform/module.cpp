#include "platform/module.h"

#include <dlfcn.h>
#include <link.h>

#include <climits>
#include <cstdlib>

namespace fx {

FxString FolderOfModule(void* module) {
    link_map* entry = nullptr;
    if (module && dlinfo(module, RTLD_DI_LINKMAP, &entry) != 0) return {};

    const bool isProgram = !entry || entry->l_name[0] == '\0';
    char path[PATH_MAX];
    if (!realpath(isProgram ? "/proc/self/exe" : entry->l_name, path)) return {};
    const std::string_view file = path;
    return FxString(file.substr(0, file.rfind('/') + 1));
}

}  // namespace fx
