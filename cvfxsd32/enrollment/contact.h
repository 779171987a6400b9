// The postal address and the personal details that several messages carry.
#pragma once

#include "cvfxsd32/framework/members.h"

/// A message with a postal address.
class FX_API FxAddressMessage : public FxTransBase {
public:
    // Like the setters below, it passes its tag and member to StoreText and returns the result.
    // Callers should look at that instead of taking the text as stored.
    uint16_t SetAddress1(const FxString& text) { return StoreText(FXTAG_ADDR1, m_address1, text); }
    // The getters return references. Copy the text if it has to outlive the message or a later
    // change to the field.
    const FxString& GetAddress1() const { return m_address1; }

    // The three address lines are separate fields, and these setters do not move a later line up
    // when an earlier one is empty.
    uint16_t SetAddress2(const FxString& text) { return StoreText(FXTAG_ADDR2, m_address2, text); }
    const FxString& GetAddress2() const { return m_address2; }

    uint16_t SetAddress3(const FxString& text) { return StoreText(FXTAG_ADDR3, m_address3, text); }
    const FxString& GetAddress3() const { return m_address3; }

    uint16_t SetCity(const FxString& text) { return StoreText(FXTAG_CITY, m_city, text); }
    const FxString& GetCity() const { return m_city; }

    uint16_t SetState(const FxString& text) { return StoreText(FXTAG_STATE, m_state, text); }
    const FxString& GetState() const { return m_state; }

    // Kept as text, because a code such as 01234 would lose its leading zero as a number.
    uint16_t SetPostalCode(const FxString& text) { return StoreText(FXTAG_POSTALCODE, m_postalCode, text); }
    const FxString& GetPostalCode() const { return m_postalCode; }

    uint16_t SetCountry(const FxString& text) { return StoreText(FXTAG_COUNTRY, m_country, text); }
    const FxString& GetCountry() const { return m_country; }

protected:
    // Sets no type tag, which leaves that to the constructor of the concrete message.
    FxAddressMessage() = default;
    /// Defined in internal/contact_rows.h.
    static constexpr auto AddressRows();

private:
    // These fields are private even to FxPersonMessage. Derived messages describe them through
    // AddressRows() and use the public accessors for the rest.
    FxString32 m_address1;
    FxString32 m_address2;
    FxString32 m_address3;
    FxString32 m_city;
    FxString5 m_state;
    FxString11 m_postalCode;
    FxString3 m_country;
};

/// A message with a user's id, name, address, telephone numbers and e-mail address.
class FX_API FxPersonMessage : public FxAddressMessage {
public:
    // Belongs to the person, not the address, so a message derived directly from FxAddressMessage
    // has no user id.
    uint16_t SetUserId(const FxString& text) { return StoreText(FXTAG_USERID, m_userId, text); }
    const FxString& GetUserId() const { return m_userId; }

    uint16_t SetFirstName(const FxString& text) { return StoreText(FXTAG_FIRSTNAME, m_firstName, text); }
    const FxString& GetFirstName() const { return m_firstName; }

    uint16_t SetMiddleName(const FxString& text) { return StoreText(FXTAG_MIDDLENAME, m_middleName, text); }
    const FxString& GetMiddleName() const { return m_middleName; }

    uint16_t SetLastName(const FxString& text) { return StoreText(FXTAG_LASTNAME, m_lastName, text); }
    const FxString& GetLastName() const { return m_lastName; }

    // Text again, so a leading zero or plus sign has a place. Day and evening numbers are separate
    // fields, and neither getter falls back on the other.
    uint16_t SetDayPhone(const FxString& text) { return StoreText(FXTAG_DAYPHONE, m_dayPhone, text); }
    const FxString& GetDayPhone() const { return m_dayPhone; }

    uint16_t SetEvePhone(const FxString& text) { return StoreText(FXTAG_EVEPHONE, m_evePhone, text); }
    const FxString& GetEvePhone() const { return m_evePhone; }

    uint16_t SetEMail(const FxString& text) { return StoreText(FXTAG_EMAIL, m_email, text); }
    const FxString& GetEMail() const { return m_email; }

protected:
    // Protected like the base constructor: this class only supplies fields and rows to concrete
    // messages.
    FxPersonMessage() = default;
    /// Defined in internal/contact_rows.h. The id has a row apart, as its place differs between messages.
    static constexpr auto UserIdRow();
    // The return type is deduced, so a source file must include the defining header before its
    // schema calls this. Being a member lets it name the private fields below.
    static constexpr auto PersonRows();

private:
    FxString32 m_userId;
    FxString32 m_firstName;
    FxString32 m_middleName;
    FxString32 m_lastName;
    FxString32 m_dayPhone;
    FxString32 m_evePhone;
    FxString80 m_email;
};
