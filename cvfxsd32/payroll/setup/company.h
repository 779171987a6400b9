// The employer and its contact person.
#pragma once

#include "cvfxsd32/common/accounts.h"
#include "cvfxsd32/payroll/setup/members.h"

/// The company's contact person (V.CONTACT).
class FX_API FxContact : public FxDataObj {
public:
    // Starts as a V.CONTACT, the tag under which the company record lists its contact, so the
    // object needs no further mark before SetContact.
    FxContact();

    // The tag and the member are paired here and once more in the schema rows in company.cpp, so a
    // change to the pairing has to be made in both places.
    uint16_t SetFirstName(const FxString& text) { return StoreText(FXTAG_V_CONFIRSTNAME, m_firstName, text); }
    const FxString& GetFirstName() const { return m_firstName; }

    uint16_t SetLastName(const FxString& text) { return StoreText(FXTAG_V_CONLASTNAME, m_lastName, text); }
    const FxString& GetLastName() const { return m_lastName; }

    uint16_t SetMidIni(const FxString& text) { return StoreText(FXTAG_V_CONMIDINI, m_midIni, text); }
    const FxString& GetMidIni() const { return m_midIni; }

    uint16_t SetTitle(const FxString& text) { return StoreText(FXTAG_V_CONTITLE, m_title, text); }
    const FxString& GetTitle() const { return m_title; }

    // The schema requires the phone number along with the first and last name; a contact that has
    // only an e-mail address is incomplete.
    uint16_t SetPhone(const FxString& text) { return StoreText(FXTAG_V_PHONE, m_phone, text); }
    const FxString& GetPhone() const { return m_phone; }

    uint16_t SetFaxPhoneNumber(const FxString& text) { return StoreText(FXTAG_V_FAX, m_fax, text); }
    const FxString& GetFaxPhoneNumber() const { return m_fax; }

    uint16_t SetEMail(const FxString& text) { return StoreText(FXTAG_V_EMAIL, m_email, text); }
    const FxString& GetEMail() const { return m_email; }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxString m_firstName;
    FxString m_lastName;
    FxString m_midIni;
    FxString m_title;
    FxString m_phone;
    FxString m_fax;
    FxString m_email;
};

/// The company record (V.COINFO). The legal name and the two lines and the city of the main address are kept in upper
/// case.
class FX_API FxCompanyInfo : public FxDataObj {
public:
    // A new record has no values for its required fields. The caller has to supply them, the
    // contact and the bank account among them, before the record is complete.
    FxCompanyInfo();

    // Identity

    uint16_t SetRegistrationNumber(const FxString& text) { return StoreText(FXTAG_V_REGNUM, m_regNumber, text); }
    const FxString& GetRegistrationNumber() const { return m_regNumber; }

    // The getter gives the upper-case form, not the text passed in: after "Acme Inc." it returns
    // "ACME INC.". Code that compares the two has to allow for that.
    uint16_t SetLegalName(const FxString& text) { return StoreUpperCase(FXTAG_V_LEGALNAME, m_legalName, text); }
    const FxString& GetLegalName() const { return m_legalName; }

    // Held as text rather than as a number, so that leading zeros are not lost.
    uint16_t SetFein(const FxString& text) { return StoreText(FXTAG_V_FEIN, m_fein, text); }
    const FxString& GetFein() const { return m_fein; }

    // Required in a full company record, but optional in an FxCompanyInfoMod, like the other
    // required fields.
    uint16_t SetServiceKey(const FxString& text) { return StoreText(FXTAG_V_SERVICEKEY, m_serviceKey, text); }
    const FxString& GetServiceKey() const { return m_serviceKey; }

    uint16_t SetRealmId(const FxString& text) { return StoreText(FXTAG_V_REALMID, m_realmId, text); }
    const FxString& GetRealmId() const { return m_realmId; }

    /// Read and kept, but never written.
    uint16_t SetSubtype(const FxString& text) { return StoreText(FXTAG_V_SUBTYPE, m_subtype, text); }
    // Since the subtype is not written, a record that is written out and read back does not bring
    // it along.
    const FxString& GetSubtype() const { return m_subtype; }

    // Sets no type on the contact, unlike SetBankAccountFrom, because the constructor of FxContact
    // has already given it V.CONTACT.
    uint16_t SetContact(FxContact* contact) { return Adopt(FXTAG_V_CONTACT, m_contact, contact); }
    // Hands out the held object itself, not a copy, so a change made through the pointer changes
    // this record.
    FxContact* GetContact() const { return m_contact; }

    // The account that pays the payroll

    /// Gives the account the type BANKACCTFROM.
    uint16_t SetBankAccountFrom(FxBankAccount* account);
    // The same object that was passed to SetBankAccountFrom, which now carries the type
    // BANKACCTFROM.
    FxBankAccount* GetBankAccountFrom() const { return m_account; }

    // The bank name and the account name belong to the company record, not to the FxBankAccount.
    // Replacing the account leaves both as they were, so a caller that changes banks has to set
    // them as well.
    uint16_t SetBankName(const FxString& text) { return StoreText(FXTAG_V_BANKNAME, m_bankName, text); }
    const FxString& GetBankName() const { return m_bankName; }

    uint16_t SetPayrollAccountName(const FxString& text) { return StoreText(FXTAG_V_ACCTNAME, m_accountName, text); }
    const FxString& GetPayrollAccountName() const { return m_accountName; }

    // The main address

    uint16_t SetAddr1(const FxString& text) { return StoreUpperCase(FXTAG_V_ADDR1, m_addr1, text); }
    const FxString& GetAddr1() const { return m_addr1; }

    // Optional, unlike the first line, but turned to upper case in the same way.
    uint16_t SetAddr2(const FxString& text) { return StoreUpperCase(FXTAG_V_ADDR2, m_addr2, text); }
    const FxString& GetAddr2() const { return m_addr2; }

    uint16_t SetCity(const FxString& text) { return StoreUpperCase(FXTAG_V_CITY, m_city, text); }
    const FxString& GetCity() const { return m_city; }

    // Does not go through StoreUpperCase, unlike the city, so a caller that wants "CA" has to pass
    // it in upper case.
    uint16_t SetState(const FxString& text) { return StoreText(FXTAG_V_STATE, m_state, text); }
    const FxString& GetState() const { return m_state; }

    // Text, because a postal code such as 02134 would lose its first digit as a number.
    uint16_t SetPostalCode(const FxString& text) { return StoreText(FXTAG_V_POSTALCODE, m_postalCode, text); }
    const FxString& GetPostalCode() const { return m_postalCode; }

    // The mailing address

    uint16_t SetMailAddr1(const FxString& text) { return StoreText(FXTAG_V_MAILADDR1, m_mailAddr1, text); }
    const FxString& GetMailAddr1() const { return m_mailAddr1; }

    // The mailing address is stored without the upper-casing of the main address, so the same
    // street can read differently in the two. None of its five fields is required.
    uint16_t SetMailAddr2(const FxString& text) { return StoreText(FXTAG_V_MAILADDR2, m_mailAddr2, text); }
    const FxString& GetMailAddr2() const { return m_mailAddr2; }

    uint16_t SetMailCity(const FxString& text) { return StoreText(FXTAG_V_MAILCITY, m_mailCity, text); }
    const FxString& GetMailCity() const { return m_mailCity; }

    uint16_t SetMailState(const FxString& text) { return StoreText(FXTAG_V_MAILSTATE, m_mailState, text); }
    const FxString& GetMailState() const { return m_mailState; }

    uint16_t SetMailPostalCode(const FxString& text) { return StoreText(FXTAG_V_MAILPCODE, m_mailPostalCode, text); }
    const FxString& GetMailPostalCode() const { return m_mailPostalCode; }

    // The street address

    uint16_t SetStrtAddr1(const FxString& text) { return StoreText(FXTAG_V_STRTADDR1, m_strtAddr1, text); }
    const FxString& GetStrtAddr1() const { return m_strtAddr1; }

    // As with the mailing address, the schema requires no part of the street address, and the text
    // is not turned to upper case.
    uint16_t SetStrtAddr2(const FxString& text) { return StoreText(FXTAG_V_STRTADDR2, m_strtAddr2, text); }
    const FxString& GetStrtAddr2() const { return m_strtAddr2; }

    uint16_t SetStrtCity(const FxString& text) { return StoreText(FXTAG_V_STRTCITY, m_strtCity, text); }
    const FxString& GetStrtCity() const { return m_strtCity; }

    uint16_t SetStrtState(const FxString& text) { return StoreText(FXTAG_V_STRTSTATE, m_strtState, text); }
    const FxString& GetStrtState() const { return m_strtState; }

    uint16_t SetStrtPostalCode(const FxString& text) { return StoreText(FXTAG_V_STRTPCODE, m_strtPostalCode, text); }
    const FxString& GetStrtPostalCode() const { return m_strtPostalCode; }

    // The principal officer

    uint16_t SetPrincipalFirstName(const FxString& text) {
        // In this class the plain name members, such as m_firstName, belong to the principal
        // officer. The names of the contact person are in the FxContact object and have tags of
        // their own.
        return StoreText(FXTAG_V_PRINCFIRSTNAME, m_firstName, text);
    }
    const FxString& GetPrincipalFirstName() const { return m_firstName; }

    uint16_t SetPrincipalLastName(const FxString& text) { return StoreText(FXTAG_V_PRINCLASTNAME, m_lastName, text); }
    const FxString& GetPrincipalLastName() const { return m_lastName; }

    // Optional, as is the title; the schema requires only the first and last name of the officer.
    uint16_t SetPrincipalMidIni(const FxString& text) { return StoreText(FXTAG_V_PRINCMIDINI, m_midIni, text); }
    const FxString& GetPrincipalMidIni() const { return m_midIni; }

    uint16_t SetPrincipalTitle(const FxString& text) { return StoreText(FXTAG_V_PRINCTITLE, m_title, text); }
    const FxString& GetPrincipalTitle() const { return m_title; }

    // Payroll and taxes

    /// The tax liability of the third quarter.
    uint16_t SetQ3Amt(const FxPayrollAmount& amount) { return Store(FXTAG_V_Q3TAXLIABAMT, m_q3Liability, amount); }
    // The text form of SetQ3Amt, under a name of its own instead of as an overload. Both write the
    // same member, and GetQ3tla reads it whichever was used.
    uint16_t SetQ3tla(const char* text) { return StoreText(FXTAG_V_Q3TAXLIABAMT, m_q3Liability, text); }
    const FxPayrollAmount& GetQ3tla() const { return m_q3Liability; }

    /// The tax liability of the fourth quarter.
    uint16_t SetQ4Amt(const FxPayrollAmount& amount) { return Store(FXTAG_V_Q4TAXLIABAMT, m_q4Liability, amount); }
    // Pairs with SetQ4Amt as SetQ3tla does with SetQ3Amt; the two quarters have separate tags and
    // members.
    uint16_t SetQ4tla(const char* text) { return StoreText(FXTAG_V_Q4TAXLIABAMT, m_q4Liability, text); }
    const FxPayrollAmount& GetQ4tla() const { return m_q4Liability; }

    uint16_t SetPayrollType(FxPayrollType type) { return Store(FXTAG_V_PAYROLLTYPE, m_payrollType, type); }
    uint16_t SetPayrollType(const FxString& text) { return StoreText(FXTAG_V_PAYROLLTYPE, m_payrollType, text); }
    // Gives FXPAYROLLTYPE_NOTSET until a type has been stored.
    FxPayrollType GetPayrollType() const { return m_payrollType; }

    uint16_t SetFederalTaxPaymentFrequency(FxFederalTaxPaymentFrequency frequency) {
        return Store(FXTAG_V_FEDPMTFREQ, m_paymentFrequency, frequency);
    }
    uint16_t SetFederalTaxPaymentFrequency(const FxString& text) {
        return StoreText(FXTAG_V_FEDPMTFREQ, m_paymentFrequency, text);
    }
    FxFederalTaxPaymentFrequency GetFederalTaxPaymentFrequency() const { return m_paymentFrequency; }

    uint16_t SetLeadDays(uint16_t days) { return Store(FXTAG_V_LEADDAYS, m_leadDays, days); }
    uint16_t SetLeadDays(const FxString& text) { return StoreText(FXTAG_V_LEADDAYS, m_leadDays, text); }
    // Gives 0 for a new record too, so the value alone does not tell a lead time set to 0 from one
    // that was never set.
    uint16_t GetLeadDays() const { return m_leadDays; }

    uint16_t SetSeasonal(uint16_t flag) { return Store(FXTAG_V_SEASONAL, m_seasonal, flag); }
    uint16_t SetSeasonal(const FxString& text) { return StoreText(FXTAG_V_SEASONAL, m_seasonal, text); }
    uint16_t GetSeasonal() const { return m_seasonal; }

    uint16_t SetTaxReady(uint16_t flag) { return Store(FXTAG_V_TAXREADY, m_taxReady, flag); }
    uint16_t SetTaxReady(const FxString& text) { return StoreText(FXTAG_V_TAXREADY, m_taxReady, text); }
    uint16_t GetTaxReady() const { return m_taxReady; }

    uint16_t SetFileQuarterStartDate(const FxPayrollDateTime& date) {
        return Store(FXTAG_V_DTFILEQTRSTART, m_quarterStart, date);
    }
    // Takes a plain C string, as the text setters of the two amounts do, where those of the
    // enumerations, flags and lead days take an FxString.
    uint16_t SetFileQuarterStartDate(const char* text) {
        return StoreText(FXTAG_V_DTFILEQTRSTART, m_quarterStart, text);
    }
    const FxPayrollDateTime& GetFileQuarterStartDate() const { return m_quarterStart; }

    uint16_t SetTesting(FxPayrollTestingType mode) { return Store(FXTAG_V_TESTING, m_testing, mode); }
    uint16_t SetTesting(const FxString& text) { return StoreText(FXTAG_V_TESTING, m_testing, text); }
    FxPayrollTestingType GetTesting() const { return m_testing; }

protected:
    // Static and protected, so that FxCompanyInfoMod can build its table from the same rows. The
    // return type is deduced, so only code that follows the definition in company.cpp can call it.
    static constexpr auto Rows();
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    // The common path of SetLegalName, SetAddr1, SetAddr2 and SetCity. It takes the member by
    // reference and changes it in place after the store.
    uint16_t StoreUpperCase(FxTagID tag, FxString& member, const FxString& text);

    FxString m_regNumber;
    FxString m_legalName;
    FxString m_fein;
    FxString m_serviceKey;
    FxString m_realmId;
    FxString m_subtype;
    // Filled through Adopt in SetContact, and listed in the schema as a required child, not as a
    // text element.
    FxOwned<FxContact> m_contact;

    FxOwned<FxBankAccount> m_account;
    FxString m_bankName;
    FxString m_accountName;

    FxString m_addr1;
    FxString m_addr2;
    FxString m_city;
    FxString m_state;
    FxString m_postalCode;

    FxString m_mailAddr1;
    FxString m_mailAddr2;
    FxString m_mailCity;
    FxString m_mailState;
    FxString m_mailPostalCode;

    FxString m_strtAddr1;
    FxString m_strtAddr2;
    FxString m_strtCity;
    FxString m_strtState;
    FxString m_strtPostalCode;

    FxString m_firstName;
    FxString m_lastName;
    FxString m_midIni;
    FxString m_title;

    FxPayrollAmount m_q3Liability;
    FxPayrollAmount m_q4Liability;
    // The three enumerations and the lead days need these initializers: as plain values they would
    // otherwise start out indeterminate, and a getter could return anything.
    FxPayrollType m_payrollType = FXPAYROLLTYPE_NOTSET;
    FxFederalTaxPaymentFrequency m_paymentFrequency = FXFEDPMTFREQ_NOTSET;
    uint16_t m_leadDays = 0;
    FxFlag m_seasonal;
    FxFlag m_taxReady;
    FxPayrollDateTime m_quarterStart;
    FxPayrollTestingType m_testing = FXTESTING_NOTSET;
};

/// A change to the company record, in which everything is optional (V.COINFOMOD).
class FX_API FxCompanyInfoMod : public FxCompanyInfo {
public:
    // Adds no fields, so the setters of FxCompanyInfo, with their upper-casing and the mark on the
    // bank account, work the same here. Only the type and the schema differ.
    FxCompanyInfoMod();

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;
};
