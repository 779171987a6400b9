// A small process-wide table of texts, each under a feature and a name. Any thread may use it.
#pragma once

#include "cvfxsd32/core/string.h"

namespace FileSystem::RVX {

/// `value` is left alone when nothing is set.
void GetValue2(const char* feature, const char* name, FxString& value);

/// An empty value frees the entry. False when the table is full or memory ran out.
bool SetValue(const char* feature, const char* name, const char* value);

}  // namespace FileSystem::RVX
