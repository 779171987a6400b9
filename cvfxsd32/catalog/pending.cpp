// The operations of classes that are not written yet make nothing. A class's own definition takes their place.
#include "cvfxsd32/framework/internal/file_headers.h"
#include "cvfxsd32/framework/internal/row.h"

#define FX_CLASS(name, tag)                                                                                          \
    [[gnu::weak]] Fx##name* FxDataObjFactory::New##name(uint16_t) { return nullptr; }                                \
    [[gnu::weak]] extern const FxClass fx::classes::name = {[](FxDataObjFactory&) -> FxDataObj* { return nullptr; }, \
                                                            [](const FxDataObj&) { return false; }, nullptr, nullptr};
#include "cvfxsd32/framework/classes.def"

[[gnu::weak]] FxMIMEHeader* FxDataObjFactory::NewMIMEHeader() { return nullptr; }

[[gnu::weak]] bool fx::HasValidFileHeaders(FxDataObj&) { return true; }
