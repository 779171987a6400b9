/*
 * Models the receiver of a payment in two ways: by name and address, with a version 2 subclass
 * that changes the requirements but not the data, and by the identifiers of a payment server. Each
 * setter passes its tag and member to Store or StoreText and returns the resulting code, while
 * getters return the members as they stand. Copying is virtual and takes pointers to the declared
 * class, so code that holds an FxPayee can work with either kind.
 */
#pragma once

#include "cvfxsd32/framework/members.h"

/// The name, address and phone number of whoever receives a payment (PAYEE).
class FX_API FxPayee : public FxDataObj {
public:
    FxPayee();

    uint16_t SetName(const FxString& text) { return StoreText(FXTAG_NAME, m_name, text); }
    const FxString& GetName() const { return m_name; }

    uint16_t SetAddress1(const FxString& text) { return StoreText(FXTAG_ADDR1, m_address1, text); }
    const FxString& GetAddress1() const { return m_address1; }

    uint16_t SetAddress2(const FxString& text) { return StoreText(FXTAG_ADDR2, m_address2, text); }
    const FxString& GetAddress2() const { return m_address2; }

    uint16_t SetAddress3(const FxString& text) { return StoreText(FXTAG_ADDR3, m_address3, text); }
    const FxString& GetAddress3() const { return m_address3; }

    uint16_t SetCity(const FxString& text) { return StoreText(FXTAG_CITY, m_city, text); }
    const FxString& GetCity() const { return m_city; }

    uint16_t SetState(const FxString& text) { return StoreText(FXTAG_STATE, m_state, text); }
    const FxString& GetState() const { return m_state; }

    uint16_t SetPostalCode(const FxString& text) { return StoreText(FXTAG_POSTALCODE, m_postalCode, text); }
    const FxString& GetPostalCode() const { return m_postalCode; }

    uint16_t SetCountry(const FxString& text) { return StoreText(FXTAG_COUNTRY, m_country, text); }
    const FxString& GetCountry() const { return m_country; }

    uint16_t SetPhone(const FxString& text) { return StoreText(FXTAG_PHONE, m_phone, text); }
    const FxString& GetPhone() const { return m_phone; }

    // An FxPayee2 also fits the parameter, so it is CopyFrom that decides whether the source's
    // class will do.
    virtual uint16_t DeepCopyFrom(FxPayee* source) { return CopyFrom(source); }
    /// Makes `*target` a copy of `source`, of its kind; a null source deletes it. This object plays no part.
    virtual uint16_t DeepCopyTo(FxPayee* source, FxPayee** target) { return CopyInto(source, target); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;
    // Protected rather than private because FxPayee2 starts its own table from these rows. The
    // body is in the source file, so the function can be called just from there.
    static constexpr auto Rows();

private:
    // A further member takes part in parsing and writing once Rows names it, and then does so for
    // both payee classes.
    FxString32 m_name;
    FxString32 m_address1;
    FxString32 m_address2;
    FxString32 m_address3;
    FxString32 m_city;
    FxString5 m_state;
    FxString11 m_postalCode;
    FxString3 m_country;
    FxString32 m_phone;
};

/// The payee of version 2, which needs only a name (PAYEE2).
class FX_API FxPayee2 : public FxPayee {
public:
    FxPayee2();

protected:
    // Replaces the table and nothing else: the address setters are inherited, so a PAYEE2 can
    // still carry an address although it does not need one.
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;
};

/// A payee as the payment server knows it (EXTDPAYEE).
class FX_API FxExtendedPayee : public FxDataObj {
public:
    FxExtendedPayee();

    uint16_t SetPayeeId(const FxString& text) { return StoreText(FXTAG_PAYEEID, m_payeeId, text); }
    const FxString& GetPayeeId() const { return m_payeeId; }

    uint16_t SetPayeeId2(const FxString& text) { return StoreText(FXTAG_PAYEEID2, m_payeeId2, text); }
    const FxString& GetPayeeId2() const { return m_payeeId2; }

    // The enum form and the text form write the same member, so the later call wins.
    uint16_t SetIdScope(FxPayeeIDScope scope) { return Store(FXTAG_IDSCOPE, m_idScope, scope); }
    uint16_t SetIdScope(const FxString& text) { return StoreText(FXTAG_IDSCOPE, m_idScope, text); }
    FxPayeeIDScope GetIdScope() const { return m_idScope; }

    uint16_t SetName(const FxString& text) { return StoreText(FXTAG_NAME, m_name, text); }
    const FxString& GetName() const { return m_name; }

    uint16_t SetDaysToPay(int16_t days) { return Store(FXTAG_DAYSTOPAY, m_daysToPay, days); }
    uint16_t SetDaysToPay(const FxString& text) { return StoreText(FXTAG_DAYSTOPAY, m_daysToPay, text); }
    int16_t GetDaysToPay() const { return m_daysToPay; }

    uint16_t SetVelmDaysWith(int16_t days) { return Store(FXTAG_VELM_DAYSWITH, m_daysWith, days); }
    uint16_t SetVelmDaysWith(const FxString& text) { return StoreText(FXTAG_VELM_DAYSWITH, m_daysWith, text); }
    int16_t GetVelmDaysWith() const { return m_daysWith; }

    // Independent of FxPayee's copy functions: the two classes share no base below FxDataObj, so
    // neither can be the source for the other.
    virtual uint16_t DeepCopyFrom(FxExtendedPayee* source) { return CopyFrom(source); }
    /// Makes `*target` a copy of `source`, of its kind; a null source deletes it. This object plays no part.
    virtual uint16_t DeepCopyTo(FxExtendedPayee* source, FxExtendedPayee** target) { return CopyInto(source, target); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxString12 m_payeeId;
    FxString36 m_payeeId2;
    FxPayeeIDScope m_idScope = FXPAYEEIDSCOPE_NOTSET;
    FxString32 m_name;
    // Zero is also what an untouched object returns, so GetDaysToPay alone cannot tell a missing
    // value from a stored zero. The same goes for the next member.
    int16_t m_daysToPay = 0;
    int16_t m_daysWith = 0;
};
