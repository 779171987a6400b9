#pragma once

#include "cvfxsd32/framework/factory.h"
#include "cvfxsd32/framework/members.h"

/// A list that owns aggregates of class `T`, which the factory's operation `Make` creates.
template <class T, T* (FxDataObjFactory::*Make)(uint16_t)>
class FX_API FxFactoryList : public FxChildList<T> {
public:
    using FxChildList<T>::FxChildList;

    uint16_t OkToAlloc(uint16_t) const override { return 1; }

    /// Fills an empty slot with a new element. When that fails, the result is a spare element outside the list.
    T& operator[](uint16_t index) {
        if (this->At(index) || this->SetNew(index, (FxDataObj::GetFactory()->*Make)(0))) return *this->At(index);
        fx::NoteOutOfMemory();
        static thread_local T spare;
        return spare;
    }
};
