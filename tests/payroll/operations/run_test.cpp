/*
 * Builds a payroll run with paychecks, lines and advices, writes it, and reads it back from a
 * fixture. The helpers nest: line makers feed AddLines, which feeds NewFullPaycheck, and that and
 * the two advice makers feed MakeFullRun. The finished run must match the run_rq fixture exactly,
 * so a value changed in a helper has to change in the fixture as well. The later tests use smaller
 * objects or break one value of the full run to pin down holes, escaping, failed allocation and
 * blame.
 */
#include "cvfxsd32/payroll/operations/run.h"

#include "cvfxsd32/payroll/operations/messages.h"
#include "tests/support/documents.h"
#include "tests/support/payroll.h"

using namespace test;

namespace {

// Sets the three values that every kind of line built here shares. The line is returned as a raw
// pointer that nothing here deletes; callers append it to a paycheck, which then holds it.
template <class Line>
Line* NewLine(const char* id, const char* name, const char* amount) {
    auto* line = NewChild<Line>();
    line->SetPayrollItemID(id);
    line->SetPayrollItemName(name);
    line->SetAmount(amount);
    return line;
}

// Adds what the salary and hourly lines have in common. The rate is left to the caller, because
// only the hourly line gets one.
template <class Line>
Line* NewEarnings(const char* id, const char* name, const char* amount) {
    auto* line = NewLine<Line>(id, name, amount);
    line->SetYtdAmount("$9000");
    line->SetHours("40");
    line->SetClass("Shop");
    line->SetJobName("Roof");
    line->SetServiceItem("Labor");
    line->SetWCCodeName("5551");
    return line;
}

// Appends the lines in the reverse of the order in which a paycheck numbers them, so the fixture
// also proves that the kinds are sorted on writing. The amounts balance: 500 + 800 - 50 - 62 gives
// 1188, and the deposit line of -1188 brings the sum to zero. Keep that sum in step with the
// paycheck's own amount.
void AddLines(FxPayCheck& paycheck) {
    auto* account = NewChild<FxDirectDepositAccount>();
    account->SetAccountName("Main");
    account->SetBankAccountTo(NewCheckingAccount());
    auto* deposit = NewLine<FxDirectDepositLine>("5", "Deposit", "$-1188");
    deposit->SetDirectDepositAccount(account);
    paycheck.AppendDirectDepositLine(deposit);

    auto* tax = NewLine<FxTaxLine>("4", "Income tax", "$-62");
    tax->SetYtdAmount("$-620");
    tax->SetWageBase("$1300");
    tax->SetTaxableWages("$1250");
    tax->SetTipsWageBase("$15");
    paycheck.AppendTaxLine(tax);

    auto* adjustment = NewLine<FxAdjustmentLine>("3", "Savings", "$-50");
    adjustment->SetYtdAmount("$-500");
    adjustment->SetRate("$25");
    adjustment->SetQuantity("2");
    adjustment->SetExpensesByJob(1);
    paycheck.AppendAdjustmentLine(adjustment);

    auto* hourly = NewEarnings<FxHourlyWageLine>("2", "Hourly", "$800");
    hourly->SetRate("$20");
    paycheck.AppendHourlyWageLine(hourly);
    paycheck.AppendSalaryLine(NewEarnings<FxSalaryLine>("1", "Salary", "$500"));
}

// The amount, employee id and employee name repeat those in NewFullDepositAdvice, so a change here
// belongs there too.
FxPayCheck* NewFullPaycheck() {
    auto* info = NewChild<FxPayCheckInfo>();
    info->SetSickHoursAccrued("1.5");
    info->SetVacationHoursAccrued("3.25");
    info->SetProrate(0);
    info->SetCheckNumber("1042");

    auto* paycheck = NewChild<FxPayCheck>();
    paycheck->SetPayCheckInfo(info);
    paycheck->SetPayCheckID("70");
    paycheck->SetCVUniqueID("u-70");
    paycheck->SetCreateTimeStamp("100");
    paycheck->SetModTimeStamp("200");
    paycheck->SetPayStubInfo("stub");
    paycheck->SetEmployeeID("8");
    paycheck->SetEmployeeName("Ada Quill");
    paycheck->SetDateTx("20240415");
    paycheck->SetPayCheckType(FXPAYCHECK_PAYCHK);
    paycheck->SetClass("Office");
    paycheck->SetAccountName("Payroll");
    paycheck->SetAmount("$1188");
    paycheck->SetVoid(0);
    paycheck->SetOnService(1);
    paycheck->SetDatePayPeriodBegin("20240401");
    paycheck->SetDatePayPeriodEnd("20240414");
    paycheck->SetMemo("April");
    paycheck->SetCleared(3);
    AddLines(*paycheck);
    return paycheck;
}

// The quarter and year figures are 2 and 10 times the current ones, for the tax (62, 124, 620) as
// for the wage base (1300, 2600, 13000). No two of the six are equal, so a swapped pair shows in
// the text.
FxDisburseAdvice* NewFullDisburseAdvice() {
    auto* liability = NewChild<FxTaxLiability>();
    liability->SetCurAmount("$62");
    liability->SetQtrAmount("$124");
    liability->SetYtdAmount("$620");
    liability->SetCurWageBase("$1300");
    liability->SetQtrWageBase("$2600");
    liability->SetYtdWageBase("$13000");
    liability->SetTaxPaymentType(FXTAXPMT_LIAB);
    liability->SetPayrollItemID("4");
    liability->SetPayrollItemName("Income tax");
    liability->SetFederalTax(FXFEDTAX_FIT);
    liability->SetOtherTax(7);
    // The description is attached while still empty and then filled through the getter, which
    // gives access to the object that the liability holds.
    liability->SetStateTaxDesc(NewChild<FxStateTaxDesc>());
    liability->GetStateTaxDesc()->SetState("CA");
    liability->GetStateTaxDesc()->SetStateTax(FXSTATETAX_SIT);

    auto* advice = NewChild<FxDisburseAdvice>();
    advice->AppendTaxLiability(liability);
    advice->SetTaxLiabilityAmount("$62");
    advice->SetTaxQtr(2);
    return advice;
}

FxDirectDepositAdvice* NewFullDepositAdvice() {
    auto* deposit = NewChild<FxDirectDeposit>();
    deposit->SetBankAccountTo(NewCheckingAccount());
    deposit->SetEmployeeID("8");
    deposit->SetEmployeeName("Ada Quill");
    deposit->SetSsn("000-12-3456");
    deposit->SetAmount("$1188");

    auto* advice = NewChild<FxDirectDepositAdvice>();
    advice->AppendDirectDeposit(deposit);
    advice->SetDirectDepositAmount("$1188");
    return advice;
}

// Sets the parts in the reverse of their numbering as children, deposit advice first and paycheck
// last. The result is owned by the caller, who may use it alone or release it into a request.
std::unique_ptr<FxPayrollRun> MakeFullRun() {
    auto run = Make<FxPayrollRun>();
    run->SetDirectDepositAdvice(NewFullDepositAdvice());
    run->SetDisburseAdvice(NewFullDisburseAdvice());
    run->AppendPayCheckMod(NewChild<FxPayCheckMod>());
    run->GetPayCheckMod(0)->SetPayCheckID("69");
    run->AppendPayCheck(NewFullPaycheck());
    run->SetDatePayChecks("20240415");
    return run;
}

TEST(PayrollRun, IsWrittenAsAHostFilledIt) {
    // The fixture supplies the surrounding document, and its first run is replaced by the one
    // built by hand. Equal text therefore shows that the setters give the same run as the reader.
    // The release hands the run over to the request.
    const auto file = RoundTripFixture("payroll/run_rq", {.deepCopies = false});
    Find<FxPayrollRq>(*file, FXTAG_V_PAYROLLRQ).SetPayrollRun(0, MakeFullRun().release());

    FxPayrollBuilder builder;
    // The comparison is exact, so the line ends have to be those of the fixture.
    builder.SetCRLFoption(FXCRLF_LF);
    EXPECT_EQ(WrittenDocument(*file, std::move(builder)), Fixture("payroll/run_rq"));
}

TEST(PayrollRun, IsReadDownToTheBankAccountOfADepositLine) {
    FxFileRq file;
    ASSERT_EQ(Parse(Fixture("payroll/run_rq"), file, true), FXPARSE_OK);
    const auto& run = Find<FxPayrollRun>(file, FXTAG_V_PAYROLLRUN);
    EXPECT_EQ(ChildTypes(run), "V.PAYCHK V.PAYCHKMOD V.DISBURSEADVICE V.DDADVICE");

    const FxPayCheck& paycheck = *run.GetPayCheck(0);
    EXPECT_EQ(ChildTypes(paycheck), "V.PAYCHKINFO V.SALARYLINE V.HRLYWAGELINE V.ADJLINE V.TAXLINE V.DDLINE");
    EXPECT_EQ(TextOf(paycheck.GetAmount()), "$1188.00");
    EXPECT_EQ(TextOf(paycheck.GetTaxLine(0)->GetTaxableWages()), "$1250.00");
    EXPECT_EQ(TextOf(run.GetDisburseAdvice()->GetTaxLiability(0)->GetQtrWageBase()), "$2600.00");

    // The account and its bank account are reached through getters, yet the line reports no
    // children. Code that walks the tree by child number will not come across them.
    const FxDirectDepositLine& deposit = *paycheck.GetDirectDepositLine(0);
    EXPECT_STREQ(deposit.GetDirectDepositAccount()->GetBankAccountTo()->GetAccountID(), "4455");
    EXPECT_EQ(deposit.GetNumberOfChildren(), 0);
}

TEST(PayCheck, EscapesTheMemoButNotThePayStub) {
    // The same text goes into both fields: the pay stub is written raw and the memo escaped. The
    // empty class still gets its tag, without a value.
    const auto paycheck = Make<FxPayCheck>();
    paycheck->SetPayStubInfo("<a>&");
    paycheck->SetMemo("<a>&");
    paycheck->SetClass("");
    EXPECT_EQ(Written(*paycheck), "<V.PAYCHK>\n<V.PAYSTUBINFO><a>&\n<V.CLASS>\n<V.MEMO>&lt;a&gt;&amp;\n</V.PAYCHK>\n");
}

TEST(PayCheck, SkipsAHoleAmongItsLines) {
    const auto paycheck = Make<FxPayCheck>();
    paycheck->SetTaxLine(1, NewChild<FxTaxLine>());
    EXPECT_EQ(ChildTypes(*paycheck), "- - V.TAXLINE");
    EXPECT_EQ(Written(*paycheck), TagALine("<V.PAYCHK> <V.TAXLINE> </V.TAXLINE> </V.PAYCHK>"));
}

TEST(PayCheck, ALineThatCannotBeMadeEndsTheParseBeforeItsAmountIsRead) {
    struct NoTaxLines : FxDataObjFactory {
        // The factory registers itself for all data objects and takes itself out in its
        // destructor, so later tests make tax lines again even if this one ends early.
        NoTaxLines() : FxDataObjFactory(1) { FxDataObj::SetFactory(this); }
        ~NoTaxLines() override { FxDataObj::SetFactory(nullptr); }
        FxTaxLine* NewTaxLine(uint16_t) override { return nullptr; }
    } factory;

    const auto paycheck = Make<FxPayCheck>();
    // The paycheck and its tax line both use V.AMT. If the parse went on after the line could not
    // be made, $-62 could replace the $900 already stored.
    EXPECT_EQ(ReadInto(*paycheck, "<V.PAYCHK><V.AMT>$900<V.TAXLINE><V.AMT>$-62</V.TAXLINE></V.PAYCHK>"),
              FXPARSE_NOMEMORY);
    // Drains the warnings of the failed parse, whose wording is not under test.
    TakeWarnings();
    EXPECT_EQ(TextOf(paycheck->GetAmount()), "$900.00");
}

TEST(PayCheck, KeepsTheEmptyTextOfAnElementWithoutValue) {
    const auto paycheck = Make<FxPayCheck>();
    // V.PAYCHKID has no text of its own before V.EMPID opens inside it. It still counts as
    // present, and the nested element is stored on the paycheck as usual.
    EXPECT_EQ(ReadInto(*paycheck, "<V.PAYCHK><V.PAYCHKID><V.EMPID>7</V.EMPID></V.PAYCHKID></V.PAYCHK>"), FXPARSE_OK);
    EXPECT_TRUE(paycheck->ValidateTag(FXTAG_V_PAYCHKID));
    EXPECT_TRUE(paycheck->ValidateTag(FXTAG_V_EMPID));
}

TEST(PayCheck, ARefusedByJobFlagIsNamedInASecondWarning) {
    // A lower-case y is refused as a flag. The first warning knows only the text, the second adds
    // the element's tag, and parsing carries on with FXPARSE_OK.
    EXPECT_EQ(GiveElement(*Make<FxAdjustmentLine>(), FXTAG_V_EXPBYJOB, "y"), FXPARSE_OK);
    EXPECT_EQ(TakeWarnings(), (Lines{"BADFORMAT 'y'", "BADFORMAT V.EXPBYJOB 'y'"}));
}

TEST(PayrollRun, ABlankTextInAnAdviceFailsAndNamesItsHolder) {
    const auto run = MakeFullRun();
    FxDirectDeposit* deposit = run->GetDirectDepositAdvice()->GetDirectDeposit(0);
    // The blank is accepted here and fails only on writing. The blame falls on the deposit holding
    // it, two levels below the run that is being written.
    deposit->SetSsn(" ");
    const BuildFailure failure = FailToWrite(*run);
    EXPECT_EQ(failure.status, FXBUILD_BLANKSTRING);
    EXPECT_EQ(failure.blamed, deposit);
}

TEST(PayrollRun, AValueWithoutKeywordInALiabilityWritesNothingAndNamesNobody) {
    const auto liability = Make<FxTaxLiability>();
    liability->SetTaxPaymentType(FXTAXPMT_NOTSET);
    const BuildFailure failure = FailToWrite(*liability);
    EXPECT_EQ(failure.status, FXBUILD_BADVALUE);
    // The keyword is looked up before the element's tag goes out, so the text stops after the
    // opening tag of the liability.
    EXPECT_EQ(failure.text, "<V.TAXLIAB>\n");
    EXPECT_EQ(failure.blamed, nullptr);
}

TEST(PayrollRun, RequiredTags) {
    // RequiredTags lists what an object still lacks, and these are all freshly made, so each
    // string shows what has to be set, in the order reported.
    EXPECT_EQ(RequiredTags(FxPayrollRun()), "V.DTPAYCHKS");
    EXPECT_EQ(
        RequiredTags(FxPayCheck()),
        "V.PAYCHKID V.EMPID V.DTTX V.PAYCHKTYPE V.EMPNAME V.CLASS V.DTPAYPDBEGIN V.DTPAYPDEND V.VOID V.MEMO V.CLEARED");
    EXPECT_EQ(RequiredTags(FxPayCheckMod()), "V.PAYCHKID");
    EXPECT_EQ(RequiredTags(FxPayCheckInfo()), "V.SICKACCRUED V.VACACCRUED V.PRORATE V.CHKNUM");
    EXPECT_EQ(RequiredTags(FxSalaryLine()), "V.PITEMID V.AMT V.YTDAMT");
    EXPECT_EQ(RequiredTags(FxHourlyWageLine()), "V.PITEMID V.AMT V.YTDAMT V.RATE");
    EXPECT_EQ(RequiredTags(FxAdjustmentLine()), "V.PITEMID V.AMT V.YTDAMT V.RATE V.EXPBYJOB");
    EXPECT_EQ(RequiredTags(FxTaxLine()), "V.PITEMID V.AMT V.YTDAMT V.WB V.TAXABLEWAGE");
    // A deposit line requires its account, where the other four kinds require an item id and a
    // year-to-date amount.
    EXPECT_EQ(RequiredTags(FxDirectDepositLine()), "V.AMT V.DDACCT");
    EXPECT_EQ(RequiredTags(FxDisburseAdvice()), "V.TAXLIABAMT V.TAXQTR");
    EXPECT_EQ(RequiredTags(FxTaxLiability()),
              "V.CURAMT V.QTRAMT V.YTDAMT V.CURWB V.QTRWB V.YTDWB V.TAXPMTTYPE V.PITEMID");
    EXPECT_EQ(RequiredTags(FxDirectDepositAdvice()), "V.DD V.DDAMT");
    EXPECT_EQ(RequiredTags(FxDirectDeposit()), "BANKACCTTO V.EMPID V.SSN V.AMT");
}

}  // namespace
