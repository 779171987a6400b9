#include "cvfxsd32/billpay/payment_mail.h"

#include "cvfxsd32/billpay/internal/rows.h"
#include "cvfxsd32/framework/internal/missing_tags.h"

using namespace fx;

uint16_t FxPaymentMailBase::AllRequiredPresent() {
    const bool hasId = CountPresent({FXTAG_SRVRTID, FXTAG_SRVRTID2}) > 0;
    const bool hasInfo = CountPresent({FXTAG_PMTINFO, FXTAG_PMTINFO2}) > 0;
    return FxTransBase::AllRequiredPresent() && hasId == hasInfo;
}

FxTagID FxPaymentMailBase::GetFirstMissingRequiredTag(FxTagID after) const {
    // Each half is needed only by the other.
    const bool hasId = CountPresent({FXTAG_SRVRTID, FXTAG_SRVRTID2}) > 0;
    const bool hasInfo = CountPresent({FXTAG_PMTINFO, FXTAG_PMTINFO2}) > 0;
    return MissingTags(*this, after, RuleHolds(*this))
        .InRequiredTable()
        .EachAbsentOf({FXTAG_SRVRTID, FXTAG_SRVRTID2}, hasId || !hasInfo)
        .EachAbsentOf({FXTAG_PMTINFO, FXTAG_PMTINFO2}, hasInfo || !hasId)
        .Next();
}

const FxSchema& FxPaymentMailBase::Schema() const {
    using Self = FxPaymentMailBase;
    static constexpr auto description =
        Describe(Child<&Self::m_mail>(FXTAG_MAIL).Required(),
                 ServerIdRows<&Self::m_serverId, &Self::m_serverId2>(FXVERSIONS_NONE),
                 PaymentInfoRows<&Self::m_info>(FXVERSIONS_NONE))
            .ValidTags(FXTAG_MAIL, FXTAG_PMTINFO, FXTAG_PMTINFO2, FXTAG_SRVRTID, FXTAG_SRVRTID2);
    return kSchema<description>;
}

FxPaymentMailRq::FxPaymentMailRq() { SetType(FXTAG_PMTMAILRQ); }

FxPaymentMailRs::FxPaymentMailRs() { SetType(FXTAG_PMTMAILRS); }

uint16_t FxPaymentMailRs::AllRequiredPresent() { return FxTransBase::AllRequiredPresent(); }

FxTagID FxPaymentMailRs::GetFirstMissingRequiredTag(FxTagID after) const {
    return FxTransBase::GetFirstMissingRequiredTag(after);
}
