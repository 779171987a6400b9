#include "cvfxsd32/billpay/recurring_payment.h"

#include "cvfxsd32/billpay/internal/rows.h"

using namespace fx;

constexpr auto FxRecPaymentBase::Rows() {
    using Self = FxRecPaymentBase;
    return Describe(Child<&Self::m_rule>(FXTAG_RECURRINST).Required(),
                    PaymentInfoRows<&Self::m_info>(),
                    Amount<&Self::m_initialAmount>(FXTAG_INITIALAMT),
                    Amount<&Self::m_finalAmount>(FXTAG_FINALAMT));
}

const FxSchema& FxRecPaymentBase::Schema() const {
    static constexpr auto description =
        Rows()
            .ValidTags(FXTAG_PMTINFO, FXTAG_PMTINFO2, FXTAG_RECURRINST, FXTAG_INITIALAMT, FXTAG_FINALAMT)
            .ChildOrder(FXTAG_PMTINFO, FXTAG_RECURRINST);
    return kSchema<description>;
}

FxRecPaymentRq::FxRecPaymentRq() { SetType(FXTAG_RECPMTRQ); }

FxRecPaymentRs::FxRecPaymentRs() { SetType(FXTAG_RECPMTRS); }

const FxSchema& FxRecPaymentRs::Schema() const {
    using Self = FxRecPaymentRs;
    static constexpr auto description = Describe(ModelIdRows<&Self::m_modelId, &Self::m_modelId2>(),
                                                 PayeeListIdRows<&Self::m_payeeListId, &Self::m_payeeListId2>(),
                                                 Element<&Self::m_currency>(FXTAG_CURDEF).Required(),
                                                 Rows(),
                                                 Child<&Self::m_extendedPayee>(FXTAG_EXTDPAYEE))
                                            .ValidTags(FXTAG_PMTINFO,
                                                       FXTAG_PMTINFO2,
                                                       FXTAG_EXTDPAYEE,
                                                       FXTAG_RECSRVRTID,
                                                       FXTAG_RECSRVRTID2,
                                                       FXTAG_PAYEELSTID,
                                                       FXTAG_PAYEELSTID2,
                                                       FXTAG_CURDEF,
                                                       FXTAG_RECURRINST,
                                                       FXTAG_INITIALAMT,
                                                       FXTAG_FINALAMT)
                                            .ChildOrder(FXTAG_PMTINFO, FXTAG_RECURRINST, FXTAG_EXTDPAYEE);
    return kSchema<description>;
}

const FxSchema& FxRecPaymentModifyBase::Schema() const {
    using Self = FxRecPaymentModifyBase;
    static constexpr auto description = Describe(ModelIdRows<&Self::m_modelId, &Self::m_modelId2>(),
                                                 Rows(),
                                                 Element<&Self::m_modifyPending>(FXTAG_MODPENDING).Required())
                                            .ValidTags(FXTAG_PMTINFO,
                                                       FXTAG_PMTINFO2,
                                                       FXTAG_RECSRVRTID,
                                                       FXTAG_RECSRVRTID2,
                                                       FXTAG_RECURRINST,
                                                       FXTAG_INITIALAMT,
                                                       FXTAG_FINALAMT,
                                                       FXTAG_MODPENDING)
                                            .ChildOrder(FXTAG_PMTINFO, FXTAG_RECURRINST);
    return kSchema<description>;
}

FxRecPaymentModifyRq::FxRecPaymentModifyRq() { SetType(FXTAG_RECPMTMODRQ); }

FxRecPaymentModifyRs::FxRecPaymentModifyRs() { SetType(FXTAG_RECPMTMODRS); }

const FxSchema& FxRecPaymentCancelBase::Schema() const {
    using Self = FxRecPaymentCancelBase;
    static constexpr auto description = Describe(ModelIdRows<&Self::m_modelId, &Self::m_modelId2>(),
                                                 Element<&Self::m_cancelPending>(FXTAG_CANPENDING).Required());
    return kSchema<description>;
}

FxRecPaymentCancelRq::FxRecPaymentCancelRq() { SetType(FXTAG_RECPMTCANCRQ); }

FxRecPaymentCancelRs::FxRecPaymentCancelRs() { SetType(FXTAG_RECPMTCANCRS); }
