#include "platform/threads.h"

#include <unistd.h>

namespace fx {

uint32_t CurrentThreadId() { return static_cast<uint32_t>(gettid()); }

}  // namespace fx
