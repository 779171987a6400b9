/*
 * Puts payment messages together through their setters and compares the written text, the result
 * codes and the warnings. Make gives an owning pointer, and release() passes the object on to its
 * parent's setter, so a message is built from the innermost object outwards. A value can be turned
 * down in two places, by the setter or later by the builder, and the tests pin down which of them
 * it is and which object the builder then blames.
 */
#include "cvfxsd32/billpay/payment.h"

#include "cvfxsd32/billpay/payee_list.h"
#include "cvfxsd32/billpay/payment_mail.h"
#include "cvfxsd32/billpay/recurring_payment.h"
#include "cvfxsd32/envelope/wrapper.h"
#include "tests/support/aggregates.h"

using namespace test;

namespace {

// The setters run in another order than the elements are expected in: the payee list id is set
// before the payee id, yet PAYEEID is written first. The written order belongs to the classes, not
// to the caller.
TEST(Payment, FilledByAHost) {
    auto* account = Make<FxBankAccount>().release();
    account->SetBankID("121099999");
    account->SetAccountID("11");
    account->SetAccountType(FXBANKACCT_CHECKING);

    auto* item = Make<FxLineItem>().release();
    item->SetLineItemDesc("Water");
    // The arguments are the digits and the number of decimal places, so 4125 and 2 come out as
    // 41.25.
    item->SetLineItemAmount(FxPrecisionInteger(4125, 2));
    // The refused code leaves nothing behind: the LINEITEM below has only an amount and a
    // description.
    EXPECT_EQ(item->SetLineItemCode("H2O"), FXSET_REFUSED);

    auto* invoice = Make<FxInvoice>().release();
    invoice->AppendLineItem(item);
    invoice->SetInvoiceDesc("February");
    invoice->SetInvoiceDate(FxString("20240201"));
    invoice->SetInvoicePaidAmount(FxPrecisionInteger(4075, 2));
    // The total is given as text and the paid amount above as a number; both end up in the same
    // decimal form.
    invoice->SetInvoiceTotalAmount(FxString("41.25"));
    invoice->SetInvoiceNum("A-17");

    auto* invoices = Make<FxExtendedPaymentInvoice>().release();
    EXPECT_EQ(invoices->AppendInvoice(invoice), FXSET_OK);
    invoices->AppendInvoice(Make<FxInvoice2>(2).release());  // of the other version, so never written

    auto* detail = Make<FxExtendedPayment>().release();
    detail->SetExtendedPaymentInvoice(invoices);
    detail->SetExtendedPaymentDesc("One invoice");
    detail->SetExtendedPaymentCheckNum("0042");
    detail->SetExtendedPaymentFor(FXEXTDPMTFOR_INDIVIDUAL);

    auto* info = Make<FxPaymentInfo>().release();
    info->SetBillRefInfo("REF-1");
    info->SetMemo("Thanks");
    info->SetDateDue(FxString("20240320"));
    info->SetPayAcct("W-1");
    info->SetExtendedPayment(detail);
    info->SetPayeeListId("L4");
    info->SetPayeeId("P9");
    info->SetTransactionAmount(FxPrecisionInteger(4075, 2));
    info->SetBankAcctFrom(account);

    const auto request = Make<FxPaymentRq>();
    EXPECT_EQ(request->SetPaymentInfo(info), FXSET_OK);
    // EXTDPMTDSC is the one element here that has a value and still gets an end tag. The other
    // values end with their line.
    EXPECT_EQ(Written(*request), Unindented(R"(
        <PMTRQ>
          <PMTINFO>
            <BANKACCTFROM>
              <BANKID>121099999
              <ACCTID>11
              <ACCTTYPE>CHECKING
            </BANKACCTFROM>
            <TRNAMT>40.75
            <PAYEEID>P9
            <PAYEELSTID>L4
            <EXTDPMT>
              <EXTDPMTFOR>INDIVIDUAL
              <EXTDPMTCHK>0042
              <EXTDPMTDSC>One invoice
              </EXTDPMTDSC>
              <EXTDPMTINV>
                <INVOICE>
                  <INVNO>A-17
                  <INVTOTALAMT>41.25
                  <INVPAIDAMT>40.75
                  <INVDATE>20240201
                  <INVDESC>February
                  <LINEITEM>
                    <LITMAMT>41.25
                    <LITMDESC>Water
                  </LINEITEM>
                </INVOICE>
              </EXTDPMTINV>
            </EXTDPMT>
            <PAYACCT>W-1
            <DTDUE>20240320
            <MEMO>Thanks
            <BILLREFINFO>REF-1
          </PMTINFO>
        </PMTRQ>
    )"));
}

// The form of the amount decides where a negative one is stopped: text fails in the setter, a
// number only when it is written.
TEST(Payment, NegativeAmountIsNeitherReadNorWritten) {
    const auto info = Make<FxPaymentInfo>();
    info->SetTransactionAmount(FxString("10.25"));
    // One refused text gives two warnings, the first without the tag and the second with it. The
    // earlier 10.25 stays in place.
    EXPECT_EQ(info->SetTransactionAmount(FxString("-5")), FXSET_REFUSED);
    EXPECT_EQ(TakeWarnings(), (Lines{"BADFORMAT '-5'", "BADFORMAT TRNAMT '-5'"}));
    EXPECT_EQ(Written(*info), "<PMTINFO>\n<TRNAMT>10.25\n</PMTINFO>\n");

    const auto model = Make<FxRecPaymentRq>();
    // The setter takes the number -5 without complaint, so the error appears only in Write, which
    // names the model as the failing object.
    EXPECT_EQ(model->SetFinalAmt(FxPrecisionInteger(-5, 0)), FXSET_OK);
    FxBuilder builder;
    std::string text;
    EXPECT_EQ(Write(*model, text, builder), FXBUILD_BADVALUE);
    EXPECT_EQ(builder.GetFailingObject(), model.get());
    TakeWarnings();
}

// The 40 digits are 4 more than FxString36 allows for. Both setters store the id and return
// FXSET_OK, so the warning is the only difference, and the request's warnings must be taken before
// the reply is tried.
TEST(Payment, OnlyRepliesWithAStatusCheckATypedServerId) {
    const std::string digits(40, '7');
    const FxString36 id(FxString(digits.c_str()));
    EXPECT_EQ(Make<FxPaymentModifyRq>()->SetServerTransactionID(id), FXSET_OK);
    EXPECT_EQ(TakeWarnings(), Lines{});
    EXPECT_EQ(Make<FxPaymentRs>()->SetServerTransactionID(id), FXSET_OK);
    EXPECT_EQ(TakeWarnings(), Lines{"TOOLONG SRVRTID '" + digits + "'"});
}

TEST(Payment, Version2DetailsMarkOnlyTheirOwnPayee) {
    const auto info = Make<FxPaymentInfo2>(2);
    EXPECT_EQ(info->SetPayeeId("P9"), FXSET_REFUSED);
    EXPECT_EQ(info->SetMemo("Thanks"), FXSET_REFUSED);
    EXPECT_EQ(info->SetPayee(Make<FxPayee>().release()), FXSET_REFUSED);
    EXPECT_EQ(info->SetPayee2(Make<FxPayee2>(2).release()), FXSET_OK);
    // The refused values leave no element behind, while the empty payee is still written with its
    // start and end tag.
    EXPECT_EQ(Written(*info), "<PMTINFO2>\n<PAYEE2>\n</PAYEE2>\n</PMTINFO2>\n");
}

// Base is deduced from the member pointer, whose type also picks the setter overload that takes a
// FxString. The function returns void because ASSERT_EQ needs that; a failed assertion leaves this
// helper but not the calling test.
template <class Base>
void ExpectCopiedWithItsWrapper(FxTagID type, uint16_t (Base::*set)(const FxString&), const char* text) {
    auto* message = Make<Base>().release();
    // The base class stands for more than one message, so the tag has to say which one this object
    // is. The wrapper's tag is then derived from the same tag.
    message->SetType(type);
    ASSERT_EQ((message->*set)(text), FXSET_OK);
    const auto wrapper = Make<FxTransRq>();
    wrapper->SetType(FxTransRq::MsgIDToTranWrapper(type));
    wrapper->SetActualTrans(message);
    // The copy is compared with its source as text, so a message or value lost in copying shows up
    // without spelling out the expected elements.
    EXPECT_EQ(Written(FxTransRq(*wrapper)), Written(*wrapper));
}

TEST(Payment, MessageMadeFromABaseClassIsCopiedWithItsWrapper) {
    ExpectCopiedWithItsWrapper(FXTAG_PMTCANCRQ, &FxPaymentCanInqBase::SetServerTransactionID, "S100");
    ExpectCopiedWithItsWrapper(FXTAG_PMTMAILRQ, &FxPaymentMailBase::SetServerTransactionID, "S100");
    ExpectCopiedWithItsWrapper(FXTAG_PAYEEDELRQ, &FxPayeeDeleteBase::SetPayeeListId, "L4");
    ExpectCopiedWithItsWrapper(FXTAG_RECPMTRQ, &FxRecPaymentBase::SetFinalAmt, "7.75");
    ExpectCopiedWithItsWrapper(FXTAG_RECPMTMODRQ, &FxRecPaymentModifyBase::SetModifyPending, "Y");
    ExpectCopiedWithItsWrapper(FXTAG_RECPMTCANCRQ, &FxRecPaymentCancelBase::SetCancelPending, "Y");
}

TEST(ExtendedPayment, UnknownPayerKindWarnsThreeTimesAndKeepsTheEarlierOne) {
    const auto detail = Make<FxExtendedPayment>();
    EXPECT_EQ(detail->SetExtendedPaymentFor("business"), FXSET_OK);
    // ReadInto works on the object as it stands, and an unknown keyword is a warning and not a
    // refusal. BUSINESS, set before from lower-case text, therefore survives.
    EXPECT_EQ(ReadInto(*detail, "<EXTDPMT>\n<EXTDPMTFOR>CLUB\n</EXTDPMT>\n"), FXPARSE_WARNINGS);
    EXPECT_EQ(TakeWarnings(), (Lines{"BADFORMAT 'CLUB'", "BADFORMAT 'CLUB'", "BADFORMAT EXTDPMTFOR 'CLUB'"}));
    EXPECT_EQ(detail->GetExtendedPaymentFor(), FXEXTDPMTFOR_BUSINESS);
}

// The description writes its end tag even with a default builder. A builder that closes elements
// itself must not add a second one.
TEST(ExtendedPayment, DescriptionGetsOneEndTagWhenTheBuilderClosesElements) {
    const auto detail = Make<FxExtendedPayment>();
    detail->SetExtendedPaymentDesc("Rent");
    EXPECT_EQ(Written(*detail, FxBuilder(FXCRLF_LF, 1)), "<EXTDPMT>\n<EXTDPMTDSC>Rent\n</EXTDPMTDSC>\n</EXTDPMT>\n");
}

TEST(ExtendedPayment, ValueWithoutAKeywordStopsTheBuildAndBlamesNoObject) {
    const auto detail = Make<FxExtendedPayment>();
    // The setter accepts the "not set" value although no keyword belongs to it, so the build is
    // what fails. Unlike the negative final amount above, this failure leaves the failing object
    // null.
    detail->SetExtendedPaymentFor(FXEXTDPMTFOR_NOTSET);
    FxBuilder builder;
    std::string text;
    EXPECT_EQ(Write(*detail, text, builder), FXBUILD_BADVALUE);
    EXPECT_EQ(builder.GetFailingObject(), nullptr);
    TakeWarnings();
}

TEST(PayeeList, TakesNoEmptyAccountNumberAndABlankOneStopsTheBuildAndBlamesNoObject) {
    const auto request = Make<FxPayeeRq>();
    EXPECT_EQ(request->AppendPayAcct(""), FXSET_EMPTY);
    EXPECT_EQ(request->GetNumPayAcct(), 0);
    // A single blank is not empty, so it is appended, and it is caught only when the request is
    // written.
    EXPECT_EQ(request->AppendPayAcct(" "), FXSET_OK);
    FxBuilder builder;
    std::string text;
    EXPECT_EQ(Write(*request, text, builder), FXBUILD_BLANKSTRING);
    EXPECT_EQ(builder.GetFailingObject(), nullptr);
    TakeWarnings();
}

}  // namespace
