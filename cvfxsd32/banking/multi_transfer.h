// Transaction wrappers that carry several interbank transfers in place of one message, from version 2 on.
#pragma once

#include "cvfxsd32/banking/transfer.h"
#include "cvfxsd32/envelope/wrapper.h"

/// Asks for the transfers (MULTIINTERTRNRQ).
class FX_API FxMultiTransRq : public FxTransRq {
public:
    FxMultiTransRq();

    FX_LIST_OPERATIONS(InterRq, FxInterRq, FXTAG_INTERRQ, m_transfers);

    using FxTransRq::DeepCopyFrom;
    /// A source that is a plain wrapper leaves this one without transfers.
    uint16_t DeepCopyFrom(FxTransRq* source) override;
    uint16_t DeepCopyFrom(FxMultiTransRq* source) { return FxTransRq::DeepCopyFrom(source); }

    FxParseStatus HandleTagStart(const FxTagDictionaryEntry* entry) override {
        return FxDataObj::HandleTagStart(entry);
    }
    /// Demands a transfer, and not even the transaction id besides.
    uint16_t AllRequiredPresent() override { return m_transfers.Entries() > 0 && FxDataObj::AllRequiredPresent(); }
    /// INTERRQ, when it holds none.
    FxTagID GetFirstMissingRequiredTag(FxTagID after = FXTAG_NONE) const override;
    FxDataObj* GetChild(uint16_t index) const override { return FxDataObj::GetChild(index); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxChildList<FxInterRq> m_transfers;
};

/// Echoes the transfers (MULTIINTERTRNRS).
class FX_API FxMultiTransRs : public FxTransRs {
public:
    FxMultiTransRs();

    FX_LIST_OPERATIONS(InterRs, FxInterRs, FXTAG_INTERRS, m_transfers);

    using FxTransRs::DeepCopyFrom;
    /// A source that is a plain wrapper leaves this one without transfers.
    uint16_t DeepCopyFrom(FxTransRs* source) override;
    virtual uint16_t DeepCopyFrom(FxMultiTransRs* source) { return FxTransRs::DeepCopyFrom(source); }

    /// Demands the transaction id, and neither a status nor a transfer.
    uint16_t AllRequiredPresent() override { return ValidateTag(FXTAG_TRNUID) && FxDataObj::AllRequiredPresent(); }
    FxTagID GetFirstMissingRequiredTag(FxTagID after = FXTAG_NONE) const override;

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxChildList<FxInterRs> m_transfers;
};
