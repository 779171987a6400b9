/*
 * Checks which elements an object needs before it counts as complete. Tags are marked as present
 * with SetTag, without values, so the rules are tested apart from reading and writing. ExpectRule
 * runs a table of cases for one class and version, and the last test compares the listed
 * requirements of the replies as text.
 */
#include "cvfxsd32/billpay/payee_list.h"
#include "cvfxsd32/billpay/payment.h"
#include "cvfxsd32/billpay/payment_mail.h"
#include "cvfxsd32/billpay/recurring_payment.h"
#include "tests/support/aggregates.h"

using namespace test;

namespace {

using Tags = std::vector<FxTagID>;

// An incomplete case that leaves `named` at FXTAG_NONE describes an object with too much in it:
// elements that exclude each other are both there, so no tag is missing and none can be named.
struct Case {
    Tags present;
    bool complete;
    FxTagID named = FXTAG_NONE;  ///< The first missing tag of an incomplete object.
};

/// Checks each case on an object that also has the tags `always`.
template <class T>
void ExpectRule(uint16_t version, const Tags& always, const std::vector<Case>& cases) {
    for (const Case& expected : cases) {
        // The address difference gives the index of the case, counted from 0. Without this trace a
        // failure would show only the shared lines below and not the case behind it.
        SCOPED_TRACE(testing::Message() << "version " << version << ", case " << &expected - cases.data());
        // Tags stay set on an object, so a new one is made for each case.
        const auto object = Make<T>(version);
        for (const Tags& tags : {always, expected.present}) {
            // A tag that cannot be set ends the whole call, because the checks below would then
            // judge a different object from the one in the table.
            for (const FxTagID tag : tags) ASSERT_EQ(object->SetTag(tag), FXSET_OK);
        }
        EXPECT_EQ(object->AllRequiredPresent(), expected.complete);
        if (!expected.complete) {
            EXPECT_EQ(object->GetFirstMissingRequiredTag(FXTAG_NONE), expected.named);
        }
    }
}

TEST(BillPayRequired, PaymentNamesItsPayeeInOneWay) {
    // PAYACCT is needed however the payee is named, and with it either PAYEEID or PAYEE.
    // PAYEELSTID does not replace them: with PAYACCT and PAYEELSTID alone, PAYEEID is reported
    // missing.
    ExpectRule<FxPaymentInfo>(1,
                              {FXTAG_BANKACCTFROM, FXTAG_TRNAMT, FXTAG_DTDUE},
                              {{{FXTAG_PAYACCT, FXTAG_PAYEEID}, true},
                               {{FXTAG_PAYACCT, FXTAG_PAYEE}, true},
                               {{FXTAG_PAYEE}, false, FXTAG_PAYACCT},
                               {{FXTAG_PAYACCT, FXTAG_PAYEELSTID}, false, FXTAG_PAYEEID},
                               {{FXTAG_PAYACCT, FXTAG_PAYEEID, FXTAG_PAYEE}, false}});
    // Here the list id is enough by itself and may also stand beside PAYEE2. With PAYEEID2 as a
    // third the object is incomplete, though nothing is missing.
    ExpectRule<FxPaymentInfo2>(2,
                               {FXTAG_BANKACCTFROM, FXTAG_TRNAMT, FXTAG_DTDUE},
                               {{{FXTAG_PAYEEID2}, true},
                                {{FXTAG_PAYEE2}, true},
                                {{FXTAG_PAYEELSTID2}, true},
                                {{FXTAG_PAYEELSTID2, FXTAG_PAYEE2}, true},
                                {{}, false, FXTAG_PAYEEID2},
                                {{FXTAG_PAYEELSTID2, FXTAG_PAYEEID2, FXTAG_PAYEE2}, false}});
    // No payee is valid at version 1, so the object names itself
    ExpectRule<FxPaymentInfo2>(1, {}, {{{}, false, FXTAG_PMTINFO2}});
}

TEST(BillPayRequired, NewPayeeHasAnIdAloneOrAnAddress) {
    // PAYEEID tolerates neither PAYEE nor BANKACCTTO beside it. An empty object could be completed
    // in two ways and names the id, the first of them.
    ExpectRule<FxPayeeRq>(1,
                          {},
                          {{{FXTAG_PAYEEID}, true},
                           {{FXTAG_PAYEE, FXTAG_BANKACCTTO}, true},
                           {{FXTAG_PAYEEID, FXTAG_PAYEE}, false},
                           {{FXTAG_PAYEEID, FXTAG_BANKACCTTO}, false},
                           {{}, false, FXTAG_PAYEEID}});
    ExpectRule<FxPayeeRq>(2, {}, {{{FXTAG_PAYEEID2}, true}, {{FXTAG_PAYEE2}, true}, {{}, false, FXTAG_PAYEEID2}});
}

TEST(BillPayRequired, ListedPayeesAccountNeedsThePayee) {
    // The three classes share one table. PAYEELSTID is always needed, and BANKACCTTO makes PAYEE
    // required as well, so the third case names PAYEE.
    const std::vector<Case> cases = {{{FXTAG_PAYEELSTID}, true},
                                     {{FXTAG_PAYEELSTID, FXTAG_BANKACCTTO, FXTAG_PAYEE}, true},
                                     {{FXTAG_PAYEELSTID, FXTAG_BANKACCTTO}, false, FXTAG_PAYEE},
                                     {{FXTAG_PAYEE}, false, FXTAG_PAYEELSTID}};
    ExpectRule<FxPayeeRs>(1, {}, cases);
    ExpectRule<FxPayeeModifyRq>(1, {}, cases);
    ExpectRule<FxPayeeModifyRs>(1, {}, cases);
}

TEST(BillPayRequired, DiscountNeedsRateAndAmountButDiscount2OneOfThem) {
    ExpectRule<FxDiscount>(1,
                           {},
                           {{{FXTAG_DSCDESC, FXTAG_DSCRATE, FXTAG_DSCAMT}, true},
                            {{FXTAG_DSCDESC, FXTAG_DSCRATE}, false, FXTAG_DSCAMT},
                            {{FXTAG_DSCRATE, FXTAG_DSCAMT}, false, FXTAG_DSCDESC}});
    // Exactly one of rate and amount is wanted: with neither the rate is named, with both the
    // object is incomplete and no tag is named.
    ExpectRule<FxDiscount2>(2,
                            {FXTAG_DSCDESC},
                            {{{FXTAG_DSCRATE}, true},
                             {{FXTAG_DSCAMT}, true},
                             {{}, false, FXTAG_DSCRATE},
                             {{FXTAG_DSCRATE, FXTAG_DSCAMT}, false}});
}

TEST(BillPayRequired, OnlyTheUsersMailPairsTheIdWithTheDetails) {
    // The id and the details are both there or both absent; one alone names the other as missing.
    ExpectRule<FxPaymentMailRq>(1,
                                {FXTAG_MAIL},
                                {{{}, true},
                                 {{FXTAG_SRVRTID, FXTAG_PMTINFO}, true},
                                 {{FXTAG_SRVRTID}, false, FXTAG_PMTINFO},
                                 {{FXTAG_PMTINFO}, false, FXTAG_SRVRTID}});
    ExpectRule<FxPaymentMailRq>(2, {FXTAG_MAIL}, {{{FXTAG_SRVRTID2}, false, FXTAG_PMTINFO2}});
    // The reply has the id without the details in both cases and is still complete once MAIL is
    // there, so the pairing does not apply to it.
    ExpectRule<FxPaymentMailRs>(1, {FXTAG_SRVRTID}, {{{FXTAG_MAIL}, true}, {{}, false, FXTAG_MAIL}});
}

TEST(BillPayRequired, TablesOfTheReplies) {
    // A suffix gives the versions in which a tag is required: /1 for version 1, /2+ from version 2
    // on, and none for every version. The comparison is of text, so the order of the tags counts
    // too.
    EXPECT_EQ(RequiredTags(FxPaymentRs()),
              "PMTINFO/1 PMTINFO2/2+ PMTPRCSTS SRVRTID/1 SRVRTID2/2+ PAYEELSTID/1 PAYEELSTID2/2+ CURDEF");
    EXPECT_EQ(RequiredTags(FxPaymentModifyRs()), "PMTINFO/1 PMTINFO2/2+ SRVRTID/1 SRVRTID2/2+");
    EXPECT_EQ(RequiredTags(FxPaymentInquiryRs()), "PMTPRCSTS SRVRTID/1 SRVRTID2/2+");
    // The replies about recurring payments ask for RECSRVRTID and RECURRINST where those above ask
    // for SRVRTID.
    EXPECT_EQ(RequiredTags(FxRecPaymentRs()),
              "PMTINFO/1 PMTINFO2/2+ RECSRVRTID/1 RECSRVRTID2/2+ PAYEELSTID/1 PAYEELSTID2/2+ CURDEF RECURRINST");
    EXPECT_EQ(RequiredTags(FxRecPaymentModifyRs()),
              "PMTINFO/1 PMTINFO2/2+ RECSRVRTID/1 RECSRVRTID2/2+ RECURRINST MODPENDING");
}

}  // namespace
