// Changing or cancelling a scheduled transfer. These messages are filled by parsing or copying, and read by writing
// them or through `GetChild`.
#pragma once

#include "cvfxsd32/banking/transfer_info.h"
#include "cvfxsd32/framework/members.h"

/// A message that names a transfer by the server's id for it.
class FX_API FxTransferChange : public FxTransBase {
public:
    uint16_t DeepCopyFrom(FxTransBase* source) override { return CopyFromAlike(source); }

protected:
    FxTransferChange() = default;

    static constexpr auto IdRows();

private:
    FxString36 m_serverId;
    FxString36 m_serverId2;
};

/// Gives a transfer new details.
class FX_API FxTransferModifyRq : public FxTransferChange {
protected:
    FxTransferModifyRq() = default;

    const FxSchema& Schema() const override;

private:
    FxOwned<FxXferInfo> m_info;
};

/// Changes an intrabank transfer (INTRAMODRQ).
class FX_API FxIntraModifyRq : public FxTransferModifyRq {
public:
    FxIntraModifyRq();

protected:
    const FxClass& Class() const override;
};

/// Changes an interbank transfer (INTERMODRQ).
class FX_API FxInterModifyRq : public FxTransferModifyRq {
public:
    FxInterModifyRq();

protected:
    const FxClass& Class() const override;
};

/// Echoes a change, and may add the transfer's status.
class FX_API FxTransferModifyRs : public FxTransferChange {
protected:
    FxTransferModifyRs() = default;

    const FxSchema& Schema() const override;

private:
    FxOwned<FxXferInfo> m_info;
    FxOwned<FxXferProcessingStatus> m_status;
};

/// Confirms the change of an intrabank transfer (INTRAMODRS).
class FX_API FxIntraModifyRs : public FxTransferModifyRs {
public:
    FxIntraModifyRs();

protected:
    const FxClass& Class() const override;
};

/// Confirms the change of an interbank transfer (INTERMODRS).
class FX_API FxInterModifyRs : public FxTransferModifyRs {
public:
    FxInterModifyRs();

protected:
    const FxClass& Class() const override;
};

/// A cancellation or its reply, which hold the id alone.
class FX_API FxTransferCancel : public FxTransferChange {
protected:
    FxTransferCancel() = default;

    const FxSchema& Schema() const override;
};

/// Cancels an intrabank transfer (INTRACANRQ).
class FX_API FxIntraCancelRq : public FxTransferCancel {
public:
    FxIntraCancelRq();

protected:
    const FxClass& Class() const override;
};

/// Confirms that an intrabank transfer is cancelled (INTRACANRS).
class FX_API FxIntraCancelRs : public FxTransferCancel {
public:
    FxIntraCancelRs();

protected:
    const FxClass& Class() const override;
};

/// Cancels an interbank transfer (INTERCANRQ).
class FX_API FxInterCancelRq : public FxTransferCancel {
public:
    FxInterCancelRq();

protected:
    const FxClass& Class() const override;
};

/// Confirms that an interbank transfer is cancelled (INTERCANRS).
class FX_API FxInterCancelRs : public FxTransferCancel {
public:
    FxInterCancelRs();

protected:
    const FxClass& Class() const override;
};
