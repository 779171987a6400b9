#pragma once

/// Marks what a host can link against. Everything else is hidden in the shared library.
#define FX_API __attribute__((visibility("default")))
