/*
 * Gives the contact person, the company record and the change to that record their type tags and
 * the tables that tie tags to members. Schema is the virtual method through which an object hands
 * out the table of its class, which is built at compile time. The company record and its change
 * share one set of rows, and the change only lifts the requirements. Two setters do more than
 * store: one marks the bank account before adopting it, the other turns four of the text fields to
 * upper case.
 */
#include "cvfxsd32/payroll/setup/company.h"

#include "cvfxsd32/payroll/setup/internal/rules.h"

using namespace fx;

FxContact::FxContact() { SetType(FXTAG_V_CONTACT); }

const FxSchema& FxContact::Schema() const {
    using Self = FxContact;
    // The two names and the phone number are required, the other four rows are not. The rows hold
    // pointers to members, not values, so one table serves all contacts. It has to stay constexpr,
    // because kSchema takes it as a template argument.
    static constexpr auto description =
        DescribePayroll(BareElement<&Self::m_firstName>(FXTAG_V_CONFIRSTNAME).Required(),
                        BareElement<&Self::m_lastName>(FXTAG_V_CONLASTNAME).Required(),
                        BareElement<&Self::m_midIni>(FXTAG_V_CONMIDINI),
                        BareElement<&Self::m_title>(FXTAG_V_CONTITLE),
                        BareElement<&Self::m_phone>(FXTAG_V_PHONE).Required(),
                        BareElement<&Self::m_fax>(FXTAG_V_FAX),
                        BareElement<&Self::m_email>(FXTAG_V_EMAIL));
    return kSchema<description>;
}

FxCompanyInfo::FxCompanyInfo() { SetType(FXTAG_V_COINFO); }

uint16_t FxCompanyInfo::SetBankAccountFrom(FxBankAccount* account) {
    // The mark is put on the caller's own object before it is adopted. A bank account can also
    // play another part, such as BANKACCTTO in a direct deposit, and the child row in Rows is
    // listed under this tag. A null pointer skips the mark but is still passed to Adopt.
    if (account) account->SetType(FXTAG_BANKACCTFROM);
    return Adopt(FXTAG_BANKACCTFROM, m_account, account);
}

uint16_t FxCompanyInfo::StoreUpperCase(FxTagID tag, FxString& member, const FxString& text) {
    const uint16_t result = StoreText(tag, member, text);
    // Works on the stored member, so it has to follow StoreText: "Main St" is stored first and
    // then becomes "MAIN ST". The caller still gets the result of the store.
    member.MakeUpper();
    return result;
}

// The return type is deduced, so this definition has to stay above the two Schema methods that
// call it.
constexpr auto FxCompanyInfo::Rows() {
    using Self = FxCompanyInfo;
    // The rows of the legal name, the two address lines and the city name a setter besides the
    // member, which ties them to the upper-casing in StoreUpperCase. The rows of the mailing and
    // street addresses name only the member.
    constexpr auto rows =
        DescribePayroll(BareElement<&Self::m_bankName>(FXTAG_V_BANKNAME).Required(),
                        BareElement<&Self::m_accountName>(FXTAG_V_ACCTNAME).Required(),
                        BareElement<&Self::m_regNumber>(FXTAG_V_REGNUM).Required(),
                        BareElement<&Self::m_legalName, &Self::SetLegalName>(FXTAG_V_LEGALNAME).Required(),
                        BareElement<&Self::m_fein>(FXTAG_V_FEIN).Required(),
                        BareElement<&Self::m_serviceKey>(FXTAG_V_SERVICEKEY).Required(),
                        BareElement<&Self::m_addr1, &Self::SetAddr1>(FXTAG_V_ADDR1).Required(),
                        BareElement<&Self::m_addr2, &Self::SetAddr2>(FXTAG_V_ADDR2),
                        BareElement<&Self::m_city, &Self::SetCity>(FXTAG_V_CITY).Required(),
                        BareElement<&Self::m_state>(FXTAG_V_STATE).Required(),
                        BareElement<&Self::m_postalCode>(FXTAG_V_POSTALCODE).Required(),
                        BareElement<&Self::m_q3Liability>(FXTAG_V_Q3TAXLIABAMT),
                        BareElement<&Self::m_q4Liability>(FXTAG_V_Q4TAXLIABAMT),
                        BareElement<&Self::m_firstName>(FXTAG_V_PRINCFIRSTNAME).Required(),
                        BareElement<&Self::m_lastName>(FXTAG_V_PRINCLASTNAME).Required(),
                        BareElement<&Self::m_midIni>(FXTAG_V_PRINCMIDINI),
                        BareElement<&Self::m_title>(FXTAG_V_PRINCTITLE),
                        Child<&Self::m_contact>(FXTAG_V_CONTACT).Required(),
                        Child<&Self::m_account>(FXTAG_BANKACCTFROM).Required(),
                        BareElement<&Self::m_payrollType>(FXTAG_V_PAYROLLTYPE),
                        BareElement<&Self::m_paymentFrequency>(FXTAG_V_FEDPMTFREQ),
                        BareElement<&Self::m_leadDays>(FXTAG_V_LEADDAYS),
                        BareElement<&Self::m_seasonal>(FXTAG_V_SEASONAL),
                        BareElement<&Self::m_realmId>(FXTAG_V_REALMID),
                        BareElement<&Self::m_taxReady>(FXTAG_V_TAXREADY),
                        BareElement<&Self::m_quarterStart>(FXTAG_V_DTFILEQTRSTART),
                        BareElement<&Self::m_testing>(FXTAG_V_TESTING),
                        BareElement<&Self::m_subtype>(FXTAG_V_SUBTYPE).With(kNotWritten),
                        BareElement<&Self::m_mailAddr1>(FXTAG_V_MAILADDR1),
                        BareElement<&Self::m_mailAddr2>(FXTAG_V_MAILADDR2),
                        BareElement<&Self::m_mailCity>(FXTAG_V_MAILCITY),
                        BareElement<&Self::m_mailState>(FXTAG_V_MAILSTATE),
                        BareElement<&Self::m_mailPostalCode>(FXTAG_V_MAILPCODE),
                        BareElement<&Self::m_strtAddr1>(FXTAG_V_STRTADDR1),
                        BareElement<&Self::m_strtAddr2>(FXTAG_V_STRTADDR2),
                        BareElement<&Self::m_strtCity>(FXTAG_V_STRTCITY),
                        BareElement<&Self::m_strtState>(FXTAG_V_STRTSTATE),
                        BareElement<&Self::m_strtPostalCode>(FXTAG_V_STRTPCODE));
    // Lists the same tags as the rows above, but in another order: the bank account comes first
    // here, and the two quarterly amounts and the realm ID come last. A tag added to the rows has
    // to be added here too, to keep the two in step.
    return rows.ValidTags(FXTAG_BANKACCTFROM,
                          FXTAG_V_BANKNAME,
                          FXTAG_V_ACCTNAME,
                          FXTAG_V_REGNUM,
                          FXTAG_V_CONTACT,
                          FXTAG_V_LEGALNAME,
                          FXTAG_V_FEIN,
                          FXTAG_V_SERVICEKEY,
                          FXTAG_V_ADDR1,
                          FXTAG_V_ADDR2,
                          FXTAG_V_CITY,
                          FXTAG_V_STATE,
                          FXTAG_V_POSTALCODE,
                          FXTAG_V_PRINCFIRSTNAME,
                          FXTAG_V_PRINCLASTNAME,
                          FXTAG_V_PRINCMIDINI,
                          FXTAG_V_PRINCTITLE,
                          FXTAG_V_PAYROLLTYPE,
                          FXTAG_V_FEDPMTFREQ,
                          FXTAG_V_LEADDAYS,
                          FXTAG_V_SEASONAL,
                          FXTAG_V_TAXREADY,
                          FXTAG_V_DTFILEQTRSTART,
                          FXTAG_V_TESTING,
                          FXTAG_V_SUBTYPE,
                          FXTAG_V_MAILADDR1,
                          FXTAG_V_MAILADDR2,
                          FXTAG_V_MAILCITY,
                          FXTAG_V_MAILSTATE,
                          FXTAG_V_MAILPCODE,
                          FXTAG_V_STRTADDR1,
                          FXTAG_V_STRTADDR2,
                          FXTAG_V_STRTCITY,
                          FXTAG_V_STRTSTATE,
                          FXTAG_V_STRTPCODE,
                          FXTAG_V_Q3TAXLIABAMT,
                          FXTAG_V_Q4TAXLIABAMT,
                          FXTAG_V_REALMID);
}

const FxSchema& FxCompanyInfo::Schema() const {
    static constexpr auto description = Rows();
    return kSchema<description>;
}

// The constructor of FxCompanyInfo has already set V.COINFO by the time this body runs, so this
// call replaces that type.
FxCompanyInfoMod::FxCompanyInfoMod() { SetType(FXTAG_V_COINFOMOD); }

const FxSchema& FxCompanyInfoMod::Schema() const {
    // The empty list drops the requirements that Rows sets, which leaves a change free to carry a
    // single field. Rows returns a fresh value, so the table of FxCompanyInfo keeps its own
    // requirements.
    static constexpr auto description = Rows().RequiredTags();
    return kSchema<description>;
}
