#pragma once

#include <cstdlib>

/// A property that must hold for every input; libFuzzer keeps the input that breaks it.
inline void Require(bool holds) {
    if (!holds) std::abort();
}
