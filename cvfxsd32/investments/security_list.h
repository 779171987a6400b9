// The security-list message set.
#pragma once

#include "cvfxsd32/enrollment/descriptor.h"
#include "cvfxsd32/framework/members.h"
#include "cvfxsd32/investments/securities.h"

/// Names one security whose description is wanted (SECRQ), in exactly one of three ways.
class FX_API FxSecRq : public FxDataObj {
public:
    FxSecRq();

    uint16_t SetSecID(FxSecID* id) { return Adopt(FXTAG_SECID, m_secId, id); }
    FxSecID* GetSecID() const { return m_secId; }

    uint16_t SetTicker(const FxString& text) { return StoreText(FXTAG_TICKER, m_ticker, text); }
    const FxString& GetTicker() const { return m_ticker; }

    uint16_t SetFIID(const FxString& text) { return StoreText(FXTAG_FIID, m_institutionId, text); }
    const FxString& GetFIID() const { return m_institutionId; }

    uint16_t DeepCopyFrom(FxSecRq* source) { return CopyFrom(source); }

    uint16_t AllRequiredPresent() override;
    /// Names the absent ones of the three, even of a complete object.
    FxTagID GetFirstMissingRequiredTag(FxTagID after = FXTAG_NONE) const override;

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxOwned<FxSecID> m_secId;
    FxString32 m_ticker;
    FxString32 m_institutionId;
};

/// The request for the descriptions of one or more securities (SECLISTRQ).
class FX_API FxSecListRq : public FxTransBase {
public:
    FxSecListRq();

    FX_LIST_OPERATIONS(SecRq, FxSecRq, FXTAG_SECRQ, m_wanted);

    uint16_t DeepCopyFrom(FxTransBase* source) override { return CopyFromRelated<FxSecListRq>(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxChildList<FxSecRq> m_wanted;
};

/// The reply (SECLISTRS). It is empty: the descriptions stand in the message set's `FxSecList`.
class FX_API FxSecListRs : public FxTransBase {
public:
    FxSecListRs();

    uint16_t DeepCopyFrom(FxTransBase* source) override { return CopyFromRelated<FxSecListRs>(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;
};

/// Descriptions of securities (SECLIST), in a list for each kind. They are numbered and written list by list.
class FX_API FxSecList : public FxDataObj {
public:
    FxSecList();

    FX_LIST_OPERATIONS(DebtInfo, FxDebtInfo, FXTAG_DEBTINFO, m_debts);
    FX_LIST_OPERATIONS(MFInfo, FxMFInfo, FXTAG_MFINFO, m_funds);
    FX_LIST_OPERATIONS(OptInfo, FxOptInfo, FXTAG_OPTINFO, m_options);
    FX_LIST_OPERATIONS(OtherInfo, FxOtherInfo, FXTAG_OTHERINFO, m_others);
    FX_LIST_OPERATIONS(StockInfo, FxStockInfo, FXTAG_STOCKINFO, m_stocks);

    /// Stores the `FxSecInfo` of each description at that description's child index, deleting what was there; a hole,
    /// or a description without one, leaves its index alone. Stops and gives 0 when one cannot be stored.
    ///
    /// The bodies are only lent, although an array deletes its elements: whatever the result, the caller must `UnSet`
    /// them before `output` is filled again, emptied or destroyed.
    uint16_t FillSecInfoList(FxDynamicArrayDataObj& output) const;

    uint16_t DeepCopyFrom(FxSecList* source) { return CopyFrom(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxChildList<FxDebtInfo> m_debts;
    FxChildList<FxMFInfo> m_funds;
    FxChildList<FxOptInfo> m_options;
    FxChildList<FxOtherInfo> m_others;
    FxChildList<FxStockInfo> m_stocks;
};

/// Describes the security-list message set (SECLISTMSGSETV1).
class FX_API FxSecListMsgSetV1 : public FxMessageSetVersion {
public:
    FxSecListMsgSetV1();

    /// Whether the institution answers requests for descriptions.
    uint16_t SetSecListRqDnld(uint16_t flag) { return Store(FXTAG_SECLISTRQDNLD, m_answersRequests, flag); }
    uint16_t SetSecListRqDnld(const FxString& text) { return StoreText(FXTAG_SECLISTRQDNLD, m_answersRequests, text); }
    uint16_t GetSecListRqDnld() const { return m_answersRequests; }

    uint16_t DeepCopyFrom(FxMessageSetVersion* source) override { return CopyFromRelated<FxSecListMsgSetV1>(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxFlag m_answersRequests;
};

/// SECLISTMSGSETV2.
class FX_API FxSecListMsgSetV2 : public FxSecListMsgSetV1 {
public:
    FxSecListMsgSetV2();

protected:
    const FxClass& Class() const override;
};
