// Everything that the header of a payroll aggregate needs.
//
// Payroll aggregates differ from the others in four ways that a host must know:
// - A text has no limit, and is stored and marked as it comes, even an empty one.
// - A text that does not convert changes nothing, and only its conversion warns.
// - A child setter does NOT delete the child it replaces: that one is the caller's again.
// - `DeepCopyFrom` copies values and NO presence marks, type or version, and gives 0 when one of the target's lists is
//   longer than the source's. Copy constructors, assignments and `SetVal` do keep the marks.
#pragma once

#include "cvfxsd32/framework/factory.h"
#include "cvfxsd32/framework/members.h"
#include "cvfxsd32/payroll/setup/keywords.h"
#include "cvfxsd32/payroll/setup/values.h"

/// A list that owns payroll aggregates of class `T`, which the factory's operation `Make` creates.
template <class T, T* (FxDataObjFactory::*Make)(uint16_t)>
class FX_API FxPayrollList : public FxChildList<T> {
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
