#include "cvfxsd32/billpay/payment_info.h"

#include "cvfxsd32/billpay/internal/rows.h"
#include "cvfxsd32/framework/internal/missing_tags.h"

using namespace fx;

namespace {

constexpr FxTagEntry FromV2(FxTagID tag) { return {tag, FXVERSIONS_FROM_V2}; }

}  // namespace

FxPaymentInfo::FxPaymentInfo() { SetType(FXTAG_PMTINFO); }

uint16_t FxPaymentInfo::AllRequiredPresent() {
    return FxDataObj::AllRequiredPresent() && CountPresent({FXTAG_PAYEEID, FXTAG_PAYEE, FXTAG_PAYEE2}) == 1;
}

FxTagID FxPaymentInfo::GetFirstMissingRequiredTag(FxTagID after) const {
    const bool hasPayee = CountPresent({FXTAG_PAYEEID, FXTAG_PAYEE, FXTAG_PAYEE2}) > 0;
    return MissingTags(*this, after, RuleHolds(*this))
        .InRequiredTable()
        .EachAbsentOf({FXTAG_PAYEEID, FXTAG_PAYEE}, hasPayee)
        .Next();
}

const FxSchema& FxPaymentInfo::Schema() const {
    using Self = FxPaymentInfo;
    // PAYEE2 and MEMO2 are valid here, but only PMTINFO2 reads them.
    static constexpr auto description = Describe(Child<&Self::m_accountFrom>(FXTAG_BANKACCTFROM).Required(),
                                                 Amount<&Self::m_amount>(FXTAG_TRNAMT).Required(),
                                                 PayeeId<&Self::m_payeeId>(FXTAG_PAYEEID),
                                                 Child<&Self::m_payee>(FXTAG_PAYEE).OnlyV1(),
                                                 PayeeId<&Self::m_payeeListId>(FXTAG_PAYEELSTID),
                                                 Child<&Self::m_accountTo>(FXTAG_BANKACCTTO),
                                                 Child<&Self::m_extendedPayment>(FXTAG_EXTDPMT),
                                                 Element<&Self::m_payAcct>(FXTAG_PAYACCT).Required(),
                                                 Element<&Self::m_due>(FXTAG_DTDUE).Required(),
                                                 Element<&Self::m_memo>(FXTAG_MEMO).OnlyV1(),
                                                 Element<&Self::m_billRefInfo>(FXTAG_BILLREFINFO))
                                            .ValidTags(FXTAG_BANKACCTFROM,
                                                       FXTAG_PAYEE,
                                                       FromV2(FXTAG_PAYEE2),
                                                       FXTAG_BANKACCTTO,
                                                       FXTAG_EXTDPMT,
                                                       FXTAG_TRNAMT,
                                                       FXTAG_PAYEEID,
                                                       FXTAG_PAYEELSTID,
                                                       FXTAG_PAYACCT,
                                                       FXTAG_DTDUE,
                                                       FXTAG_MEMO,
                                                       FromV2(FXTAG_MEMO2),
                                                       FXTAG_BILLREFINFO);
    return kSchema<description>;
}

FxPaymentInfo2::FxPaymentInfo2() { SetType(FXTAG_PMTINFO2); }

uint16_t FxPaymentInfo2::AllRequiredPresent() {
    const int payees = CountPresent({FXTAG_PAYEEID2, FXTAG_PAYEE2});
    return FxDataObj::AllRequiredPresent() && (payees == 1 || (payees == 0 && ValidateTag(FXTAG_PAYEELSTID2)));
}

FxTagID FxPaymentInfo2::GetFirstMissingRequiredTag(FxTagID after) const {
    const bool hasPayee = CountPresent({FXTAG_PAYEEID2, FXTAG_PAYEE2, FXTAG_PAYEELSTID2}) > 0;
    return MissingTags(*this, after, RuleHolds(*this))
        .InRequiredTable()
        .EachAbsentOf({FXTAG_PAYEEID2, FXTAG_PAYEE2}, hasPayee)
        .Next();
}

const FxSchema& FxPaymentInfo2::Schema() const {
    using Self = FxPaymentInfo2;
    // Read and copied as in PMTINFO, but never valid.
    static constexpr auto inherited = Describe(Element<&Self::m_payeeId>(FXTAG_PAYEEID),
                                               Element<&Self::m_payeeListId>(FXTAG_PAYEELSTID),
                                               Element<&Self::m_memo>(FXTAG_MEMO),
                                               Child<&Self::m_payee>(FXTAG_PAYEE));
    static constexpr auto description = Describe(Element<&Self::m_paymentType>(FXTAG_PMTTYPE).FromV2(),
                                                 Child<&Self::m_accountFrom>(FXTAG_BANKACCTFROM).FromV2().Required(),
                                                 Amount<&Self::m_amount>(FXTAG_TRNAMT).FromV2().Required(),
                                                 Element<&Self::m_payeeId2>(FXTAG_PAYEEID2).FromV2(),
                                                 Child<&Self::m_payee, FxPayee2>(FXTAG_PAYEE2).FromV2(),
                                                 Element<&Self::m_payeeListId2>(FXTAG_PAYEELSTID2).FromV2(),
                                                 Child<&Self::m_accountTo>(FXTAG_BANKACCTTO).FromV2(),
                                                 Child<&Self::m_extendedPayment>(FXTAG_EXTDPMT).FromV2(),
                                                 Element<&Self::m_payAcct>(FXTAG_PAYACCT).FromV2(),
                                                 Element<&Self::m_due>(FXTAG_DTDUE).FromV2().Required(),
                                                 Element<&Self::m_available>(FXTAG_DTAVAIL).FromV2(),
                                                 Element<&Self::m_causale>(FXTAG_ITA_CAUSALE).FromV2(),
                                                 Element<&Self::m_paymentFor>(FXTAG_PMTFOR).FromV2(),
                                                 Element<&Self::m_bookingText>(FXTAG_BOOKINGTEXT).FromV2(),
                                                 Element<&Self::m_memo2>(FXTAG_MEMO2).FromV2(),
                                                 Element<&Self::m_billRefInfo>(FXTAG_BILLREFINFO).FromV2(),
                                                 inherited)
                                            .ValidTags(FXTAG_PMTTYPE,
                                                       FXTAG_BANKACCTFROM,
                                                       FXTAG_PAYEE2,
                                                       FXTAG_BANKACCTTO,
                                                       FXTAG_EXTDPMT,
                                                       FXTAG_TRNAMT,
                                                       FXTAG_PAYEEID2,
                                                       FXTAG_PAYEELSTID2,
                                                       FXTAG_PAYACCT,
                                                       FXTAG_DTDUE,
                                                       FXTAG_DTAVAIL,
                                                       FXTAG_ITA_CAUSALE,
                                                       FXTAG_PMTFOR,
                                                       FXTAG_BOOKINGTEXT,
                                                       FXTAG_MEMO2,
                                                       FXTAG_BILLREFINFO);
    return kSchema<description>;
}

FxPaymentPrcSts::FxPaymentPrcSts() { SetType(FXTAG_PMTPRCSTS); }

const FxSchema& FxPaymentPrcSts::Schema() const {
    using Self = FxPaymentPrcSts;
    static constexpr auto description =
        Describe(Element<&Self::m_code>(FXTAG_PMTPRCCODE).Required().WrittenBy<&FxBuilder::AddTagFxProcCode>(),
                 Element<&Self::m_date>(FXTAG_DTPMTPRC).Required());
    return kSchema<description>;
}
