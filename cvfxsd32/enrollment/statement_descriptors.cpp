#include "cvfxsd32/enrollment/statement_descriptors.h"

#include "cvfxsd32/enrollment/internal/keyword_list.h"
#include "cvfxsd32/enrollment/internal/rows.h"

using namespace fx;

FxBankMessageSetV1::FxBankMessageSetV1() { SetType(FXTAG_BANKMSGSETV1); }

uint16_t FxBankMessageSetV1::SetInvalidBankAccountType(uint16_t index, FxBankAccountType type) {
    return StoreKeyword(*this, FXTAG_INVALIDACCTTYPE, m_invalidTypes, index, type);
}

uint16_t FxBankMessageSetV1::SetInvalidBankAccountType(uint16_t index, const FxString& text) {
    return StoreKeyword(*this, FXTAG_INVALIDACCTTYPE, m_invalidTypes, index, text);
}

constexpr auto FxBankMessageSetV1::Layout(bool readsVersion2) {
    using Self = FxBankMessageSetV1;
    return Describe(Rows(),
                    Keywords<&Self::m_invalidTypes>(FXTAG_INVALIDACCTTYPE)
                        .OnlyV1()
                        .WrittenBy<&FxBuilder::AddBankAccountType>()
                        .With(kClosesElement | kNoBlame),
                    Keywords<&Self::m_invalidTypes2>(FXTAG_INVALIDACCTTYPE2)
                        .FromV2()
                        .With(readsVersion2 ? kNoBlame : kNoBlame | kNotRead),
                    Element<&Self::m_closingAvailable>(FXTAG_CLOSINGAVAIL).Required(),
                    Child<&Self::m_xferProfile>(FXTAG_XFERPROF),
                    Child<&Self::m_stopCheckProfile>(FXTAG_STPCHKPROF),
                    Child<&Self::m_emailProfile>(FXTAG_EMAILPROF).Required())
        .ValidTags(FXTAG_MSGSETCORE,
                   FXTAG_XFERPROF,
                   FXTAG_STPCHKPROF,
                   FXTAG_EMAILPROF,
                   FXTAG_INVALIDACCTTYPE,
                   FXTAG_INVALIDACCTTYPE2,
                   FXTAG_CLOSINGAVAIL);
}

const FxSchema& FxBankMessageSetV1::Schema() const {
    static constexpr auto description = Layout(/*readsVersion2=*/false);
    return kSchema<description>;
}

FxBankMessageSetV2::FxBankMessageSetV2() { SetType(FXTAG_BANKMSGSETV2); }

const FxSchema& FxBankMessageSetV2::Schema() const {
    static constexpr auto description = Layout(/*readsVersion2=*/true);
    return kSchema<description>;
}

FxCreditCardMessageSetV1::FxCreditCardMessageSetV1() { SetType(FXTAG_CREDITCARDMSGSETV1); }

const FxSchema& FxCreditCardMessageSetV1::Schema() const {
    using Self = FxCreditCardMessageSetV1;
    static constexpr auto description =
        Describe(Rows(), Element<&Self::m_closingAvailable>(FXTAG_CLOSINGAVAIL).Required());
    return kSchema<description>;
}

FxCreditCardMessageSetV2::FxCreditCardMessageSetV2() { SetType(FXTAG_CREDITCARDMSGSETV2); }

FxInvStmtMsgSetV1::FxInvStmtMsgSetV1() { SetType(FXTAG_INVSTMTMSGSETV1); }

const FxSchema& FxInvStmtMsgSetV1::Schema() const {
    using Self = FxInvStmtMsgSetV1;
    static constexpr auto description = Describe(Rows(),
                                                 Element<&Self::m_transactions>(FXTAG_TRANDNLD).Required(),
                                                 Element<&Self::m_openOrders>(FXTAG_OODNLD).Required(),
                                                 Element<&Self::m_positions>(FXTAG_POSDNLD).Required(),
                                                 Element<&Self::m_balances>(FXTAG_BALDNLD).Required(),
                                                 Element<&Self::m_canEmail>(FXTAG_CANEMAIL).Required());
    return kSchema<description>;
}

FxInvStmtMsgSetV2::FxInvStmtMsgSetV2() { SetType(FXTAG_INVSTMTMSGSETV2); }
