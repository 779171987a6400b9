#pragma once

#include "cvfxsd32/framework/members.h"
#include "cvfxsd32/investments/owner_link.h"
#include "cvfxsd32/investments/security_id.h"

/// The ids, dates and memo of an investment transaction (INVTRAN). Its owner is the transaction, also when it stands
/// inside INVBUY or INVSELL. Version 1 has the server's id and the memo, later versions their second forms.
class FX_API FxInvTran : public FxInvBody {
public:
    FxInvTran();

    uint16_t SetFITID(const FxString& text) { return StoreText(FXTAG_FITID, m_fitId, text); }
    const FxString& GetFITID() const { return m_fitId; }

    uint16_t SetSrvrTID(const FxString& text) { return StoreText(FXTAG_SRVRTID, m_serverId, text); }
    const FxString& GetSrvrTID() const { return m_serverId; }

    uint16_t SetSrvrTID2(const FxString& text) { return StoreText(FXTAG_SRVRTID2, m_serverId2, text); }
    const FxString& GetSrvrTID2() const { return m_serverId2; }

    uint16_t SetDtTrade(const FxDateTime& date) { return Store(FXTAG_DTTRADE, m_traded, date); }
    uint16_t SetDtTrade(const FxString& text) { return StoreText(FXTAG_DTTRADE, m_traded, text); }
    const FxDateTime& GetDtTrade() const { return m_traded; }

    uint16_t SetDtSettle(const FxDateTime& date) { return Store(FXTAG_DTSETTLE, m_settled, date); }
    uint16_t SetDtSettle(const FxString& text) { return StoreText(FXTAG_DTSETTLE, m_settled, text); }
    const FxDateTime& GetDtSettle() const { return m_settled; }

    uint16_t SetMemo(const FxString& text) { return StoreText(FXTAG_MEMO, m_memo, text); }
    const FxString& GetMemo() const { return m_memo; }

    uint16_t SetMemo2(const FxString& text) { return StoreText(FXTAG_MEMO2, m_memo2, text); }
    const FxString& GetMemo2() const { return m_memo2; }

    uint16_t DeepCopyFrom(FxInvTran* source) { return CopyFrom(source); }
    /// Makes `*target` a copy of `source` that names `owner`, unless that is null; a null source deletes it.
    static uint16_t DeepCopyTo(FxInvTran* source, FxInvTran** target, FxDataObj* owner) {
        return CopyIntoOwner(source, target, owner);
    }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxString255 m_fitId;
    FxString36 m_serverId;
    FxString36 m_serverId2;
    FxDateTime m_traded;
    FxDateTime m_settled;
    FxString255 m_memo;
    FxString390 m_memo2;
};

/// A transaction that is neither a purchase nor a sale, and so holds its INVTRAN itself.
class FX_API FxInvTransaction : public FxBodyHolder<FxInvTran> {
public:
    uint16_t SetInvTran(FxInvTran* body) { return AdoptBody(FXTAG_INVTRAN, body); }
    FxInvTran* GetInvTran() const { return m_body; }

protected:
    FxInvTransaction() = default;
};

/// Such a transaction that concerns one security.
class FX_API FxSecTransaction : public FxInvTransaction {
public:
    uint16_t SetSecID(FxSecID* id) { return Adopt(FXTAG_SECID, m_secId, id); }
    FxSecID* GetSecID() const { return m_secId; }

protected:
    FxSecTransaction() = default;

    FxOwned<FxSecID> m_secId;
};
