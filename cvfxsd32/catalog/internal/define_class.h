#pragma once

#include <type_traits>

#include "cvfxsd32/framework/internal/schema.h"

namespace fx {

template <class T>
T* NewWithVersion(FxDataObjFactory& factory, uint16_t version) {
    T* object = New<T>();
    if (object) object->SetMsgSetVersion(version != 0 ? version : factory.GetVersion());
    return object;
}

template <class T, auto Operation>
constexpr FxClass DescribeClass() {
    return {
        .make = [](FxDataObjFactory& factory) -> FxDataObj* { return (factory.*Operation)(0); },
        .isInstance = access::IsInstance<T>,
        .assign = [](FxDataObj& target,
                     const FxDataObj& source) { static_cast<T&>(target) = static_cast<const T&>(source); },
        .deepCopy = [](FxDataObj& target, FxDataObj& source) -> uint16_t {
            if constexpr (requires(T * object) { object->DeepCopyFrom(object); }) {
                return static_cast<T&>(target).DeepCopyFrom(static_cast<T*>(&source));
            } else {
                return Engine::Copy(target, &source);
            }
        },
        .type = &typeid(T),
        .walksOnlyRequiredTable = kWalksOnlyRequiredTable<T>,
    };
}

}  // namespace fx

/// Defines, for a class of classes.def, its factory operation, its `FxClass` and its `Class()`.
#define FX_DEFINE_CLASS(name)                                                                                        \
    Fx##name* FxDataObjFactory::New##name(uint16_t version) { return fx::NewWithVersion<Fx##name>(*this, version); } \
    const FxClass& Fx##name::Class() const { return fx::classes::name; }                                             \
    constinit const FxClass fx::classes::name = fx::DescribeClass<Fx##name, &FxDataObjFactory::New##name>()

/// Defines `Class()` for a base that a host can construct and give a type, but that the factory does not make. Its
/// copies are objects of `leaf`, which must add nothing to it but a type.
#define FX_DEFINE_BASE_CLASS(name, leaf)                                                             \
    const FxClass& Fx##name::Class() const {                                                         \
        static constexpr FxClass kind = fx::DescribeClass<Fx##name, &FxDataObjFactory::New##leaf>(); \
        return kind;                                                                                 \
    }                                                                                                \
    static_assert(sizeof(Fx##leaf) == sizeof(Fx##name))
