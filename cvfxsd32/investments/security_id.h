#pragma once

#include "cvfxsd32/common/currency.h"
#include "cvfxsd32/framework/members.h"
#include "cvfxsd32/investments/owner_link.h"

/// Identifies a security: an id, and the standard that it belongs to (SECID).
class FX_API FxSecID : public FxDataObj {
public:
    FxSecID();

    uint16_t SetUniqueID(const FxString& text) { return StoreText(FXTAG_UNIQUEID, m_id, text); }
    const FxString& GetUniqueID() const { return m_id; }

    uint16_t SetUniqueIDType(const FxString& text) { return StoreText(FXTAG_UNIQUEIDTYPE, m_idType, text); }
    const FxString& GetUniqueIDType() const { return m_idType; }

    uint16_t DeepCopyFrom(FxSecID* source) { return CopyFrom(source); }
    /// Makes `*target` a copy of `source`; a null source deletes it.
    static uint16_t DeepCopyTo(FxSecID* source, FxSecID** target) { return CopyInto(source, target); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxString32 m_id;
    FxString10 m_idType;
};

/// A body that is about one security: that of a position, an open order or a description. Version 1 has the memo, later
/// versions its second form.
class FX_API FxSecBody : public FxInvBody {
public:
    uint16_t SetSecID(FxSecID* id) { return Adopt(FXTAG_SECID, m_secId, id); }
    FxSecID* GetSecID() const { return m_secId; }

    uint16_t SetCurrency(FxCurrency* currency) { return Adopt(FXTAG_CURRENCY, m_currency, currency); }
    FxCurrency* GetCurrency() const { return m_currency; }

    uint16_t SetMemo(const FxString& text) { return StoreText(FXTAG_MEMO, m_memo, text); }
    const FxString& GetMemo() const { return m_memo; }

    uint16_t SetMemo2(const FxString& text) { return StoreText(FXTAG_MEMO2, m_memo2, text); }
    const FxString& GetMemo2() const { return m_memo2; }

protected:
    FxSecBody() = default;

    FxOwned<FxSecID> m_secId;
    FxOwned<FxCurrency> m_currency;
    FxString255 m_memo;
    FxString390 m_memo2;
};
