#pragma once

#include <cstdint>

#include "cvfxsd32/envelope/transport/net_access.h"
#include "cvfxsd32/envelope/transport/web_relay.h"

/// The transport over HTTP and HTTPS. Its requests are of the class `HVNNetRequest`.
class FX_API HVNNetAccess : public FxNetAccess {
public:
    HVNNetAccess() = default;
    ~HVNNetAccess() override { ReleaseSession(); }
    HVNNetAccess(const HVNNetAccess&) = delete;
    HVNNetAccess& operator=(const HVNNetAccess&) = delete;

    uint16_t CanDoNetworkSetup() override { return 1; }
    uint16_t IsNetworkSetup() override;
    uint16_t DoNetworkSetup() override { return 0; }

    FxNetStatus InitConnection() override;
    /// A transfer that still runs in a session of this object's own ends with `FXNET_FAILED`.
    FxNetStatus EndConnection() override;

    FxNetRequest* NewNetRequest() override;
    FxNetStatus DeleteNetRequest(FxNetRequest* request) override;

    /// Uses a session from `WROpenInet` until `EndConnection`. It stays the host's to close.
    uint16_t SetGlobalState(void* session) override;
    /// The `WebRelayStatus` of the last `InitConnection` or `EndConnection`.
    uint16_t GetStatus(uint32_t& status) const override;

    /// The folder, ending in '/', of a module that `dlopen` gave or, for null, of the program. Empty, which means the
    /// machine's temporary folder, when it is not known.
    static void SetupTempPathFromHInst(void* module, FxString& path);

protected:
    WebRelaySession* GetHVNSession() const { return m_session; }

private:
    friend class HVNNetRequest;

    uint32_t ReleaseSession();

    WebRelaySession* m_session = nullptr;
    uint32_t m_lastStatus = WR_OK;
    bool m_isExternalSession = false;
    bool m_isConnected = false;
};
