#include <array>

#include "cvfxsd32/framework/internal/engine.h"
#include "cvfxsd32/framework/tag_dictionary.h"

namespace fx {
namespace {

// Where classes share a tag, the one listed first has it.
constexpr auto kClassByTag = [] {
    std::array<const FxClass*, kTagIdLimit> table = {};
    std::array<bool, kTagIdLimit> taken = {true};
#define FX_CLASS(name, tag) \
    if (!std::exchange(taken[FXTAG_##tag], true)) table[FXTAG_##tag] = &classes::name;
#include "cvfxsd32/framework/classes.def"
#undef FX_CLASS
    return table;
}();

}  // namespace

const FxClass* ClassForTag(FxTagID tag) {
    return static_cast<uint32_t>(tag) < kTagIdLimit ? kClassByTag[tag] : nullptr;
}

}  // namespace fx
