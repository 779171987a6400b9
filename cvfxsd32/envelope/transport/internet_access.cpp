#include "cvfxsd32/envelope/transport/internet_access.h"

#include <utility>

#include "cvfxsd32/core/memory.h"
#include "cvfxsd32/envelope/transport/internal/log_line.h"
#include "cvfxsd32/envelope/transport/internet_request.h"
#include "platform/module.h"
#include "platform/web_relay.h"

uint16_t HVNNetAccess::IsNetworkSetup() { return !fx::WRNeedsInternetSetup(); }

FxNetStatus HVNNetAccess::InitConnection() {
    m_lastStatus = WR_OK;
    if (!m_session && !m_isExternalSession) {
        m_session = WROpenInet(&m_lastStatus);
        if (!m_session) {
            fx::LogLine(this, "***HVN: WROpenInet returns %d", m_lastStatus);
            return FXNET_INITFAILED;
        }
    }
    if (!m_session || m_isConnected) return FXNET_OK;

    m_lastStatus = fx::WRConnect();
    m_isConnected = m_lastStatus == WR_OK;
    if (m_isConnected) return FXNET_OK;
    fx::LogLine(this, "***HVN: WRConnect returns %d", m_lastStatus);
    return m_lastStatus == WR_NOTSETUP ? FXNET_CLIENTCONNECT : FXNET_INITFAILED;
}

FxNetStatus HVNNetAccess::EndConnection() {
    m_lastStatus = ReleaseSession();
    m_isExternalSession = m_isConnected = false;
    if (m_lastStatus == WR_OK) return FXNET_OK;
    fx::LogLine(this, "***HVN: WRCloseInet returns %d", m_lastStatus);
    return FXNET_CLOSEFAILED;
}

FxNetRequest* HVNNetAccess::NewNetRequest() {
    auto* request = fx::New<HVNNetRequest>();
    if (request) request->SetAccess(this);
    return request;
}

FxNetStatus HVNNetAccess::DeleteNetRequest(FxNetRequest* request) {
    delete request;
    return FXNET_OK;
}

uint16_t HVNNetAccess::SetGlobalState(void* session) {
    if (session != m_session) ReleaseSession();
    m_session = static_cast<WebRelaySession*>(session);
    m_isExternalSession = true;
    return 1;
}

uint16_t HVNNetAccess::GetStatus(uint32_t& status) const {
    status = m_lastStatus;
    return 1;
}

void HVNNetAccess::SetupTempPathFromHInst(void* module, FxString& path) {
    path.Assign(fx::FolderOfModule(module).View());
}

uint32_t HVNNetAccess::ReleaseSession() {
    WebRelaySession* session = std::exchange(m_session, nullptr);
    return m_isExternalSession ? WR_OK : WRCloseInet(session);
}
