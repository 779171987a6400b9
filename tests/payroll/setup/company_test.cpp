/*
 * Checks that an enrollment request, its reply and the company record inside the request keep
 * their values when written to tagged text and read back. One helper fills a company through its
 * setters, a request takes that company over, and the expected text fixes element order, spelling
 * of amounts and letter case. The other tests use small objects to pin down single rules: what
 * parsing changes, how empty values look, where a failing build stops and who owns a replaced
 * child. Objects from NewChild are raw pointers that a parent's setter takes over, while objects
 * from Make belong to the test.
 */
#include "cvfxsd32/payroll/setup/enrollment.h"
#include "tests/support/payroll.h"

using namespace test;

namespace {

// Returns a raw pointer that the caller must hand to a parent, as the request test does. Nearly
// all values set here come back in that test's expected text, so a change here needs the same
// change there. The subtype is the exception: it is set but is not part of the written text.
FxCompanyInfo* NewFullCompany() {
    auto* contact = NewChild<FxContact>();
    contact->SetFirstName("Ada");
    contact->SetLastName("Quill");
    contact->SetMidIni("B");
    contact->SetTitle("Bookkeeper");
    contact->SetPhone("555-0100");
    contact->SetFaxPhoneNumber("555-0101");
    contact->SetEMail("ada@example.com");

    auto* company = NewChild<FxCompanyInfo>();
    company->SetContact(contact);
    FxBankAccount* account = NewCheckingAccount();
    // The account goes in tagged BANKACCTTO, yet the expected text holds BANKACCTFROM, so the
    // company's own tag has to win over the one the account carries.
    account->SetType(FXTAG_BANKACCTTO);
    company->SetBankAccountFrom(account);
    company->SetRegistrationNumber("R-77");
    company->SetBankName("Harbor Bank");
    company->SetPayrollAccountName("Payroll");
    company->SetLegalName("Reed & Sons");
    company->SetFein("12-3456789");
    company->SetServiceKey("key-1");
    // The main address lines, city and legal name are expected in upper case, for example "1 MILL
    // RD", while the state stays "ca" and the mail and street addresses keep their case.
    company->SetAddr1("1 Mill Rd");
    company->SetAddr2("Suite b");
    company->SetCity("Fresno");
    company->SetState("ca");
    company->SetPostalCode("93701");
    company->SetSubtype("LLC");
    company->SetMailAddr1("Box 2");
    company->SetMailAddr2("Drawer c");
    company->SetMailCity("Reno");
    company->SetMailState("NV");
    company->SetMailPostalCode("89501");
    company->SetStrtAddr1("3 Dock St");
    company->SetStrtAddr2("Gate d");
    company->SetStrtCity("Salem");
    company->SetStrtState("OR");
    company->SetStrtPostalCode("97301");
    // Amounts are written with two decimals whatever was typed: "$300" becomes $300.00 and
    // "$400.5" becomes $400.50.
    company->SetQ3Amt("$300");
    company->SetQ4tla("$400.5");
    company->SetPrincipalFirstName("Tom");
    company->SetPrincipalLastName("Reed");
    company->SetPrincipalMidIni("J");
    company->SetPrincipalTitle("Owner");
    company->SetPayrollType(FXPAYROLLTYPE_AGRI);
    company->SetFederalTaxPaymentFrequency(FXFEDPMTFREQ_SEMIWKLY);
    company->SetLeadDays(2);
    company->SetSeasonal(0);
    company->SetTaxReady(1);
    company->SetFileQuarterStartDate("20240401");
    company->SetRealmId("900");
    company->SetTesting(FXTESTING_ACH);
    return company;
}

TEST(PayrollEnrollment, CarriesAFullCompany) {
    const auto request = Make<FxPayrollEnrollRq>();
    request->SetCompanyInfo(NewFullCompany());
    request->SetTaxService(1);
    request->SetDirectDeposit(0);
    request->SetDateNextPayroll("20240415");
    request->SetAppKey("app-9");

    const auto read = WritesAndReadsBack(*request, R"(
        <V.PAYROLLENROLLRQ>
          <V.COINFO>
            <V.BANKNAME>Harbor Bank <V.ACCTNAME>Payroll <V.REGNUM>R-77 <V.LEGALNAME>REED &amp; SONS
            <V.FEIN>12-3456789 <V.SERVICEKEY>key-1
            <V.ADDR1>1 MILL RD <V.ADDR2>SUITE B <V.CITY>FRESNO <V.STATE>ca <V.POSTALCODE>93701
            <V.Q3TAXLIABAMT>$300.00 <V.Q4TAXLIABAMT>$400.50
            <V.PRINCFIRSTNAME>Tom <V.PRINCLASTNAME>Reed <V.PRINCMIDINI>J <V.PRINCTITLE>Owner
            <V.CONTACT>
              <V.CONFIRSTNAME>Ada <V.CONLASTNAME>Quill <V.CONMIDINI>B <V.CONTITLE>Bookkeeper
              <V.PHONE>555-0100 <V.FAX>555-0101 <V.EMAIL>ada@example.com
            </V.CONTACT>
            <BANKACCTFROM> <BANKID>121000248 <ACCTID>4455 <ACCTTYPE>CHECKING </BANKACCTFROM>
            <V.PAYROLLTYPE>AGRI <V.FEDPMTFREQ>SEMIWKLY <V.LEADDAYS>2 <V.SEASONAL>N <V.REALMID>900 <V.TAXREADY>Y
            <V.DTFILEQTRSTART>20240401 <V.TESTING>ACH
            <V.MAILADDR1>Box 2 <V.MAILADDR2>Drawer c <V.MAILCITY>Reno <V.MAILSTATE>NV <V.MAILPCODE>89501
            <V.STRTADDR1>3 Dock St <V.STRTADDR2>Gate d <V.STRTCITY>Salem <V.STRTSTATE>OR <V.STRTPCODE>97301
          </V.COINFO>
          <V.TAXSERVICE>Y <V.DIRECTDEPOSIT>N <V.DTNEXTPAYROLL>20240415 <V.APPKEY>app-9
        </V.PAYROLLENROLLRQ>)");

    const FxCompanyInfo& company = *read->GetCompanyInfo();
    EXPECT_STREQ(company.GetLegalName(), "REED & SONS");
    EXPECT_EQ(TextOf(company.GetQ4tla()), "$400.50");
    EXPECT_EQ(company.GetFederalTaxPaymentFrequency(), FXFEDPMTFREQ_SEMIWKLY);
    EXPECT_EQ(ChildTypes(company), "V.CONTACT BANKACCTFROM");
    // A request cannot be deep-copied: the call answers 0 even when the source is another
    // enrollment request.
    EXPECT_EQ(Make<FxPayrollEnrollRq>()->DeepCopyFrom(read.get()), 0);
}

TEST(PayrollEnrollment, ReplyGivesTheUserId) {
    const auto reply = Make<FxPayrollEnrollRs>();
    // A new reply reports the user id as missing; it is the sole element needed in the text below.
    EXPECT_EQ(reply->GetFirstMissingRequiredTag(), FXTAG_V_USERID);
    reply->SetUserId("u-31");
    const auto read = WritesAndReadsBack(*reply, "<V.PAYROLLENROLLRS> <V.USERID>u-31 </V.PAYROLLENROLLRS>");
    EXPECT_STREQ(read->GetUserId(), "u-31");
}

// Upper-casing applies to the legal name, both address lines and the city, but not to the mail
// city, which stays "f". The subtype is readable after parsing and still absent when the object is
// written again.
TEST(CompanyInfo, ParsingUpperCasesTheMainAddressAndKeepsTheUnwrittenSubtype) {
    const auto change = Read<FxCompanyInfoMod>(
        "<V.COINFOMOD><V.LEGALNAME>a<V.ADDR1>b<V.ADDR2>c<V.CITY>d<V.SUBTYPE>e<V.MAILCITY>f</V.COINFOMOD>");
    EXPECT_STREQ(change->GetSubtype(), "e");
    EXPECT_EQ(Written(*change),
              TagALine("<V.COINFOMOD> <V.LEGALNAME>A <V.ADDR1>B <V.ADDR2>C <V.CITY>D <V.MAILCITY>f </V.COINFOMOD>"));
}

// The CDATA encoding of one element must not leak into the next ones. An empty element is accepted
// with or without its closing tag and is written as a bare tag, while the text inside the CDATA
// section is still upper-cased, from a&b to A&B.
TEST(CompanyInfo, KeepsAnEmptyTextAfterACDataSectionPlain) {
    const auto change = Read<FxCompanyInfoMod>(
        "<V.COINFOMOD><V.LEGALNAME><![CDATA[a&b]]><V.MAILCITY></V.MAILCITY><V.MAILSTATE></V.COINFOMOD>");
    EXPECT_EQ(change->GetMailCity().GetEncoding(), FXENCODE_PLAIN);
    EXPECT_EQ(Written(*change),
              "<V.COINFOMOD>\n<V.LEGALNAME><![CDATA[A&B]]>\n<V.MAILCITY>\n<V.MAILSTATE>\n</V.COINFOMOD>\n");
}

// An empty text is a value and gives a bare tag line. A not-set payroll type has no keyword, so
// the build fails after its tag is already out, leaving the partial text checked here.
TEST(CompanyInfo, WritesAnEmptyTextAndStopsAfterTheTagOfAValueWithoutKeyword) {
    const auto company = Make<FxCompanyInfo>();
    company->SetCity("");
    company->SetPayrollType(FXPAYROLLTYPE_NOTSET);

    const BuildFailure failure = FailToWrite(*company);
    EXPECT_EQ(failure.status, FXBUILD_BADVALUE);
    EXPECT_EQ(failure.text, "<V.COINFO>\n<V.CITY>\n<V.PAYROLLTYPE>");
    EXPECT_EQ(failure.blamed, nullptr);
}

TEST(CompanyInfo, LeavesAReplacedAccountToTheCaller) {
    const auto company = Make<FxCompanyInfo>();
    // The unique_ptr stays the owner throughout. If the company deleted the account on
    // replacement, the bank id check would read freed memory and the account would be deleted
    // twice. Setting null also clears the element's mark.
    const std::unique_ptr<FxBankAccount> replaced(NewCheckingAccount());
    company->SetBankAccountFrom(replaced.get());
    company->SetBankAccountFrom(nullptr);
    EXPECT_EQ(company->ValidateTag(FXTAG_BANKACCTFROM), 0);
    EXPECT_STREQ(replaced->GetBankID(), "121000248");
}

TEST(CompanyInfo, RequiredTags) {
    // The bank account leads this list although it is written after the contact, so the order here
    // is not that of the text. The change form requires nothing.
    EXPECT_EQ(RequiredTags(FxCompanyInfo()),
              "BANKACCTFROM V.BANKNAME V.ACCTNAME V.REGNUM V.CONTACT V.LEGALNAME V.FEIN V.SERVICEKEY V.ADDR1 V.CITY "
              "V.STATE V.POSTALCODE V.PRINCFIRSTNAME V.PRINCLASTNAME");
    EXPECT_EQ(RequiredTags(FxCompanyInfoMod()), "");
    EXPECT_EQ(RequiredTags(FxContact()), "V.CONFIRSTNAME V.CONLASTNAME V.PHONE");
    EXPECT_EQ(RequiredTags(FxPayrollEnrollRq()), "V.COINFO V.TAXSERVICE V.DIRECTDEPOSIT V.APPKEY");
}

}  // namespace
