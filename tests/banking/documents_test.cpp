// Whole documents of both versions, which together hold every message of the family. Loading one also checks that it is
// complete, and that it and its copies are written back as they were read.
#include "tests/support/documents.h"
#include "cvfxsd32/cvfxsd32.h"
#include "tests/support/aggregates.h"

namespace {

using test::ChildTypes;

// The year is fixed at 2024, a leap year, which makes the closing that ends on 29 February a valid
// date.
FxDateTime Day(int month, int day) { return FxDateTime(2024, month, day); }

// The parameter is the version, so each test runs once with 1 and once with 2. GoogleTest builds a
// fresh object for every run, so a document loaded by one test does not reach another, and a test
// must call Load before First, which dereferences m_file.
class BankingDocument : public testing::TestWithParam<int> {
protected:
    // Under parameter 2, "services" and "rq" give the name "banking/services_v2_rq". A second call
    // in one test frees the document held before, and references that First returned into it would
    // dangle.
    void Load(const std::string& topic, const char* direction) {
        m_file = test::RoundTripFixture("banking/" + topic + "_v" + std::to_string(GetParam()) + "_" + direction);
    }

    // A default-made T is asked only for its type, which is the key for the search, so T must be
    // default constructible. The reference points into the document that m_file owns and lasts no
    // longer than it does.
    template <class T>
    T& First() {
        return test::Find<T>(*m_file, T().GetType());
    }

    bool IsV2() const { return GetParam() == 2; }

private:
    std::unique_ptr<FxFileOFX> m_file;
};

// The parameter becomes the suffix of the test name, as in OrdersTransfers/2. A version added here
// needs a fixture for each topic and direction that the tests load.
INSTANTIATE_TEST_SUITE_P(Version, BankingDocument, testing::Values(1, 2), testing::PrintToStringParamName());

TEST_P(BankingDocument, AsksForClosingsAndStopsAndSendsMail) {
    Load("services", "rq");

    auto& closings = First<FxStatementEndRq>();
    EXPECT_EQ(closings.GetAccountFrom()->GetAccountID(), "11");
    EXPECT_EQ(closings.GetDateTimeStart(), Day(1, 1));
    EXPECT_EQ(closings.GetDateTimeEnd(), Day(3, 31));
    EXPECT_EQ(First<FxCCStatementEndRq>().GetCCAccountFrom()->GetAccountID(), "4444");

    const FxCheckRange& range = *First<FxStopCheckRq>().GetCheckRange();
    // Check numbers are compared as text and keep their leading zero here, whereas SetCheckNum of
    // a statement transaction strips it.
    EXPECT_EQ(range.GetChkNumStart(), "0200");
    EXPECT_EQ(range.GetChkNumEnd(), "0201");
    EXPECT_EQ(First<FxCheckDescription>().GetName(), "Grocer");

    const FxMail& mail = *First<FxMailRq>().GetMail();
    EXPECT_EQ(mail.GetUserId(), "ada");
    EXPECT_EQ(mail.GetDateTimeCreated(), Day(3, 10));
    EXPECT_EQ(mail.GetFrom(), "Ada");
    EXPECT_EQ(mail.GetTo(), "Service");
    EXPECT_EQ(mail.GetSubject(), "Hello");
    EXPECT_EQ(mail.GetMessageBody(), "Fees & charges");
    EXPECT_EQ(mail.GetIncludeImages(), 0);
    EXPECT_EQ(mail.GetUseHTML(), 1);
    EXPECT_EQ(First<FxBankMailRq>().GetBankAccountFrom()->GetAccountID(), "11");
    EXPECT_EQ(First<FxInvestmentMailRq>().GetInvAcctFrom()->GetBrokerID(), "broker.example");
}

TEST_P(BankingDocument, ReturnsClosings) {
    Load("services", "rs");

    const auto& reply = First<FxStatementEndRs>();
    EXPECT_EQ(reply.GetCurrencyDefault(), "USD");
    // The ASSERT ends the test before GetClosing(0) is dereferenced on a reply that holds no
    // closings. It also fixes the order, with the account first.
    ASSERT_EQ(ChildTypes(reply), "BANKACCTFROM CLOSING CLOSING");
    const FxClosing& bank = *reply.GetClosing(0);
    EXPECT_EQ(bank.GetFITId(), "feb");
    EXPECT_EQ(bank.GetDateTimeOpen(), Day(2, 1));
    EXPECT_EQ(bank.GetDateTimeClose(), Day(2, 29));
    EXPECT_EQ(bank.GetDateTimeNext(), Day(3, 31));
    EXPECT_EQ(bank.GetBalanceOpen(), "-10.25");
    EXPECT_EQ(bank.GetBalanceClose(), "2.5");
    // Neighbouring amounts differ, from 3.5 up to 7.5, so a value stored under a neighbour's tag
    // shows up as a mismatch.
    EXPECT_EQ(bank.GetMinimumBalance(), "3.5");
    EXPECT_EQ(bank.GetDepositAndCredit(), "4.5");
    EXPECT_EQ(bank.GetCheckAndDebit(), "5.5");
    EXPECT_EQ(bank.GetTotalFees(), "6.5");
    EXPECT_EQ(bank.GetTotalInterest(), "7.5");
    EXPECT_EQ(bank.GetDateTimePostStart(), Day(2, 2));
    EXPECT_EQ(bank.GetDateTimePostEnd(), Day(2, 28));
    EXPECT_EQ(bank.GetMarketingInfo(), "Save more");
    EXPECT_EQ(bank.GetCurrency()->GetCurrencySymbol(), "CAD");

    const FxCCClosing& card = *First<FxCCStatementEndRs>().GetCCClosing(0);
    EXPECT_EQ(card.GetDateTimePaymentDue(), Day(3, 25));
    EXPECT_EQ(card.GetMinimumPaymentDue(), "3.5");
    EXPECT_EQ(card.GetFinanceCharge(), "4.5");
    EXPECT_EQ(card.GetPaymentAndCredit(), "5.5");
    EXPECT_EQ(card.GetPurchaseAndAdvance(), "6.5");
    EXPECT_EQ(card.GetDebitAdjustment(), "7.5");
    EXPECT_EQ(card.GetCreditLimit(), 5000);
    EXPECT_EQ(ChildTypes(card), "ORIGCURRENCY");
}

TEST_P(BankingDocument, ReportsStoppedChecksAndNotices) {
    Load("services", "rs");

    const auto& stop = First<FxStopCheckRs>();
    EXPECT_EQ(stop.GetFee(), "12.5");
    EXPECT_EQ(stop.GetFeeMsg(), "Once a request");
    // The request stops checks 0200 to 0201, so its reply lists two numbers, and the entry at
    // index 0 must be 0200.
    ASSERT_EQ(stop.GetNumStopCheckNumber(), 2);
    const FxStopCheckNumber& check = *stop.GetStopCheckNumber(0);
    EXPECT_EQ(check.GetCheckNum(), "0200");
    EXPECT_EQ(check.GetName(), "Grocer");
    EXPECT_EQ(check.GetDateTimeUser(), Day(3, 2));
    EXPECT_EQ(check.GetTxAmount(), "19.95");
    EXPECT_EQ(check.GetChkStatus(), 101);
    EXPECT_EQ(check.GetChkError(), "Already paid");

    const auto& notice = First<FxCheckMailRs>();
    EXPECT_EQ(notice.GetCheckNum(), "0199");
    EXPECT_EQ(notice.GetTxAmount(), "40.5");
    EXPECT_EQ(notice.GetDateTimeUser(), Day(3, 5));
    EXPECT_EQ(notice.GetFee(), 15);
    EXPECT_EQ(First<FxDepositMailRs>().GetMail()->GetSubject(), "Returned deposit");
}

TEST_P(BankingDocument, DescribesTheEMailMessageSet) {
    Load("email_profile", "rs");

    // The version 2 descriptor is viewed through the version 1 type, so one set of checks serves
    // both. Both operands are lvalues, so the reference binds to the object in the document and
    // nothing is copied.
    const FxEMailMessageSetV1& descriptor = IsV2() ? First<FxEMailMessageSetV2>() : First<FxEMailMessageSetV1>();
    EXPECT_EQ(descriptor.GetMsgSetVersion(), GetParam());
    EXPECT_EQ(descriptor.GetEMailSup(), 1);
    EXPECT_EQ(descriptor.GetGetMimeSup(), 0);
}

TEST_P(BankingDocument, OrdersTransfers) {
    Load("transfers", "rq");

    const FxXferInfo& info = *First<FxIntraRq>().GetXferInfo();
    EXPECT_EQ(info.GetAccountFrom()->GetAccountID(), "11");
    EXPECT_EQ(info.GetAccountTo()->GetAccountID(), "4444");
    EXPECT_EQ(info.GetTranAmount(), "250.75");
    EXPECT_EQ(info.GetDateDue(), Day(4, 1));
    EXPECT_EQ(ChildTypes(First<FxWireRq>()), "BANKACCTFROM WIREBENEFICIARY WIREDESTBANK");

    const auto& model = First<FxRecInterRq>();
    EXPECT_EQ(model.GetRecInstruction()->GetFrequency(), FXFREQ_MONTHLY);
    EXPECT_EQ(model.GetRecInstruction()->GetNumberOfInstruction(), 12);
    // A version 2 model holds the transfer itself, while a version 1 model holds a transfer
    // request that holds it. Either path must lead to the same amount, 40.
    EXPECT_EQ((IsV2() ? model.GetXferInfo() : model.GetTransferRq()->GetXferInfo())->GetTranAmount(), 40);

    // The second forms of the date and memo, and the batch of transfers, are checked for version 2
    // only. A version 1 batch refuses to take transfers at all, as the MultipleTransfers tests
    // show.
    if (IsV2()) {
        EXPECT_EQ(info.GetDateAvail(), Day(4, 3));
        EXPECT_EQ(info.GetMemo2(), "April");
        const auto& batch = First<FxMultiTransRq>();
        ASSERT_EQ(ChildTypes(batch), "INTERRQ INTERRQ");
        // Index 1 is the second transfer, so this also shows that the batch keeps its entries
        // apart and in order.
        EXPECT_EQ(batch.GetInterRq(1)->GetXferInfo()->GetTranAmount(), 2);
    }
}

TEST_P(BankingDocument, ConfirmsTransfers) {
    Load("transfers", "rs");

    const auto& reply = First<FxInterRs>();
    EXPECT_EQ(reply.GetCurrencyDefault(), "USD");
    // Each version keeps the identifier in a different member, so the test picks the member by
    // version and expects the same text. "inter" is the transfer's own identifier and "model" that
    // of the recurring one, so a mix-up of the two fails.
    EXPECT_EQ(IsV2() ? reply.GetServerTransactionID2() : reply.GetServerTransactionID(), "inter");
    EXPECT_EQ(IsV2() ? reply.GetRecServerTransactionID2() : reply.GetRecServerTransactionID(), "model");
    // The projected, posted and processing dates fall on three different days, 2, 4 and 5 April,
    // so none can stand in for another.
    EXPECT_EQ(reply.GetDateTimeXferProjected(), Day(4, 2));
    EXPECT_EQ(reply.GetDateTimePosted(), Day(4, 4));
    EXPECT_EQ(reply.GetXferProcessingStatus()->GetXferProcessingCode(), FXPROCCODE_POSTEDON);
    EXPECT_EQ(reply.GetXferProcessingStatus()->GetDateTimeXferProcessing(), Day(4, 5));
    EXPECT_EQ(ChildTypes(First<FxIntraModifyRs>()), "XFERINFO XFERPRCSTS");
    // The replies differ between versions as the requests do: version 2 holds the transfer
    // directly and version 1 holds a whole reply around it.
    EXPECT_EQ(ChildTypes(First<FxRecIntraRs>()), IsV2() ? "RECURRINST XFERINFO" : "RECURRINST INTRARS");

    if (IsV2()) {
        const auto& batch = First<FxMultiTransRs>();
        ASSERT_EQ(ChildTypes(batch), "STATUS INTERRS INTERRS");
        EXPECT_EQ(batch.GetInterRs(1)->GetXferInfo()->GetTranAmount(), 2);
    }
}

}  // namespace
