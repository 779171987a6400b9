/*
 * Covers the parts of an invoice and the pass that completes them. The first tests show how
 * adjustments are replaced, how a discount rate is refused or kept, and in what order line items
 * are written. The repair tests then take away or spoil values, run PatchCheckFreeOFX, and compare
 * the completeness answer before and after. TakeWarnings returns the collected warnings and clears
 * them, so each group of calls has to collect its own.
 */
#include "cvfxsd32/billpay/invoice.h"

#include "cvfxsd32/framework/utility.h"
#include "tests/support/documents.h"

using namespace test;

namespace {

std::unique_ptr<FxInvoice> InvoiceWithThreeAdjustments(uint16_t version) {
    auto invoice = Make<FxInvoice>(version);
    for (int i = 0; i < 3; ++i) invoice->AppendAdjustment(Make<FxAdjustment>(version).release());
    return invoice;
}

// The pass takes its object pointer by address and may move it, so a local copy is handed over.
// The tag is not wanted here, and null is accepted for it.
uint16_t Repair(FxDataObj& root) {
    FxDataObj* object = &root;
    return FxUtility::PatchCheckFreeOFX(&object, nullptr);
}

TEST(Invoice, SingleAdjustmentReplacesAllInVersion1AndTheFirstLater) {
    // The pairs are a version and the expected count. In version 1 the new adjustment leaves a
    // list of one, while in version 2 it takes the first place and the other two remain, which
    // keeps the count at 3.
    for (const auto& [version, count] : {std::pair<uint16_t, int>{1, 1}, {2, 3}}) {
        const auto invoice = InvoiceWithThreeAdjustments(version);
        // Null is refused before anything is removed, so it cannot be used to empty the list.
        EXPECT_EQ(invoice->SetAdjustment(nullptr), FXSET_REFUSED);
        EXPECT_EQ(invoice->GetNumAdjustment(), 3);

        // The raw pointer is kept for the identity check: the invoice stores this very object and
        // not a copy of it.
        FxAdjustment* adjustment = Make<FxAdjustment>(version).release();
        EXPECT_EQ(invoice->SetAdjustment(adjustment), FXSET_OK);
        EXPECT_EQ(invoice->GetAdjustment(), adjustment);
        EXPECT_EQ(invoice->GetNumAdjustment(), count);
    }
}

TEST(Invoice, AdjustmentThatItHoldsSurvivesBeingSetAndIsHeldOnce) {
    for (const auto& [version, index] : {std::pair<uint16_t, uint16_t>{1, 0}, {1, 2}, {2, 2}}) {
        const auto invoice = InvoiceWithThreeAdjustments(version);
        // The object is already in the list that the setter is about to change. Freeing the
        // replaced entries first would destroy it, and leaving it in its old place would hold it
        // twice. In version 2 it moves from index 2 to 0, so two entries remain and index 2 is
        // empty.
        FxAdjustment* held = invoice->GetAdjustment(index);
        held->SetAdjustmentDesc("Leak");
        EXPECT_EQ(invoice->SetAdjustment(held), FXSET_OK);
        EXPECT_STREQ(invoice->GetAdjustment()->GetAdjustmentDesc(), "Leak");
        EXPECT_EQ(invoice->GetAdjustment(2), nullptr);
    }
}

// A rate out of range could not be written back, so a reply that holds one reads with a warning and without it. The
// number stays for the repair pass while no rate is held.
TEST(Discount, RefusesARateOutOfRangeButKeepsItForTheRepair) {
    const auto discount = Make<FxDiscount>();
    EXPECT_EQ(discount->SetDiscountRate(FxString("150")), FXSET_REFUSED);
    // This text is not a number, so it does not replace the 150 kept from the call before. A rate
    // that is a number but out of range leaves one warning, while an unreadable one leaves two.
    EXPECT_EQ(discount->SetDiscountRate(FxString("1x")), FXSET_REFUSED);
    EXPECT_EQ(TakeWarnings(), (Lines{"OUTOFRANGE DSCRATE '150'", "BADFORMAT '1x'", "BADFORMAT DSCRATE '1x'"}));
    EXPECT_FALSE(discount->ValidateTag(FXTAG_DSCRATE));
    EXPECT_TRUE(discount->GetDiscountRate() == FxPercent(150, 0));

    EXPECT_EQ(discount->SetDiscountRate(FxString("12.5")), FXSET_OK);
    EXPECT_EQ(discount->SetDiscountRate(FxString("-1")), FXSET_REFUSED);
    TakeWarnings();
    EXPECT_TRUE(discount->GetDiscountRate() == FxPercent(125, 1)) << "a rate that is held stays";

    discount->SetDiscountDesc("Early");
    EXPECT_EQ(Written(*discount), "<DISCOUNT>\n<DSCRATE>12.5\n<DSCDESC>Early\n</DISCOUNT>\n");

    const auto typed = Make<FxDiscount>();
    // The typed setter makes no range check and marks the tag as present. The value is therefore
    // caught as late as in the builder.
    EXPECT_EQ(typed->SetDiscountRate(FxPercent(150, 0)), FXSET_OK);
    FxBuilder builder;
    std::string text;
    EXPECT_EQ(Write(*typed, text, builder), FXBUILD_BADVALUE) << "the builder refuses what a host stores";
    TakeWarnings();
}

// The format's grammar puts the code of version 2 last. A reader takes the three in any order.
TEST(LineItem, IsWrittenInTheGrammarsOrderAndReadInAny) {
    for (const std::string body : {"<LITMCODE>H2O<LITMAMT>110.25<LITMDESC>Water",
                                   "<LITMAMT>110.25<LITMCODE>H2O<LITMDESC>Water",
                                   "<LITMDESC>Water<LITMAMT>110.25<LITMCODE>H2O"}) {
        SCOPED_TRACE(body);
        const auto item = Make<FxLineItem>(2);
        EXPECT_EQ(ReadInto(*item, "<LINEITEM>" + body + "</LINEITEM>", true), FXPARSE_OK);
        EXPECT_EQ(Written(*item), "<LINEITEM>\n<LITMAMT>110.25\n<LITMDESC>Water\n<LITMCODE>H2O\n</LINEITEM>\n");

        // Version 1 has no LITMCODE, so the same text loses its code on reading. The warnings from
        // that are dropped, since the subject here is the written order.
        const auto first = Make<FxLineItem>(1);
        ReadInto(*first, "<LINEITEM>" + body + "</LINEITEM>", true);
        TakeWarnings();
        EXPECT_EQ(Written(*first), "<LINEITEM>\n<LITMAMT>110.25\n<LITMDESC>Water\n</LINEITEM>\n");
    }
    EXPECT_EQ(TakeWarnings(), Lines{});
}

TEST(InvoiceRepair, CompletesAReply) {
    std::string text = Fixture("billpay/payments_v1_rs");
    for (const std::string_view line : {"<INVNO>A-17\n", "<INVDESC>February\n", "<DSCDESC>Early\n"}) {
        // If the fixture lost one of these lines, find would return npos and erase would throw, so
        // the test cannot pass without having removed them.
        text.erase(text.find(line), line.size());
    }
    FxFileRs file;
    ASSERT_EQ(Parse(text, file), FXPARSE_OK);

    FxDataObj* object = &file;
    FxTagID tag = FXTAG_NONE;
    EXPECT_EQ(FxUtility::AllRequiredPresent(&object, &tag), 0);
    EXPECT_EQ(tag, FXTAG_INVNO);

    // The failed check has moved the pointer to the incomplete aggregate. It must be set back to
    // the file, or the repair would start from there. The tag still holds FXTAG_INVNO at this
    // point, so the FXTAG_NONE seen below was written by the repair.
    object = &file;
    EXPECT_EQ(FxUtility::PatchCheckFreeOFX(&object, &tag), 1);
    EXPECT_EQ(object, &file);
    EXPECT_EQ(tag, FXTAG_NONE);
    EXPECT_EQ(FxUtility::AllRequiredPresent(&object, &tag), 1);

    const auto& invoice = Find<FxInvoice>(file, FXTAG_INVOICE);
    EXPECT_STREQ(invoice.GetInvoiceNum(), "0");
    EXPECT_STREQ(invoice.GetInvoiceDesc(), "An invoice");
    EXPECT_STREQ(invoice.GetDiscount()->GetDiscountDesc(), "Discount applied");
    // Missing texts get default values, but the valid rate of 2.5 that the reply gave is left as
    // it was.
    EXPECT_TRUE(invoice.GetDiscount()->GetDiscountRate() == FxPercent(25, 1));
}

TEST(InvoiceRepair, ReplacesABadRateOnlyInAnIncompleteDiscount) {
    for (const bool complete : {false, true}) {
        const auto discount = Make<FxDiscount>();
        discount->SetDiscountRate(FxPercent(150, 0));
        discount->SetDiscountDesc("Early");
        // The amount is what the discount still lacks. Without it the repair steps in and turns
        // the rate of 150 into 0. With it the discount counts as complete, and the bad rate stays.
        // The result is 1 either way, so it does not tell whether anything was changed.
        if (complete) discount->SetDiscountAmount(FxString("1"));
        EXPECT_EQ(Repair(*discount), 1);
        EXPECT_TRUE(discount->GetDiscountRate() == FxPercent(complete ? 150 : 0, 0));
        EXPECT_STREQ(discount->GetDiscountDesc(), "Early");
    }
}

TEST(InvoiceRepair, ReplacesARateOutOfRangeThatAReplyGave) {
    std::string text = Fixture("billpay/payments_v1_rs");
    // The start is moved past the tag and the length runs to the line end, so the rate alone is
    // exchanged and the tag stays.
    const size_t rate = text.find("<DSCRATE>") + std::string_view("<DSCRATE>").size();
    text.replace(rate, text.find('\n', rate) - rate, "235");
    FxFileRs file;
    ASSERT_EQ(Parse(text, file), FXPARSE_WARNINGS);
    EXPECT_EQ(TakeWarnings(), Lines{"OUTOFRANGE DSCRATE '235'"});
    std::string written;
    FxBuilder builder;
    // Writing succeeds because the refused rate never marked its tag as present. For the same
    // reason the check below reports DSCRATE as missing, and the repair can fill it with 0.
    EXPECT_EQ(Write(file, written, builder), FXBUILD_OK);

    FxDataObj* object = &file;
    FxTagID tag = FXTAG_NONE;
    EXPECT_EQ(FxUtility::AllRequiredPresent(&object, &tag), 0);
    EXPECT_EQ(tag, FXTAG_DSCRATE);
    EXPECT_EQ(Repair(file), 1);
    const FxDiscount& discount = *Find<FxInvoice>(file, FXTAG_INVOICE).GetDiscount();
    EXPECT_TRUE(discount.ValidateTag(FXTAG_DSCRATE));
    EXPECT_TRUE(discount.GetDiscountRate() == FxPercent(0, 0));
    object = &file;
    EXPECT_EQ(FxUtility::AllRequiredPresent(&object, &tag), 1);
}

TEST(InvoiceRepair, LeavesVersion2Alone) {
    // The empty version 2 discount is written back empty. No defaults were filled in, although the
    // pass still reports 1.
    const auto invoice = Make<FxInvoice2>(2);
    invoice->SetDiscount2(Make<FxDiscount2>(2).release());
    EXPECT_EQ(Repair(*invoice), 1);
    EXPECT_EQ(Written(*invoice), "<INVOICE2>\n<DISCOUNT2>\n</DISCOUNT2>\n</INVOICE2>\n");
}

}  // namespace
