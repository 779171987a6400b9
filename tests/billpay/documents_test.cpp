/*
 * Takes whole bill payment documents of both versions from fixtures and looks inside them with
 * Find, which picks an aggregate by class, tag and, where given, a zero-based index. The later
 * tests copy documents and payments onto objects already in use, and compare the written text to
 * show that nothing of the old content remains.
 */
#include "tests/support/documents.h"

#include "cvfxsd32/billpay/payee_list.h"
#include "cvfxsd32/billpay/payment.h"
#include "cvfxsd32/billpay/payment_mail.h"
#include "cvfxsd32/billpay/recurring_payment.h"

using namespace test;

namespace {

TEST(BillPayDocuments, Version1Requests) {
    const auto file = RoundTripFixture("billpay/payments_v1_rq");

    const auto& payee = Find<FxPayeeRq>(*file, FXTAG_PAYEERQ);
    EXPECT_STREQ(payee.GetPayee()->GetName(), "City Water");
    EXPECT_STREQ(payee.GetPayAcct(1), "W-2");
    // Index 1 selects the second request of this tag, which names its payee by an identifier,
    // whereas the first carries a full payee.
    EXPECT_STREQ(Find<FxPayeeRq>(*file, FXTAG_PAYEERQ, 1).GetPayeeId(), "P9");

    const FxPaymentInfo& info = *Find<FxPaymentRq>(*file, FXTAG_PMTRQ).GetPaymentInfo();
    // The second argument is the number of decimals, so 9575 with 2 stands for 95.75.
    EXPECT_TRUE(info.GetTransactionAmount() == FxPrecisionInteger(9575, 2));
    EXPECT_STREQ(info.GetMemo(), "Fees & water");
    EXPECT_EQ(ChildTypes(info), "BANKACCTFROM PAYEE BANKACCTTO EXTDPMT");
    EXPECT_EQ(info.GetExtendedPayment()->GetExtendedPaymentFor(), FXEXTDPMTFOR_BUSINESS);

    const FxInvoice& invoice = *info.GetExtendedPayment()->GetExtendedPaymentInvoice()->GetInvoice(0);
    // A repeated child is listed once for each object, so two adjustments give two entries between
    // the discount and the line item.
    EXPECT_EQ(ChildTypes(invoice), "DISCOUNT ADJUSTMENT ADJUSTMENT LINEITEM");
    EXPECT_TRUE(invoice.GetInvoicePaidAmount() == FxPrecisionInteger(10075, 2));
    EXPECT_TRUE(invoice.GetDiscount()->GetDiscountRate() == FxPercent(25, 1));
    // Without an index the first adjustment is returned. Its amount is -7.25: adjustments may be
    // negative, unlike the amount of a transfer.
    EXPECT_TRUE(invoice.GetAdjustment()->GetAdjustmentAmount() == FxPrecisionInteger(-725, 2));

    const auto& change = Find<FxRecPaymentModifyRq>(*file, FXTAG_RECPMTMODRQ);
    EXPECT_EQ(ChildTypes(change), "PMTINFO RECURRINST");
    EXPECT_TRUE(change.GetInitialAmt() == FxPrecisionInteger(2025, 2));
    EXPECT_TRUE(change.GetFinalAmt() == FxPrecisionInteger(775, 2));
    EXPECT_EQ(change.GetModifyPending(), 1);
}

TEST(BillPayDocuments, Version2Requests) {
    const auto file = RoundTripFixture("billpay/payments_v2_rq");

    const auto& info = Find<FxPaymentInfo2>(*file, FXTAG_PMTINFO2);
    // The version 2 payee takes the same place among the children as the version 1 payee does,
    // under its own tag.
    EXPECT_EQ(ChildTypes(info), "BANKACCTFROM PAYEE2 BANKACCTTO EXTDPMT");
    EXPECT_EQ(info.GetItaCausale(), 48);
    EXPECT_STREQ(info.GetPayeeListId2(), "L4");
    EXPECT_STREQ(info.GetExtendedPayment()->GetExtendedPaymentCheckNum(), "0042");
    EXPECT_STREQ(Find<FxInvoice2>(*file, FXTAG_INVOICE2).GetLineItem(0)->GetLineItemCode(), "H2O");
    EXPECT_STREQ(Find<FxPaymentCancelRq>(*file, FXTAG_PMTCANCRQ).GetServerTransactionID2(), "S100");
    EXPECT_EQ(ChildTypes(Find<FxPaymentMailRq>(*file, FXTAG_PMTMAILRQ)), "MAIL PMTINFO2");
}

TEST(BillPayDocuments, Version1Replies) {
    const auto file = RoundTripFixture("billpay/payments_v1_rs");

    const auto& payment = Find<FxPaymentRs>(*file, FXTAG_PMTRS);
    EXPECT_EQ(ChildTypes(payment), "PMTINFO EXTDPAYEE PMTPRCSTS");
    EXPECT_STREQ(payment.GetServerTransactionID(), "S100");
    EXPECT_STREQ(payment.GetRecServerTransactionID(), "R200");
    EXPECT_STREQ(payment.GetCheckNum(), "0042");
    // The status is a child of the inquiry reply, so its code is reached through GetPaymentPrcSts
    // and not from the reply itself.
    EXPECT_EQ(Find<FxPaymentInquiryRs>(*file, FXTAG_PMTINQRS).GetPaymentPrcSts()->GetPaymentPrcCode(),
              FXPROCCODE_PROCESSEDON);
    EXPECT_EQ(ChildTypes(Find<FxPayeeModifyRs>(*file, FXTAG_PAYEEMODRS)), "PAYEE BANKACCTTO EXTDPAYEE");
}

TEST(BillPayDocuments, Version2Replies) {
    const auto file = RoundTripFixture("billpay/payments_v2_rs");

    const auto& model = Find<FxRecPaymentRs>(*file, FXTAG_RECPMTRS);
    // The children are listed in slot order, with the payment detail ahead of the recurrence rule.
    EXPECT_EQ(ChildTypes(model), "PMTINFO2 RECURRINST EXTDPAYEE");
    EXPECT_STREQ(model.GetRecServerTransactionID2(), "R200");
    EXPECT_STREQ(model.GetCurrencyDefault(), "USD");
    EXPECT_STREQ(Find<FxPayeeDeleteRs>(*file, FXTAG_PAYEEDELRS).GetPayeeListId2(), "L4");
}

TEST(BillPayDocuments, CopyOntoADocumentOfTheOtherVersionLeavesNothingOfIt) {
    const std::pair<const char*, const char*> cases[] = {
        {"billpay/payments_v1_rq", "billpay/payments_v2_rq"},
        {"billpay/payments_v2_rq", "billpay/payments_v1_rq"},
        {"billpay/payments_v1_rs", "billpay/payments_v2_rs"},
        {"billpay/payments_v2_rs", "billpay/payments_v1_rs"},
    };
    // The target starts with the content of the other version, so a child or tag that the copy
    // failed to clear would show up in the text. The source document is a temporary that dies at
    // the end of the copy statement. The comparison after it therefore also fails if the copy
    // merely shared the source's children.
    for (const auto& [from, onto] : cases) {
        const auto target = RoundTripFixture(onto);
        EXPECT_EQ(target->DeepCopyFrom(RoundTripFixture(from).get()), 1) << from;
        EXPECT_EQ(WrittenDocument(*target), Fixture(from));
    }
}

TEST(BillPayDocuments, CopyOntoAUsedPaymentDropsItsPayeeAccountAndInvoices) {
    const auto file = RoundTripFixture("billpay/payments_v1_rq");
    FxPaymentRq plain(Find<FxPaymentRq>(*file, FXTAG_PMTRQ));
    // The second payment detail of the file is much barer than the first: it has a source account
    // and no other child. Copying it first makes plain independent of the file, whose first
    // payment is overwritten below.
    plain.SetPaymentInfo(new FxPaymentInfo(Find<FxPaymentInfo>(*file, FXTAG_PMTINFO, 1)));

    auto& used = Find<FxPaymentRq>(*file, FXTAG_PMTRQ);
    EXPECT_EQ(used.DeepCopyFrom(&plain), 1);
    // The three dashes are slots that held a payee, a target account and the extended payment
    // before the copy. They are emptied but still counted.
    EXPECT_EQ(ChildTypes(*used.GetPaymentInfo()), "BANKACCTFROM - - -");
    EXPECT_EQ(Written(used), Written(plain));

    // A modify request is a different message, so the copy is refused even though it is also about
    // a payment.
    EXPECT_EQ(used.DeepCopyFrom(&Find<FxPaymentModifyRq>(*file, FXTAG_PMTMODRQ)), 0);
}

TEST(BillPayDocuments, CopiesOfVersion2DetailsAreOfTheVersion2Classes) {
    const auto file = RoundTripFixture("billpay/payments_v2_rq");
    auto& source = Find<FxPaymentInfo2>(*file, FXTAG_PMTINFO2);

    FxPaymentInfo* target = new FxPaymentInfo;
    // A version 1 object cannot take on version 2 content in place. DeepCopyTo receives the
    // address of the pointer instead, so it can leave an object of the right class there.
    EXPECT_EQ(target->DeepCopyFrom(&source), 0);
    EXPECT_EQ(FxPaymentInfo().DeepCopyTo(&source, &target), 1);
    // Ownership is taken after DeepCopyTo has run, because that call may change the pointer. A
    // smart pointer made earlier could be left with the old address.
    const std::unique_ptr<FxPaymentInfo> copy(target);
    EXPECT_EQ(Written(Find<FxPaymentInfo2>(*copy, FXTAG_PMTINFO2)), Written(source));
    // Finding the nested payee and discount by their version 2 tags and asking each for
    // completeness shows that the copy reaches below the top level.
    EXPECT_TRUE(Find<FxPayee2>(*copy, FXTAG_PAYEE2).AllRequiredPresent());
    EXPECT_TRUE(Find<FxDiscount2>(*copy, FXTAG_DISCOUNT2).AllRequiredPresent());
}

}  // namespace
