#include "cvfxsd32/envelope/transport/net_access.h"

#include "cvfxsd32/envelope/transport/net_request.h"

void FxNetAccess::LogMessage(const char* text, uint16_t level, const char* extra) {
    if (m_logCallback) m_logCallback(text, level, extra);
}

void FxNetAccess::UpdateSessionStatus(FxOpCode code, void* first, void* second) {
    if (m_sessionCallback) m_sessionCallback(code, first, second);
}

FxNetStatus LocalAccess::DeleteNetRequest(FxNetRequest* request) {
    delete request;
    return FXNET_OK;
}
