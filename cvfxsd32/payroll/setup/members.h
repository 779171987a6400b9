// Everything that the header of a payroll aggregate needs.
//
// Payroll aggregates differ from the others in four ways that a host must know:
// - A text has no limit, and is stored and marked as it comes, even an empty one.
// - A text that does not convert changes nothing, and only its conversion warns.
// - A child setter does NOT delete the child it replaces: that one is the caller's again.
// - `DeepCopyFrom` copies values and NO presence marks, type or version, and gives 0 when one of the target's lists is
//   longer than the source's. Copy constructors, assignments and `SetVal` do keep the marks.
#pragma once

#include "cvfxsd32/common/factory_list.h"
#include "cvfxsd32/framework/members.h"
#include "cvfxsd32/payroll/setup/keywords.h"
#include "cvfxsd32/payroll/setup/values.h"

template <class T, T* (FxDataObjFactory::*Make)(uint16_t)>
using FxPayrollList = FxFactoryList<T, Make>;
