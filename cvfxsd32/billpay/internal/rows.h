// The rows of what the bill-payment messages hold in two forms. `required` gives the versions that demand it.
#pragma once

#include "cvfxsd32/billpay/payment_info.h"
#include "cvfxsd32/framework/internal/schema.h"

namespace fx {

/// An amount that may not be negative, which would otherwise be written as a unit price.
template <auto Member>
constexpr auto Amount(FxTagID tag) {
    return Element<Member>(tag).template WrittenBy<&FxBuilder::AddTagFxAmount>();
}

/// PAYEEID or PAYEELSTID.
template <auto Member>
constexpr auto PayeeId(FxTagID tag) {
    return Element<Member>(tag).template WrittenBy<&FxBuilder::AddTagFxPayeeID>();
}

template <auto Id, auto Id2>
constexpr Description PayeeListIdRows() {
    return Describe(PayeeId<Id>(FXTAG_PAYEELSTID).OnlyV1().Required(),
                    Element<Id2>(FXTAG_PAYEELSTID2).FromV2().Required());
}

template <auto Id, auto Id2>
constexpr Description ServerIdRows(uint16_t required = FXVERSIONS_ALL) {
    return Describe(Element<Id>(FXTAG_SRVRTID).OnlyV1().Required(required),
                    Element<Id2>(FXTAG_SRVRTID2).FromV2().Required(required));
}

template <auto Id, auto Id2>
constexpr Description ModelIdRows(uint16_t required = FXVERSIONS_ALL) {
    return Describe(Element<Id>(FXTAG_RECSRVRTID).OnlyV1().Required(required),
                    Element<Id2>(FXTAG_RECSRVRTID2).FromV2().Required(required));
}

template <auto Slot>
constexpr Description PaymentInfoRows(uint16_t required = FXVERSIONS_ALL) {
    return Describe(Child<Slot, FxPaymentInfo>(FXTAG_PMTINFO).OnlyV1().Required(required),
                    Child<Slot, FxPaymentInfo2>(FXTAG_PMTINFO2).FromV2().Required(required));
}

}  // namespace fx
