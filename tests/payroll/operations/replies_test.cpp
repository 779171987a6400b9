// A payroll reply whose amounts stand at the limits of what is read: 28 digits with a sign, a point and the dollar sign
// or percent sign, beside grouped and short amounts and empty markers. It is read whole, written back and read again,
// with the same values and kinds both times.
#include "cvfxsd32/cvfxsd32.h"
#include "tests/support/documents.h"
#include "tests/support/payroll.h"

namespace {

using test::Find;
using test::Lines;

/// The kind of an amount and its number as a plain number writes it, or "empty".
std::string Described(const FxPayrollAmount& amount) {
    if (amount.IsEmpty()) return "empty";
    char text[FxPrecisionInteger::kTextSize];
    const std::string kind = amount.IsDollarKind() ? "$ " : amount.IsPercent() ? "% " : "";
    return kind + std::string(FxPrecisionInteger(amount).Format(text));
}

std::string Described(const FxPayrollDateTime& date) {
    if (date.IsEmpty()) return "empty";
    return std::to_string(date.GetYear() * 10000 + date.GetMonth() * 100 + date.GetDay());
}

void ExpectReply(FxFileRs& reply) {
    const auto& tx = Find<FxPayrollTx>(reply, FXTAG_V_PAYROLLTX);
    EXPECT_EQ(Described(tx.GetDateTx()), "20240420");
    EXPECT_EQ(Described(tx.GetDatePayPeriodEnd()), "empty");
    EXPECT_EQ(Described(tx.GetAmount()), "$ -.5");
    ASSERT_EQ(tx.GetNumTxLine(), 2);

    const FxTxLine& limits = *tx.GetTxLine(0);
    EXPECT_EQ(Described(limits.GetAmount()), "$ -.0000000000000000000000000001");
    EXPECT_EQ(Described(limits.GetWageBase()), "$ -999999999999999999999999999.9");
    EXPECT_EQ(Described(limits.GetTaxableWages()), "$ 9999999999999999999999999999");
    EXPECT_EQ(Described(limits.GetTipsWageBase()), "empty");

    const FxTxLine& deposit = *tx.GetTxLine(1);
    EXPECT_EQ(Described(deposit.GetAmount()), "$ 1188.5");
    EXPECT_EQ(Described(deposit.GetWageBase()), "-.0000000000000000000000000001");
    EXPECT_EQ(Described(deposit.GetTaxableWages()), "empty");
    EXPECT_EQ(deposit.GetIsDirectDeposit(), 1);

    const auto& tax = Find<FxTaxItem>(reply, FXTAG_V_TAXITEM);
    EXPECT_EQ(Described(tax.GetRate()), "% -.0000000000000000000000000001");
    ASSERT_EQ(tax.GetNumRateChange(), 2);
    EXPECT_EQ(Described(tax.GetRateChange(0)->GetRate()), "% -999999999999999999999999999.9");
    EXPECT_EQ(Described(tax.GetRateChange(0)->GetSunsetDate()), "20241231");
    EXPECT_EQ(Described(tax.GetRateChange(1)->GetRate()), "% -.5");
    EXPECT_EQ(Described(tax.GetRateChange(1)->GetSunsetDate()), "empty");

    EXPECT_EQ(Described(Find<FxDirectDepositStatus>(reply, FXTAG_V_DDSTATUS).GetLimit()),
              "$ 9999999999999999999999999999");
}

TEST(PayrollReply, WithAmountsAtTheirLimitsIsReadWholeAndWrittenAsRead) {
    FxFileRs reply;
    ASSERT_EQ(test::Parse(test::Reply("payroll_rs"), reply, true), FXPARSE_OK);
    EXPECT_EQ(test::TakeWarnings(), Lines{});
    ExpectReply(reply);

    // Only the short forms grow: a grouped amount loses its commas, and a dollar amount gains its cents.
    const std::string written = test::WrittenDocument(reply);
    EXPECT_EQ(test::AggregateOf(written, "V.TXLINE"),
              "<V.TXLINE>\n"
              "<V.AMT>$-.0000000000000000000000000001\n"
              "<V.WB>$-999999999999999999999999999.9\n"
              "<V.TAXABLEWAGE>$9999999999999999999999999999\n"
              "<V.TIPSWB>^@~*\n"
              "</V.TXLINE>\n");
    EXPECT_NE(written.find("<V.AMT>$1188.50\n"), std::string::npos);
    EXPECT_NE(written.find("<V.RATE>-.0000000000000000000000000001%\n"), std::string::npos);
    EXPECT_NE(written.find("<V.RATE>-0.5%\n"), std::string::npos);

    FxFileRs again;
    ASSERT_EQ(test::Parse(written, again, true), FXPARSE_OK);
    EXPECT_EQ(test::TakeWarnings(), Lines{});
    ExpectReply(again);
    EXPECT_EQ(test::WrittenDocument(again), written);
}

}  // namespace
