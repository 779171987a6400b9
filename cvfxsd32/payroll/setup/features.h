// The switches by which a host keeps elements out of the employees that it writes.
#pragma once

#include <cstdint>

#include "cvfxsd32/core/export.h"

/// One named value of a feature. Exactly "0" turns the switch off; any other text, or none, leaves it on.
struct FxFeatureSwitch {
    const char* feature;
    const char* name;
};

inline constexpr FxFeatureSwitch kFxBirthDateSwitch = {"EmployeeBirthDateFeature", "BirthDateInOFXEnabled"};
inline constexpr FxFeatureSwitch kFxJobTitleSwitch = {"JobTitleMandateInitiative", "EmployeeJobTitleInOFXEnabled"};

/// Holds for all threads, from their next build on. A null or empty value forgets the switch. 0 when there is no room.
FX_API uint16_t FxSetFeatureValue(const FxFeatureSwitch& featureSwitch, const char* value);
