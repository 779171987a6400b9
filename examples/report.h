// What both example hosts print.
#pragma once

#include <cvfxsd32/cvfxsd32.h>

/// Parses a reply and prints how that went, each warning, and the statements in it. False when the reply could not be
/// read, or when the institution reports an error.
bool ReportReply(FxBuffer& text);
