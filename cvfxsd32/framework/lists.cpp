// The operations of the arrays that need the builder or the factory.
#include "cvfxsd32/core/array.h"
#include "cvfxsd32/framework/builder.h"
#include "cvfxsd32/framework/data_object.h"
#include "cvfxsd32/framework/factory.h"
#include "cvfxsd32/framework/internal/value_writer.h"
#include "platform/operations_log.h"

// The base array has no element type to write, so a call that no override takes is reported as
// misuse and fails.
FxBuildStatus FxDynamicArray::Build(FxBuilder*, FxTagID) const {
    const Util::Ops::MessageFunctor report(Util::GetOps(),
                                           Util::Ops::kErrorLevel,
                                           Util::Ops::kMisuseEvent,
                                           "fxdynarr",
                                           __LINE__,
                                           "FxDynamicArray::Build",
                                           __PRETTY_FUNCTION__);
    report("Illegal use of FxDynamicArray::Build");
    return FXBUILD_BADARRAY;
}

// A null builder is refused even for an empty list; the first failure ends the loop and is
// returned.
FxBuildStatus FxDynamicArrayString::Build(FxBuilder* builder, FxTagID tag) const {
    FxBuildStatus status = builder ? FXBUILD_OK : FXBUILD_NULLPOINTER;
    for (uint16_t i = 0; i < Entries() && status == FXBUILD_OK; ++i) status = builder->AddTagFxString(tag, Get(i));
    return status;
}

// `WriteValue` walks the list itself, skipping null entries and stopping at the first failure.
FxBuildStatus FxDynamicArrayLanguage::Build(FxBuilder* builder, FxTagID tag) const {
    return builder ? fx::WriteValue<nullptr>(*builder, fx::Row{.tag = tag}, *this) : FXBUILD_NULLPOINTER;
}

// Gives 0 without a factory, a text or memory; otherwise the result is that of `SetNew`.
uint16_t FxDynamicArrayStringLen::SetCopy(FxDataObjFactory* factory, uint16_t index, const FxString* text) {
    FxString* copy = factory && text ? factory->NewString(0) : nullptr;
    if (!copy) return 0;
    *copy = *text;
    // An assignment that ran out of memory leaves a different text, so the comparison keeps a
    // partial copy out of the list.
    if (*copy == *text) return SetNew(index, copy);
    delete copy;
    return 0;
}

// With 3 entries, index 2 passes and index 3 does not.
uint16_t FxDynamicArrayDataObj::OkToAlloc(uint16_t index) const { return index < Entries(); }

/// A long list does not fit the cache. The parser makes an entry's children and texts right after it, so they most
/// likely follow it in memory.
static void PrefetchEntry(const FxDataObj* entry) {
    constexpr uintptr_t kLine = 64, kUsualSpan = 2048;
    const auto address = reinterpret_cast<uintptr_t>(entry);
    // Asks for 2048 / 64 = 32 lines. The address is summed as an integer and a prefetch does not
    // fault, so a null entry or a span beyond the object does no harm.
    for (uintptr_t offset = 0; offset < kUsualSpan; offset += kLine) {
        __builtin_prefetch(reinterpret_cast<const void*>(address + offset), 0, 2);
    }
}

FxBuildStatus FxDynamicArrayDataObj::Build(FxBuilder* builder, FxTagID tag) const {
    FxBuildStatus status = FXBUILD_OK;
    for (uint16_t i = 0; i < Entries() && status == FXBUILD_OK; ++i) {
        if (i + 1 < Entries()) PrefetchEntry(Get(i + 1));
        const FxDataObj* entry = Get(i);
        // A tag other than `FXTAG_NONE` is a filter: entries of another type are passed over
        // without an error, as null ones are.
        if (entry && (tag == FXTAG_NONE || entry->GetType() == tag)) status = entry->BuildObject(builder, FXTAG_NONE);
    }
    return status;
}

namespace fx {
namespace {

// `Version{0}...` gives one zero for each parameter of the operation, so this serves operations
// that take a version and those that take nothing. A null result is noted and still returned, so
// callers must expect it.
template <class T, class... Version>
T* FromFactory(T* (FxDataObjFactory::*operation)(Version...)) {
    T* element = (FxDataObj::GetFactory()->*operation)(Version{0}...);
    if (!element) NoteOutOfMemory();
    return element;
}

}  // namespace

template <>
uint16_t* NewElement<uint16_t>() {
    return FromFactory(&FxDataObjFactory::NewUShort);
}

template <>
FxString* NewElement<FxString>() {
    return FromFactory(&FxDataObjFactory::NewString);
}

template <>
FxLanguage* NewElement<FxLanguage>() {
    return FromFactory(&FxDataObjFactory::NewLanguage);
}

template <>
FxParseException* NewElement<FxParseException>() {
    return FromFactory(&FxDataObjFactory::NewParseException);
}

template <>
FxMIMEHeader* NewElement<FxMIMEHeader>() {
    return FromFactory(&FxDataObjFactory::NewMIMEHeader);
}

template <>
FxDataObj* NewElement<FxDataObj>() {
    return FromFactory(&FxDataObjFactory::NewDataObj);
}

}  // namespace fx
