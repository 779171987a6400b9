/*
 * Covers payroll items: the identity that all items carry, the kinds an item can hold and the
 * elements of each kind. Function templates fill the elements that several kinds share, each
 * kind's test adds its own, and the expected text then fixes an order that differs from kind to
 * kind. The later tests turn to refusals, looking at what the object keeps, which warnings appear
 * and where a build stops. Several of them depend on warnings being taken from the shared list
 * before the next check.
 */
#include "cvfxsd32/payroll/setup/payroll_item.h"

#include "tests/support/allocation.h"
#include "tests/support/payroll.h"

using namespace test;

namespace {

// Sets the three calculation elements. Commission and tax use it directly, the kinds with taxable
// effects through the next helper.
template <class Item>
std::unique_ptr<Item> MakeCalculated() {
    auto item = Make<Item>();
    item->SetCalculationType(FXCALC_PCTGROSS);
    item->SetAdjustGross(1);
    item->SetBasedOnQuantity(0);
    return item;
}

// Adds what additions, deductions and contributions have in common. Three tests expect exactly
// these values, so a change here affects all of them.
template <class Item>
std::unique_ptr<Item> MakeAdjusting() {
    auto item = MakeCalculated<Item>();
    // The ids are appended as 7 and then 3 and are expected in that order, so the list is neither
    // sorted nor grouped.
    item->AppendTaxAffectedPayrollItemID("7");
    item->AppendTaxAffectedPayrollItemID("3");
    item->SetDefaultRate("2.5%");
    item->SetDefaultLimit("$900");
    item->SetTaxFormLine(FXFORMLINE_401K);
    // 40000 is beyond the range of a signed 16-bit number, so a wrong type would turn it negative.
    item->SetW2TaxTrackCode(40000);
    return item;
}

// Works on a direct deposit, deduction, contribution or tax item. The three elements are set
// together, but their place in the text depends on the kind.
template <class Item>
void SetLiability(Item& item) {
    item.SetLiabilityAccount("Owed");
    item.SetLiabilityAgency("Fund");
    item.SetCompanyID("C-1");
}

TEST(PayrollItem, WritesItsIdentityAndThenEveryKindItHolds) {
    const auto item = Make<FxPayrollItem>();
    item->SetPayrollItemID("12");
    item->SetPayrollItemName("Wages");
    item->SetInactive(0);
    item->SetIsEmployeePayrollItem(1);
    item->SetPayrollItemSpecialType(FXSPECIALTYPE_SICK_HRLY);
    // A negative number too large for 16 bits checks both the sign and the width of the detail
    // type.
    item->SetDetailType(-70000);
    // The payment frequency is free text and is not checked against a list of keywords.
    item->SetPmtFrequency("now and then");
    item->SetCVUniqueID("u-12");
    item->SetCreateTimeStamp("100");
    item->SetModTimeStamp("200");

    // The kinds are attached from the back, deposit first and salary last, while the text starts
    // with the salary. The item's own order decides, not the order of the calls.
    item->SetDirectDepositItem(NewChild<FxDirectDepositItem>());
    // The kind is filled after it was attached, so the getter has to return the held object
    // itself; changes to a copy would be missing from the text.
    SetLiability(*item->GetDirectDepositItem());
    item->SetBonusItem(NewChild<FxBonusItem>());
    item->GetBonusItem()->SetExpenseAccount("Bonuses");
    item->SetHourlyItem(NewChild<FxHourlyItem>());
    item->SetSalaryItem(NewChild<FxSalaryItem>());
    // Hourly items are handled through a pointer to the salary type, so the setters in this loop
    // serve both.
    for (FxSalaryItem* wage : std::initializer_list<FxSalaryItem*>{item->GetSalaryItem(), item->GetHourlyItem()}) {
        wage->SetExpenseAccount("Pay");
        wage->SetPayType(FXPAYTYPE_SICK);
        // Both objects receive the multiplier, but the expected text has it under the hourly item
        // alone; a salary item does not write it.
        wage->SetOTMultiplier("1.5");
    }

    const auto read = WritesAndReadsBack(*item, R"(
        <V.PITEM>
          <V.PITEMID>12 <V.CVUNIQUEID>u-12 <V.CREATETIMESTAMP>100 <V.MODTIMESTAMP>200 <V.PITEMNAME>Wages
          <V.INACTIVE>N <V.ISEMP>Y <V.SPECIALTYPE>SICK_HRLY <V.DETAILTYPE>-70000 <V.PMTFREQUENCY>now and then
          <V.SALARYITEM> <V.EXPACCT>Pay <V.PAYTYPE>SICK </V.SALARYITEM>
          <V.HRLYITEM> <V.EXPACCT>Pay <V.PAYTYPE>SICK <V.OTMULTIPLIER>1.5 </V.HRLYITEM>
          <V.BONUSITEM> <V.EXPACCT>Bonuses </V.BONUSITEM>
          <V.DDITEM> <V.LIABACCT>Owed <V.LIABAGENCY>Fund <V.COMPID>C-1 </V.DDITEM>
        </V.PITEM>)");
    EXPECT_EQ(read->GetDetailType(), -70000);
    EXPECT_EQ(TextOf(read->GetHourlyItem()->GetOTMultiplier()), "1.5");
}

// There are two orders to keep apart. In the text the bonus stands between commission and tax,
// while the list of children has it at the very end. Code that uses child positions must not
// assume the order of the text.
TEST(PayrollItem, NumbersTheBonusLastButWritesItBeforeTheTax) {
    const std::string text = TagALine(R"(
        <V.PITEMMOD>
          <V.SALARYITEM></V.SALARYITEM> <V.HRLYITEM></V.HRLYITEM> <V.ADDITEM></V.ADDITEM> <V.DEDUCTITEM></V.DEDUCTITEM>
          <V.CONTRIBITEM></V.CONTRIBITEM> <V.COMMITEM></V.COMMITEM> <V.BONUSITEM></V.BONUSITEM> <V.TAXITEM></V.TAXITEM>
          <V.DDITEM></V.DDITEM>
        </V.PITEMMOD>)");
    const auto change = Make<FxPayrollItemMod>();
    // Stops the test if parsing fails, since the comparisons after it would say nothing useful
    // about a half-filled object.
    ASSERT_EQ(ReadInto(*change, text), FXPARSE_OK);
    EXPECT_EQ(Written(*change), text);
    EXPECT_EQ(ChildTypes(*change),
              "V.SALARYITEM V.HRLYITEM V.ADDITEM V.DEDUCTITEM V.CONTRIBITEM V.COMMITEM V.TAXITEM V.DDITEM V.BONUSITEM");
}

TEST(PayrollItem, Addition) {
    const auto addition = MakeAdjusting<FxAdditionItem>();
    addition->SetExpenseAccount("Extras");
    addition->SetExpensesByJob(1);

    const auto read = WritesAndReadsBack(*addition, R"(
        <V.ADDITEM>
          <V.CALCTYPE>PCTGROSS <V.ADJGROSS>Y <V.BASEDONQTY>N <V.TAXAFFECTED>7 <V.TAXAFFECTED>3 <V.EXPACCT>Extras
          <V.DEFRATE>2.5% <V.DEFLIMIT>$900.00 <V.EXPBYJOB>Y <V.TAXFORMLINE>401K <V.W2CODE>40000
        </V.ADDITEM>)");
    // The count is checked with ASSERT because the next line dereferences the entry at index 1. An
    // index past the end gives null here, where the list of tax table texts gives an empty text.
    ASSERT_EQ(read->GetNumTaxAffectedPayrollItemID(), 2);
    EXPECT_STREQ(*read->GetTaxAffectedPayrollItemID(1), "3");
    EXPECT_EQ(read->GetTaxAffectedPayrollItemID(2), nullptr);
}

// In a deduction the service flag stands between the liability agency and the company id.
TEST(PayrollItem, Deduction) {
    const auto deduction = MakeAdjusting<FxDeductionItem>();
    SetLiability(*deduction);
    deduction->SetOnService(1);

    WritesAndReadsBack(*deduction, R"(
        <V.DEDUCTITEM>
          <V.CALCTYPE>PCTGROSS <V.ADJGROSS>Y <V.BASEDONQTY>N <V.TAXAFFECTED>7 <V.TAXAFFECTED>3
          <V.LIABACCT>Owed <V.LIABAGENCY>Fund <V.ONSERVICE>Y <V.COMPID>C-1
          <V.DEFRATE>2.5% <V.DEFLIMIT>$900.00 <V.TAXFORMLINE>401K <V.W2CODE>40000
        </V.DEDUCTITEM>)");
}

// A contribution keeps the company id next to the agency and writes the service flag much later,
// after the flag for expenses by job.
TEST(PayrollItem, Contribution) {
    const auto contribution = MakeAdjusting<FxContributionItem>();
    SetLiability(*contribution);
    contribution->SetOnService(0);
    contribution->SetExpenseAccount("Benefits");
    contribution->SetExpensesByJob(1);

    WritesAndReadsBack(*contribution, R"(
        <V.CONTRIBITEM>
          <V.CALCTYPE>PCTGROSS <V.ADJGROSS>Y <V.BASEDONQTY>N <V.TAXAFFECTED>7 <V.TAXAFFECTED>3
          <V.EXPACCT>Benefits <V.LIABACCT>Owed <V.LIABAGENCY>Fund <V.COMPID>C-1
          <V.DEFRATE>2.5% <V.DEFLIMIT>$900.00 <V.EXPBYJOB>Y <V.ONSERVICE>N <V.TAXFORMLINE>401K <V.W2CODE>40000
        </V.CONTRIBITEM>)");
}

TEST(PayrollItem, Commission) {
    const auto commission = MakeCalculated<FxCommissionItem>();
    commission->SetEarningsTable(1);
    commission->SetExpenseAccount("Sales");
    // Percentages are written as given, 4% and not 4.00%, whereas dollar limits are padded to two
    // decimals.
    commission->SetDefaultRate("4%");
    commission->SetExpensesByJob(0);

    WritesAndReadsBack(*commission, R"(
        <V.COMMITEM>
          <V.CALCTYPE>PCTGROSS <V.ADJGROSS>Y <V.BASEDONQTY>N <V.EARNINGSTABLE>Y <V.EXPACCT>Sales <V.DEFRATE>4%
          <V.EXPBYJOB>N
        </V.COMMITEM>)");
}

TEST(PayrollItem, Tax) {
    const auto tax = MakeCalculated<FxTaxItem>();
    SetLiability(*tax);
    tax->SetOnService(1);
    tax->SetFederalTax(FXFEDTAX_FUTA);
    tax->SetStateTaxDesc(NewChild<FxStateTaxDesc>());
    tax->GetStateTaxDesc()->SetState("CA");
    tax->GetStateTaxDesc()->SetStateTax(FXSTATETAX_SUI_ER);
    // 4000000000 is more than a signed 32-bit number can hold, the largest being 2147483647, so
    // the other tax must stay unsigned from the setter to the text. The tax law id further down is
    // negative and needs the opposite.
    tax->SetOtherTax(4000000000u);
    tax->SetExpenseAccount("Taxes");
    tax->SetRate("3.4%");
    tax->SetDefaultLimit("$7000");
    tax->SetTaxFormLine(FXFORMLINE_LTAX1);
    tax->SetW2TaxTrackCode(5);
    tax->SetTaxLawID(-6);
    tax->SetRatePush(0);
    // Two rate changes are appended in turn and must keep their order. The second has the empty
    // marker as its sunset date, which is written as it stands and read back as an empty date, not
    // as a missing one.
    for (const auto& [rate, sunset] : {std::pair{"3.1%", "20231231"}, std::pair{"3.2%", "^@~*"}}) {
        auto* change = NewChild<FxRateChange>();
        change->SetRate(rate);
        change->SetSunsetDate(sunset);
        tax->AppendRateChange(change);
    }

    const auto read = WritesAndReadsBack(*tax, R"(
        <V.TAXITEM>
          <V.CALCTYPE>PCTGROSS <V.ADJGROSS>Y <V.BASEDONQTY>N <V.ONSERVICE>Y
          <V.LIABACCT>Owed <V.LIABAGENCY>Fund <V.COMPID>C-1 <V.FEDTAX>FUTA
          <V.STATETAXDESC> <V.STATE>CA <V.STATETAX>SUI_ER </V.STATETAXDESC>
          <V.OTHERTAX>4000000000 <V.EXPACCT>Taxes <V.RATE>3.4%
          <V.RATECHANGE> <V.RATE>3.1% <V.DTSUNSET>20231231 </V.RATECHANGE>
          <V.RATECHANGE> <V.RATE>3.2% <V.DTSUNSET>^@~* </V.RATECHANGE>
          <V.DEFLIMIT>$7000.00 <V.TAXFORMLINE>LTAX1 <V.W2CODE>5 <V.TAXLAWID>-6 <V.RATEPUSH>N
        </V.TAXITEM>)");
    // The list of children puts the state tax description ahead of the rate changes, and each rate
    // change counts as a child of its own.
    EXPECT_EQ(ChildTypes(*read), "V.STATETAXDESC V.RATECHANGE V.RATECHANGE");
    EXPECT_EQ(read->GetRateChange(1)->GetSunsetDate().IsEmpty(), 1);
}

// A new deduction already reads as flat rate with no form line, so these two values do not prove
// that anything was set. Commission and tax items start as not set.
TEST(PayrollItem, OnlyAdjustingItemsStartWithACalculation) {
    EXPECT_EQ(FxDeductionItem().GetCalculationType(), FXCALC_FLATRATE);
    EXPECT_EQ(FxDeductionItem().GetTaxFormLine(), FXFORMLINE_NONE);
    EXPECT_EQ(FxCommissionItem().GetCalculationType(), FXCALC_NOTSET);
    EXPECT_EQ(FxTaxItem().GetCalculationType(), FXCALC_NOTSET);
}

// Each row gives an element the unusable text "x". Some classes add a second warning that names
// the tag, others leave the plain one: a refused rate is named by a tax item but not by a rate
// change.
TEST(PayrollItem, SomeRefusedElementsAreNamedInASecondWarning) {
    const struct {
        std::shared_ptr<FxDataObj> object;
        FxTagID tag;
        const char* lastWarning;
    } cases[] = {
        {Make<FxPayrollItem>(), FXTAG_V_INACTIVE, "BADFORMAT V.INACTIVE 'x'"},
        {Make<FxPayrollItem>(), FXTAG_V_DETAILTYPE, "BADFORMAT V.DETAILTYPE 'x'"},
        {Make<FxPayrollItem>(), FXTAG_V_ISEMP, "BADFORMAT 'x'"},
        {Make<FxAdditionItem>(), FXTAG_V_EXPBYJOB, "BADFORMAT V.EXPBYJOB 'x'"},
        {Make<FxAdditionItem>(), FXTAG_V_TAXFORMLINE, "BADFORMAT V.TAXFORMLINE 'x'"},
        {Make<FxAdditionItem>(), FXTAG_V_W2CODE, "BADFORMAT V.W2CODE 'x'"},
        {Make<FxAdditionItem>(), FXTAG_V_CALCTYPE, "BADFORMAT 'x'"},
        {Make<FxDeductionItem>(), FXTAG_V_ONSERVICE, "BADFORMAT V.ONSERVICE 'x'"},
        {Make<FxContributionItem>(), FXTAG_V_ONSERVICE, "BADFORMAT V.ONSERVICE 'x'"},
        {Make<FxContributionItem>(), FXTAG_V_EXPBYJOB, "BADFORMAT V.EXPBYJOB 'x'"},
        {Make<FxCommissionItem>(), FXTAG_V_EXPBYJOB, "BADFORMAT V.EXPBYJOB 'x'"},
        {Make<FxTaxItem>(), FXTAG_V_ONSERVICE, "BADFORMAT V.ONSERVICE 'x'"},
        {Make<FxTaxItem>(), FXTAG_V_RATEPUSH, "BADFORMAT V.RATEPUSH 'x'"},
        {Make<FxTaxItem>(), FXTAG_V_TAXLAWID, "BADFORMAT V.TAXLAWID 'x'"},
        {Make<FxTaxItem>(), FXTAG_V_RATE, "BADFORMAT V.RATE 'x'"},
        {Make<FxRateChange>(), FXTAG_V_RATE, "BADFORMAT 'x'"},
    };
    for (const auto& [object, tag, lastWarning] : cases) {
        // Adds the object's text and the expected warning to a failure message, as the loop alone
        // would not tell which row failed.
        SCOPED_TRACE(Written(*object) + lastWarning);
        // Parsing reports success even though the value is refused. The element simply stays
        // unmarked, so the warning is the only sign of the loss.
        EXPECT_EQ(GiveElement(*object, tag, "x"), FXPARSE_OK);
        EXPECT_EQ(object->ValidateTag(tag), 0);
        const Lines warnings = TakeWarnings();
        // Calling back() on an empty list is undefined, so the test ends here if no warning came.
        ASSERT_FALSE(warnings.empty());
        EXPECT_EQ(warnings.back(), lastWarning);
    }
}

TEST(PayrollItem, ARefusedRateLeavesTheOneThatIsPresent) {
    const auto tax = Make<FxTaxItem>();
    tax->SetRate("3.4%");
    // The refused text must not disturb the stored rate, which is still 3.4% afterwards. Its
    // warning is not examined and is taken away on the next line.
    EXPECT_EQ(tax->SetRate("$1x5"), FXSET_REFUSED);
    TakeWarnings();
    EXPECT_EQ(TextOf(tax->GetRate()), "3.4%");
}

TEST(PayrollItem, ATaxRateIsKeptBehindAnEmptyMarker) {
    const auto tax = Make<FxTaxItem>();
    tax->SetRate("3.4%");
    // Setting the marker hides the rate without erasing it. The amount shows the marker while its
    // empty flag is on, and clearing the flag brings 3.4% back.
    EXPECT_EQ(tax->SetRate("^@~*"), FXSET_OK);
    // This is a copy by value, so clearing its flag further down does not change the tax item.
    FxPayrollAmount rate = tax->GetRate();
    EXPECT_EQ(TextOf(rate), "^@~*");
    rate.SetEmpty(0);
    EXPECT_EQ(TextOf(rate), "3.4%");
}

TEST(PayrollItem, AHoleAmongTheAffectedTaxesEndsTheBuild) {
    const auto addition = Make<FxAdditionItem>();
    // Storing at index 2 of an empty list creates blank entries 0 and 1, which count towards the
    // size of three.
    addition->SetTaxAffectedPayrollItemID(2, "7");
    EXPECT_EQ(addition->GetNumTaxAffectedPayrollItemID(), 3);

    // The build meets the blank entry 0 first and stops right after its tag, so the "7" is never
    // reached. Holes among the wages of a payroll are skipped instead.
    const BuildFailure failure = FailToWrite(*addition);
    EXPECT_EQ(failure.status, FXBUILD_BLANKSTRING);
    EXPECT_EQ(failure.text, "<V.ADDITEM>\n<V.TAXAFFECTED>");
}

TEST(PayrollItem, AnAffectedTaxThatCannotBeStoredMarksNothing) {
    const auto addition = Make<FxAdditionItem>();
    {
        // The failure is confined to this block because collecting the warnings and writing the
        // text afterwards may need memory themselves.
        const FailingAllocations failing(0, FailingAllocations::kOnlyOnce);
        EXPECT_EQ(addition->AppendTaxAffectedPayrollItemID("7"), FXSET_REFUSED);
    }
    EXPECT_EQ(TakeWarnings(), Lines{"NULLPOINTER V.TAXAFFECTED '7'"});
    // The element was not marked as present, so the item can still be written and has no stray tag
    // in it.
    EXPECT_EQ(Written(*addition), "<V.ADDITEM>\n</V.ADDITEM>\n");
}

// The three calculation elements are in none of these lists, so an item counts as complete without
// them. A tax needs nothing but its service flag, and a change nothing but the id of the item.
TEST(PayrollItem, RequiredTags) {
    EXPECT_EQ(RequiredTags(FxPayrollItem()), "V.PITEMID V.PITEMNAME V.INACTIVE V.ISEMP");
    EXPECT_EQ(RequiredTags(FxPayrollItemMod()), "V.PITEMID");
    EXPECT_EQ(RequiredTags(FxHourlyItem()), "V.EXPACCT V.PAYTYPE");
    EXPECT_EQ(RequiredTags(FxAdditionItem()), "V.EXPACCT V.DEFRATE V.DEFLIMIT V.EXPBYJOB V.TAXFORMLINE");
    EXPECT_EQ(RequiredTags(FxDeductionItem()),
              "V.LIABACCT V.LIABAGENCY V.ONSERVICE V.DEFRATE V.DEFLIMIT V.TAXFORMLINE");
    EXPECT_EQ(RequiredTags(FxContributionItem()),
              "V.EXPACCT V.LIABACCT V.LIABAGENCY V.DEFRATE V.DEFLIMIT V.EXPBYJOB V.ONSERVICE V.TAXFORMLINE");
    EXPECT_EQ(RequiredTags(FxCommissionItem()), "V.EXPACCT V.DEFRATE");
    EXPECT_EQ(RequiredTags(FxBonusItem()), "V.EXPACCT");
    EXPECT_EQ(RequiredTags(FxDirectDepositItem()), "V.LIABACCT V.LIABAGENCY");
    EXPECT_EQ(RequiredTags(FxTaxItem()), "V.ONSERVICE");
    EXPECT_EQ(RequiredTags(FxRateChange()), "V.RATE V.DTSUNSET");
    EXPECT_EQ(RequiredTags(FxStateTaxDesc()), "V.STATE V.STATETAX");
}

}  // namespace
