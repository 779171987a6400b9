/*
 * Builds one transaction with a value in many fields and uses it to check writing, reading and two
 * ways of copying. Whether a field is written depends on a mark kept beside its value. A deep copy
 * brings over values and lines without those marks, while storing in a list keeps both, so the
 * same data gives different text after each.
 */
#include "cvfxsd32/payroll/operations/transaction.h"

#include "tests/support/payroll.h"

using namespace test;

namespace {

// The line and the transaction share several tags, such as V.EMPID, V.ACCTNAME, V.MEMO and V.AMT.
// They get different values here (employee 9 against 8, $62 against $-62), so a value stored at
// the wrong level shows up in the text.
std::unique_ptr<FxPayrollTx> MakeFullTransaction() {
    auto* line = NewChild<FxTxLine>();
    line->SetAmount("$62");
    line->SetPayrollItemID("4");
    line->SetPayrollItemName("Income tax");
    line->SetAccountName("Owed");
    line->SetMemo("First half");
    line->SetIsDirectDeposit(0);
    line->SetWageBase("$1300");
    line->SetTaxableWages("$1250");
    line->SetTipsWageBase("$15");
    line->SetClass("Shop");
    line->SetEmployeeID("9");

    auto transaction = Make<FxPayrollTx>();
    transaction->AppendTxLine(line);
    transaction->SetPayrollTxID("30");
    transaction->SetCVUniqueID("u-30");
    transaction->SetCreateTimeStamp("100");
    transaction->SetModTimeStamp("200");
    transaction->SetDateTx("20240420");
    transaction->SetPayrollTxType(FXPAYROLLTX_LIABCHK);
    transaction->SetEmployeeID("8");
    transaction->SetEmployeeName("Ada Quill");
    transaction->SetName("Treasury");
    transaction->SetRefrenceNumber("1043");
    transaction->SetAccountName("Payroll");
    transaction->SetAmount("$-62");
    transaction->SetMemo("April");
    // This marker leaves the date set but empty: it is written out again as the same marker, and
    // IsEmpty answers 1 for it.
    transaction->SetDatePayPeriodEnd("^@~*");
    transaction->SetVoid(0);
    transaction->SetOnService(1);
    transaction->SetCleared(2);
    return transaction;
}

TEST(PayrollTx, WritesItsLinesAfterItsType) {
    WritesAndReadsBack(*MakeFullTransaction(), R"(
        <V.PAYROLLTX>
          <V.PAYROLLTXID>30 <V.CVUNIQUEID>u-30 <V.CREATETIMESTAMP>100 <V.MODTIMESTAMP>200 <V.DTTX>20240420
          <V.PAYROLLTXTYPE>LIABCHK
          <V.TXLINE>
            <V.AMT>$62.00 <V.PITEMID>4 <V.PITEMNAME>Income tax <V.ACCTNAME>Owed <V.MEMO>First half <V.ISDD>N
            <V.WB>$1300.00 <V.TAXABLEWAGE>$1250.00 <V.CLASS>Shop <V.TIPSWB>$15.00 <V.EMPID>9
          </V.TXLINE>
          <V.EMPID>8 <V.EMPNAME>Ada Quill <V.NAME>Treasury <V.REFNUM>1043 <V.ACCTNAME>Payroll <V.AMT>$-62.00
          <V.MEMO>April <V.DTPAYPDEND>^@~* <V.VOID>N <V.ONSERVICE>Y <V.CLEARED>2
        </V.PAYROLLTX>)");
}

TEST(PayrollTx, OnlyReturnsAndReversalsAreDirectDepositTransactions) {
    FxPayrollTx transaction;
    // Only the first entry names std::pair; the compiler takes the type of the braced entries
    // after it from there.
    for (const auto& [type, isDeposit] : {std::pair{FXPAYROLLTX_REFUND, 0},
                                          {FXPAYROLLTX_DDRETURN, 1},
                                          {FXPAYROLLTX_DDREVERSAL, 1},
                                          {FXPAYROLLTX_FUNDSTRANSFER, 0},
                                          {FXPAYROLLTX_NOTSET, 0}}) {
        transaction.SetPayrollTxType(type);
        EXPECT_EQ(transaction.IsDirectDepositTx(), isDeposit) << type;
        // The two answers are always opposite for the types tried, and a type that is not set
        // counts as ordinary.
        EXPECT_EQ(transaction.IsOrdinaryTx(), 1 - isDeposit) << type;
    }
}

TEST(PayrollTx, DeepCopyTakesLinesAndValuesButNoMarks) {
    const auto source = MakeFullTransaction();
    const auto change = Make<FxPayrollTxMod>();
    // Source and target are of different classes, a transaction and a change to one, and the copy
    // still succeeds.
    ASSERT_EQ(change->DeepCopyFrom(source.get()), 1);

    EXPECT_STREQ(change->GetRefrenceNumber(), "1043");
    EXPECT_EQ(change->GetDatePayPeriodEnd().IsEmpty(), 1);
    // The pointers must differ: a shared line would be changed, or deleted, through either owner.
    EXPECT_NE(change->GetTxLine(0), source->GetTxLine(0));
    EXPECT_EQ(TextOf(change->GetTxLine(0)->GetTipsWageBase()), "$15.00");
    // The getters return the copied values, but without marks the writer skips them, and only the
    // bare line remains. Whoever wants copied values written has to set them again.
    EXPECT_EQ(Written(*change), TagALine("<V.PAYROLLTXMOD> <V.TXLINE> </V.TXLINE> </V.PAYROLLTXMOD>"));

    // The change now has one line more than the source, and the copy is refused with 0.
    change->AppendTxLine(NewChild<FxTxLine>());
    EXPECT_EQ(change->DeepCopyFrom(source.get()), 0);
}

TEST(PayrollTx, AListStoresACopyWithMarksAndLinesOfItsOwn) {
    FxDynamicArrayPayrollTx list;
    auto source = MakeFullTransaction();
    const std::string expected = Written(*source);
    ASSERT_EQ(list.SetVal(1, *source), 1);
    // The source is destroyed before the list is read, so the stored transaction cannot lean on
    // its lines or texts. The expected text has to be taken before this point.
    source.reset();
    EXPECT_EQ(Written(list[1]), expected);
}

TEST(PayrollTx, RequiredTags) {
    EXPECT_EQ(RequiredTags(FxPayrollTx()),
              "V.TXLINE V.PAYROLLTXID V.DTTX V.REFNUM V.PAYROLLTXTYPE V.ONSERVICE V.CLEARED");
    EXPECT_EQ(RequiredTags(FxPayrollTxMod()), "V.PAYROLLTXID");
    EXPECT_EQ(RequiredTags(FxTxLine()), "V.AMT");
}

}  // namespace
