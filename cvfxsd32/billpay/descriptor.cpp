/*
 * Describes what a server says about its bill-payment service, in a version 1 and a version 2
 * message set. Both are built from one list of rows, RowsWith, into which version 2 inserts a row
 * and after which it adds three more. Each Schema then passes its rows through
 * WithValidTagsEndingIn, which attaches the table of valid tags. Rows and valid tags are separate
 * lists, so a new element must be considered in both.
 */
#include "cvfxsd32/billpay/descriptor.h"

#include "cvfxsd32/enrollment/internal/keyword_list.h"
#include "cvfxsd32/enrollment/internal/rows.h"

using namespace fx;

namespace {

/// Gives the rows a valid table: the tags that both versions begin with, then `rest`.
constexpr Description WithValidTagsEndingIn(const Description& rows, auto... rest) {
    // Puts fourteen common tags first and expands the caller's tags after them, in the order
    // given. The rows passed in are const, so the result is a new description. Only tags that open
    // the table in both versions belong here; PROCDAYSOFF, for one, stands at a different place in
    // each and is left to the callers.
    return rows.ValidTags(FXTAG_MSGSETCORE,
                          FXTAG_DAYSWITH,
                          FXTAG_DFLTDAYSTOPAY,
                          FXTAG_XFERDAYSWITH,
                          FXTAG_XFERDFLTDAYSTOPAY,
                          FXTAG_PROCENDTM,
                          FXTAG_MODELWND,
                          FXTAG_POSTPROCWND,
                          FXTAG_STSVIAMODS,
                          FXTAG_PMTBYADDR,
                          FXTAG_PMTBYXFER,
                          FXTAG_PMTBYPAYEEID,
                          FXTAG_CANADDPAYEE,
                          FXTAG_HASEXTDPMT,
                          rest...);
}

}  // namespace

FxBillPayMessageSetV1::FxBillPayMessageSetV1() { SetType(FXTAG_BILLPAYMSGSETV1); }

uint16_t FxBillPayMessageSetV1::SetProcessingDaysOff(uint16_t index, FxDayOfWeek day) {
    // Both overloads work on the same list under the same tag and differ only in how the day is
    // given, so StoreKeyword settles what an index may be for either form.
    return StoreKeyword(*this, FXTAG_PROCDAYSOFF, m_daysOff, index, day);
}

uint16_t FxBillPayMessageSetV1::SetProcessingDaysOff(uint16_t index, const FxString& text) {
    return StoreKeyword(*this, FXTAG_PROCDAYSOFF, m_daysOff, index, text);
}

// The parameter exists because version 2 has an element in the middle of the sequence, between
// HASEXTDPMT and CANMODPMTS, that version 1 lacks. Rows passed here land at that point, and with
// no arguments the pack expands to nothing. The days off and the four VELM elements are not marked
// Required, unlike the other rows written out here.
constexpr auto FxBillPayMessageSetV1::RowsWith(const auto&... laterRows) {
    using Self = FxBillPayMessageSetV1;
    return Describe(Rows(),
                    Element<&Self::m_daysWithdrawn>(FXTAG_DAYSWITH).Required(),
                    Element<&Self::m_defaultDaysToPay>(FXTAG_DFLTDAYSTOPAY).Required(),
                    Element<&Self::m_xferDaysWithdrawn>(FXTAG_XFERDAYSWITH).Required(),
                    Element<&Self::m_xferDefaultDaysToPay>(FXTAG_XFERDFLTDAYSTOPAY).Required(),
                    DaysOff<&Self::m_daysOff>().With(kNoBlame),
                    Element<&Self::m_processingEndTime>(FXTAG_PROCENDTM).Required(),
                    Element<&Self::m_modelWindow>(FXTAG_MODELWND).Required(),
                    Element<&Self::m_postProcessingWindow>(FXTAG_POSTPROCWND).Required(),
                    Element<&Self::m_statusViaMods>(FXTAG_STSVIAMODS).Required(),
                    Element<&Self::m_paymentByAddress>(FXTAG_PMTBYADDR).Required(),
                    Element<&Self::m_paymentByTransfer>(FXTAG_PMTBYXFER).Required(),
                    Element<&Self::m_paymentByPayeeID>(FXTAG_PMTBYPAYEEID).Required(),
                    Element<&Self::m_canAddPayee>(FXTAG_CANADDPAYEE).Required(),
                    Element<&Self::m_hasExtendedPayments>(FXTAG_HASEXTDPMT).Required(),
                    laterRows...,
                    Element<&Self::m_canModifyPayments>(FXTAG_CANMODPMTS).Required(),
                    Element<&Self::m_canModifyModels>(FXTAG_CANMODMDLS).Required(),
                    Element<&Self::m_differentFirstPayment>(FXTAG_DIFFFIRSTPMT).Required(),
                    Element<&Self::m_differentLastPayment>(FXTAG_DIFFLASTPMT).Required(),
                    Element<&Self::m_canRecur>(FXTAG_VELM_CANRECUR),
                    Element<&Self::m_justOnePayacct>(FXTAG_VELM_JUSTONEPAYACCT),
                    Element<&Self::m_dateModel>(FXTAG_VELM_DATEMODEL).With(kNoBlame),
                    Element<&Self::m_dfltDaysWith>(FXTAG_VELM_DFLTDAYSWITH));
}

const FxSchema& FxBillPayMessageSetV1::Schema() const {
    // Calls RowsWith without arguments, so CANMODPMTS directly follows HASEXTDPMT. The nine tags
    // given here join the fourteen common ones, which makes 23 valid tags.
    static constexpr auto description = WithValidTagsEndingIn(RowsWith(),
                                                              FXTAG_CANMODPMTS,
                                                              FXTAG_CANMODMDLS,
                                                              FXTAG_DIFFFIRSTPMT,
                                                              FXTAG_DIFFLASTPMT,
                                                              FXTAG_VELM_CANRECUR,
                                                              FXTAG_VELM_JUSTONEPAYACCT,
                                                              FXTAG_VELM_DATEMODEL,
                                                              FXTAG_VELM_DFLTDAYSWITH,
                                                              FXTAG_PROCDAYSOFF);
    return kSchema<description>;
}

// The version 1 constructor has already run as part of the base and set its own type, so this call
// is what leaves the object marked as version 2.
FxBillPayMessageSetV2::FxBillPayMessageSetV2() { SetType(FXTAG_BILLPAYMSGSETV2); }

const FxSchema& FxBillPayMessageSetV2::Schema() const {
    using Self = FxBillPayMessageSetV2;
    // HASRECEXTDPMT goes through RowsWith to reach its place in the middle, while the other three
    // rows simply follow the shared ones and so come after the VELM rows. The rows are kept as a
    // constant of their own because the valid tags are attached in a second step.
    static constexpr auto rows =
        Describe(RowsWith(Element<&Self::m_hasRecurringExtendedPayments>(FXTAG_HASRECEXTDPMT).Required()),
                 Element<&Self::m_needTANPayment>(FXTAG_NEEDTANPMT).FromV2().Required(),
                 Element<&Self::m_needTANPayee>(FXTAG_NEEDTANPAYEE).FromV2().Required(),
                 Element<&Self::m_supportDtAvail>(FXTAG_SUPPORTDTAVAIL).FromV2().Required());
    // Thirteen tags follow the fourteen common ones, 27 in all. The order differs from that of the
    // rows: here the VELM tags come last, after the three that are new in version 2.
    static constexpr auto description = WithValidTagsEndingIn(rows,
                                                              FXTAG_HASRECEXTDPMT,
                                                              FXTAG_CANMODPMTS,
                                                              FXTAG_CANMODMDLS,
                                                              FXTAG_DIFFFIRSTPMT,
                                                              FXTAG_DIFFLASTPMT,
                                                              FXTAG_PROCDAYSOFF,
                                                              FXTAG_NEEDTANPMT,
                                                              FXTAG_NEEDTANPAYEE,
                                                              FXTAG_SUPPORTDTAVAIL,
                                                              FXTAG_VELM_CANRECUR,
                                                              FXTAG_VELM_JUSTONEPAYACCT,
                                                              FXTAG_VELM_DATEMODEL,
                                                              FXTAG_VELM_DFLTDAYSWITH);
    // The description is a template argument, so it must remain a compile-time constant and cannot
    // depend on the object's state.
    return kSchema<description>;
}
