// Transfers that the server repeats from a model. Only the request that sets one up has accessors; the other messages
// are filled by parsing or copying, and read by writing them or through `GetChild`.
#pragma once

#include "cvfxsd32/banking/transfer.h"
#include "cvfxsd32/common/recurrence.h"
#include "cvfxsd32/framework/members.h"

/// A model: the recurrence rule and the transfer. That is a whole transfer message in version 1, and XFERINFO later.
class FX_API FxRecTransferModel : public FxTransBase {
public:
    uint16_t DeepCopyFrom(FxTransBase* source) override { return CopyFromAlike(source); }

protected:
    FxRecTransferModel() = default;

    static constexpr auto RequestRows();
    static constexpr auto ReplyRows();

    FxOwned<FxRecInstruction> m_rule;
    FxOwned<FxTransBase> m_transfer;
    FxOwned<FxXferInfo> m_info;

private:
    template <class Intra, class Inter>
    static constexpr auto Rows(FxTagID intraTag, FxTagID interTag);
};

/// Sets up a model.
class FX_API FxRecTransferRq : public FxRecTransferModel {
public:
    uint16_t SetRecInstruction(FxRecInstruction* rule) { return Adopt(FXTAG_RECURRINST, m_rule, rule); }
    FxRecInstruction* GetRecInstruction() const { return m_rule; }

    /// Marks the request's own type. A kind that this message does not allow gives 0, but is kept and written.
    uint16_t SetTransferRq(FxTransferRq* request) { return Adopt(m_transfer, request); }
    FxTransferRq* GetTransferRq() const { return static_cast<FxTransferRq*>(m_transfer.Get()); }

    uint16_t SetXferInfo(FxXferInfo* info) { return Adopt(FXTAG_XFERINFO, m_info, info); }
    FxXferInfo* GetXferInfo() const { return m_info; }

protected:
    const FxSchema& Schema() const override;
};

/// Sets up an intrabank model (RECINTRARQ).
class FX_API FxRecIntraRq : public FxRecTransferRq {
public:
    FxRecIntraRq();

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;
};

/// Sets up an interbank model (RECINTERRQ).
class FX_API FxRecInterRq : public FxRecTransferRq {
public:
    FxRecInterRq();

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;
};

/// A model with the server's id for it.
class FX_API FxRecTransferKnownModel : public FxRecTransferModel {
protected:
    FxRecTransferKnownModel() = default;

    static constexpr auto IdRows();

private:
    FxString36 m_modelId;
    FxString36 m_modelId2;
};

/// Returns a new model.
class FX_API FxRecTransferRs : public FxRecTransferKnownModel {
protected:
    FxRecTransferRs() = default;

    static constexpr auto Rows(FxTagID transferTag);
};

/// Returns a new intrabank model (RECINTRARS).
class FX_API FxRecIntraRs : public FxRecTransferRs {
public:
    FxRecIntraRs();

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;
};

/// Returns a new interbank model (RECINTERRS).
class FX_API FxRecInterRs : public FxRecTransferRs {
public:
    FxRecInterRs();

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;
};

/// A changed model, and whether the transfers already scheduled change with it.
class FX_API FxRecTransferModify : public FxRecTransferKnownModel {
protected:
    FxRecTransferModify() = default;

    static constexpr auto RowsAround(const auto& modelRows);

private:
    FxFlag m_modifyPending;
};

/// Changes a model.
class FX_API FxRecTransferModifyRq : public FxRecTransferModify {
protected:
    FxRecTransferModifyRq() = default;
};

/// Changes an intrabank model (RECINTRAMODRQ).
class FX_API FxRecIntraModifyRq : public FxRecTransferModifyRq {
public:
    FxRecIntraModifyRq();

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;
};

/// Changes an interbank model (RECINTERMODRQ).
class FX_API FxRecInterModifyRq : public FxRecTransferModifyRq {
public:
    FxRecInterModifyRq();

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;
};

/// Confirms the change of a model.
class FX_API FxRecTransferModifyRs : public FxRecTransferModify {
protected:
    FxRecTransferModifyRs() = default;
};

/// Confirms the change of an intrabank model (RECINTRAMODRS).
class FX_API FxRecIntraModifyRs : public FxRecTransferModifyRs {
public:
    FxRecIntraModifyRs();

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;
};

/// Confirms the change of an interbank model (RECINTERMODRS).
class FX_API FxRecInterModifyRs : public FxRecTransferModifyRs {
public:
    FxRecInterModifyRs();

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;
};

/// A cancellation or its reply: the model's id, and whether the transfers already scheduled are cancelled too.
class FX_API FxRecTransferCancel : public FxTransBase {
public:
    uint16_t DeepCopyFrom(FxTransBase* source) override { return CopyFromAlike(source); }

protected:
    FxRecTransferCancel() = default;

    const FxSchema& Schema() const override;

private:
    FxString36 m_modelId;
    FxString36 m_modelId2;
    FxFlag m_cancelPending;
};

/// Cancels an intrabank model (RECINTRACANRQ).
class FX_API FxRecIntraCancelRq : public FxRecTransferCancel {
public:
    FxRecIntraCancelRq();

protected:
    const FxClass& Class() const override;
};

/// Confirms that an intrabank model is cancelled (RECINTRACANRS).
class FX_API FxRecIntraCancelRs : public FxRecTransferCancel {
public:
    FxRecIntraCancelRs();

protected:
    const FxClass& Class() const override;
};

/// Cancels an interbank model (RECINTERCANRQ).
class FX_API FxRecInterCancelRq : public FxRecTransferCancel {
public:
    FxRecInterCancelRq();

protected:
    const FxClass& Class() const override;
};

/// Confirms that an interbank model is cancelled (RECINTERCANRS).
class FX_API FxRecInterCancelRs : public FxRecTransferCancel {
public:
    FxRecInterCancelRs();

protected:
    const FxClass& Class() const override;
};
