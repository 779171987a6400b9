/*
 * Describes the stop-payment request and reply and the aggregates inside them, each by a table
 * that links tags to members. The constructors give every object its tag, and Schema returns the
 * matching table. The request goes further than its table: AllRequiredPresent demands exactly one
 * way of naming the checks, and GetFirstMissingRequiredTag adds the same two tags to its search.
 */
#include "cvfxsd32/banking/stop_check.h"

#include "cvfxsd32/framework/internal/missing_tags.h"
#include "cvfxsd32/framework/internal/schema.h"

using namespace fx;

FxCheckRange::FxCheckRange() { SetType(FXTAG_CHKRANGE); }

const FxSchema& FxCheckRange::Schema() const {
    using Self = FxCheckRange;
    // Only the start is required, so a range without an end is complete. The table does not
    // compare the two numbers, so their order is up to the caller.
    static constexpr auto description =
        Describe(Element<&Self::m_first>(FXTAG_CHKNUMSTART).Required(), Element<&Self::m_last>(FXTAG_CHKNUMEND));
    return kSchema<description>;
}

FxCheckDescription::FxCheckDescription() { SetType(FXTAG_CHKDESC); }

const FxSchema& FxCheckDescription::Schema() const {
    using Self = FxCheckDescription;
    // Uses the same inherited members as STPCHKNUM with the demand turned round: here the name is
    // required and the check number optional, there the number is required and the name optional.
    static constexpr auto description = Describe(Element<&Self::m_name>(FXTAG_NAME).Required(),
                                                 Element<&Self::m_checkNum>(FXTAG_CHECKNUM),
                                                 Element<&Self::m_userDate>(FXTAG_DTUSER),
                                                 Element<&Self::m_amount>(FXTAG_TRNAMT));
    return kSchema<description>;
}

FxStopCheckNumber::FxStopCheckNumber() { SetType(FXTAG_STPCHKNUM); }

const FxSchema& FxStopCheckNumber::Schema() const {
    using Self = FxStopCheckNumber;
    // The ValidTags list holds the same eight tags as the rows, in another order. Keep the two in
    // step when a row is added or removed.
    static constexpr auto description = Describe(Element<&Self::m_checkNum>(FXTAG_CHECKNUM).Required(),
                                                 Element<&Self::m_name>(FXTAG_NAME),
                                                 Element<&Self::m_userDate>(FXTAG_DTUSER),
                                                 Element<&Self::m_amount>(FXTAG_TRNAMT),
                                                 Element<&Self::m_status>(FXTAG_CHKSTATUS).Required(),
                                                 Element<&Self::m_error>(FXTAG_CHKERROR),
                                                 Child<&Self::m_currency>(FXTAG_CURRENCY),
                                                 Child<&Self::m_currency>(FXTAG_ORIGCURRENCY))
                                            .ValidTags(FXTAG_CURRENCY,
                                                       FXTAG_ORIGCURRENCY,
                                                       FXTAG_CHECKNUM,
                                                       FXTAG_NAME,
                                                       FXTAG_DTUSER,
                                                       FXTAG_TRNAMT,
                                                       FXTAG_CHKSTATUS,
                                                       FXTAG_CHKERROR);
    return kSchema<description>;
}

FxStopCheckRq::FxStopCheckRq() { SetType(FXTAG_STPCHKRQ); }

uint16_t FxStopCheckRq::AllRequiredPresent() {
    // Neither tag counts 0 and both count 2, so each of these cases fails; only a count of 1
    // passes.
    return FxTransBase::AllRequiredPresent() && CountPresent({FXTAG_CHKRANGE, FXTAG_CHKDESC}) == 1;
}

FxTagID FxStopCheckRq::GetFirstMissingRequiredTag(FxTagID after) const {
    // The required table comes first, then the two alternatives. With a range but no account, the
    // search names BANKACCTFROM and goes on to CHKDESC, although the account alone would complete
    // the request. Use AllRequiredPresent to decide whether a request is complete, and this only
    // to list candidates.
    return MissingTags(*this, after, RuleHolds(*this))
        .InRequiredTable()
        .EachAbsentOf({FXTAG_CHKRANGE, FXTAG_CHKDESC})
        .Next();
}

const FxSchema& FxStopCheckRq::Schema() const {
    using Self = FxStopCheckRq;
    // Range and description are not marked as required, because either one is enough and the table
    // would then demand both.
    static constexpr auto description = Describe(Child<&Self::m_account>(FXTAG_BANKACCTFROM).Required(),
                                                 Child<&Self::m_range>(FXTAG_CHKRANGE),
                                                 Child<&Self::m_check>(FXTAG_CHKDESC));
    return kSchema<description>;
}

FxStopCheckRs::FxStopCheckRs() { SetType(FXTAG_STPCHKRS); }

const FxSchema& FxStopCheckRs::Schema() const {
    using Self = FxStopCheckRs;
    // FEE and FEEMSG are required as well, so a reply about a free stop still has to set both.
    static constexpr auto description =
        Describe(Element<&Self::m_currency>(FXTAG_CURDEF).Required(),
                 Child<&Self::m_account>(FXTAG_BANKACCTFROM).Required().With(kCountedIfHeld),
                 Children<&Self::m_checks>(FXTAG_STPCHKNUM).Required(),
                 Element<&Self::m_fee>(FXTAG_FEE).Required(),
                 Element<&Self::m_feeMessage>(FXTAG_FEEMSG).Required())
            .ValidTags(FXTAG_BANKACCTFROM, FXTAG_STPCHKNUM, FXTAG_CURDEF, FXTAG_FEE, FXTAG_FEEMSG);
    return kSchema<description>;
}
