/*
 * Exercises the employee record with its address, payroll, tax, leave, deposit and compliance
 * parts. Helper functions build each part through setters, one test assembles them and compares
 * the result with the employee in a fixture, and later tests parse that same text to check
 * reading, copying, versions and ownership. A value is written only if its element is marked as
 * present, which is why copies that keep marks and copies that lose them are tested apart. Feature
 * values are shared state that outlives a single object, so the test that changes them ends with
 * both elements switched on.
 */
#include "cvfxsd32/payroll/setup/employee.h"

#include "cvfxsd32/payroll/setup/builder.h"
#include "cvfxsd32/payroll/setup/features.h"
#include "tests/support/documents.h"
#include "tests/support/payroll.h"

namespace {

using namespace test;

// Cuts the employee out of the request fixture. The helper functions below must set the same
// values as that text, so changing one side requires changing the other.
std::string EmployeeText() { return AggregateOf(Fixture("payroll_setup/employees_rq"), "V.EMP"); }

FxAddrInfo* NewAddress() {
    auto* address = NewChild<FxAddrInfo>();
    address->SetTitle("Ms.");
    address->SetFirst("Ada");
    address->SetMi("Q");
    address->SetLast("Birch");
    address->SetAddr1("1 Elm St");
    address->SetAddr2("Apt 2");
    address->SetCity("Reno");
    address->SetState("NV");
    address->SetStateWorked("CA");
    address->SetStateLived("OR");
    // The setter answers refused, yet the county is kept in the object: the deep copy test sets
    // the same county and reads it back from the copy. It causes no warning either, as the
    // assembled employee is checked for having none.
    EXPECT_EQ(address->SetCounty("Washoe"), FXSET_REFUSED);
    address->SetPostalCode("89501");
    address->SetPhone("555-0100");
    address->SetAltPhone("555-0101");
    address->SetInitials("AQB");
    address->SetPrintAsName("Ada Birch");
    address->SetEmail("ada@example.com");
    return address;
}

// The adjustment is added before the wage, but the wage comes first in the child order, so the
// order of these calls does not decide the order of the text.
FxPayroll* NewPayroll() {
    auto* wage = NewChild<FxWage>();
    wage->SetPayrollItemID("1");
    // The rate is normalised to two decimals; read back from the text it is "$32.50".
    wage->SetRate("$32.5");
    wage->SetPayrollItemName("Hourly");

    auto* adjustment = NewChild<FxPayrollAdjustment>();
    adjustment->SetPayrollItemID("2");
    adjustment->SetAmount(FxPayrollAmount(-45, 1, 1));
    adjustment->SetPayrollItemName("Pension");
    adjustment->SetLimit("$-19500");

    auto* payroll = NewChild<FxPayroll>();
    payroll->SetPayPeriod(FXPAYFREQ_BIWEEKLY);
    payroll->SetClass("Lab");
    payroll->SetUseTime(1);
    payroll->SetPensionPlanOverride("N");
    payroll->AppendPayrollAdjustment(adjustment);
    // An employee parsed from the resulting text finds this wage at index 0, because the skipped
    // entries leave no trace there.
    payroll->SetWage(2, wage);  // the holes before it are skipped
    return payroll;
}

// Mixes numbers, enumeration values and texts as arguments, since the setters take several forms
// for the same element: allowances are the number 2 for one tax and the text "1" for another.
FxEmployeeTaxInfo* NewTaxInfo() {
    auto* fit = NewChild<FxEmployeeFit>();
    // 70000 does not fit into 16 bits, so a narrowing on the way to the text would show up as a
    // different number.
    fit->SetTaxLawVersion(70000);
    // Index 1 is filled before index 0. The index decides the place, so "a<b" is the first entry
    // when the text is read back, and its angle bracket has to survive writing and parsing.
    fit->SetTaxTableMiscData(1, "c");
    fit->SetTaxTableMiscData(0, FxString1("a<b"));
    fit->SetFederalFilingStatus(FXFILINGSTATUS_MARRIED);
    fit->SetAllowances(2);
    fit->SetDependentClaimAmount("$2000");
    fit->SetOtherIncome("$300");
    fit->SetDeductionAmount("$40");
    fit->SetIsInMultipleJobAtSameTime(1);
    fit->SetFederalW4FilingYear(FXW4YEAR_2020ANDLATER);
    fit->SetExtraWithhold("$5");

    auto* sit = NewChild<FxEmployeeSit>();
    sit->SetTaxLawVersion("3");
    sit->SetState("CA");
    // 65536 is one more than 16 bits can hold and would turn into 0 if it were narrowed.
    sit->SetStateFilingStatus(65536);
    sit->SetAllowances("1");
    sit->SetExtraWithhold("$6");

    auto* sui = NewChild<FxEmployeeSui>();
    sui->SetState("NV");

    auto* sdi = NewChild<FxEmployeeSdi>();
    sdi->AppendTaxTableMiscData("d");
    sdi->SetState("OR");

    auto* other = NewChild<FxEmployeeOtherTax>();
    other->SetTaxLawVersion(4);
    other->SetPayrollItemID("3");
    other->SetW2Name("Transit");

    auto* info = NewChild<FxEmployeeTaxInfo>();
    info->SetSubjectToFit(1);
    info->SetSubjectToSocialSecurity(0);
    info->SetSubjectToFuta(1);
    info->SetSubjectToMedicare(1);
    info->SetQualifiesForAeic(0);
    info->SetDeceased(0);
    info->SetOfficer(1);
    info->SetStatutoryEmployee(1);
    info->SetEnforceSubjectTo(0);
    info->SetEmployeeFit(fit);
    info->SetEmployeeSit(sit);
    info->SetEmployeeSui(sui);
    info->SetEmployeeSdi(sdi);
    info->AppendEmployeeOtherTax(other);
    // release() gives up the parsed object so that the tax info can be its single owner; passing
    // get() instead would let the temporary delete it at the end of the statement.
    info->SetHealthCare(
        Read<FxHealthCare>("<V.HEALTHCARE><V.PROVIDER>COMPANY<V.LEVEL>SPOUSE</V.HEALTHCARE>").release());
    return info;
}

// The bank account gets no type of its own here. It is written as BANKACCTTO once the deposit
// account holds it. The list test at the end also uses this helper as its source of a filled
// account.
FxEmployeeDirectDepositInfo* NewDirectDeposit() {
    auto* bank = NewChild<FxBankAccount>();
    bank->SetBankID("123456789");
    bank->SetAccountID("4711");
    bank->SetAccountType(FXBANKACCT_CHECKING);

    auto* account = NewChild<FxDirectDepositAccount>();
    account->SetAccountName("Main");
    account->SetAmount("100%");
    account->SetBankAccountTo(bank);

    auto* info = NewChild<FxEmployeeDirectDepositInfo>();
    info->SetUseDirectDeposit(1);
    info->AppendDirectDepositAccount(account);
    return info;
}

FxEmployeeCompliance* NewCompliance() {
    auto* setting = NewChild<FxEmployeeComplianceSetting>();
    setting->SetDomain("Leave");
    setting->SetState("WA");
    setting->SetName("Exempt");
    setting->SetValue("No");
    setting->SetRulesVersion("9");
    setting->SetDescription("Paid leave");

    auto* compliance = NewChild<FxEmployeeCompliance>();
    compliance->AppendEmployeeComplianceSetting(setting);
    return compliance;
}

TEST(Employee, FilledByAHostIsWrittenInTheServicesOrder) {
    auto* sick = NewChild<FxSick>();
    sick->SetHoursCurrentBalance("12.50");
    sick->SetAccrualPeriod(FXACCRUAL_PAYROLL);
    sick->SetHoursPerPeriod("1.5");
    sick->SetMaxHours("40");
    sick->SetNewYearReset(1);

    auto* vacation = NewChild<FxVacation>();
    vacation->SetHoursCurrentBalance("80");

    auto* field = NewChild<FxCustomField>();
    field->SetFieldName("Badge");
    field->SetFieldValue("42");

    auto employee = Make<FxEmployee>();
    employee->SetEmployeeID("17");
    employee->SetSsn("000-12-3456");
    employee->SetEmployeeName(FxString3("Birch, Ada"));  // the limit of the text is not taken over
    employee->SetBillPayAccount("B-9");
    employee->SetCVUniqueID("80000011");
    employee->SetCreateTimeStamp("1700000000");
    employee->SetModTimeStamp("1700000500");
    employee->SetJobTitle("R&D lead");
    employee->SetDateHire(FxPayrollDateTime(2020, 3, 1));
    // This special text makes the release date present but empty, which the read-back test
    // confirms through IsEmpty.
    employee->SetDateRelease("__OFX_EMPTY_STRING__");
    employee->SetBirthDate("19900704");
    employee->SetInactive(0);
    employee->SetHasCustomField("Y");
    employee->SetEmployeeType(FXEMPTYPE_OFFICER);
    // Enumerations can be set by keyword as well as by value, and the keyword may be in lower
    // case.
    employee->SetEmployeeSeasonalType("nonseasonal");
    employee->SetEmployeeGender(FXGENDER_FEMALE);
    employee->SetAddrInfo(NewAddress());
    employee->SetPayroll(NewPayroll());
    employee->SetEmployeeTaxInfo(NewTaxInfo());
    employee->SetSick(sick);
    employee->SetVacation(vacation);
    employee->SetEmployeeDirectDepositInfo(NewDirectDeposit());
    employee->SetEmployeeCompliance(NewCompliance());
    employee->AppendCustomField(field);

    // No setter used so far may have warned. Taking the warnings here also keeps them apart from
    // those that writing might cause.
    EXPECT_EQ(TakeWarnings(), Lines{});
    // The payroll builder and the general one must give identical text, so either can write an
    // employee.
    EXPECT_EQ(Written(*employee, FxPayrollBuilder()), EmployeeText());
    EXPECT_EQ(Written(*employee, FxBuilder()), EmployeeText());
}

TEST(Employee, IsReadBackAndCopyConstructedWithItsMarks) {
    auto employee = Read<FxEmployee>(EmployeeText());
    EXPECT_EQ(employee->GetDateRelease().IsEmpty(), 1);
    EXPECT_EQ(employee->GetPayroll()->GetPayrollAdjustment(0)->GetAmount().IsPercent(), 1);
    EXPECT_EQ(employee->GetEmployeeTaxInfo()->GetEmployeeFit()->GetTaxTableMiscData(0).View(), "a<b");
    // The list has two entries, so index 2 is past its end; the getter answers with an empty text
    // instead of failing.
    EXPECT_EQ(employee->GetEmployeeTaxInfo()->GetEmployeeFit()->GetTaxTableMiscData(2).View(), "");

    EXPECT_EQ(ChildTypes(*employee), "V.ADDRINFO V.PAYROLL V.EMPTAX V.SICK V.VAC V.EMPDD V.EMPCOMPLIANCE V.CUSTOMFLD");
    EXPECT_EQ(ChildTypes(*employee->GetPayroll()), "V.WAGE V.ADJ");
    EXPECT_EQ(ChildTypes(*employee->GetEmployeeTaxInfo()),
              "V.EMPFIT V.EMPSIT V.EMPSUI V.EMPSDI V.EMPOTHERTAX V.HEALTHCARE");
    // The compliance part holds one setting, yet does not list it among its children, unlike the
    // payroll and tax parts above. Code that walks the children will not meet the settings.
    EXPECT_EQ(ChildTypes(*employee->GetEmployeeCompliance()), "");

    const FxEmployee copy(*employee);
    // The source is destroyed before the copy is written, so the copy must own its whole tree. The
    // full text also shows that the copy constructor carries over the marks, which DeepCopyFrom
    // does not do for an employee.
    employee.reset();
    EXPECT_EQ(Written(copy), EmployeeText());
}

TEST(Employee, TravelsInARequestWithTheTotals) {
    // Deep copies are switched off for this round trip. An employee's deep copy loses its marks,
    // so its text would lack most elements.
    RoundTripFixture("payroll_setup/employees_rq", {.deepCopies = false});
}

TEST(Employee, RequiredTags) {
    EXPECT_EQ(RequiredTags(FxEmployee()), "V.ADDRINFO V.EMPID V.SSN V.DTHIRE V.INACTIVE V.EMPTYPE V.BIRTHDATE");
    // A change needs just the id of the employee, where a new employee needs seven elements.
    EXPECT_EQ(RequiredTags(FxEmployeeMod()), "V.EMPID");
    EXPECT_EQ(RequiredTags(FxAddrInfo()),
              "V.TITLE V.FIRST V.MI V.LAST V.ADDR1 V.ADDR2 V.CITY V.STATE V.POSTALCODE V.PHONE V.ALTPHONE");
    EXPECT_EQ(RequiredTags(FxCustomField()), "V.FLDNAME V.FLDVALUE");
    EXPECT_EQ(RequiredTags(FxEmployeeDirectDepositInfo()), "V.USEDD");
    EXPECT_EQ(RequiredTags(FxDirectDepositAccount()), "V.ACCTNAME BANKACCTTO");
    EXPECT_EQ(RequiredTags(FxEmployeeComplianceSetting()), "V.DOMAIN V.STATE V.NAME V.VALUE");
    EXPECT_EQ(RequiredTags(FxSick()), "V.HRS");
    EXPECT_EQ(RequiredTags(FxPayroll()), "V.USETIME");
    EXPECT_EQ(RequiredTags(FxWage()), "V.PITEMID V.RATE");
    EXPECT_EQ(RequiredTags(FxPayrollAdjustment()), "V.PITEMID V.AMT");
    EXPECT_EQ(RequiredTags(FxEmployeeTaxInfo()),
              "V.SUBJTOFIT V.SUBJTOSS V.SUBJTOFUTA V.SUBJTOMCARE V.QUALFORAEIC V.DECEASED");
    EXPECT_EQ(RequiredTags(FxEmployeeFit()),
              "V.FEDFILESTATUS V.ALLOWANCES V.EXTRAWITHHOLD V.CLAIMDEPENDENTS V.OTHERINCOME V.DEDUCTIONS "
              "V.MULTIPLEJOBS V.FEDW4EMPLOYEEPREF");
    EXPECT_EQ(RequiredTags(FxEmployeeSit()), "V.STATEFILESTATUS V.ALLOWANCES V.EXTRAWITHHOLD V.STATE");
    EXPECT_EQ(RequiredTags(FxEmployeeSui()), "V.STATE");
    EXPECT_EQ(RequiredTags(FxEmployeeOtherTax()), "V.PITEMID V.W2NAME");
    EXPECT_EQ(RequiredTags(FxHealthCare()), "V.PROVIDER V.LEVEL");
}

// An element disappears when its feature value is the exact text "0". The values "00", " 0", an
// empty text and null all leave it on. The first case therefore drops the birth date and keeps the
// job title, and the second does the reverse.
TEST(Employee, OnlyExactlyZeroSwitchesAnElementOff) {
    auto employee = Make<FxEmployeeMod>();
    employee->SetBirthDate("19900704");
    employee->SetJobTitle("Cook");
    const struct {
        const char *birthDate, *jobTitle;
        std::string written;
    } cases[] = {
        {"0", "00", "<V.JOBTITLE>Cook\n"},
        {" 0", "0", "<V.BIRTHDATE>19900704\n"},
        {"0", "0", ""},
        {"", nullptr, "<V.BIRTHDATE>19900704\n<V.JOBTITLE>Cook\n"},
    };
    for (const auto& [birthDate, jobTitle, written] : cases) {
        // The employee was made before these calls and still follows them, so the features are
        // looked up when it is written. Each case sets both values, which keeps an earlier case
        // from affecting a later one.
        EXPECT_EQ(FxSetFeatureValue({"EmployeeBirthDateFeature", "BirthDateInOFXEnabled"}, birthDate), 1);
        EXPECT_EQ(FxSetFeatureValue({"JobTitleMandateInitiative", "EmployeeJobTitleInOFXEnabled"}, jobTitle), 1);
        // The id that a change requires is missing here and writing succeeds all the same, so
        // building does not enforce the required tags.
        EXPECT_EQ(Written(*employee), "<V.EMPMOD>\n" + written + "</V.EMPMOD>\n");
    }
}

TEST(Employee, ARefusedTextChangesNothingAndWarnsOnce) {
    auto employee = Make<FxEmployee>();
    // The lower-case y is refused, so the inactive flag stays absent. The first hours value, 2%,
    // is accepted and survives the refused one after it. Parsing carries on to the end and reports
    // warnings rather than an error.
    EXPECT_EQ(ReadInto(*employee, "<V.EMP><V.INACTIVE>y<V.SICK><V.HRS>2%<V.HRS>$1x<V.MAXHRS>7x</V.SICK></V.EMP>"),
              FXPARSE_WARNINGS);
    // One warning for each refused value; the one for "$1x" quotes it without the dollar sign.
    EXPECT_EQ(TakeWarnings(), (Lines{"BADFORMAT 'y'", "BADFORMAT '1x'", "BADFORMAT '7x'"}));
    EXPECT_EQ(Written(*employee), "<V.EMP>\n<V.SICK>\n<V.HRS>2%\n</V.SICK>\n</V.EMP>\n");
    // The refused maximum was never stored, and reading it gives a zero amount, not null.
    EXPECT_STREQ(employee->GetSick()->GetMaxHours(), "$0.00");
}

// An employee made for version 2 passes that version to custom fields and compliance settings
// while parsing. Wages and other taxes come out with version 1 in spite of their parent.
TEST(Employee, OnlySomeListsHandDownTheVersion) {
    auto later = Make<FxEmployee>(2);
    ReadInto(*later, EmployeeText());
    TakeWarnings();  // the account type belongs to version 1
    EXPECT_EQ(later->GetCustomField(0)->GetMsgSetVersion(), 2);
    EXPECT_EQ(later->GetEmployeeCompliance()->GetEmployeeComplianceSetting(0)->GetMsgSetVersion(), 2);
    EXPECT_EQ(later->GetPayroll()->GetWage(0)->GetMsgSetVersion(), 1);
    EXPECT_EQ(later->GetEmployeeTaxInfo()->GetEmployeeOtherTax(0)->GetMsgSetVersion(), 1);
}

TEST(Employee, AReplacedChildIsTheCallersAgain) {
    auto employee = Make<FxEmployee>();
    // Ownership returns to the test once a second address replaces the first. The unique_ptr must
    // be the one to delete it, and the city is read after the replacement to show that it is still
    // alive.
    const std::unique_ptr<FxAddrInfo> first(NewAddress());
    employee->SetAddrInfo(first.get());
    employee->SetAddrInfo(NewChild<FxAddrInfo>());
    EXPECT_EQ(first->GetCity().View(), "Reno");
}

// A change can be filled from a full employee and keeps its own tag. Values arrive, including the
// county that its setter refuses, but the elements do not count as present, so they would not be
// written.
TEST(Employee, TheDeepCopyTakesValuesButNoMarks) {
    const auto source = Read<FxEmployee>(EmployeeText());
    source->GetAddrInfo()->SetCounty("Washoe");
    auto copy = Make<FxEmployeeMod>();
    ASSERT_EQ(copy->DeepCopyFrom(source.get()), 1);

    EXPECT_EQ(copy->GetType(), FXTAG_V_EMPMOD);
    EXPECT_EQ(copy->GetSsn().View(), "000-12-3456");
    EXPECT_EQ(copy->ValidateTag(FXTAG_V_SSN), 0);
    EXPECT_EQ(copy->GetAddrInfo()->GetCounty().View(), "Washoe");
    EXPECT_STREQ(copy->GetPayroll()->GetWage(0)->GetRate(), "$32.50");
    // The wage and the adjustment exist as children, so their tags are written, but none of their
    // elements is marked and both come out hollow even though the rate can be read.
    EXPECT_EQ(Written(*copy->GetPayroll()), "<V.PAYROLL>\n<V.WAGE>\n</V.WAGE>\n<V.ADJ>\n</V.ADJ>\n</V.PAYROLL>\n");

    const FxBankAccount* bank = copy->GetEmployeeDirectDepositInfo()->GetDirectDepositAccount(0)->GetBankAccountTo();
    // The bank account is the exception: its elements keep their marks through the deep copy and
    // are written in full.
    EXPECT_EQ(Written(*bank), "<BANKACCTTO>\n<BANKID>123456789\n<ACCTID>4711\n<ACCTTYPE>CHECKING\n</BANKACCTTO>\n");
}

TEST(Employee, TheDeepCopyDropsWhatTheSourceLacksButRefusesALongerList) {
    const auto target = Read<FxEmployee>(EmployeeText());
    FxEmployeeFit* fit = target->GetEmployeeTaxInfo()->GetEmployeeFit();
    auto shorter = Make<FxEmployeeFit>();
    shorter->AppendTaxTableMiscData("z");
    // A list of plain texts may shrink: the target's two entries become the single "z" of the
    // source.
    EXPECT_EQ(fit->DeepCopyFrom(shorter.get()), 1);
    EXPECT_EQ(fit->GetNumTaxTableMiscData(), 1);
    EXPECT_EQ(fit->GetTaxTableMiscData(0).View(), "z");

    auto source = Make<FxEmployee>();
    // The target has one custom field and the source has none, so the copy is refused, and the
    // number of the employee shows that the target kept its values.
    EXPECT_EQ(target->DeepCopyFrom(source.get()), 0);
    EXPECT_EQ(target->GetSsn().View(), "000-12-3456");

    source->AppendCustomField(NewChild<FxCustomField>());
    // With one custom field on each side the copy goes through. The seven dashes stand for the
    // single children, address to compliance, which the source lacks and the target has now lost.
    EXPECT_EQ(target->DeepCopyFrom(source.get()), 1);
    EXPECT_EQ(ChildTypes(*target), "- - - - - - - V.CUSTOMFLD");
}

TEST(Employee, AHostsOwnTaxReadsAndCopiesWhatTheBaseHolds) {
    // A type derived by a host without any code of its own still parses and copies the tax law
    // version through the base. The copied value is 7, and as with the employee no element is
    // marked as present in the copy.
    struct CityTax : FxEmployeeTaxBase {};
    CityTax source;
    EXPECT_EQ(GiveElement(source, FXTAG_V_TAXLAWVER, "7"), FXPARSE_OK);
    CityTax copy;
    EXPECT_EQ(copy.DeepCopyFrom(&source), 1);
    EXPECT_EQ(copy.GetTaxLawVersion(), 7u);
    EXPECT_EQ(ValidTags(copy), "");
}

TEST(Employee, ComplianceIgnoresElements) {
    // The compliance part accepts an element it does not know and drops it, while a wage refuses
    // the same element. Mistakes in the first case therefore go unreported.
    EXPECT_EQ(GiveElement(*Make<FxEmployeeCompliance>(), FXTAG_V_NAME, "x"), FXPARSE_OK);
    EXPECT_EQ(GiveElement(*Make<FxWage>(), FXTAG_V_NAME, "x"), FXPARSE_REFUSED);
}

TEST(PayrollList, MakesMissingEntriesAndStoresDeepCopies) {
    FxDynamicArrayDirectDepositAccount list;
    // Indexing past the end grows the list: asking for index 2 of an empty list creates entries 0
    // to 2, hence the count of three.
    EXPECT_EQ(list[2].SetAccountName("Spare"), FXSET_OK);
    EXPECT_EQ(list.Entries(), 3);
    EXPECT_EQ(list[2].GetAccountName().View(), "Spare");

    std::unique_ptr<FxEmployeeDirectDepositInfo> info(NewDirectDeposit());
    const std::string expected = Written(*info->GetDirectDepositAccount(0));
    EXPECT_EQ(list.SetVal(2, *info->GetDirectDepositAccount(0)), 1);
    // The source goes away before the entry is compared, so the list must hold its own copy. That
    // copy writes the same text, which means its marks came along.
    info.reset();
    EXPECT_EQ(Written(list[2]), expected);
}

}  // namespace
