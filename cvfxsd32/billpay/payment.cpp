#include "cvfxsd32/billpay/payment.h"

#include "cvfxsd32/billpay/internal/rows.h"

using namespace fx;

FxPaymentBase::FxPaymentBase() { SetType(FXTAG_PMTRQ); }

const FxSchema& FxPaymentBase::Schema() const {
    static constexpr auto description = PaymentInfoRows<&FxPaymentBase::m_info>();
    return kSchema<description>;
}

FxPaymentRq::FxPaymentRq() { SetType(FXTAG_PMTRQ); }

FxPaymentModifyRq::FxPaymentModifyRq() { SetType(FXTAG_PMTMODRQ); }

const FxSchema& FxPaymentModifyRq::Schema() const {
    using Self = FxPaymentModifyRq;
    static constexpr auto description =
        Describe(ServerIdRows<&Self::m_serverId, &Self::m_serverId2>(), PaymentInfoRows<&Self::m_info>())
            .ValidTags(FXTAG_PMTINFO, FXTAG_PMTINFO2, FXTAG_SRVRTID, FXTAG_SRVRTID2);
    return kSchema<description>;
}

FxPaymentRs::FxPaymentRs() { SetType(FXTAG_PMTRS); }

const FxSchema& FxPaymentRs::Schema() const {
    using Self = FxPaymentRs;
    static constexpr auto description = Describe(ServerIdRows<&Self::m_serverId, &Self::m_serverId2>(),
                                                 PayeeListIdRows<&Self::m_payeeListId, &Self::m_payeeListId2>(),
                                                 Element<&Self::m_currency>(FXTAG_CURDEF).Required(),
                                                 PaymentInfoRows<&Self::m_info>(),
                                                 Child<&Self::m_extendedPayee>(FXTAG_EXTDPAYEE),
                                                 Element<&Self::m_checkNum>(FXTAG_CHECKNUM),
                                                 Child<&Self::m_status>(FXTAG_PMTPRCSTS).Required(),
                                                 ModelIdRows<&Self::m_modelId, &Self::m_modelId2>(FXVERSIONS_NONE))
                                            .ValidTags(FXTAG_PMTINFO,
                                                       FXTAG_PMTINFO2,
                                                       FXTAG_EXTDPAYEE,
                                                       FXTAG_PMTPRCSTS,
                                                       FXTAG_SRVRTID,
                                                       FXTAG_SRVRTID2,
                                                       FXTAG_PAYEELSTID,
                                                       FXTAG_PAYEELSTID2,
                                                       FXTAG_CURDEF,
                                                       FXTAG_CHECKNUM,
                                                       FXTAG_RECSRVRTID,
                                                       FXTAG_RECSRVRTID2);
    return kSchema<description>;
}

FxPaymentModifyRs::FxPaymentModifyRs() { SetType(FXTAG_PMTMODRS); }

const FxSchema& FxPaymentModifyRs::Schema() const {
    using Self = FxPaymentModifyRs;
    static constexpr auto description =
        Describe(ServerIdRows<&Self::m_serverId, &Self::m_serverId2>(),
                 PaymentInfoRows<&Self::m_info>(),
                 Child<&Self::m_status>(FXTAG_PMTPRCSTS))
            .ValidTags(FXTAG_PMTINFO, FXTAG_PMTINFO2, FXTAG_PMTPRCSTS, FXTAG_SRVRTID, FXTAG_SRVRTID2);
    return kSchema<description>;
}

FxPaymentCanInqBase::FxPaymentCanInqBase() { SetType(FXTAG_PMTCANCRQ); }

const FxSchema& FxPaymentCanInqBase::Schema() const {
    using Self = FxPaymentCanInqBase;
    static constexpr auto description = ServerIdRows<&Self::m_serverId, &Self::m_serverId2>();
    return kSchema<description>;
}

FxPaymentCancelRq::FxPaymentCancelRq() { SetType(FXTAG_PMTCANCRQ); }

FxPaymentCancelRs::FxPaymentCancelRs() { SetType(FXTAG_PMTCANCRS); }

FxPaymentInquiryRq::FxPaymentInquiryRq() { SetType(FXTAG_PMTINQRQ); }

FxPaymentInquiryRs::FxPaymentInquiryRs() { SetType(FXTAG_PMTINQRS); }

const FxSchema& FxPaymentInquiryRs::Schema() const {
    using Self = FxPaymentInquiryRs;
    static constexpr auto description = Describe(ServerIdRows<&Self::m_serverId, &Self::m_serverId2>(),
                                                 Child<&Self::m_status>(FXTAG_PMTPRCSTS).Required(),
                                                 Element<&Self::m_checkNum>(FXTAG_CHECKNUM))
                                            .ValidTags(FXTAG_PMTPRCSTS, FXTAG_SRVRTID, FXTAG_SRVRTID2, FXTAG_CHECKNUM);
    return kSchema<description>;
}
