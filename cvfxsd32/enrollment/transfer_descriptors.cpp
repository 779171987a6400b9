#include "cvfxsd32/enrollment/transfer_descriptors.h"

#include "cvfxsd32/enrollment/internal/keyword_list.h"
#include "cvfxsd32/enrollment/internal/rows.h"

using namespace fx;

FxInterXferMessageSetV1::FxInterXferMessageSetV1() { SetType(FXTAG_INTERXFERMSGSETV1); }

const FxSchema& FxInterXferMessageSetV1::Schema() const {
    using Self = FxInterXferMessageSetV1;
    static constexpr auto description = Describe(Rows(),
                                                 Child<&Self::m_xferProfile>(FXTAG_XFERPROF).Required(),
                                                 Element<&Self::m_canBillPay>(FXTAG_CANBILLPAY).Required(),
                                                 Element<&Self::m_cancelWindow>(FXTAG_CANCELWND).Required(),
                                                 Element<&Self::m_domesticFee>(FXTAG_DOMXFERFEE).Required(),
                                                 Element<&Self::m_internationalFee>(FXTAG_INTLXFERFEE).Required(),
                                                 Element<&Self::m_canMulti>(FXTAG_CANMULTI).FromV2());
    return kSchema<description>;
}

FxInterXferMessageSetV2::FxInterXferMessageSetV2() { SetType(FXTAG_INTERXFERMSGSETV2); }

FxWireXferMessageSetV1::FxWireXferMessageSetV1() { SetType(FXTAG_WIREXFERMSGSETV1); }

const FxSchema& FxWireXferMessageSetV1::Schema() const {
    using Self = FxWireXferMessageSetV1;
    static constexpr auto description = Describe(Rows(),
                                                 DaysOff<&Self::m_daysOff>(),
                                                 Element<&Self::m_processEnd>(FXTAG_PROCENDTM).Required(),
                                                 Element<&Self::m_canSchedule>(FXTAG_CANSCHED).Required(),
                                                 Element<&Self::m_domesticFee>(FXTAG_DOMXFERFEE).Required(),
                                                 Element<&Self::m_internationalFee>(FXTAG_INTLXFERFEE).Required());
    return kSchema<description>;
}

FxWireXferMessageSetV2::FxWireXferMessageSetV2() { SetType(FXTAG_WIREXFERMSGSETV2); }
