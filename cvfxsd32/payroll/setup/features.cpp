/*
 * Stores a host's value for a switch under its feature and name.
 */
#include "cvfxsd32/payroll/setup/features.h"

#include "platform/feature_values.h"

uint16_t FxSetFeatureValue(const FxFeatureSwitch& featureSwitch, const char* value) {
    return FileSystem::RVX::SetValue(featureSwitch.feature, featureSwitch.name, value);
}
