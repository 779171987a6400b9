#include "cvfxsd32/billpay/invoice.h"

#include "cvfxsd32/billpay/internal/rows.h"
#include "cvfxsd32/framework/internal/missing_tags.h"

using namespace fx;

FxDiscount::FxDiscount() { SetType(FXTAG_DISCOUNT); }

uint16_t FxDiscount::SetDiscountRate(const FxString& text) {
    FxPrecisionInteger rate;
    if (!FxDataConversion::StringToAmount(text, rate)) return Refuse(FXTAG_DSCRATE, text);
    const FxPercent percent(rate);
    if (percent.IsValid()) return SetDiscountRate(percent);
    if (!ValidateTag(FXTAG_DSCRATE)) m_rate = percent;
    return Refuse(FXTAG_DSCRATE, text, FXPW_OUTOFRANGE);
}

uint16_t FxDiscount::AllRequiredPresent() {
    return FxDataObj::AllRequiredPresent() && CountPresent({FXTAG_DSCRATE, FXTAG_DSCAMT}) == 2;
}

FxTagID FxDiscount::GetFirstMissingRequiredTag(FxTagID after) const {
    return MissingTags(*this, after).InRequiredTable().IfAbsent(FXTAG_DSCRATE).IfAbsent(FXTAG_DSCAMT).Next();
}

const FxSchema& FxDiscount::Schema() const {
    using Self = FxDiscount;
    static constexpr auto description = Describe(Element<&Self::m_rate, &Self::SetDiscountRate>(FXTAG_DSCRATE),
                                                 Amount<&Self::m_amount>(FXTAG_DSCAMT),
                                                 Element<&Self::m_date>(FXTAG_DSCDATE),
                                                 Element<&Self::m_description>(FXTAG_DSCDESC).Required());
    return kSchema<description>;
}

FxDiscount2::FxDiscount2() { SetType(FXTAG_DISCOUNT2); }

uint16_t FxDiscount2::AllRequiredPresent() {
    return FxDataObj::AllRequiredPresent() && CountPresent({FXTAG_DSCRATE, FXTAG_DSCAMT}) == 1;
}

FxAdjustment::FxAdjustment() { SetType(FXTAG_ADJUSTMENT); }

const FxSchema& FxAdjustment::Schema() const {
    using Self = FxAdjustment;
    static constexpr auto description = Describe(Element<&Self::m_number>(FXTAG_ADJNO),
                                                 Element<&Self::m_description>(FXTAG_ADJDESC).Required(),
                                                 Element<&Self::m_amount>(FXTAG_ADJAMT).Required(),
                                                 Element<&Self::m_date>(FXTAG_ADJDATE));
    return kSchema<description>;
}

FxLineItem::FxLineItem() { SetType(FXTAG_LINEITEM); }

const FxSchema& FxLineItem::Schema() const {
    using Self = FxLineItem;
    static constexpr auto description = Describe(Element<&Self::m_amount>(FXTAG_LITMAMT).Required(),
                                                 Element<&Self::m_description>(FXTAG_LITMDESC).Required(),
                                                 Element<&Self::m_code>(FXTAG_LITMCODE).FromV2())
                                            .ValidTags(FXTAG_LITMAMT, FXTAG_LITMCODE, FXTAG_LITMDESC);
    return kSchema<description>;
}

FxInvoice::FxInvoice() { SetType(FXTAG_INVOICE); }

uint16_t FxInvoice::SetAdjustment(FxAdjustment* adjustment) {
    if (!adjustment) return FXSET_REFUSED;
    for (uint16_t i = 1; i < m_adjustments.Entries(); ++i) {
        if (m_adjustments.At(i) == adjustment) m_adjustments.Release(i);
    }
    if (GetMsgSetVersion() == 1) m_adjustments.DeleteFrom(1);
    return SetAdjustment(0, adjustment);
}

const FxSchema& FxInvoice::Schema() const {
    using Self = FxInvoice;
    static constexpr auto description = Describe(Element<&Self::m_number>(FXTAG_INVNO).Required(),
                                                 Element<&Self::m_total>(FXTAG_INVTOTALAMT).Required(),
                                                 Element<&Self::m_paid>(FXTAG_INVPAIDAMT).Required(),
                                                 Element<&Self::m_date>(FXTAG_INVDATE).Required(),
                                                 Element<&Self::m_description>(FXTAG_INVDESC).Required(),
                                                 Child<&Self::m_discount>(FXTAG_DISCOUNT).OnlyV1(),
                                                 Child<&Self::m_discount, FxDiscount2>(FXTAG_DISCOUNT2).FromV2(),
                                                 Children<&Self::m_adjustments>(FXTAG_ADJUSTMENT),
                                                 Children<&Self::m_lineItems>(FXTAG_LINEITEM))
                                            .ValidTags(FXTAG_DISCOUNT,
                                                       FXTAG_DISCOUNT2,
                                                       FXTAG_ADJUSTMENT,
                                                       FXTAG_LINEITEM,
                                                       FXTAG_INVNO,
                                                       FXTAG_INVTOTALAMT,
                                                       FXTAG_INVPAIDAMT,
                                                       FXTAG_INVDATE,
                                                       FXTAG_INVDESC);
    return kSchema<description>;
}

FxInvoice2::FxInvoice2() { SetType(FXTAG_INVOICE2); }
