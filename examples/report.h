// What both example hosts print.
#pragma once

#include <cvfxsd32/cvfxsd32.h>

/// Parses a reply and prints how that went, each warning, and the statements in it. A value that the reply does not
/// give, or gives in a form that could not be read, is shown as "?". False when the reply could not be read, when the
/// institution reports an error, or when a "?" was shown.
bool ReportReply(FxBuffer& text);
