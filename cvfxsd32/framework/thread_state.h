// Each thread that builds or parses has a list of warnings and a last error of its own, and must be attached to get
// them. The thread that loads the library is attached by it; the host attaches every other one with
// `FxAttachThread(gettid())` and detaches it before it ends. On a thread that is not attached, builds and parses fail
// as if memory had run out, and warnings are dropped.
#pragma once

#include <cstdint>

#include "cvfxsd32/core/export.h"

class FxParseLogger;

enum FxThreadError : uint32_t {
    FXTHREAD_OK = 0,
    FXTHREAD_NOMEMORY = 1,
};

/// 1 when the thread is attached on return, 0 when memory ran out. Any thread may call it at any time.
FX_API uint16_t FxAttachThread(uint32_t threadId);

/// Destroys the thread's warnings, so that thread must not be at work in the library; all others may be. 1 when it is
/// not attached on return, 0 once the library has been unloaded.
FX_API uint16_t FxDetachThread(uint32_t threadId);

/// `FXTHREAD_NOMEMORY` on a thread that is not attached. Every build and parse starts by clearing it.
FX_API uint32_t FxGetThreadError();
FX_API void FxSetThreadError(uint32_t code);

/// Null on a thread that is not attached.
FX_API FxParseLogger* FxGetThreadParseLogger();
