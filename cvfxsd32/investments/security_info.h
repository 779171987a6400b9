#pragma once

#include "cvfxsd32/framework/members.h"
#include "cvfxsd32/investments/security_id.h"

/// The body of a security's description: its names and its price (SECINFO). It refuses the text of a negative price.
class FX_API FxSecInfo : public FxSecBody {
public:
    FxSecInfo();

    using FxSecBody::GetCurrency;
    using FxSecBody::GetSecID;
    /// With `create`, an absent child is made and marked first. Null when that fails.
    FxSecID* GetSecID(uint16_t create);
    FxCurrency* GetCurrency(uint16_t create);

    uint16_t SetSecName(const FxString& text) { return StoreText(FXTAG_SECNAME, m_name, text); }
    const FxString& GetSecName() const { return m_name; }

    uint16_t SetTicker(const FxString& text) { return StoreText(FXTAG_TICKER, m_ticker, text); }
    const FxString& GetTicker() const { return m_ticker; }

    uint16_t SetFIID(const FxString& text) { return StoreText(FXTAG_FIID, m_institutionId, text); }
    const FxString& GetFIID() const { return m_institutionId; }

    uint16_t SetRating(const FxString& text) { return StoreText(FXTAG_RATING, m_rating, text); }
    const FxString& GetRating() const { return m_rating; }

    uint16_t SetUnitPrice(const FxPosPrecisionInteger& price) { return Store(FXTAG_UNITPRICE, m_unitPrice, price); }
    uint16_t SetUnitPrice(const FxString& text) { return StoreText(FXTAG_UNITPRICE, m_unitPrice, text); }
    const FxPosPrecisionInteger& GetUnitPrice() const { return m_unitPrice; }

    uint16_t SetDtAsOf(const FxDateTime& date) { return Store(FXTAG_DTASOF, m_asOf, date); }
    uint16_t SetDtAsOf(const FxString& text) { return StoreText(FXTAG_DTASOF, m_asOf, text); }
    const FxDateTime& GetDtAsOf() const { return m_asOf; }

    uint16_t DeepCopyFrom(FxSecInfo* source) { return CopyFrom(source); }
    /// Makes `*target` a copy of `source` that names `owner`, unless that is null; a null source deletes it.
    static uint16_t DeepCopyTo(FxSecInfo* source, FxSecInfo** target, FxDataObj* owner) {
        return CopyIntoOwner(source, target, owner);
    }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxString120 m_name;
    FxString32 m_ticker;
    FxString32 m_institutionId;
    FxString10 m_rating;
    FxPosPrecisionInteger m_unitPrice;
    FxDateTime m_asOf;
};

/// The description of any kind of security.
class FX_API FxSecDescription : public FxBodyHolder<FxSecInfo> {
public:
    uint16_t SetSecInfo(FxSecInfo* body) { return AdoptBody(FXTAG_SECINFO, body); }
    FxSecInfo* GetSecInfo() const { return m_body; }

protected:
    FxSecDescription() = default;
};
