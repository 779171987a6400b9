// The entries that tell, for one account, the state of one service on it.
#pragma once

#include "cvfxsd32/framework/members.h"

/// What every entry holds: SVCSTATUS in version 1, and SVCSTATUS2 with an optional REASON from version 2 on.
class FX_API FxAccountInfoBase : public FxDataObj {
public:
    uint16_t SetServiceStatus(FxServiceStatus status) { return Store(FXTAG_SVCSTATUS, m_serviceStatus, status); }
    uint16_t SetServiceStatus(const FxString& text) { return StoreText(FXTAG_SVCSTATUS, m_serviceStatus, text); }
    FxServiceStatus GetServiceStatus() const { return m_serviceStatus; }

    uint16_t SetServiceStatus2(FxServiceStatus2 status) { return Store(FXTAG_SVCSTATUS2, m_serviceStatus2, status); }
    uint16_t SetServiceStatus2(const FxString& text) { return StoreText(FXTAG_SVCSTATUS2, m_serviceStatus2, text); }
    FxServiceStatus2 GetServiceStatus2() const { return m_serviceStatus2; }

    uint16_t SetReason(const FxString& text) { return StoreText(FXTAG_REASON, m_reason, text); }
    const FxString& GetReason() const { return m_reason; }

    virtual uint16_t DeepCopyFrom(FxAccountInfoBase* source) { return CopyFrom(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;
    /// Defined in internal/rows.h.
    static constexpr auto Rows();

private:
    FxServiceStatus m_serviceStatus = FXSVCSTATUS_NOTSET;
    FxServiceStatus2 m_serviceStatus2 = FXSVCSTATUS2_NOTSET;
    FxString255 m_reason;
};
