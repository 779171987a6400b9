/*
 * Gives the body of a security's description its tag and schema, and makes its id and currency on
 * demand. The getters that take a flag make an absent child through the engine and hand it to the
 * plain setters, so that the body owns it. The schema requires only the id and the name.
 */
#include "cvfxsd32/investments/security_info.h"

#include "cvfxsd32/investments/internal/schema.h"

using namespace fx;

FxSecInfo::FxSecInfo() { SetType(FXTAG_SECINFO); }

FxSecID* FxSecInfo::GetSecID(uint16_t create) {
    // An existing child is kept whatever the flag says. When making one fails, the setter is
    // skipped and the null member is returned.
    if (FxSecID* made = create && !m_secId ? Engine::Make<FxSecID>() : nullptr) SetSecID(made);
    return m_secId;
}

FxCurrency* FxSecInfo::GetCurrency(uint16_t create) {
    if (FxCurrency* made = create && !m_currency ? Engine::Make<FxCurrency>() : nullptr) {
        // FxSecID marks itself in its constructor, but a currency gets its tag here, before the
        // body takes it.
        made->SetType(FXTAG_CURRENCY);
        SetCurrency(made);
    }
    return m_currency;
}

const FxSchema& FxSecInfo::Schema() const {
    using Self = FxSecInfo;
    // A new element needs a row here and a tag in ValidTags, which holds the same ten in another
    // order.
    static constexpr auto description = Describe(Child<&Self::m_secId>(FXTAG_SECID).Required(),
                                                 Element<&Self::m_name>(FXTAG_SECNAME).Required(),
                                                 Element<&Self::m_ticker>(FXTAG_TICKER),
                                                 Element<&Self::m_institutionId>(FXTAG_FIID),
                                                 Element<&Self::m_rating>(FXTAG_RATING),
                                                 Element<&Self::m_unitPrice>(FXTAG_UNITPRICE),
                                                 Element<&Self::m_asOf>(FXTAG_DTASOF),
                                                 Child<&Self::m_currency>(FXTAG_CURRENCY),
                                                 Element<&Self::m_memo>(FXTAG_MEMO).OnlyV1(),
                                                 Element<&Self::m_memo2>(FXTAG_MEMO2).FromV2())
                                            .ValidTags(FXTAG_SECID,
                                                       FXTAG_CURRENCY,
                                                       FXTAG_SECNAME,
                                                       FXTAG_TICKER,
                                                       FXTAG_FIID,
                                                       FXTAG_RATING,
                                                       FXTAG_UNITPRICE,
                                                       FXTAG_DTASOF,
                                                       FXTAG_MEMO,
                                                       FXTAG_MEMO2);
    return kSchema<description>;
}
